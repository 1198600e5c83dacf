#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "patches/patch_request.h"
#include "patches/patch_run.h"
#include "resources/version_record.h"

namespace hollin {

class PatchAtlas;

/// Keeps the sprite-atlas patches current. The scripts run `CheckUpdate`, `DoDownload` and `loadAtlas` in turn, and
/// poll `updateStatus` after each.
class PatchResUpdator {
public:
    static inline int updateStatus = PatchStatus::Failed;
    static inline std::string errorMsg;
    static inline ServerUrl downloadUrl_1;
    static inline ServerUrl downloadUrl_2;
    static inline int sumSize = 0;
    static inline int downloadSize = 0;

    /// The scripts' own slot.
    static inline std::shared_ptr<PatchAtlas> patchAtlas;

    /// Takes a line for each wanted patch, whose first field is its name, and selects those that differ.
    static void CheckUpdate(const std::string& patchNames);

    static void DoDownload();
    static Routine DoDownload2();

    /// Has `PatchAtlas` load the patches that the last check asked for.
    static void loadAtlas();
    static void complete(std::optional<std::string> errMsg);

    static void init();
    static void loadVersion();
    static void saveVersion();

private:
    static Routine CheckUpdate2(std::string patchNames);
    static PatchOutcome select(const std::string& patchNames, const std::string& list);
    static PatchOutcome store(const std::string& name, const std::string& listedMd5, const Bytes& content);
    static Routine loadRequested();

    static inline VersionTable localVersions;
    static inline VersionTable downloadFiles;  ///< The selection, with the MD5 texts of the server.
    static inline std::unordered_map<std::string, int> downloadSizes;  ///< The sizes that the server lists for it.
    static inline std::vector<std::string> needLoadAtlas;
};

}  // namespace hollin
