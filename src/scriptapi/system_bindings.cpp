#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperSystem(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::deleteCache>("deleteCache")
        .function<&LuaHelper::clearDir>("clearDir")
        .function<&LuaHelper::FileExist>("FileExist")
        .function<&LuaHelper::S_getFilePaths>("S_getFilePaths")
        .function<&LuaHelper::GetVideoClipPath>("GetVideoClipPath")
        .function<&LuaHelper::Encrypt>("Encrypt")
        .function<&LuaHelper::CopyStrToClip>("CopyStrToClip")
        .function<&LuaHelper::StartUpdateGame>("StartUpdateGame")
        .function<&LuaHelper::sendClientLog>("sendClientLog")
        .function<&LuaHelper::Print>("Print")
        .function<&LuaHelper::error>("error")
        .function<&LuaHelper::errorFormat>("errorFormat")
        .function<&LuaHelper::drawLine>("drawLine")
        .function<&LuaHelper::getWinName>("getWinName")
        .function<&LuaHelper::getWinNameCount>("getWinNameCount");
}

}  // namespace hollin
