#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "patches/patch_request.h"
#include "patches/patch_run.h"

namespace hollin {

/// One video of the patch servers. Its cached copy, `localPath + patchName`, is judged by its size alone.
class MyPatchVideo final : public AnyObject {
public:
    MyPatchVideo(std::string videoId, std::string primaryUrl, ServerUrl secondaryUrl, bool isPreloaded);

    /// A preloaded video whose copy is missing or differs gets a `sumSize`; any other loses a copy that differs. An
    /// answer with a size sets both counts afresh; one without leaves them.
    ///
    /// The download takes no more than the size that the last check was told; where it was told none, or before any
    /// check, nothing bounds it.
    Routine CheckUpdate();
    Routine DoDownload();

    std::string id;
    std::string downloadUrl_1;
    ServerUrl downloadUrl_2;
    bool preLoad;
    std::string patchName;
    std::string localPath;

    int updateStatus = PatchStatus::Running;
    std::string errorMsg;
    int sumSize = 0;
    int downloadSize = 0;

private:
    PatchOutcome compareSize(const WebReply& reply);
    PatchOutcome store(const Bytes& content);

    /// A video that has grown since the check is refused.
    std::optional<std::int64_t> learnedSize_;
};

}  // namespace hollin
