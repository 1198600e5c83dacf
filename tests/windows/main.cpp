// The tests of the Windows calls of the desktop tools, which scripts/test-windows-calls runs under Wine. With --list
// it names its cases; with the name of a case and that case's arguments it runs it, prints "ok" or "FAILED" and why,
// and exits 0 or 1. With --windows it names the windows on screen, for the script's account of a dialog that it could
// not answer.

#include <string>

#include "base/text.h"
#include "checks.h"
#include "dialog_watch.h"

namespace hollin::windows_tests {
namespace {

std::vector<TestCase> allCases() {
    std::vector<TestCase> cases = updaterCases();
    for (const TestCase& browserCase : folderBrowserCases()) {
        cases.push_back(browserCase);
    }
    return cases;
}

int runNamed(const std::vector<std::string>& words) {
    const std::vector<TestCase> cases = allCases();
    if (words == std::vector<std::string>{"--list"}) {
        for (const TestCase& testCase : cases) {
            print(testCase.name);
        }
        return 0;
    }
    if (words == std::vector<std::string>{"--windows"}) {
        print(windowsOnScreen());
        return 0;
    }
    for (const TestCase& testCase : cases) {
        if (!words.empty() && words[0] == testCase.name) {
            return runCase(testCase, Arguments(words.begin() + 1, words.end()));
        }
    }
    print("usage: windows_calls (--list | --windows | CASE [ARGUMENT...])");
    return 2;
}

}  // namespace
}  // namespace hollin::windows_tests

int wmain(int count, wchar_t** words) {
    std::vector<std::string> given;
    for (int index = 1; index < count; ++index) {
        const std::wstring_view word = words[index];
        given.push_back(hollin::fromUtf16(std::u16string(word.begin(), word.end())));
    }
    return hollin::windows_tests::runNamed(given);
}
