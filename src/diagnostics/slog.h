#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/callback.h"
#include "base/color.h"
#include "engine/scene/routine.h"

namespace hollin {

/// The logger that the client writes through, and the sender of single texts to the client-log endpoint.
/// Any thread may write lines; only the main thread may send.
class SLog {
public:
    /// Gets the request's error text, or none when it succeeded.
    using HttpCallback = Callback<void(std::optional<std::string> errMsg)>;

    /// A warning ranks below an information line.
    static constexpr int PRI_DEBUG = 0;
    static constexpr int PRI_WARN = 1;
    static constexpr int PRI_INFO = 2;
    static constexpr int PRI_ERROR = 3;
    static constexpr std::array<std::string_view, 4> TAG = {" DEBUG ", " WARN ", " INFO ", " ERROR "};

    /// The lowest level that is written. Errors are written whatever it is.
    static inline std::atomic<int> priority = PRI_DEBUG;

    static void debug(const Any& log);
    static void debug(const Any& log, Color color);
    static void warn(const Any& log);
    static void warn(const Any& log, Color color);
    static void info(const Any& log);
    static void info(const Any& log, Color color);
    static void error(const Any& log);
    static void error(const std::exception& failure);

    static std::string logColor(std::string_view log, Color color);

    /// Uploads the text, with its secrets masked. It is dropped, and the callback never called, when it equals the
    /// last one that arrived, or when there is no tracking URL or no main object.
    static void sendClientLog(std::string log, HttpCallback callback = {});

    static Routine httpGet(std::string url, HttpCallback callback = {});
    static Routine httpPost(std::string url, std::string postData);

    /// A query value as the reporting endpoints take it: "+" for a blank, and lower-case hexadecimal escapes.
    static std::string escape(std::string_view text);

private:
    static inline std::optional<std::string> lastLog;
};

}  // namespace hollin
