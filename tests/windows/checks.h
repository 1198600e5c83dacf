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

/// One line on the standard output, whole and at once, from any thread.
void print(std::string_view line);

/// Runs the case and prints its one verdict, "ok NAME" or "FAILED NAME: why". Gives the exit status.
int runCase(const TestCase& testCase, const Arguments& arguments);

/// Ends the running case at once with the verdict "FAILED NAME: why": for a thread that watches a call which may never
/// return. The case must not end before such a thread does, so that only one verdict is given.
[[noreturn]] void abandonCase(std::string_view why);

[[noreturn]] void fail(std::string_view what);
void check(bool condition, std::string_view what);
void checkEqual(std::string_view actual, std::string_view expected, std::string_view what);

/// The lines one after another, for a message.
std::string joined(const std::vector<std::string>& lines);

/// The argument at `index`; a case that lacks it fails.
const std::string& argumentAt(const Arguments& arguments, std::size_t index);

}  // namespace hollin::windows_tests
