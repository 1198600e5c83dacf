/*
 * Registers LuaHelper's functions for files, the clipboard, logging, updates and window names
 * under the names that scripts call.
 */
#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

// No entry has defaults, so CopyStrToClip is registered with `head` and `key` as full parameters
// next to the `needEncrypt` switch. The strings name the parameters by position, so they have to
// be kept in the order of the C++ signatures.
void describeHelperSystem(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::deleteCache>("deleteCache")
        .function<&LuaHelper::clearDir>("clearDir", "name")
        .function<&LuaHelper::FileExist>("FileExist", "name")
        .function<&LuaHelper::S_getFilePaths>("S_getFilePaths", "folder, pattern")
        .function<&LuaHelper::GetVideoClipPath>("GetVideoClipPath", "videoId, onFailure")
        .function<&LuaHelper::Encrypt>("Encrypt", "source, head, key")
        .function<&LuaHelper::CopyStrToClip>("CopyStrToClip", "text, needEncrypt, head, key")
        .function<&LuaHelper::StartUpdateGame>("StartUpdateGame", "url")
        .function<&LuaHelper::sendClientLog>("sendClientLog", "text")
        .function<&LuaHelper::Print>("Print", "text")
        .function<&LuaHelper::error>("error", "text")
        .function<&LuaHelper::errorFormat>("errorFormat", "format, arguments")
        .function<&LuaHelper::drawLine>("drawLine", "start, end, color, duration")
        .function<&LuaHelper::getWinName>("getWinName")
        .function<&LuaHelper::getWinNameCount>("getWinNameCount");
}

}  // namespace hollin
