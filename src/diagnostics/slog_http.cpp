/*
 * Sends client-log texts as GET requests, and holds the request routines and the escaping they
 * use. `sendClientLog` builds the URL, wraps the caller's callback and starts `httpGet` on the
 * main object; the wrapper runs when the request has ended and records the text for the next
 * duplicate check.
 */
#include "base/format.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/secret_mask.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "engine/web/web_request.h"

namespace hollin {

std::string SLog::escape(std::string_view text) {
    constexpr std::string_view reserved = R"(@&;:<>=?'/\!#%+$,{}|^[]"`)";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 32 || byte > 126 || reserved.find(c) != std::string_view::npos) {
            escaped += '%' + toHex({&byte, 1});
        } else {
            // A real "+" is among the reserved characters, so it can't be mistaken for a blank: "a
            // b+c" becomes "a+b%2bc".
            escaped += c == ' ' ? '+' : c;
        }
    }
    return escaped;
}

Routine SLog::httpGet(std::string url, HttpCallback callback) {
    const WebRequest request = WebRequest::get(url);
    co_await request;
    if (request.reply().ok()) {
        info("http:get ok " + maskSecrets(url));
        callback(std::nullopt);
    } else {
        callback(request.reply().error);
    }
}

Routine SLog::httpPost(std::string url, std::string postData) {
    WebOptions options = {.url = std::move(url), .method = WebOptions::Method::Post, .body = escape(postData)};
    options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    const WebRequest request = WebRequest::send(std::move(options));
    co_await request;
    if (request.reply().result != WebResult::ConnectionError) {
        Log::info("GET请求成功");
    }
}

void SLog::sendClientLog(std::string log, HttpCallback callback) {
    if (log == lastLog || GameConfig::catrack().empty() || !GameMain::instance) {
        return;
    }
    std::string url = GameConfig::catrack();
    url += "?version=" + escape(GameConfig::getRawVersion());
    url += "&model=" + escape(GameConfig::getRawModel());
    url += "&channel=" + escape(GameConfig::ChannelCode);
    url += "&gameVersion=" + escape(GameConfig::gameVersion);
    // Masked before escaping: afterwards a blank is "+" and a line break "%0a", and neither ends a
    // value for `maskSecrets`.
    url += "&log=" + escape(maskSecrets(log));
    // Holds copies, because the request ends after this call has returned. Only a success records
    // the text, so a failed one can be sent again. It is kept unmasked, as the check above
    // compares unmasked texts.
    const HttpCallback remember = [log, callback](const std::optional<std::string>& errMsg) {
        if (!errMsg) {
            lastLog = log;
        }
        callback(errMsg);
    };
    GameMain::instance->startRoutine(httpGet(std::move(url), remember));
}

}  // namespace hollin
