/*
 * Registers the emoji record as a script type and then LuaHelper's text functions, among them the
 * measuring and breaking of lines. It needs the registry as well as the class builder because
 * EmojiText is a type of its own.
 */
#include "binding/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/text.h"
#include "scriptapi/emoji_text.h"
#include "scriptapi/lua_helper.h"
#include "scriptapi/piao_zi.h"

namespace hollin {

void describeHelperText(Registry& registry, ClassBuilder<LuaHelper> type) {
    // With a constructor and properties, scripts can also create and fill a record themselves,
    // besides reading those that emojiText has parsed.
    registry.object<EmojiText>("EmojiText")
        .constructor<>()
        .property<&EmojiText::x>("x")
        .property<&EmojiText::y>("y")
        .property<&EmojiText::size>("size")
        .property<&EmojiText::frames>("frames")
        .property<&EmojiText::key>("key")
        .property<&EmojiText::name>("name")
        .property<&EmojiText::len>("len");

    using Message = const std::string&;
    // `overload` has to repeat the parameter types of the wanted function exactly, so a changed
    // signature must be changed here too. The form for a font reports the number of lines through
    // its `int&`; the one for a mesh has no such parameter, as it uses the count itself for the
    // layout height. S_SetPiaoZhi belongs to PiaoZi but is registered with LuaHelper's functions.
    type.staticProperty<&LuaHelper::emojitextDic>("emojitextDic")
        .function<&LuaHelper::emojiText>("emojiText", "table")
        .function<&LuaHelper::getEmojiText>("getEmojiText")
        .function<&LuaHelper::GetStringCharArr>("GetStringCharArr", "text")
        .function<overload<const Text&, Message>(&LuaHelper::S_GetTextStringLength)>("S_GetTextStringLength",
                                                                                     "text, message")
        .function<overload<Font&, int, FontStyle, Message>(&LuaHelper::S_GetTextStringLength)>(
            "S_GetTextStringLength", "font, fontSize, style, message")
        .function<overload<Font&, int, FontStyle, Message, float, int&>(&LuaHelper::S_TextStringLinefeed)>(
            "S_TextStringLinefeed", "font, fontSize, style, message, lineLength, lineCount")
        .function<overload<TextMesh&, Message, float>(&LuaHelper::S_TextStringLinefeed)>("S_TextStringLinefeed",
                                                                                         "mesh, message, lineLength")
        .function<&PiaoZi::S_SetPiaoZhi>("S_SetPiaoZhi", "quad, content, kind");
}

}  // namespace hollin
