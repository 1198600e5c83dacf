#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/web/web_request.h"

// The GET with a second try that all downloaders share. These routines write to a local of the routine that awaits
// them.

namespace hollin {

/// The outcome of the last attempt.
struct Fetched {
    std::string url;
    WebReply reply;

    bool ok() const { return reply.ok(); }
};

/// Unwraps, parses or verifies a body. An error that it throws makes the attempt a failed one, with that message.
using BodyCheck = Callback<void(const Bytes& body)>;

/// `path` below the primary base, then below the secondary, for which the primary stands in when it is empty.
std::vector<std::string> mirroredUrls(const std::string& primary, const std::string& secondary,
                                      const std::string& path);

/// Where the size of the file is known, a body larger than `expectedSize` fails the attempt. An error answer fails
/// it by its status, whatever the length of its page, of which only the first few KiB are read.
Routine fetch(std::string url, Fetched& fetched, BodyCheck check = nullptr,
              std::optional<std::int64_t> expectedSize = std::nullopt);

/// Tries the URLs in turn until one attempt succeeds.
Routine fetchFirst(std::vector<std::string> urls, Fetched& fetched, BodyCheck check = nullptr,
                   std::optional<std::int64_t> expectedSize = std::nullopt);

}  // namespace hollin
