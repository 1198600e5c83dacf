/*
 * Translates the portable interface into Win32 calls. Paths become wide strings with backslashes,
 * and dialog records are copied bit for bit into the system's own types and back. Where a call
 * sets the last error, a failure passes through one check that turns the code into an exception;
 * the file dialogs have a separate code for this, and a signature that does not verify is simply
 * false. The class has no fields, so its calls share no state.
 */
#ifdef _WIN32

#include "diagnostics/desktop/windows_api.h"

// clang-format off
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <softpub.h>
#include <tlhelp32.h>
// clang-format on

#include <algorithm>
#include <bit>
#include <cstddef>
#include <system_error>

// The system's headers turn these names into those of the narrow or the wide function.
#undef GetOpenFileName
#undef GetSaveFileName
#undef SHBrowseForFolder
#undef SHGetPathFromIDList

namespace hollin {
namespace {

// The bit casts below compile only if both records have the same size, but that alone would not
// show a field in the wrong place. These offsets shift when a field before them has another width
// or alignment.
static_assert(offsetof(OpenFileName, file) == offsetof(OPENFILENAMEW, lpstrFile));
static_assert(offsetof(OpenFileName, flags) == offsetof(OPENFILENAMEW, Flags));
static_assert(offsetof(OpenFileName, flagsEx) == offsetof(OPENFILENAMEW, FlagsEx));
static_assert(offsetof(OpenDialogDir, ulFlags) == offsetof(BROWSEINFOW, ulFlags));

using OwnedHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

// Has to come directly after the call it judges, since another system call in between could
// replace the code that GetLastError gives.
void check(bool succeeded, const char* action) {
    if (!succeeded) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), action);
    }
}

// Both values mean failure because the system uses both: OpenProcess gives null, while CreateFileW
// and CreateToolhelp32Snapshot give INVALID_HANDLE_VALUE.
OwnedHandle own(HANDLE handle, const char* action) {
    check(handle && handle != INVALID_HANDLE_VALUE, action);
    return {handle, &CloseHandle};
}

std::wstring nativePath(const std::u16string& path) {
    std::wstring native(path.begin(), path.end());
    std::ranges::replace(native, L'/', L'\\');
    return native;
}

/// Programs of the system are named in full, so that none of the same name in the working folder can stand in.
std::wstring folderFrom(decltype(&GetSystemDirectoryW) ask) {
    wchar_t folder[MAX_PATH];
    check(ask(folder, MAX_PATH) > 0, "find the system folder");
    return folder;
}

void shellExecute(const wchar_t* verb, const std::wstring& file, const wchar_t* arguments, const wchar_t* folder,
                  int show) {
    SHELLEXECUTEINFOW request = {};
    request.cbSize = sizeof request;
    // The first flag makes the shell finish its work before the call returns, which a thread
    // without a message loop needs. The second stops the shell's own error box, so a failure shows
    // only as the exception.
    request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = verb;
    request.lpFile = file.c_str();
    request.lpParameters = arguments;
    request.lpDirectory = folder;
    request.nShow = show;
    check(ShellExecuteExW(&request), "start a program");
}

bool showFileDialog(decltype(&GetOpenFileNameW) show, OpenFileName& dialog) {
    auto native = std::bit_cast<OPENFILENAMEW>(dialog);
    const bool isConfirmed = show(&native);
    // The dialog functions return false for a cancel as well as for a failure. The extended code
    // tells them apart: zero after a cancel, which comes back as false, and nonzero after a
    // failure, which throws before the caller's record is written.
    if (const DWORD failure = isConfirmed ? 0 : CommDlgExtendedError()) {
        throw std::runtime_error("the file dialog failed with code " + std::to_string(failure));
    }
    dialog = std::bit_cast<OpenFileName>(native);
    return isConfirmed;
}

std::string readToEnd(HANDLE pipe) {
    std::string text;
    char block[4096];
    // One read may give less than a block, so the loop goes on until the writing end is closed.
    // ReadFile then fails with a broken pipe, which is the normal end here.
    for (DWORD count = 0; ReadFile(pipe, block, sizeof block, &count, nullptr) && count > 0;) {
        text.append(block, count);
    }
    return text;
}

class Win32Api final : public WindowsApi {
    bool isSignatureValid(const std::u16string& path) override {
        const std::wstring native = nativePath(path);
        WINTRUST_FILE_INFO file = {};
        file.cbStruct = sizeof file;
        file.pcwszFilePath = native.c_str();
        WINTRUST_DATA request = {};
        request.cbStruct = sizeof request;
        request.dwUIChoice = WTD_UI_NONE;
        request.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
        request.dwUnionChoice = WTD_CHOICE_FILE;
        request.pFile = &file;
        request.dwStateAction = WTD_STATEACTION_VERIFY;
        GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
        const LONG verdict = WinVerifyTrust(nullptr, &policy, &request);
        // The verify step keeps state that a second call with the same request has to release. The
        // verdict is stored before that, so the result of closing cannot replace it.
        request.dwStateAction = WTD_STATEACTION_CLOSE;
        WinVerifyTrust(nullptr, &policy, &request);
        return verdict == ERROR_SUCCESS;
    }

    void startElevated(const std::u16string& program, const std::u16string& workingFolder) override {
        shellExecute(L"runas", nativePath(program), nullptr, nativePath(workingFolder).c_str(), SW_HIDE);
    }

    std::string runCommandInterpreter(const std::u16string& arguments) override {
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        HANDLE ends[2];
        check(CreatePipe(&ends[0], &ends[1], &inherited, 0), "make a pipe");
        const OwnedHandle output = own(ends[0], "make a pipe");
        OwnedHandle childOutput = own(ends[1], "make a pipe");
        // The child inherits every handle marked inheritable, and CreatePipe made both ends so.
        // The reading end is meant for this process alone.
        SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);
        const OwnedHandle nothing = own(
            CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr), "open NUL");

        STARTUPINFOW startUp = {};
        startUp.cb = sizeof startUp;
        startUp.dwFlags = STARTF_USESTDHANDLES;
        startUp.hStdInput = nothing.get();
        startUp.hStdOutput = childOutput.get();
        startUp.hStdError = nothing.get();
        const std::wstring program = folderFrom(GetSystemDirectoryW) + L"\\cmd.exe";
        // CreateProcessW may write into the command line, so it gets a modifiable buffer and not a
        // constant.
        std::wstring line = L"cmd.exe " + std::wstring(arguments.begin(), arguments.end());
        PROCESS_INFORMATION child = {};
        check(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startUp, &child),
              "start cmd.exe");
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);

        // The pipe ends only when no one holds its writing end any more.
        childOutput.reset();
        return readToEnd(output.get());
    }

    void openInExplorer(const std::u16string& folder) override {
        const std::wstring argument = L'"' + nativePath(folder) + L'"';
        shellExecute(L"open", folderFrom(GetWindowsDirectoryW) + L"\\explorer.exe", argument.c_str(), nullptr,
                     SW_SHOWNORMAL);
    }

    std::vector<Process> runningProcesses() override {
        const OwnedHandle snapshot = own(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), "list the processes");
        std::vector<Process> processes;
        PROCESSENTRY32W entry = {};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
            const std::wstring name = entry.szExeFile;
            processes.push_back({entry.th32ProcessID, {name.begin(), name.end()}});
        }
        return processes;
    }

    void endProcess(std::uint32_t id) override {
        // TerminateProcess only sets the end in motion. The wait below needs the right to
        // synchronize, so it is asked for together with the right to terminate.
        const OwnedHandle process = own(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id), "open a process");
        check(TerminateProcess(process.get(), 1), "end a process");
        WaitForSingleObject(process.get(), INFINITE);
    }

    bool GetOpenFileName(OpenFileName& dialog) override { return showFileDialog(GetOpenFileNameW, dialog); }
    bool GetSaveFileName(OpenFileName& dialog) override { return showFileDialog(GetSaveFileNameW, dialog); }

    ItemList SHBrowseForFolder(OpenDialogDir& dialog) override {
        // The new style of the dialog needs a single-threaded apartment.
        const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        auto native = std::bit_cast<BROWSEINFOW>(dialog);
        ItemList item(static_cast<void*>(SHBrowseForFolderW(&native)), CoTaskMemFree);
        dialog = std::bit_cast<OpenDialogDir>(native);
        // An apartment that the thread had already entered in this mode also counts as success and
        // needs its own CoUninitialize. On a failure nothing was entered, so nothing may be left.
        if (SUCCEEDED(apartment)) {
            CoUninitialize();
        }
        return item;
    }

    bool SHGetPathFromIDList(const ItemList& item, char16_t* path) override {
        return SHGetPathFromIDListW(static_cast<PCIDLIST_ABSOLUTE>(item.get()), reinterpret_cast<wchar_t*>(path));
    }
};

}  // namespace

std::shared_ptr<WindowsApi>& WindowsApi::current() {
    static std::shared_ptr<WindowsApi> api = std::make_shared<Win32Api>();
    return api;
}

}  // namespace hollin

#endif
