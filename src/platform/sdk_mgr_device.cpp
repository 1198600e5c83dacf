/*
 * Turns the texts that the host sends about the device, the launcher and the channel into
 * settings, static fields and fields of the manager. The helpers cut the texts apart, and the
 * SDKMgr methods decide what an empty or malformed one means, which is mostly to leave the earlier
 * values alone. SetFromBoxParam may run before the configuration is loaded; the others wait in the
 * manager's queue.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/user_prefs.h"
#include "engine/host/log.h"
#include "engine/render/screen.h"
#include "platform/sdk_mgr.h"

// The host's messages about the device, the launcher and the channel.

namespace hollin {
namespace {

/// A device fact, split at the first "=", so that a value may hold more. Without one, all of it is the key.
struct Pair {
    // "a=b=c" gives the key "a" and the value "b=c". "a=" has a value, though an empty one, while
    // "abc" is all key and has none.
    explicit Pair(const std::string& text) : key(text.substr(0, text.find('='))), hasValue(key.size() < text.size()) {
        value = hasValue ? text.substr(key.size() + 1) : "";
    }

    // Must stay declared before `hasValue`, whose initializer reads its size; members are
    // initialized in the order of declaration.
    std::string key;
    bool hasValue;
    std::string value;
};

/// A launcher's piece is cut at every "=", empty parts dropped: "=token=x" and "token==x" are token pairs too.
std::vector<std::string> partsOfBoxPiece(const std::string& piece) {
    return split(piece, "=", EmptyParts::Drop);
}

// Cuts the piece in the same way as takeBoxPiece, so that whatever is taken as a token there is
// also recognized here, in any mix of capitals.
bool isTokenPiece(const std::string& piece) {
    const std::vector<std::string> parts = partsOfBoxPiece(piece);
    return !parts.empty() && equalsIgnoringCase(parts[0], "token");
}

// "phone=1|token=x|channel=7" becomes "phone=1|channel=7". SetFromBoxParam logs and stores this
// form.
std::string withoutToken(const std::string& pairs) {
    std::vector<std::string> pieces = split(pairs, "|");
    std::erase_if(pieces, isTokenPiece);
    return join(pieces, "|");
}

/// Only a piece of exactly two parts sets a launcher field; a longer one is stored all the same.
void takeBoxPiece(const std::string& piece) {
    const std::vector<std::string> parts = partsOfBoxPiece(piece);
    if (parts.size() < 2) {
        return;
    }
    // The configuration keeps the key as it was written, while the fields below are chosen by its
    // lower-case form. "channel=a=b" stores "a" under "channel" but leaves boxChannelCode alone,
    // and "channel=" has a single part and was dropped above.
    GameConfig::setConfig(parts[0], parts[1]);
    const std::string key = parts.size() == 2 ? toLower(parts[0]) : "";
    const std::string& value = parts[1];
    if (key == "frombox") {
        // Only the exact text "true" counts; "True" clears the flag.
        GameMain::fromBoxStartup = value == "true";
    } else if (key == "channel") {
        GameMain::boxChannelCode = value;
    } else if (key == "phone") {
        GameMain::boxPhone = value;
    } else if (key == "token") {
        GameMain::boxToken = value;
    }
}

void storeBoxChannel(const std::string& boxArguments) {
    // Without a channel from the launcher, the channel number and the saved user data stay as they
    // are.
    if (!GameMain::boxChannelCode.empty()) {
        GameConfig::channelNumber = GameMain::boxChannelCode;
        UserPrefs userData = GameConfig::loadUserData();
        userData.SetString("channelCode", GameConfig::channelNumber);
        userData.SetString("boxargs", boxArguments);
        userData.Save();
    }
    Log::info("-------YYYYYYY-----SetFromBoxParam() get channelCode:" + GameMain::boxChannelCode);
}

void readIosFacts(const std::string& lines) {
    // Both are static and outlive a message, so facts from an earlier one are removed first.
    SDKMgr::iosDeviceStr.clear();
    SDKMgr::iosDeviceInfo->clear();
    for (const std::string& line : split(lines, "\n")) {
        const Pair fact(line);
        if (fact.hasValue && !fact.key.empty()) {
            Log::info(concat("dddd SDKMgr key == ", fact.key, "    value == ", fact.value));
            SDKMgr::iosDeviceInfo->set(fact.key, fact.value);
        }
    }
    // Built from the map and not from the lines, so lines without a key or a value are left out.
    // The last entry ends in "&" too: "model=x" gives "model=x&".
    for (const auto& [key, value] : *SDKMgr::iosDeviceInfo) {
        SDKMgr::iosDeviceStr += concat(key, "=", value, "&");
    }
}

// A text that is no number is logged and gives no code, so the caller stops without running a
// callback.
std::optional<int> readRequestCode(const std::string& text) {
    try {
        return parseInt(trim(text));
    } catch (const FormatError& error) {
        Log::error(formatText("获取权限信息错误....{0}...{1}", error.what(), error.stack()));
        return std::nullopt;
    }
}

}  // namespace

void SDKMgr::GetVersionCallBack(Text version) {
    if (!version.empty()) {
        GameConfig::clientVersion = version;
        Log::info("接收到Java返回的版本号信息   Version == " + version);
    }
}

void SDKMgr::NotchCallBack(Text flagAndWidth) {
    if (flagAndWidth.empty()) {
        return;
    }
    Log::info("Quarl Receive NotchCallBack :" + flagAndWidth);
    const std::vector<std::string> pieces = split(flagAndWidth, "|");
    // "true|80" sets the notch and a width of 80, and "true" alone counts as no notch. If the
    // first piece is not a truth value, both fields keep what they had; if only the width is
    // unreadable, the old width stays.
    if (pieces.size() < 2) {
        isLiuhaiDevice = false;
    } else if (const std::optional<bool> hasNotch = tryParseBool(pieces[0])) {
        isLiuhaiDevice = *hasNotch;
        liuhaiWidth = tryParseFloat(pieces[1]).value_or(liuhaiWidth);
    }
}

void SDKMgr::S_GetIOSLiuhai(Text) {
    const Rect safeArea = Screen::safeArea();
    // A notch is inferred from the safe area starting to the right of the screen's edge: an x of
    // 88 gives a width of 88. With an x of 0 the old width and `toolBar` remain.
    isLiuhaiDevice = safeArea.x > 0;
    if (isLiuhaiDevice) {
        liuhaiWidth = safeArea.x;
        toolBar = safeArea.y;
    }
}

void SDKMgr::onRequestPermissionsResult(Text requestCode) {
    const std::optional<int> code = readRequestCode(requestCode);
    // The code -1 ends here quietly, while any other code without a callback is logged as an
    // error.
    if (!code || *code == -1) {
        return;
    }
    const Action* action = onRequestPermissionsResultCallbackDic->find(*code);
    if (!action) {
        Log::error(formatText("获取权限.....没有回调事件..........{0}", requestCode));
        return;
    }
    try {
        (*action)();
    } catch (const Error& error) {
        Log::error(formatText("权限_处理失败....{0}...{1}", error.what(), error.stack()));
    }
}

void SDKMgr::ReceiveIOSDeviceInfo(Text lines) {
    if (lines.empty()) {
        Log::error("dddd SDKMgr ReceiveIOSDeviceInfo iosDeviceStr == null");
        return;
    }
    try {
        readIosFacts(lines);
    } catch (const Error& error) {
        Log::error(formatText("错误...Message=={0}\n...StackTrace=={1}", error.what(), error.stack()));
    }
}

void SDKMgr::SetFromBoxParam(Text pairs) {
    if (pairs.empty()) {
        return;
    }
    const std::string harmless = withoutToken(pairs);
    Log::info("-------YYYYYYY-----SetFromBoxParam：   " + harmless);
    // Goes through the full text and not the shortened one, since the token has to reach its
    // field.
    for (const std::string& piece : split(pairs, "|", EmptyParts::Drop)) {
        takeBoxPiece(piece);
    }
    // Checked after the loop so that "frombox" may stand anywhere among the pieces. The pieces are
    // stored even when it is not set.
    if (!GameMain::fromBoxStartup) {
        return;
    }
    storeBoxChannel(harmless);
    // The launcher's message is let through before the configuration is loaded, so there may be no
    // GameMain object yet.
    if (GameMain::instance) {
        GameMain::instance->SetScreenType();
    }
}

void SDKMgr::SetIsSimulatorDevice(Text flag) {
    if (!flag.empty()) {
        // Only "1" means a simulator, and an empty text leaves the earlier answer.
        isSimulator = flag == "1";
    }
}

void SDKMgr::HideSplashCallBack(Text) {
    GameMain::hideSplashSuccess = true;
}

void SDKMgr::RecChannel(Text channel) {
    Log::info("SDKMgr JuliangChannel info ==" + channel);
    if (channel.empty()) {
        Log::info("config.txt SDKMgr.juliangChannel == null");
    } else {
        GameConfig::juliangChannel = channel;
        GameConfig::setConfig("ChannelNumber", channel);
        GameConfig::channelNumber = channel;
        Log::info("config.txt ChannelNumber == " + channel);
    }
    // Sent for an empty channel too, and after a new channel has been stored.
    GameMain::instance->SendFirstHit();
}

}  // namespace hollin
