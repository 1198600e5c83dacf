#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/fetch.h"

namespace hollin {

/// Absent until the scripts set it.
using ServerUrl = std::optional<std::string>;

/// A request to the primary patch server and, when that fails, once more to the secondary.
///
///     PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, path, "url=");
///     co_await request.send();
struct PatchRequest : Fetched {
    /// Without a secondary server the primary is asked twice.
    static PatchRequest forList(const ServerUrl& primary, const ServerUrl& secondary, const std::string& path,
                                std::string debugLabel);

    /// Without a secondary server the second attempt fails.
    static PatchRequest forFile(const ServerUrl& primary, const ServerUrl& secondary, const std::string& path,
                                std::string debugLabel);

    /// Both ends belong to the range. A server that ignores it may answer with the whole packed file, out of which
    /// the range is then taken.
    void askForRange(std::int64_t first, std::int64_t last);

    /// A body larger than `size` fails the attempt.
    void expectSize(std::int64_t size);

    /// A body larger than the bound of the size that a list gives for the file fails the attempt.
    void expectListedSize(std::int64_t size);

    /// Leaves the outcome of the last attempt in this request.
    Routine send();

    bool isMissing() const { return reply.responseCode == 404; }

    std::vector<std::string> urls;
    std::string debugLabel;  ///< Leads each URL in the debug log; empty for no line.
    WebOptions options = {.keepsErrorBody = false};
    int* progress = nullptr;  ///< Grows by the bytes that arrive, also in an attempt that then fails.
    bool stopsWhenMissing = false;
};

}  // namespace hollin
