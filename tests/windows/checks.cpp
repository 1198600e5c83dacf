#include "checks.h"

#include <stdexcept>

#include "base/format.h"

namespace hollin::windows_tests {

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
