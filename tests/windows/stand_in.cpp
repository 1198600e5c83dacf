// A program for the tests to start and end. Once started it notes its working folder in a file beside itself, named
// like itself with ".folder" added, and sets the event that the test waits for. Then it waits to be ended, and ends
// by itself after half a minute, so that none outlives a broken test.

// clang-format off
#include <windows.h>
// clang-format on

#include <filesystem>
#include <fstream>
#include <string>

int main() {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    wchar_t folder[MAX_PATH];
    const DWORD folderLength = GetCurrentDirectoryW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH || folderLength == 0 || folderLength >= MAX_PATH) {
        return 2;
    }
    {
        std::ofstream note(std::filesystem::path(std::wstring(program, length) + L".folder"),
                           std::ios::binary | std::ios::trunc);
        note.write(reinterpret_cast<const char*>(folder), folderLength * sizeof(wchar_t));
    }
    if (const HANDLE started = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"hollin-stand-in-started")) {
        SetEvent(started);
        CloseHandle(started);
    }
    Sleep(30000);
    return 0;
}
