#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The script that runs a dialog's case only presses the key that answers it. Everything that a user would do before
// that is done here, by messages to the dialog, once it has shown: typed keys can be lost on a busy machine.

namespace hollin::windows_tests {

/// The visible top-level windows of every program, each as its title, class, program and size, for a message.
std::string windowsOnScreen();

/// Watches, from a thread of its own, for the dialog that the case's call shows. Once the dialog has taken the focus,
/// `prepare` readies it, and the watch prints "awaiting a key: TITLE", on which the script presses the key. A call
/// that shows no dialog in time, and does not return either, ends the case.
class DialogWatch {
public:
    /// Runs on the watch's thread. When it fails, the watch cancels the dialog, and `title` reports the failure.
    using Preparation = std::function<void(HWND dialog)>;

    explicit DialogWatch(Preparation prepare = [](HWND) {});
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;
    ~DialogWatch();

    /// Once the call has returned: the title of the dialog that it showed. Fails when it showed none, or when the
    /// dialog could not be readied.
    std::string title();

private:
    void watch();
    void answer(HWND dialog);
    void stop();

    Preparation prepare_;
    HANDLE callReturned_;
    std::optional<std::string> title_;
    std::string problem_;
    std::thread thread_;
};

/// The labels of the file types that the file dialog offers, in its type box.
std::vector<std::string> fileTypesOf(HWND dialog);

/// Puts the path into the file dialog's name box, and the focus on that box.
DialogWatch::Preparation typeFileName(const std::string& path);

/// Checks that the folder browser is of the new style and shows `prompt` above its tree, and selects `folder` when one
/// is given.
DialogWatch::Preparation checkPromptAndSelect(const std::string& prompt, const std::optional<std::string>& folder);

}  // namespace hollin::windows_tests
