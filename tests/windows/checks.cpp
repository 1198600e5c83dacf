#include "checks.h"

// clang-format off
#include <windows.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/format.h"

namespace hollin::windows_tests {
namespace {

const char* runningCase = "";

}  // namespace

void print(std::string_view line) {
    std::fputs(concat(line, "\n").c_str(), stdout);
    std::fflush(stdout);
}

int runCase(const TestCase& testCase, const Arguments& arguments) {
    runningCase = testCase.name;
    try {
        testCase.run(arguments);
    } catch (const std::exception& error) {
        print(concat("FAILED ", testCase.name, ": ", error.what()));
        return 1;
    }
    print(concat("ok ", testCase.name));
    return 0;
}

void abandonCase(std::string_view why) {
    print(concat("FAILED ", runningCase, ": ", why));
    TerminateProcess(GetCurrentProcess(), 1);
    std::abort();
}

void fail(std::string_view what) {
    throw std::logic_error(std::string(what));
}

void check(bool condition, std::string_view what) {
    if (!condition) {
        fail(what);
    }
}

void checkEqual(std::string_view actual, std::string_view expected, std::string_view what) {
    if (actual != expected) {
        fail(concat(what, ": got \"", actual, "\", expected \"", expected, "\""));
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " | ") + line;
    }
    return text;
}

const std::string& argumentAt(const Arguments& arguments, std::size_t index) {
    check(index < arguments.size(), concat("the case wants an argument in place ", index + 1));
    return arguments[index];
}

}  // namespace hollin::windows_tests
