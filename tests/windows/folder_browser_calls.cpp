// The dialogs and the Explorer window of the desktop tools, through `WindowsApi` with the records filled as the
// client fills them. The script that runs these cases answers the dialogs.

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "checks.h"
#include "diagnostics/desktop/windows_api.h"
#include "fixtures.h"

// The system's headers turn these names into those of the narrow or the wide function.
#undef GetSaveFileName
#undef SHBrowseForFolder
#undef SHGetPathFromIDList

namespace hollin::windows_tests {
namespace {

using namespace std::literals;

/// The file dialog's record as the file chooser fills it: the filter for all files, a 256-unit path and a 64-unit
/// name, both NUL, the title "选择文件" by which the script finds the dialog, and the flags 0x81808.
struct FileChoice {
    const std::u16string filter = u"所有文件(*.*)\0*.*\0\0"s;
    char16_t file[257] = {};
    char16_t fileTitle[65] = {};
    OpenFileName record = {.filter = filter.c_str(),
                           .file = file,
                           .maxFile = 256,
                           .fileTitle = fileTitle,
                           .maxFileTitle = 64,
                           .title = u"选择文件",
                           .flags = 530440};
};

/// The folder browser's record as the folder chooser fills it, with the new style of the dialog.
struct FolderChoice {
    const std::u16string title = u"请选择下载路径";
    char16_t displayName[2048] = {};
    OpenDialogDir record = {.pszDisplayName = displayName, .lpszTitle = title.c_str(), .ulFlags = 64};
};

std::string nameIn(std::string_view path) {
    return std::string(path.substr(path.rfind('\\') + 1));
}

void theFileDialogGivesTheTypedPathOfAnExistingFile(const Arguments& arguments) {
    const std::string& typed = argumentAt(arguments, 0);
    check(GetFileAttributesW(wide(typed).c_str()) != INVALID_FILE_ATTRIBUTES, "the file to type exists");
    FileChoice choice;

    const bool isConfirmed = WindowsApi::current()->GetSaveFileName(choice.record);

    check(isConfirmed, "the dialog reports the choice as confirmed");
    checkEqual(fromUtf16(choice.file), typed, "the chosen path");
    checkEqual(fromUtf16(choice.fileTitle), nameIn(typed), "the chosen file's name");
}

void theFileDialogGivesNothingWhenCancelled(const Arguments&) {
    FileChoice choice;

    const bool isConfirmed = WindowsApi::current()->GetSaveFileName(choice.record);

    check(!isConfirmed, "the dialog reports the choice as not confirmed");
    checkEqual(fromUtf16(choice.file), "", "the path");
}

void theFolderBrowserGivesTheChosenFolder(const Arguments& arguments) {
    const std::string& name = argumentAt(arguments, 0);
    const std::wstring folder = desktopFolder() + L"\\" + wide(name);
    check(CreateDirectoryW(folder.c_str(), nullptr), "make the folder to choose");
    FolderChoice choice;

    const WindowsApi::ItemList item = WindowsApi::current()->SHBrowseForFolder(choice.record);
    char16_t path[2048] = {};
    const bool isInFileSystem = item && WindowsApi::current()->SHGetPathFromIDList(item, path);

    check(item != nullptr, "the browser gives a choice");
    check(isInFileSystem, "the choice is a folder of the file system");
    checkEqual(fromUtf16(path), utf8(folder), "the chosen folder");
}

void theFolderBrowserGivesNothingWhenCancelled(const Arguments&) {
    FolderChoice choice;

    const WindowsApi::ItemList item = WindowsApi::current()->SHBrowseForFolder(choice.record);

    check(item == nullptr, "the browser gives no choice");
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
    const std::wstring folder = folderFor(L"opened folder");
    const std::vector<DWORD> before = explorersRunning();

    WindowsApi::current()->openInExplorer(units(wide(replaceAll(utf8(folder), "\\", "/"))));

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
