/*
 * Stands in for the Windows calls on every other system: each one throws, so callers meet an
 * ordinary exception and not a result that looks real.
 */
#ifndef _WIN32

#include <stdexcept>

#include "diagnostics/desktop/windows_api.h"

namespace hollin {
namespace {

// Marked as never returning, which lets the overrides below that promise a value do without a
// return statement. The action "run cmd.exe" gives "only Windows can run cmd.exe".
[[noreturn]] void refuse(const std::string& action) {
    throw std::runtime_error("only Windows can " + action);
}

class AbsentApi final : public WindowsApi {
    bool isSignatureValid(const std::u16string&) override { refuse("check a code signature"); }
    void startElevated(const std::u16string&, const std::u16string&) override { refuse("start a program elevated"); }
    std::string runCommandInterpreter(const std::u16string&) override { refuse("run cmd.exe"); }
    void openInExplorer(const std::u16string&) override { refuse("open an Explorer window"); }
    std::vector<Process> runningProcesses() override { refuse("list its processes"); }
    void endProcess(std::uint32_t) override { refuse("end a process"); }
    bool GetOpenFileName(OpenFileName&) override { refuse("show the file dialog"); }
    bool GetSaveFileName(OpenFileName&) override { refuse("show the file dialog"); }
    ItemList SHBrowseForFolder(OpenDialogDir&) override { refuse("show the folder browser"); }
    bool SHGetPathFromIDList(const ItemList&, char16_t*) override { refuse("name a browsed folder"); }
};

}  // namespace

// The slot is filled on the first call and handed out by reference, so an assignment to the result
// changes what later callers get.
std::shared_ptr<WindowsApi>& WindowsApi::current() {
    static std::shared_ptr<WindowsApi> api = std::make_shared<AbsentApi>();
    return api;
}

}  // namespace hollin

#endif
