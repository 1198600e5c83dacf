/*
 * Turns the scripts' text lists into packages and videos, and takes these through a check or a
 * download, one after another. CheckUpdate and InitPatchVideos replace the lists; CheckUpdate and
 * DoDownload start the same routine, walk, which waits for each step before the next. Progress is
 * read by polling: the status from _updateStatus, the sizes as sums over both lists. A check has
 * to come before a download, since it leaves the queues and sizes that the download works from.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_main.h"
#include "patches/my_patch.h"
#include "patches/my_patch_manager.h"
#include "patches/my_patch_video.h"

namespace hollin {
namespace {

// Used for the log: "ui,abc,cdn" becomes "ui,***,cdn". A line with a name alone has no second
// field and stays as it is.
std::string withoutPasswords(const std::string& resNames) {
    std::vector<std::string> lines = split(resNames, MyPatchManager::retSplitChar);
    for (std::string& line : lines) {
        std::vector<std::string> fields = split(line, MyPatchManager::splitChar2);
        if (fields.size() > 1) {
            fields[1] = "***";
        }
        line = join(fields, MyPatchManager::splitChar2);
    }
    return join(lines, MyPatchManager::retSplitChar);
}

/// A package that is still without a server takes the registry's.
void settleUrl(ServerUrl& url, const ServerUrl& fallback) {
    if (!url) {
        url = fallback;
    }
    // "cdn/art" becomes "cdn/art/". An empty address counts as set, so it neither takes the
    // fallback nor gets a slash.
    if (url && !url->empty() && !url->ends_with('/')) {
        *url += '/';
    }
}

// The number of fields decides: a name alone drops the package's own servers in favour of the
// registry's, a password alone keeps the servers of an earlier list, and one or two addresses
// replace both.
void applyFields(MyPatch& patch, const std::vector<std::string>& fields) {
    if (fields.size() == 1) {
        patch.downloadUrl_1.reset();
        patch.downloadUrl_2.reset();
    } else {
        patch.password = fields[1];
    }
    if (fields.size() == 3 || fields.size() == 4) {
        patch.downloadUrl_1 = fields[2];
        // With three fields back() is fields[2], so both servers are the same; with four it is the
        // second address.
        patch.downloadUrl_2 = fields.back();
    }
    settleUrl(patch.downloadUrl_1, MyPatchManager::downloadUrl_1);
    settleUrl(patch.downloadUrl_2, MyPatchManager::downloadUrl_2);
}

template <class Item>
int sumOf(const std::vector<std::shared_ptr<Item>>& items, int Item::*count) {
    int sum = 0;
    for (const std::shared_ptr<Item>& item : items) {
        sum = wrappingAdd(sum, *item.*count);
    }
    return sum;
}

}  // namespace

void MyPatchManager::CheckUpdate(const std::string& resNames) {
    logPatchDebug("MyPatchManager CheckUpdate " + withoutPasswords(resNames));
    const std::shared_ptr<MyPatch> resident = GetMyPatch(loggerName);
    if (resident) {
        // The zeros keep the resident package out of the totals, and its status makes the walks
        // skip it.
        resident->sumSize = 0;
        resident->downloadSize = 0;
        resident->updateStatus = PatchStatus::Resident;
    }
    uiMyPatch = nullptr;
    const Patches listed = patchesOf(resNames, resident);
    // patchesOf looks up known packages in the old list, so the swap comes after it. A package
    // named again keeps its object and what it has loaded; just the dropped ones are destroyed.
    for (const std::shared_ptr<MyPatch>& old : std::exchange(myPatches, listed)) {
        if (std::ranges::count(listed, old) == 0) {
            old->Destroy();
        }
    }
    logPatchDebug(concat("MyPatchManager CheckUpdate count=", listed.size()));
    GameMain::instance->startRoutine(walk(Walk::Check));
}

void MyPatchManager::DoDownload() {
    GameMain::instance->startRoutine(walk(Walk::Download));
}

void MyPatchManager::InitPatchVideos(const std::string& videoRes) {
    _errorMsg.clear();
    logPatchDebug("MyPatchManager InitPatchVideos " + videoRes);
    myPatcheVideos.clear();
    // The line "v1 a.mp4,b.mp4 1" gives the id v1, the primary address a.mp4, the second address
    // b.mp4 and preloading. Dropping empty parts keeps a line end of two characters from adding an
    // empty line.
    for (const std::string& line : splitAtAny(videoRes, "\r\n", EmptyParts::Drop)) {
        const Array<std::string> fields = split(line, " ");
        const Array<std::string> urls = split(fields[1], ",");
        const ServerUrl secondary = urls.size() > 1 ? ServerUrl(urls[1]) : std::nullopt;
        const auto video = std::make_shared<MyPatchVideo>(fields[0], urls[0], secondary, fields[2] == "1");
        if (acceptPatchName(video->patchName)) {
            myPatcheVideos.push_back(video);
        }
    }
}

void MyPatchManager::setUpdateStatus(int status) {
    _updateStatus = status;
    if (curMyPatch) {
        curMyPatch->updateStatus = status;
    }
}

std::string MyPatchManager::errorMsg() {
    return _errorMsg.empty() && curMyPatch ? curMyPatch->errorMsg : _errorMsg;
}

int MyPatchManager::sumSize() {
    return wrappingAdd(sumOf(myPatches, &MyPatch::sumSize), sumOf(myPatcheVideos, &MyPatchVideo::sumSize));
}

int MyPatchManager::downloadSize() {
    return wrappingAdd(sumOf(myPatches, &MyPatch::downloadSize), sumOf(myPatcheVideos, &MyPatchVideo::downloadSize));
}

MyPatchManager::Patches MyPatchManager::patchesOf(const std::string& resNames,
                                                  const std::shared_ptr<MyPatch>& resident) {
    Patches listed;
    for (const std::string& line : split(resNames, retSplitChar, EmptyParts::Drop)) {
        const std::vector<std::string> fields = split(line, splitChar2);
        const std::string& name = fields.front();
        const std::shared_ptr<MyPatch> known = GetMyPatch(name);
        // The test for null matters: with no resident package, a new name would otherwise match
        // it, as null equals null, and be left out. The second half lets the first of two lines
        // with the same name win.
        const bool isSeen = (known && known == resident) || std::ranges::count(listed, name, &MyPatch::patchName) > 0;
        if (!name.empty() && !isSeen && acceptPatchName(name)) {
            listed.push_back(known ? known : std::make_shared<MyPatch>(name));
            applyFields(*listed.back(), fields);
            // The resident package of an earlier name keeps the mark that the walks skip, which would keep it from
            // every later update.
            if (listed.back()->updateStatus == PatchStatus::Resident) {
                listed.back()->updateStatus = PatchStatus::Failed;
            }
        }
    }
    if (resident) {
        // Last in the list, so that lookups in list order reach the resident package after the
        // others.
        listed.push_back(resident);
    }
    return listed;
}

Routine MyPatchManager::walk(Walk kind) {
    // The registry's own message outlives the walk that set it: only Init and InitPatchVideos clear it.
    PatchRun run(_updateStatus, _errorMsg, PatchRun::Start::KeepsMessage);
    curMyPatch = nullptr;
    const auto failsWith = [](const std::string& message, bool copiesMessage) {
        if (message.empty()) {
            return false;
        }
        if (copiesMessage) {
            _errorMsg = message;
        }
        setUpdateStatus(PatchStatus::Failed);
        return true;
    };
    // A package that fails its check shows its own message through `errorMsg`; the registry keeps only the messages
    // of a download and of a video's check.
    const bool copiesPatchMessage = kind == Walk::Download;

    // The scripts may change both lists while the walk waits.
    const Patches patches = myPatches;
    // Stands when no package is walked, so that an empty list does not count as a failure.
    int lastStatus = PatchStatus::Done;
    for (const std::shared_ptr<MyPatch>& patch : patches) {
        // The count leaves out a package that was released while an earlier step was awaited.
        if (patch->updateStatus == PatchStatus::Resident || std::ranges::count(myPatches, patch) == 0) {
            continue;
        }
        // Set before the step, so that errorMsg and setUpdateStatus already refer to this package
        // while it runs.
        curMyPatch = patch;
        Routine step = kind == Walk::Check ? patch->CheckUpdate2() : patch->DoDownload2();
        co_await std::move(step);
        lastStatus = patch->updateStatus;
        if (failsWith(patch->errorMsg, copiesPatchMessage)) {
            co_return;
        }
        // A failure without a message, such as a file that neither server gave, ends the walk as well: going on
        // would report the next package's success in its place.
        if (lastStatus < 0) {
            _updateStatus = lastStatus;
            co_return;
        }
    }
    const std::vector<std::shared_ptr<MyPatchVideo>> videos = myPatcheVideos;
    for (const std::shared_ptr<MyPatchVideo>& video : videos) {
        // A check that learns a size leaves a sumSize above 0 just for a preloaded video whose
        // copy is missing or differs; a video with 0 has nothing to fetch.
        if (kind == Walk::Download && video->sumSize <= 0) {
            continue;
        }
        Routine step = kind == Walk::Check ? video->CheckUpdate() : video->DoDownload();
        co_await std::move(step);
        if (failsWith(video->errorMsg, true)) {
            co_return;
        }
    }
    _updateStatus = lastStatus;
}

}  // namespace hollin
