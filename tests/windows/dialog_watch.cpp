#include "dialog_watch.h"

// clang-format off
#include <dlgs.h>
#include <shlobj.h>
// clang-format on

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "base/format.h"
#include "checks.h"
#include "fixtures.h"

namespace hollin::windows_tests {
namespace {

/// Well within the time that the script gives a case, so that the verdict is the case's own.
constexpr ULONGLONG patience = 20000;
constexpr DWORD pollInterval = 20;

std::wstring textOf(HWND window) {
    wchar_t text[512];
    const int length = GetWindowTextW(window, text, std::size(text));
    return {text, static_cast<std::size_t>(std::max(length, 0))};
}

std::wstring classOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, std::size(name));
    return {name, static_cast<std::size_t>(std::max(length, 0))};
}

BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// Every window inside `parent`, however deep.
std::vector<HWND> windowsIn(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool isOwnDialog(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() && IsWindowVisible(window) && classOf(window) == L"#32770";
}

/// Until the dialog has the focus it is still setting itself up, and may yet move the focus or fill its boxes.
bool hasFocus(HWND dialog) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread) || thread.hwndFocus == nullptr) {
        return false;
    }
    return thread.hwndFocus == dialog || IsChild(dialog, thread.hwndFocus);
}

HWND readyDialog() {
    const std::vector<HWND> windows = topLevelWindows();
    const auto dialog =
        std::ranges::find_if(windows, [](HWND window) { return isOwnDialog(window) && hasFocus(window); });
    return dialog == windows.end() ? nullptr : *dialog;
}

/// The file name of the program that the process runs, or its number when it cannot be asked.
std::string programNameOf(DWORD process) {
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool found = handle != nullptr && QueryFullProcessImageNameW(handle, 0, path, &length);
    if (handle != nullptr) {
        CloseHandle(handle);
    }
    if (!found) {
        return concat("process ", process);
    }
    const std::wstring_view whole(path, length);
    return utf8(whole.substr(whole.rfind(L'\\') + 1));
}

/// Many of the system's windows have no title, so each is told by its class, its program and its size as well.
std::string described(HWND window) {
    const std::wstring title = textOf(window);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    RECT frame = {};
    GetWindowRect(window, &frame);
    return concat(title.empty() ? std::string("untitled") : concat("\"", utf8(title), "\""), " (",
                  utf8(classOf(window)), " of ", programNameOf(process), ", ", frame.right - frame.left, "x",
                  frame.bottom - frame.top, ")");
}

}  // namespace

std::string windowsOnScreen() {
    std::vector<std::string> shown;
    for (const HWND window : topLevelWindows()) {
        if (IsWindowVisible(window)) {
            shown.push_back(described(window));
        }
    }
    return shown.empty() ? "none" : joined(shown);
}

DialogWatch::DialogWatch(Preparation prepare)
    : prepare_(std::move(prepare)), callReturned_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    check(callReturned_ != nullptr, "make an event");
    thread_ = std::thread([this] { watch(); });
}

DialogWatch::~DialogWatch() {
    stop();
    CloseHandle(callReturned_);
}

std::string DialogWatch::title() {
    stop();
    if (!problem_.empty()) {
        fail(problem_);
    }
    if (!title_) {
        fail("no dialog showed; the windows on screen: " + windowsOnScreen());
    }
    return *title_;
}

void DialogWatch::watch() {
    const ULONGLONG deadline = GetTickCount64() + patience;
    while (GetTickCount64() < deadline) {
        if (const HWND dialog = readyDialog()) {
            answer(dialog);
            return;
        }
        if (WaitForSingleObject(callReturned_, pollInterval) == WAIT_OBJECT_0) {
            return;
        }
    }
    abandonCase(concat("no dialog showed within ", patience / 1000, " s; the windows on screen: ", windowsOnScreen()));
}

void DialogWatch::answer(HWND dialog) {
    title_ = utf8(textOf(dialog));
    try {
        prepare_(dialog);
    } catch (const std::exception& error) {
        problem_ = error.what();
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    print("awaiting a key: " + *title_);
}

void DialogWatch::stop() {
    SetEvent(callReturned_);
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::vector<std::string> fileTypesOf(HWND dialog) {
    const HWND box = GetDlgItem(dialog, cmb1);
    std::vector<std::string> labels;
    const LRESULT count = SendMessageW(box, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        std::wstring label(SendMessageW(box, CB_GETLBTEXTLEN, index, 0), L'\0');
        SendMessageW(box, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(label.data()));
        labels.push_back(utf8(label));
    }
    return labels;
}

DialogWatch::Preparation typeFileName(const std::string& path) {
    return [path](HWND dialog) {
        // The name box is a combination box, and the text goes into the edit box inside it.
        const std::vector<HWND> parts = windowsIn(GetDlgItem(dialog, cmb13));
        const auto box = std::ranges::find(parts, std::wstring(L"Edit"), classOf);
        check(box != parts.end(), "the file dialog has a name box");
        const std::wstring text = wide(path);
        SendMessageW(*box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(*box), TRUE);
    };
}

DialogWatch::Preparation checkPromptAndSelect(const std::string& prompt, const std::optional<std::string>& folder) {
    return [prompt, folder](HWND dialog) {
        // Of the folder browser's two styles, only the new one that the client asks for can be resized.
        check((GetWindowLongW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0, "the folder browser is of the new style");
        std::vector<std::string> texts;
        for (const HWND part : windowsIn(dialog)) {
            if (classOf(part) == L"Static" && IsWindowVisible(part)) {
                texts.push_back(utf8(textOf(part)));
            }
        }
        check(std::ranges::find(texts, prompt) != texts.end(),
              concat("the folder browser shows the prompt \"", prompt, "\"; it shows ", joined(texts)));
        if (folder) {
            const std::wstring path = wide(*folder);
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
        }
    };
}

}  // namespace hollin::windows_tests
