#include "diagnostics/desktop/folder_browser_helper.h"

#include "base/files.h"
#include "base/text.h"
#include "diagnostics/desktop/windows_api.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

using namespace std::literals;

/// Explorer style, the file and its path must exist, and the working folder stays.
constexpr int fileDialogFlags = 0x81808;
constexpr unsigned newDialogStyle = 64;

constexpr int longestFilePath = 256;
constexpr int longestFileTitle = 64;
constexpr int longestFolderPath = 2048;

std::string askForFile(std::string_view filter) {
    // The system reads on until it has seen two NULs in a row.
    const std::u16string closedFilter = toUtf16(filter) + u"\0\0"s;
    char16_t file[longestFilePath + 1] = {};
    char16_t fileTitle[longestFileTitle + 1] = {};
    OpenFileName dialog = {.filter = closedFilter.c_str(),
                           .file = file,
                           .maxFile = longestFilePath,
                           .fileTitle = fileTitle,
                           .maxFileTitle = longestFileTitle,
                           .title = u"选择文件",
                           .flags = fileDialogFlags};
    const bool isConfirmed = WindowsApi::current()->GetSaveFileName(dialog);
    return isConfirmed && fileExists(fromUtf16(file)) ? fromUtf16(file) : "";
}

std::string askForFolder(std::string_view title) {
    const std::u16string wideTitle = toUtf16(title);
    char16_t displayName[longestFolderPath] = {};
    char16_t path[longestFolderPath] = {};
    OpenDialogDir dialog = {.pszDisplayName = displayName, .lpszTitle = wideTitle.c_str(), .ulFlags = newDialogStyle};
    const WindowsApi::ItemList item = WindowsApi::current()->SHBrowseForFolder(dialog);
    return item && WindowsApi::current()->SHGetPathFromIDList(item, path) ? fromUtf16(path) : "";
}

std::string answerOf(std::string (*ask)(std::string_view), std::string_view argument) {
    try {
        return ask(argument);
    } catch (const std::runtime_error& error) {
        Log::error(error.what());
        return "";
    }
}

}  // namespace

const std::string_view FolderBrowserHelper::IMAGEFILTER = "图片文件(*.jpg;*.png)\0*.jpg;*.png"sv;
const std::string_view FolderBrowserHelper::ALLFILTER = "所有文件(*.*)\0*.*"sv;

void FolderBrowserHelper::SelectFile(const Callback<void(const std::string& path)>& callback, std::string_view filter) {
    callback(answerOf(askForFile, filter));
}

std::string FolderBrowserHelper::GetPathFromWindowsExplorer(const std::string& dialogTitle) {
    return answerOf(askForFolder, dialogTitle);
}

void FolderBrowserHelper::OpenFolder(const std::string& path) {
    try {
        WindowsApi::current()->openInExplorer(toUtf16(path));
    } catch (const std::runtime_error& error) {
        Log::error(error.what());
    }
}

void FolderBrowserHelper::Example() {
    OpenFolder("E:\\temp");
    SelectFile([](const std::string& path) { Log::info(path); }, IMAGEFILTER);
    Log::info(GetPathFromWindowsExplorer("请选择下载路径"));
}

}  // namespace hollin
