// The dialogs and the Explorer window of the desktop tools, through the client's own `FolderBrowserHelper`, so that
// the records it fills are those that the system reads. The script that runs these cases presses the key that answers
// each dialog.

#include <algorithm>
#include <optional>
#include <string>

#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "checks.h"
#include "diagnostics/desktop/folder_browser_helper.h"
#include "dialog_watch.h"
#include "fixtures.h"

namespace hollin::windows_tests {
namespace {

/// The prompt that the folder browser shows above its tree. The window's own title is the system's.
constexpr char folderQuestion[] = "请选择下载路径";
constexpr char fileDialogTitle[] = "选择文件";
/// The label of the file chooser's usual filter.
constexpr char allFiles[] = "所有文件(*.*)";

std::string nameIn(std::string_view path) {
    return std::string(path.substr(path.rfind('\\') + 1));
}

/// What the file chooser gives its callback, with each answer once, and the title and file types of the dialog that it
/// showed.
struct FileChoice {
    std::vector<std::string> answers;
    std::string title;
    std::vector<std::string> fileTypes;
};

FileChoice chooseFile(const DialogWatch::Preparation& prepare) {
    FileChoice choice;
    DialogWatch watch([&](HWND dialog) {
        choice.fileTypes = fileTypesOf(dialog);
        prepare(dialog);
    });
    FolderBrowserHelper::SelectFile([&](const std::string& path) { choice.answers.push_back(path); });
    choice.title = watch.title();
    return choice;
}

void theFileDialogGivesTheTypedPathOfAnExistingFile(const Arguments& arguments) {
    const std::string& typed = argumentAt(arguments, 0);
    check(GetFileAttributesW(wide(typed).c_str()) != INVALID_FILE_ATTRIBUTES, "the file to type exists");
    const LogLines log;

    const FileChoice choice = chooseFile(typeFileName(typed));

    checkEqual(choice.title, fileDialogTitle, "the dialog's title");
    checkEqual(joined(choice.fileTypes), allFiles, "the file types offered");
    check(choice.answers.size() == 1, concat("the callback is called once; answers: ", joined(choice.answers)));
    checkEqual(choice.answers[0], typed, "the chosen path");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

void theFileDialogGivesNothingWhenCancelled(const Arguments&) {
    const LogLines log;

    const FileChoice choice = chooseFile([](HWND) {});

    checkEqual(choice.title, fileDialogTitle, "the dialog's title");
    check(choice.answers.size() == 1, concat("the callback is called once; answers: ", joined(choice.answers)));
    checkEqual(choice.answers[0], "", "the path");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

/// The folder that the folder browser gives, after it has shown the prompt and `folder` has been selected in it.
std::string chooseFolder(const std::optional<std::string>& folder) {
    DialogWatch watch(checkPromptAndSelect(folderQuestion, folder));
    const std::string chosen = FolderBrowserHelper::GetPathFromWindowsExplorer(folderQuestion);
    // It fails when no dialog showed, or one of the old style or without the prompt.
    watch.title();
    return chosen;
}

void theFolderBrowserGivesTheChosenFolder(const Arguments& arguments) {
    const std::wstring folder = desktopFolder() + L"\\" + wide(argumentAt(arguments, 0));
    check(CreateDirectoryW(folder.c_str(), nullptr), "make the folder to choose");
    const LogLines log;

    const std::string chosen = chooseFolder(utf8(folder));

    checkEqual(chosen, utf8(folder), "the chosen folder");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

void theFolderBrowserGivesNothingWhenCancelled(const Arguments&) {
    const LogLines log;

    const std::string chosen = chooseFolder(std::nullopt);

    checkEqual(chosen, "", "the chosen folder");
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

std::vector<DWORD> explorersRunning() {
    std::vector<DWORD> ids;
    for (const RunningProcess& process : runningProcesses()) {
        if (equalsIgnoringCase(utf8(process.imageName), "explorer.exe")) {
            ids.push_back(process.id);
        }
    }
    return ids;
}

std::wstring windowsFolder() {
    wchar_t folder[MAX_PATH];
    check(GetWindowsDirectoryW(folder, MAX_PATH) > 0, "find the Windows folder");
    return folder;
}

void explorerStartsWithTheFolderAsItsArgument(const Arguments&) {
    // A user's folders are often named outside the code page of the system.
    const std::wstring folder = folderFor(L"opened 文件夹");
    const std::vector<DWORD> before = explorersRunning();
    const LogLines log;

    FolderBrowserHelper::OpenFolder(replaceAll(utf8(folder), "\\", "/"));

    std::vector<DWORD> started;
    for (const DWORD id : explorersRunning()) {
        if (std::ranges::find(before, id) == before.end()) {
            started.push_back(id);
        }
    }
    const ScopeExit endThem([&] { std::ranges::for_each(started, endProcess); });
    check(started.size() == 1, concat("one Explorer starts; started: ", started.size()));
    const std::string program = utf8(programOf(started[0]));
    const std::wstring commandLine = commandLineOf(started[0]);
    const std::vector<std::wstring> words = wordsOf(commandLine);

    // Wine runs its own Explorer from the system folder, whichever copy was named.
    check(equalsIgnoringCase(nameIn(program), "explorer.exe"), "the program that runs is " + program);
    const std::wstring named = windowsFolder() + L"\\explorer.exe";
    check(words.size() == 2 && equalsIgnoringCase(utf8(words[0]), utf8(named)) && words[1] == folder,
          concat("Explorer is started on the folder alone; its command line is ", utf8(commandLine)));
    checkEqual(joined(log.of(LogType::Error)), "", "the errors logged");
}

}  // namespace

std::vector<TestCase> folderBrowserCases() {
    return {
        {"TheFileDialogGivesTheTypedPathOfAnExistingFile", theFileDialogGivesTheTypedPathOfAnExistingFile},
        {"TheFileDialogGivesNothingWhenCancelled", theFileDialogGivesNothingWhenCancelled},
        {"TheFolderBrowserGivesTheChosenFolder", theFolderBrowserGivesTheChosenFolder},
        {"TheFolderBrowserGivesNothingWhenCancelled", theFolderBrowserGivesNothingWhenCancelled},
        {"ExplorerStartsWithTheFolderAsItsArgument", explorerStartsWithTheFolderAsItsArgument},
    };
}

}  // namespace hollin::windows_tests
