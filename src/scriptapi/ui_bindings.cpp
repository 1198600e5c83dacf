/*
 * Registers LuaHelper's functions for UI objects, together with the array type that one of them
 * hands to scripts. Two templates for dropdown options are registered for the element type of
 * Dropdown's list.
 */
#include "binding/registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "scriptapi/lua_helper.h"
#include "ui/anchor_enum.h"

namespace hollin {
namespace {

// Makes the named modes usable next to plain numbers: both forms are registered as SetAchorPos and
// end in the same table, so the values of AnchorEnum must match its rows, counted from 1.
void anchorAt(RectTransform& rect, AnchorEnum mode) {
    LuaHelper::SetAchorPos(rect, static_cast<int>(mode));
}

}  // namespace

void describeHelperUi(Registry& registry, ClassBuilder<LuaHelper> type) {
    using Option = Dropdown::Options::Element;
    // GetTransformsByScreenPoint passes an array of this type to the script's function, so the
    // type is registered along with it.
    registry.container<Array<Handle<SceneObject>>>();
    type.function<refusingNil<&LuaHelper::listOptionDataAdd<Option>>>("listOptionDataAdd", "options, option")
        .function<refusingNil<&LuaHelper::listOptionDataRemove<Option>>>("listOptionDataRemove", "options, option")
        .function<&LuaHelper::SetAchorPos>("SetAchorPos", "rect, mode")
        .function<&anchorAt>("SetAchorPos", "rect, mode")
        .function<&LuaHelper::GetSizeFitter>("GetSizeFitter", "fitter, axis")
        .function<&LuaHelper::clearUINavgation>("clearUINavgation", "object")
        .function<&LuaHelper::setenabled>("setenabled", "component, enabled")
        .function<&LuaHelper::setSendNavigationEvents>("setSendNavigationEvents", "send")
        .function<&LuaHelper::GetTransformsByScreenPoint>("GetTransformsByScreenPoint", "self, point, type, function")
        .function<&LuaHelper::DispatchEvent>("DispatchEvent", "componentType, markUp, view, listParent, serialId")
        .function<&LuaHelper::AddIrregularImageComp>("AddIrregularImageComp", "object");
}

}  // namespace hollin
