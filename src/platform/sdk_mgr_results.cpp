#include "base/numbers.h"
#include "base/text.h"
#include "core/event_code.h"
#include "core/game_config.h"
#include "core/lua_script_mgr.h"
#include "engine/host/log.h"
#include "engine/scene/scene.h"
#include "platform/sdk_mgr.h"

// The host's messages about login and payment. A login result holds a token, so its line shows "***" instead.

namespace hollin {
namespace {

void sendStoreResult(int event, const std::string& text, std::string_view lineWhenEmpty) {
    if (text.empty()) {
        Log::info(lineWhenEmpty);
        LuaScriptMgr::SendEventToLua({event});
    } else {
        LuaScriptMgr::SendEventToLua({event, text});
    }
}

}  // namespace

void SDKMgr::LoginSuccessCallBack(Text tokenAndOpenId) {
    if (tokenAndOpenId.empty()) {
        return;
    }
    const std::vector<std::string> pieces = split(tokenAndOpenId, "|");
    GameConfig::userTocken = pieces[0];
    if (pieces.size() > 1) {
        GameConfig::openId = pieces[1];
    }
    Log::info("SDKMgr login succeeded, openId == " + GameConfig::openId);
}

void SDKMgr::IosPayCallback(Text result) {
    sendStoreResult(EventCode::EVENT_IOSPAYCALLBACK, result, "dddd IOS IosPayCallback -100");
}

void SDKMgr::ReceiveAllPayOrder(Text orders) {
    sendStoreResult(EventCode::EVENT_RECEIVEALLAPPSTOREORDER, orders, "dddd IOS ReceiveAllPayOrder -100");
}

void SDKMgr::ReceiveYouMaLoginInfo(Text userInfo) {
    destroy(Scene::find("UIRoot/UI_GameSDK(Clone)"));
    Log::info("SDKMgr ReceiveYouMaLoginInfo userInfo == ***");
    youMaLoginInfo = userInfo;
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_YOUMALOGINSTATE, userInfo});
}

void SDKMgr::ReceiveYouMaPayInfo(Text payInfo) {
    Log::info("SDKMgr ReceiveYouMaPayInfo payInfo == " + payInfo);
    youMaPayInfo = payInfo;
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_YOUMAPAYSTATE, payInfo});
}

void SDKMgr::BackToLogin(Text info) {
    Log::info("SDKMgr BackToLogin info == " + info);
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_YOUMABACKTOLOGIN, info});
}

void SDKMgr::ReceiveShengShiLeYouLoginInfo(Text userInfo) {
    Log::info("SDKMgr ReceiveShengShiLeYouLoginInfo userInfo == ***");
    shengShiLeYouLoginInfo = userInfo;
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_SHENGSHILEYOUBACKTOLOGIN, userInfo});
}

void SDKMgr::XiaoMiLoginInfo(Text userInfo) {
    Log::info("SDKMgr XiaoMiLoginInfo userInfo == ***");
    xiaoMiLoginInfo = userInfo;
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_XIAOMIBACKTOLOGIN, userInfo});
}

void SDKMgr::XiaoMiPayInfo(Text payInfo) {
    Log::info("SDKMgr XiaoMiPayInfo payInfo == " + payInfo);
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_XIAOMIPAYINFO, payInfo});
}

void SDKMgr::AliLoginResult(Text info) {
    Log::info("SDKMgr AliLoginResult info == ***");
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_ALILOGIN_RESULT, info});
}

void SDKMgr::OnShareResult(Text result) {
    Log::info("SDKMgr OnShareResult result == " + result);
}

void SDKMgr::PayCallBack(Text errorCode) {
    if (const std::optional<int> code = tryParseInt(errorCode)) {
        Log::info(concat("Sdk消息.PayCallBack PAY code = ", *code));
    }
}

}  // namespace hollin
