#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hollin {

/// One error report, as it is queued on the disk.
struct ErrorData {
    std::string id;  ///< This and the fingerprint are given by `ErrorStorage::Save`.
    std::string fingerprint;
    std::string type;
    std::string message;
    std::string stackTrace;
    std::int64_t timestamp = 0;  ///< Unix milliseconds.
    std::string appVersion;
    std::string sceneName;
    std::string deviceTier;
    std::string deviceType;
    std::string platform;
    std::string deviceModel;
    std::string osVersion;
    std::string sessionId;
    std::string detail;  ///< JSON, or empty.

    /// One key to a line, in the order of the fields. Bad UTF-8 is replaced.
    std::string toJson() const;

    /// None unless the text is a JSON object. A key that is missing or of another type leaves the field's default.
    static std::optional<ErrorData> fromJson(std::string_view text);
};

}  // namespace hollin
