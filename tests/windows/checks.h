#pragma once

#include <string>
#include <string_view>
#include <vector>

// The compiler for Windows has no test framework, so these few lines stand in for one. A failed check throws, which
// ends its case; each case runs in a process of its own.

namespace hollin::windows_tests {

/// What the script that runs a case gives it beyond its name.
using Arguments = std::vector<std::string>;

struct TestCase {
    const char* name;
    void (*run)(const Arguments& arguments);
};

std::vector<TestCase> updaterCases();
std::vector<TestCase> folderBrowserCases();

[[noreturn]] void fail(std::string_view what);
void check(bool condition, std::string_view what);
void checkEqual(std::string_view actual, std::string_view expected, std::string_view what);

/// The lines one after another, for a message.
std::string joined(const std::vector<std::string>& lines);

/// The argument at `index`; a case that lacks it fails.
const std::string& argumentAt(const Arguments& arguments, std::size_t index);

}  // namespace hollin::windows_tests
