/*
 * Runs the check and the download of one package, for sounds and for packed files alike. For a
 * packed file the check reads the head at its start, deletes what the head no longer lists and
 * queues what changed; the download then fetches the queued files by their byte ranges.
 * localVersions records the MD5 of each stored file and decides what is current. The download
 * relies on the queue and the headOffset that the check left, and DoDownload2 saves the record
 * once the whole queue has succeeded.
 */
#include <unordered_set>

#include "base/files.h"
#include "base/numbers.h"
#include "core/game_config.h"
#include "data/simple_md5.h"
#include "patches/my_patch.h"
#include "resources/served_data.h"

namespace hollin {

Routine MyPatch::CheckUpdate2() {
    PatchRun run(updateStatus, errorMsg);
    downloadFiles.clear();
    sumSize = 0;
    downloadSize = 0;
    Routine check = isAudio() ? CheckUpdateAudio(run) : checkHead(run);
    co_await std::move(check);
}

Routine MyPatch::DoDownload2() {
    PatchRun run(updateStatus, errorMsg);
    if (downloadFiles.empty()) {
        run.end();
        co_return;
    }
    Routine download = isAudio() ? DoDownloadAudio(run) : downloadQueue(run);
    co_await std::move(download);
    // A failed download has ended the run itself, so the record is written here just for a
    // complete one.
    if (run.isRunning()) {
        run.end(PatchOutcome::ofSavingRecord([this] { SaveVersion(); }));
    }
}

std::string MyPatch::packedFile() const {
    return concat(patchName, "/", GameConfig::Platform(), ".unz");
}

Routine MyPatch::checkHead(PatchRun& run) {
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, packedFile(), "myatlas url=");
    // Both ends of a range are included, hence the - 1: a largest size of 4096 would ask for bytes
    // 0 to 4095.
    request.askForRange(0, PackageHead::largestSize - 1);
    co_await request.send();
    run.endWith([&] { return request.ok() ? applyHead(request) : PatchOutcome::notFetched(request, request.url); });
}

PatchOutcome MyPatch::applyHead(const Fetched& fetched) {
    PackageHead head;
    try {
        head = PackageHead::read(fetched.reply.data, password);
    } catch (const HeadError& error) {
        // A head that cannot be used still gives the package its version, the one that the message names.
        version = error.version;
        return {error.status, concat(error.what(), ",", fetched.url, ", status=", error.status)};
    }
    // The record has to be loaded before the next steps, which compare it with the head. The
    // head's version is set afterwards, so it is the one that stands.
    LoadVersion();
    version = head.version;
    headOffset = head.size;
    removeUnlistedFiles(head);
    queueChangedFiles(head);
    if (!downloadFiles.empty()) {
        Destroy();
    }
    // Set after Destroy, so that the new table stands whatever Destroy clears.
    sprite2Atlas = std::move(head.sprites);
    return {};
}

void MyPatch::queueChangedFiles(const PackageHead& head) {
    downloadFiles.clear();
    sumSize = 0;
    for (const PackageHead::File& file : head.files) {
        // A matching record is not enough: a file that has gone from the disk is queued again.
        const bool isCurrent = holdsVersion(localVersions, file.name, file.md5) && fileExists(pathOf(file.name));
        if (acceptPatchName(file.name) && !isCurrent) {
            downloadFiles.push_back(file);
            sumSize = wrappingAdd(sumSize, file.size);
        }
    }
}

void MyPatch::removeUnlistedFiles(const PackageHead& head) {
    std::unordered_set<std::string> listed;
    for (const PackageHead::File& file : head.files) {
        listed.insert(file.name);
    }
    for (const std::string& name : localVersions.keys()) {
        if (listed.contains(name)) {
            continue;
        }
        // The record is dropped even for a refused name, but the disk is touched just for an
        // accepted one.
        localVersions.remove(name);
        if (acceptPatchName(name)) {
            removeFile(pathOf(name));
        }
    }
}

Routine MyPatch::downloadQueue(PatchRun& run) {
    // Copies, since a check may run meanwhile. The ranges belong to the packed file that the head came from, so a new
    // list that moves the package to other servers must not send the rest of them there.
    const std::vector<PackageHead::File> queue = downloadFiles;
    const std::int64_t dataStart = headOffset;
    const ServerUrl primary = downloadUrl_1;
    const ServerUrl secondary = downloadUrl_2;
    const std::string packed = packedFile();
    for (const PackageHead::File& file : queue) {
        PatchRequest request = PatchRequest::forFile(primary, secondary, packed, "patch fileUrl=");
        // file.start counts from the end of the head: with a head of 100 bytes, a start of 20 and
        // a size of 10, the range is 120 to 129.
        request.askForRange(dataStart + file.start, dataStart + file.start + file.size - 1);
        request.progress = &downloadSize;
        // No range can ask for an empty file.
        const bool isEmpty = file.size == 0;
        if (!isEmpty) {
            co_await request.send();
        }
        const PatchOutcome outcome = isEmpty || request.ok() ? store(file, request) : PatchOutcome::notDownloaded();
        if (!outcome.ok()) {
            run.end(outcome);
        }
        if (!run.isRunning()) {
            co_return;
        }
    }
}

PatchOutcome MyPatch::store(const PackageHead::File& file, const Fetched& fetched) {
    Bytes content = fetched.reply.data;
    // The listed MD5 is that of the bytes as served, so the sum is taken before unwrapped changes
    // them.
    const std::string md5 = SimpleMD5::md5(content);
    if (!file.md5.empty() && file.md5 != md5) {
        return PatchOutcome::wrongMd5(concat(" name=", file.name, " MD5=", file.md5, "/", md5, ",url=", fetched.url));
    }
    try {
        content = unwrapped(content, file.name);
        replaceFile(pathOf(file.name), content);
    } catch (const std::exception& error) {
        return PatchOutcome::notSaved(pathOf(file.name), content.size(), error);
    }
    // Recorded after the file is written, so a failed write leaves the older entry. Where the head
    // lists no MD5, the computed one is recorded without a comparison.
    localVersions.set(file.name, md5);
    return {};
}

}  // namespace hollin
