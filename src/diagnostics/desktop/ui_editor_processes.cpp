#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "diagnostics/desktop/ui_editor_update.h"
#include "diagnostics/desktop/windows_api.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

/// The name becomes a word of a command line, where anything else could mean more.
void checkImageName(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return c > 127 || std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) {
        throw ArgumentError(concat("\"", name, "\" is not the name of a program"));
    }
}

}  // namespace

bool UIEditorUpdate::verifyUpdater(const std::string& path) {
    std::string reason = "its signature is not valid";
    try {
        if (WindowsApi::current()->isSignatureValid(toUtf16(path))) {
            return true;
        }
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    Log::error(concat("the updater \"", path, "\" is refused: ", reason));
    return false;
}

bool UIEditorUpdate::StartProcess(const std::string& programPath) {
    try {
        const std::string folder = folderOf(replaceAll(programPath, "\\", "/"));
        WindowsApi::current()->startElevated(toUtf16(programPath), toUtf16(folder));
        Log::info("当前工作空间是：" + folder);
        return true;
    } catch (const std::runtime_error& error) {
        Log::error(concat("启动进程异常：", error.what()));
        return false;
    }
}

bool UIEditorUpdate::KillProcess(const std::string& name) {
    try {
        for (const WindowsApi::Process& process : WindowsApi::current()->runningProcesses()) {
            if (contains(toLower(withoutExtension(fromUtf16(process.fileName))), toLower(name))) {
                WindowsApi::current()->endProcess(process.id);
                break;
            }
        }
    } catch (const std::runtime_error& error) {
        Log::error(concat("强杀进程异常-进程名:", name, "  异常内容:", error.what()));
    }
    return true;
}

std::optional<std::string> UIEditorUpdate::KillProccessByCmd(const std::string& name) {
    try {
        checkImageName(name);
        return WindowsApi::current()->runCommandInterpreter(toUtf16(formatText("/c taskkill /im {0} /f ", name)));
    } catch (const std::runtime_error& error) {
        Log::error(concat("强杀进程异常：", error.what()));
        return std::nullopt;
    }
}

}  // namespace hollin
