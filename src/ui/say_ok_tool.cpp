/*
 * Serves the dialogue widgets: it opens the accordion list, sends clicks to the scripts, looks up
 * sprites and cuts up mark-up. FindSprite asks GetSysPatchSprite first and falls back to the icon
 * atlas, whose picture comes through a callback. Tickets shared across the process, one for each
 * waiting image, decide whether that callback may still show its picture.
 */
#include "ui/say_ok_tool.h"

#include <cstdint>
#include <unordered_map>

#include "base/process_wide.h"
#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "patches/dynamic_atlas.h"
#include "patches/my_patch_manager.h"
#include "patches/patch_atlas.h"
#include "scriptapi/lua_helper.h"
#include "ui/accordion_list.h"

namespace hollin {
namespace {

/// The search that each image waits for while the icon atlas loads a picture. A later search of the same image takes
/// its place, so that a picture that a replaced dialogue asked for cannot arrive over the one shown now.
struct AwaitedPictures {
    std::unordered_map<const void*, std::uint64_t> ticketOf;  ///< By the image's identity.
    std::uint64_t lastTicket = 0;
};

}  // namespace

void SayOKTool::HandleSayOKEvent(int compType, const std::string& s, Handle<SceneObject> viewGo,
                                 Handle<Transform> listparent, int serializeId) {
    // Stored for every type, also for those that do nothing further here.
    SerializeId = serializeId;
    if (compType == accordionListType) {
        required(viewGo, "the dialogue's view").setActive(true);
        required(viewGo->getComponent<Comp_AccordionList>(), "the view's Comp_AccordionList")
            .Init(s, viewGo, listparent);
    }
}

void SayOKTool::SendClickSayOK(const std::optional<std::string>& triggerName, const std::string& args,
                               Handle<SceneObject> targetGo) {
    if (triggerName && !triggerName->empty()) {
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_SayOk_SendToServer, triggerName, args, targetGo});
    }
}

std::shared_ptr<Sprite> SayOKTool::FindSprite(const std::string& atlasName, const std::string& spriteName,
                                              Handle<Image> imageComp, const std::shared_ptr<Sprite>&,
                                              SpriteCallback callBack) {
    const auto show = [imageComp, callBack](std::shared_ptr<Sprite> sprite) {
        // The image is checked when the picture is shown, not when it is asked for, as it may be
        // gone by the time a late one arrives.
        if (imageComp && isPresent(sprite)) {
            imageComp->setSprite(sprite);
            callBack(sprite);
        }
    };
    AwaitedPictures& awaited = processWide<AwaitedPictures>();
    const void* image = imageComp.identity();
    // Erased on every search, so that a picture found at once also cancels one still on its way.
    // Say an image asks for A with ticket 1, then for B with ticket 2: when A arrives, the entry
    // holds 2 and A is dropped.
    awaited.ticketOf.erase(image);
    const std::shared_ptr<Sprite> sprite = GetSysPatchSprite(atlasName, spriteName);
    if (sprite) {
        show(sprite);
    } else if (const auto icons = LuaHelper::dynamicAtlas; icons && icons->Contains(spriteName)) {
        const std::uint64_t ticket = ++awaited.lastTicket;
        // Set before the request, so that an answer given during the call already finds its
        // ticket.
        awaited.ticketOf[image] = ticket;
        icons->RequestSprite(spriteName, nullptr, [show, image, ticket](std::shared_ptr<Sprite> late) {
            auto& ticketOf = processWide<AwaitedPictures>().ticketOf;
            const auto entry = ticketOf.find(image);
            if (entry != ticketOf.end() && entry->second == ticket) {
                // Removed before show, whose callback may search for the same image again and
                // enter a new ticket.
                ticketOf.erase(entry);
                show(std::move(late));
            }
        });
    }
    return sprite;
}

std::shared_ptr<Sprite> SayOKTool::GetSysPatchSprite(const std::string& atlasName, const std::string& spriteName) {
    if (spriteName.empty()) {
        return nullptr;
    }
    if (const auto sprite = atlasName.empty() ? nullptr : LuaHelper::getSprite(atlasName, spriteName)) {
        return sprite;
    }
    using Source = std::shared_ptr<Sprite> (*)(const std::string&);
    const Source sources[] = {&GetSysSprite, &PatchAtlas::GetSprite, &MyPatchManager::GetSpriteByName,
                              &MyPatchManager::GetSprite};
    // The first source that knows the name wins, so the order of the array decides between sprites
    // of the same name.
    for (const Source source : sources) {
        if (const std::shared_ptr<Sprite> sprite = source(spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

std::shared_ptr<Sprite> SayOKTool::GetSysSprite(const std::string& spriteName) {
    for (const char* atlasName : atlasNames) {
        if (const std::shared_ptr<Sprite> sprite = LuaHelper::getSprite(atlasName, spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<std::string> SayOKTool::SplitStr(std::string_view text, std::string_view left, std::string_view right) {
    std::vector<std::string> pieces;
    // Cutting "a[b]c[d" at "[" and "]" gives only "b", as the last bracket is never closed. An
    // empty right gives no pieces; otherwise each round removes at least the length of right from
    // the text, so the loop ends even with an empty left.
    for (std::size_t at = text.find(left); at != text.npos && !right.empty(); at = text.find(left)) {
        text.remove_prefix(at + left.size());
        const std::size_t end = text.find(right);
        if (end == text.npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + right.size());
    }
    return pieces;
}

}  // namespace hollin
