#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace hollin {

/// Keeps a Windows build that serves as the UI editor up to date: it downloads the published package, unpacks it, and
/// starts the updater that replaces the running program. That runs elevated, so nothing starts unless it is signed.
class UIEditorUpdate {
public:
    /// From the version file.
    static inline std::string version;
    static inline std::string package_url;
    static inline std::string second_url;

    static inline std::string updatePackageNme = "UpdateUIEditor";
    static inline std::string zipDLLName = "zip.dll";
    static inline std::string updateBatName = "update.bat";

    // ui_editor_update.cpp

    /// The way in. With a retry count of 1 it asks twice for the version file, with 0 once.
    static Routine RequestVersionTxt(int retryCount);

    /// With a retry count of 0 it tries `package_url` and then `second_url`, otherwise only the latter. The callback
    /// is never called.
    static Routine RequesExeZip(int retryCount, Callback<void(bool)> callback = {});

    /// Entries that would land outside the folder are skipped. It gives true or throws, and keeps the zip file.
    static bool Unzip(const std::string& zipPath, const std::string& targetFolder, bool deleteZip = false);

    /// Copies the updater's three files from the shipped data into the cache.
    static void CopyMissFile();

    /// Starts the updater or, when it is signed but cannot be started, the batch file.
    static void StartUpdateProcess();

    // ui_editor_processes.cpp: failures are logged.

    static bool StartProcess(const std::string& programPath);

    /// Ends the first process whose name contains `name` in any letter case. Always true.
    static bool KillProcess(const std::string& name);

    /// Ends all processes of that image name, and gives the command's output; none when it failed.
    static std::optional<std::string> KillProccessByCmd(const std::string& name);

private:
    static bool verifyUpdater(const std::string& path);
    static void install(const std::string& packagePath);
};

}  // namespace hollin
