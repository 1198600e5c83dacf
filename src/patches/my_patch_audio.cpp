/*
 * Handles packages that carry sounds: the check compares the served version text with the local
 * record, and the download fetches one zip and unpacks it into localPath. The check leaves its
 * finding in downloadFiles and audioVersion, so it has to run before the download. Unpacking
 * rebuilds localVersions, through which getAudioPath then finds a sound by its bare name.
 */
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "data/zip_util.h"
#include "patches/my_patch.h"

namespace hollin {
namespace {

/// The "key=value" lines. A comment needs no rule of its own, since no key that counts begins with "#".
OrderedMap<std::string, std::string> settingsOf(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    text.remove_prefix(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    OrderedMap<std::string, std::string> settings;
    for (const std::string& line : split(replaceAll(text, "\r\n", "\n"), "\n")) {
        // Splitting at the first "=" keeps later ones in the value: "a=b=c" gives the key "a" and
        // the value "b=c". A line without "=" is skipped.
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            settings.set(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return settings;
}

}  // namespace

std::optional<std::string> MyPatch::getAudioPath(const std::string& name) const {
    const std::string* entry = localVersions.find(name);
    return entry ? std::optional(localPath + *entry) : std::nullopt;
}

Routine MyPatch::CheckUpdateAudio(PatchRun& run) {
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, patchName + ".txt", patchName + " url=");
    co_await request.send();
    run.endWith([&] {
        return request.ok() ? applyAudioVersion(request.reply.text()) : PatchOutcome::notFetched(request, request.url);
    });
}

PatchOutcome MyPatch::applyAudioVersion(const std::string& text) {
    LoadVersion();
    OrderedMap<std::string, std::string> served = settingsOf(text);
    // An empty text counts as nothing new: the queue that CheckUpdate2 cleared stays empty, and a
    // download then ends at once.
    if (!text.empty() && served["version"] != audioVersion) {
        audioVersion = served["version"];
        sumSize = tryParseInt(served["size"]).value_or(0);
        downloadFiles = {{.name = patchName, .size = sumSize}};
    }
    return {};
}

Routine MyPatch::DoDownloadAudio(PatchRun& run) {
    PatchRequest request = PatchRequest::forFile(downloadUrl_1, downloadUrl_2, patchName + ".zip", "patch fileUrl=");
    request.progress = &downloadSize;
    // A version text without a size gives 0, which bounds nothing.
    request.expectListedSize(downloadFiles.front().size);
    co_await request.send();
    const PatchOutcome outcome = request.ok() ? unpackAudio(request.reply.data) : PatchOutcome::notDownloaded();
    // Success leaves the run open, so that DoDownload2 can still save the record before it ends
    // the run.
    if (!outcome.ok()) {
        run.end(outcome);
    }
}

PatchOutcome MyPatch::unpackAudio(const Bytes& archive) {
    localVersions.clear();
    try {
        for (const std::string& entry : ZipUtil::Unzip(archive, localPath)) {
            // The entry "sfx/hit.ogg" is filed under "hit", and getAudioPath puts localPath in
            // front of the entry again.
            localVersions.add(withoutExtension(fileNameOf(entry)), entry);
        }
        return {};
    } catch (const std::exception& error) {
        // The check has already taken over the served version, so a failed unpacking must not
        // leave it standing for files that are not there.
        audioVersion = "-1";
        return PatchOutcome::notSaved(localPath, archive.size(), error);
    }
}

}  // namespace hollin
