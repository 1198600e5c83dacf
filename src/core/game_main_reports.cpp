/*
 * Sends the client's reports to the servers: the install hit, errors from the engine's log, and a
 * crash left over from an earlier run. The install hit is limited by a marker file in the cache
 * root, the log errors by a frame number. A stored crash stays on the device until its upload has
 * succeeded.
 */
#include "base/files.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/secret_mask.h"
#include "diagnostics/slog.h"
#include "engine/host/clock.h"
#include "engine/host/crash_store.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/web/web_request.h"

namespace hollin {
namespace {

std::string newInstallId() {
    return newGuid() + "-" + formatNumber(Random::range(0, INT32_MAX), "x");
}

// Needs loadConfig to have run, as that sets clientVersion. Values such as the model are escaped,
// since a space or "&" in them would break the query.
std::string installReportUrl(const std::string& installId) {
    std::string url = concat(GameConfig::statisticsUrl(), "/hit?type=0&platform=", GameConfig::Platform());
    url += "&clientver=" + GameConfig::clientVersion;
    url += "&guid=" + SLog::escape(installId);
    url += "&model=" + SLog::escape(GameConfig::getPhoneModel());
    if (!GameConfig::channelNumber.empty()) {
        url += "&channel=" + SLog::escape(GameConfig::channelNumber);
    }
    return url;
}

}  // namespace

void GameMain::SendFirstHit() {
    try {
        const std::string marker = GameConfig::cachePath() + "/first.txt";
        if (fileExists(marker)) {
            return;
        }
        // The same id goes into the marker and into the report. If writing the marker throws,
        // nothing is sent and the next start tries again.
        const std::string installId = newInstallId();
        // The marker comes first: a lost report is better than an install that counts twice.
        replaceFile(marker, installId);
        startRoutine(httpGet(installReportUrl(installId)));
    } catch (const Error& error) {
        Log::error(fullTextOf(error));
    }
}

// The address is taken by value, because the routine outlives the caller's temporary string and
// uses it again after the wait.
Routine GameMain::httpGet(std::string url) {
    const WebRequest request = WebRequest::get(url);
    co_await request;
    if (request.reply().ok()) {
        SLog::info("8kzt ok ret:" + request.reply().text());
    } else {
        co_await SLog::httpGet(url);
    }
    co_await nextFrame();
}

void GameMain::LogCallback(const LogRecord& record) {
    const bool isError = record.type == LogType::Error || record.type == LogType::Exception;
    if (!isError || lastShowLogFrameCount == Time::frameCount()) {
        return;
    }
    // Stamped before the upload, so an error logged in the same frame by the sending itself
    // returns at the check above instead of recursing.
    lastShowLogFrameCount = Time::frameCount();
    const std::string stack = record.stack.empty() ? Log::currentStack() : record.stack;
    // Masked first: once joined, a secret's name at the start of either text would no longer be seen as one.
    const std::string text = concat(maskSecrets(record.message), "\n", maskSecrets(stack));
    SLog::sendClientLog(concat("apiversion(", GameConfig::apiVersion, ")", nameOf(record.type), ":", text));
}

/// There is one only when the error reports could not queue it.
void GameMain::sendLastCrashReport() {
    const std::vector<CrashReport> crashes = CrashStore::reports();
    if (!crashes.empty()) {
        SLog::sendClientLog(crashes.back().text, [](const std::optional<std::string>& errMsg) {
            // Only the last report is sent, but success clears the whole store. On failure all of
            // them stay for the next start.
            if (!errMsg) {
                CrashStore::removeAll();
            }
        });
    }
}

}  // namespace hollin
