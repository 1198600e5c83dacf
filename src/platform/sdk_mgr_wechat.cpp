#include "base/text.h"
#include "core/wechat_settings.h"
#include "data/jsontext.h"
#include "engine/host/log.h"
#include "engine/web/web_request.h"
#include "platform/sdk_mgr.h"

// Every URL and every reply here holds a secret or a token, so none of them is logged.

namespace hollin {
namespace {

constexpr int okStatus = 200;

/// The setting may name a scheme, but the secret travels over HTTPS only.
std::string apiHost() {
    const std::vector<std::string> parts = split(trim(WeChatSettings::apiHost), "://");
    return parts.empty() ? "" : join(split(parts.back(), "/", EmptyParts::Drop), "/");
}

/// Leaves `answer` null unless the API has answered with a 200. A body that is no JSON object has no fields.
Routine askWeChat(std::string pathAndQuery, JsonMap& answer) {
    if (apiHost().empty()) {
        Log::error("the WeChat login needs the setting wx_api_host");
        co_return;
    }
    const WebRequest request = WebRequest::get(concat("https://", apiHost(), "/", pathAndQuery));
    co_await request;
    const WebReply& reply = request.reply();
    if (reply.result == WebResult::ConnectionError) {
        Log::error(reply.error);
    } else if (reply.responseCode == okStatus) {
        const JsonMap fields = Jsontext::ReadeData<JsonMap>(reply.text());
        answer = fields ? fields : JsonMap();
    }
}

Any fieldOf(const JsonMap& answer, const std::string& name) {
    const Any* value = answer->find(name);
    return value ? *value : Any();
}

double errorCodeOf(const JsonMap& answer) {
    return fieldOf(answer, "errcode").number().value_or(0);
}

struct Grant {
    std::string accessToken;
    std::string refreshToken;
    std::string openId;
};

/// WeChat reports a refusal with a 200 too, which must not pass for a login.
std::optional<Grant> grantIn(const JsonMap& answer) {
    if (!answer) {
        return std::nullopt;
    }
    const auto text = [&](const std::string& name) { return jsonAs<std::string>(fieldOf(answer, name)).value_or(""); };
    Grant grant{text("access_token"), text("refresh_token"), text("openid")};
    if (grant.accessToken.empty() || grant.openId.empty()) {
        Log::error(concat("the WeChat login gave no access token or no open id, errcode == ", errorCodeOf(answer)));
        return std::nullopt;
    }
    return grant;
}

}  // namespace

void SDKMgr::StartLogin(Text code) {
    Log::info("SDKMgr starts the WeChat login");
    startRoutine(getAccessToken(code));
}

Routine SDKMgr::getAccessToken(std::string code) {
    const std::string query =
        concat("sns/oauth2/access_token?appid=", escapeUrl(APP_ID), "&secret=", escapeUrl(AppSecret),
               "&code=", escapeUrl(code), "&grant_type=authorization_code");
    JsonMap answer = nullptr;
    co_await askWeChat(query, answer);
    if (const std::optional<Grant> grant = grantIn(answer)) {
        startRoutine(InvalidTocken(grant->accessToken, grant->openId, grant->refreshToken));
    }
}

Routine SDKMgr::InvalidTocken(std::string accessToken, std::string openId, std::string refreshToken) {
    const std::string query = concat("sns/auth?access_token=", escapeUrl(accessToken), "&openid=", escapeUrl(openId));
    JsonMap answer = nullptr;
    co_await askWeChat(query, answer);
    if (!answer) {
        co_return;
    }
    Log::info(concat("微信登录.校验Token.InvalidTocken   errcode == ", errorCodeOf(answer)));
    if (errorCodeOf(answer) == 0) {
        LoginSuccessCallBack(concat(accessToken, "|", openId));
    } else {
        startRoutine(getRefreshTocken(refreshToken));
    }
}

Routine SDKMgr::getRefreshTocken(std::string refreshToken) {
    const std::string query = concat("sns/oauth2/refresh_token?appid=", escapeUrl(APP_ID),
                                     "&grant_type=refresh_token&refresh_token=", escapeUrl(refreshToken));
    JsonMap answer = nullptr;
    co_await askWeChat(query, answer);
    if (const std::optional<Grant> grant = grantIn(answer)) {
        LoginSuccessCallBack(concat(grant->accessToken, "|", grant->openId));
    }
}

}  // namespace hollin
