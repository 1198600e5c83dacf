/*
 * Runs web requests and a package load for scripts as routines of GameMain::instance, so that the
 * calls need not wait for the result. httpRequest and httpRequest2 hand on to httpRequest3, which
 * splits the address list at commas and leaves the tries to requestInTurn. The text that a GET
 * brings goes to the callback, while httpPost drops its reply.
 */
#include "base/format.h"
#include "base/text.h"
#include "core/game_main.h"
#include "data/package_file.h"
#include "diagnostics/secret_mask.h"
#include "engine/host/log.h"
#include "engine/web/web_request.h"
#include "resources/asset_bundle_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// Takes its arguments by value, since the routine goes on after its starter has returned. For
// "a,b" where a fails and b answers, function is called once, with b's text; when no address
// answers, only the log tells of it.
Routine requestInTurn(std::vector<std::string> urls, LuaFunction function, float time, int timeOut) {
    for (const std::string& url : urls) {
        // The pause comes before each try, the first one included.
        if (time > 0) {
            co_await seconds(time);
        }
        const WebRequest request = WebRequest::get(url, static_cast<float>(std::max(timeOut, 0)));
        co_await request;
        if (request.reply().ok()) {
            function("", request.reply().text());
            co_return;
        }
        Log::info(concat("getHttp2 url=", maskSecrets(url), ",error=", request.reply().error));
        // With no callback a later answer would reach nobody, so the first failure ends the row.
        if (!function) {
            co_return;
        }
    }
}

}  // namespace

void LuaHelper::httpRequest3(const std::string& urls, LuaFunction function, float time, int timeOut) {
    GameMain::instance->startRoutine(requestInTurn(split(urls, ","), std::move(function), time, timeOut));
}

void LuaHelper::httpRequest2(const std::string& urls, LuaFunction function, float time) {
    httpRequest3(urls, std::move(function), time, usualTimeOut);
}

void LuaHelper::httpRequest(const std::string& urls, LuaFunction function, float time) {
    httpRequest2(urls, std::move(function), time);
}

void LuaHelper::HttpPost(std::string url, std::string postText) {
    GameMain::instance->startRoutine(httpPost(std::move(url), std::move(postText)));
}

Routine LuaHelper::httpPost(std::string url, std::string postText) {
    WebOptions options = {.url = std::move(url), .method = WebOptions::Method::Post, .body = std::move(postText)};
    options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    const WebRequest request = WebRequest::send(std::move(options));
    co_await request;
}

void LuaHelper::LoadPackageFileAsync(std::string path, LuaFunction function) {
    GameMain::instance->startRoutine(
        AssetBundleManager::LoadPackageFile(std::move(path), std::make_shared<PackageFile>(), std::move(function)));
}

}  // namespace hollin
