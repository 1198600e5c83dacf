/*
 * Keeps one cached video in step with its server: a HEAD request learns the size, and the download
 * replaces the copy with the served bytes. The size found by the check limits the download through
 * learnedSize_, and sumSize tells the walk whether there is anything to fetch.
 */
#include "patches/my_patch_video.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "core/game_config.h"
#include "core/util.h"

namespace hollin {
namespace {

PatchOutcome failureOf(const Fetched& fetched) {
    return PatchOutcome::notFetched(fetched, Util::filterIP(fetched.url));
}

}  // namespace

// patchName is taken from the member downloadUrl_1, since primaryUrl has been moved from by then.
// This relies on downloadUrl_1 being declared before patchName.
MyPatchVideo::MyPatchVideo(std::string videoId, std::string primaryUrl, ServerUrl secondaryUrl, bool isPreloaded)
    : id(std::move(videoId)),
      downloadUrl_1(std::move(primaryUrl)),
      downloadUrl_2(std::move(secondaryUrl)),
      preLoad(isPreloaded),
      patchName(fileNameOf(downloadUrl_1)),
      localPath(GameConfig::cachePath() + "/videos/") {}

Routine MyPatchVideo::CheckUpdate() {
    PatchRun run(updateStatus, errorMsg);
    logPatchDebug("MyPatchVideo CheckUpdate url=" + downloadUrl_1);
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, "", "MyPatchVideo CheckUpdate2 url=");
    request.options.method = WebOptions::Method::Head;
    co_await request.send();
    run.endWith([&] { return request.ok() ? compareSize(request.reply) : failureOf(request); });
}

Routine MyPatchVideo::DoDownload() {
    PatchRun run(updateStatus, errorMsg);
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, "", "MyPatchVideo DoDownload2 url=");
    if (learnedSize_) {
        request.expectSize(*learnedSize_);
    }
    co_await request.send();
    run.endWith([&] { return request.ok() ? store(request.reply.data) : failureOf(request); });
}

PatchOutcome MyPatchVideo::compareSize(const WebReply& reply) {
    const std::optional<std::string> length = reply.header("Content-Length");
    // Dropped before the length is looked at, so an answer without one leaves no bound from an
    // earlier check.
    learnedSize_.reset();
    if (!length) {
        return {};
    }
    const int servedSize = parseInt(*length);
    learnedSize_ = servedSize;
    const std::string path = joinSafeName(localPath, patchName);
    // The counts are those of this check: what an earlier one found owed would otherwise be fetched again, also once
    // the copy matches.
    sumSize = 0;
    downloadSize = 0;
    // With 5000 bytes served, a copy of 5000 ends here with both counts at 0. A copy of 4000 sets
    // sumSize to 5000 for a preloaded video and is deleted for any other.
    if (fileExists(path) && fileSize(path) == servedSize) {
        return {};
    }
    if (preLoad) {
        sumSize = servedSize;
    } else {
        removeFile(path);
    }
    return {};
}

PatchOutcome MyPatchVideo::store(const Bytes& content) {
    replaceFile(joinSafeName(localPath, patchName), content);
    // Counted after the copy has been replaced, so a write that throws adds nothing to the
    // progress.
    downloadSize = content.size();
    return {};
}

}  // namespace hollin
