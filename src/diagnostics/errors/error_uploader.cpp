/*
 * Sends the queued reports one after another and deletes those that were delivered. ProcessQueue
 * takes one snapshot of the queue, awaits SendGet for each report and removes its file only after
 * a success; the others stay for another run. SendGet has BuildUrl write the report as a query,
 * passes that to SLog and waits for an answer or a timeout.
 */
#include "diagnostics/errors/error_uploader.h"

#include <chrono>

#include "base/format.h"
#include "diagnostics/errors/error_storage.h"
#include "diagnostics/slog.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

std::string field(std::string_view key, std::string_view value) {
    return concat("&", key, "=", ErrorUploader::Escape(value));
}

std::string commonPart(const ErrorData& data, std::string_view message, std::string_view stack) {
    // The type opens the query and so follows the question mark, while each later field brings its
    // own ampersand.
    return concat("?type=", ErrorUploader::Escape(data.type), field("msg", message), field("stack", stack),
                  field("ts", toText(data.timestamp)), field("app", data.appVersion));
}

std::string fullForm(const ErrorData& data) {
    std::string text = commonPart(data, data.message, data.stackTrace);
    text += field("scene", data.sceneName);
    text += field("tier", data.deviceTier);
    text += field("devType", data.deviceType);
    text += field("platform", data.platform);
    text += field("model", data.deviceModel);
    text += field("os", data.osVersion);
    text += field("sid", data.sessionId);
    text += field("fp", data.fingerprint);
    return data.detail.empty() ? text : text + field("detail", data.detail);
}

std::string shortForm(const ErrorData& data) {
    // The texts are cut before they are escaped, since a cut made afterwards could split an escape
    // sequence.
    return commonPart(data, ErrorStorage::Truncate(data.message, 500), ErrorStorage::Truncate(data.stackTrace, 2000)) +
           field("platform", data.platform) + field("fp", data.fingerprint);
}

}  // namespace

Routine ErrorUploader::ProcessQueue() {
    co_await seconds(3);
    const std::vector<ErrorData> reports = ErrorStorage::LoadAll();
    if (!reports.empty()) {
        Log::info(formatText("[ErrorUploader] 待上报 {0} 条", reports.size()));
    }
    bool isDelivered = false;
    // The reference stays valid because the flag lives in this routine's frame, which waits for
    // SendGet to finish.
    const Callback<void(bool)> keepResult = [&isDelivered](bool result) { isDelivered = result; };
    for (const ErrorData& report : reports) {
        isDelivered = false;
        co_await SendGet(report, keepResult);
        if (isDelivered) {
            ErrorStorage::Delete(report.id);
            Log::info("[ErrorUploader] 上报成功: " + report.type);
        } else {
            Log::warning("[ErrorUploader] 上报失败，保留待下次: " + report.type);
            co_await seconds(1);
        }
    }
}

Routine ErrorUploader::SendGet(ErrorData data, Callback<void(bool isDelivered)> onResult) {
    co_await seconds(0.2f);
    // Shared, because the answer can come after this routine has given up.
    const auto outcome = std::make_shared<std::optional<bool>>();
    SLog::sendClientLog(BuildUrl(data), [outcome](const std::optional<std::string>& errMsg) { *outcome = !errMsg; });

    // A stepped clock outruns any server, so a request that is really under way gets its time on the wall clock too.
    const double deadline = Time::preciseRealtime() + RealtimeTimeout;
    const auto wallDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(RealtimeTimeout);
    // The callback holds the other reference to the outcome. Once the last copy of it is dropped
    // no answer can come, and only the engine's clock still counts. As long as it is held, the
    // wait can last until the later of the two deadlines.
    const auto isUnderWay = [&] { return outcome.use_count() > 1 && std::chrono::steady_clock::now() < wallDeadline; };
    while (!outcome->has_value() && (Time::preciseRealtime() < deadline || isUnderWay())) {
        co_await nextFrame();
    }
    // No answer in time counts as a failure, so the report stays queued and can be sent again.
    onResult(outcome->value_or(false));
}

std::string ErrorUploader::BuildUrl(const ErrorData& data) {
    const std::string text = fullForm(data);
    // The length is counted in bytes after escaping, which can make a text much longer than the
    // report's own.
    return text.size() <= MaxUrlLength ? text : shortForm(data);
}

std::string ErrorUploader::Escape(std::string_view text) {
    return SLog::escape(text);
}

}  // namespace hollin
