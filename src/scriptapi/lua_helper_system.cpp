/*
 * Gives scripts the clipboard, the log and the start of a game update. Clipboard text can pass
 * through Encrypt, which turns it into Base64 text because encrypted bytes need not be valid
 * characters.
 */
#include "base/base64.h"
#include "base/format.h"
#include "base/text.h"
#include "build_settings.h"
#include "data/aes_utils.h"
#include "diagnostics/secret_mask.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "engine/input/clipboard.h"
#include "platform/sdk_mgr.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

std::string LuaHelper::Encrypt(const std::string& source, const std::string& head, const std::string& key) {
    constexpr int keyLength = 16;
    // The length counts UTF-16 units, not bytes, so 16 Chinese characters of three bytes each
    // pass. A key of another length gives way to the built-in one without notice.
    const std::string_view usedKey = utf16Length(key) == keyLength ? key : BuildSettings::clipboardKey;
    std::string bytes = head.empty() ? "QVBOX" : head;
    // The head stays unencrypted in front of the encrypted bytes, and Base64 covers both.
    bytes += textOf(AESUtils::Encrypt(viewOf(source), usedKey));
    return toBase64(viewOf(bytes));
}

void LuaHelper::CopyStrToClip(const std::string& text, bool needEncrypt, const std::string& head,
                              const std::string& key) {
    // An empty text leaves the clipboard as it was.
    if (!text.empty()) {
        Clipboard::setText(needEncrypt ? Encrypt(text, head, key) : text);
    }
}

void LuaHelper::StartUpdateGame(const std::string& url) {
    // The log gets the masked address, the updater the full one.
    Log::info("强制更新......下载新的版本......" + maskSecrets(url));
    SDKMgr::Instance()->StartUpdateGame(url);
}

void LuaHelper::sendClientLog(std::string text) {
    SLog::sendClientLog(std::move(text));
}

void LuaHelper::Print(const std::string& text) {
    Log::info(text);
}

void LuaHelper::error(const std::string& text) {
    Log::error(text);
}

void LuaHelper::errorFormat(const std::string& format, const std::vector<Any>& arguments) {
    std::vector<FormatArgument> values;
    for (const Any& argument : arguments) {
        // Each value travels as text, with a mark telling formatWith whether it was a number.
        values.emplace_back(argument.text()).isNumber = argument.number().has_value();
    }
    Log::error(formatWith(format, values));
}

}  // namespace hollin
