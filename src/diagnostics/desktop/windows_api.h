#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// This header and its two sides use the standard library alone, so that the Windows side builds without the client.

namespace hollin {

/// The system's record for a file dialog, field for field.
struct OpenFileName {
    std::int32_t structSize = sizeof(OpenFileName);
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    const char16_t* filter = nullptr;  ///< Pairs of texts that each end in a NUL, and one more NUL.
    char16_t* customFilter = nullptr;
    std::int32_t maxCustFilter = 0;
    std::int32_t filterIndex = 0;
    char16_t* file = nullptr;
    std::int32_t maxFile = 0;
    char16_t* fileTitle = nullptr;
    std::int32_t maxFileTitle = 0;
    const char16_t* initialDir = nullptr;
    const char16_t* title = nullptr;
    std::int32_t flags = 0;
    std::int16_t fileOffset = 0;
    std::int16_t fileExtension = 0;
    const char16_t* defExt = nullptr;
    void* custData = nullptr;
    void* hook = nullptr;
    const char16_t* templateName = nullptr;
    void* reservedPtr = nullptr;
    std::int32_t reservedInt = 0;
    std::int32_t flagsEx = 0;
};

using OpenDialogFile = OpenFileName;

/// The same for the folder browser.
struct OpenDialogDir {
    void* hwndOwner = nullptr;
    void* pidlRoot = nullptr;
    char16_t* pszDisplayName = nullptr;
    const char16_t* lpszTitle = nullptr;
    std::uint32_t ulFlags = 0;
    void* lpfn = nullptr;
    void* lParam = nullptr;
    std::int32_t iImage = 0;
};

/// The Windows calls of the desktop tools; it decides nothing. Paths may have either separator. A failure is a
/// `std::runtime_error`, and on other systems every call fails.
class WindowsApi {
public:
    struct Process {
        std::uint32_t id;
        std::u16string fileName;
    };

    /// A choice in the folder browser; null when it was cancelled.
    using ItemList = std::shared_ptr<void>;

    /// This system's, unless a test has put its own here.
    static std::shared_ptr<WindowsApi>& current();

    virtual ~WindowsApi() = default;

    /// Whether the file is unchanged since a publisher whom the system trusts signed it.
    virtual bool isSignatureValid(const std::u16string& path) = 0;

    /// Through the shell with the verb "runas", and without a window.
    virtual void startElevated(const std::u16string& program, const std::u16string& workingFolder) = 0;

    /// Runs the system's "cmd.exe" without a window, and gives its output in the console's code page.
    virtual std::string runCommandInterpreter(const std::u16string& arguments) = 0;

    virtual void openInExplorer(const std::u16string& folder) = 0;

    virtual std::vector<Process> runningProcesses() = 0;

    /// Returns once it has ended.
    virtual void endProcess(std::uint32_t id) = 0;

    /// False when the user cancels.
    virtual bool GetOpenFileName(OpenFileName& dialog) = 0;
    virtual bool GetSaveFileName(OpenFileName& dialog) = 0;

    virtual ItemList SHBrowseForFolder(OpenDialogDir& dialog) = 0;

    /// `path` has room for at least 260 units. False for an item that is not in the file system.
    virtual bool SHGetPathFromIDList(const ItemList& item, char16_t* path) = 0;
};

}  // namespace hollin
