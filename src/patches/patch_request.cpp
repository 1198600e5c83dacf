#include "patches/patch_request.h"

#include "base/numbers.h"
#include "patches/patch_run.h"

namespace hollin {
namespace {

Routine followProgress(const WebRequest& request, int& progress) {
    const int before = progress;
    do {
        progress = wrappingAdd(before, static_cast<int>(request.downloadedBytes()));
        co_await nextFrame();
    } while (!request.isDone());
    if (request.reply().ok()) {
        progress = wrappingAdd(before, request.reply().data.size());
    }
}

}  // namespace

PatchRequest PatchRequest::forList(const ServerUrl& primary, const ServerUrl& secondary, const std::string& path,
                                   std::string debugLabel) {
    return {{}, mirroredUrls(primary.value_or(""), secondary.value_or(""), path), std::move(debugLabel)};
}

PatchRequest PatchRequest::forFile(const ServerUrl& primary, const ServerUrl& secondary, const std::string& path,
                                   std::string debugLabel) {
    return {{}, {primary.value_or("") + path, secondary.value_or("") + path}, std::move(debugLabel)};
}

void PatchRequest::askForRange(std::int64_t first, std::int64_t last) {
    options.range = ByteRange{first, last};
}

void PatchRequest::expectSize(std::int64_t size) {
    options.expectedSize = size;
}

void PatchRequest::expectListedSize(std::int64_t size) {
    options.expectedSize = boundForListedSize(size);
}

Routine PatchRequest::send() {
    for (const std::string& next : urls) {
        if (!debugLabel.empty()) {
            logPatchDebug(debugLabel + next);
        }
        url = options.url = next;
        WebRequest request = WebRequest::send(options);
        if (progress) {
            co_await followProgress(request, *progress);
        } else {
            co_await request;
        }
        reply = request.takeReply();
        if (ok() || (stopsWhenMissing && isMissing())) {
            co_return;
        }
    }
}

}  // namespace hollin
