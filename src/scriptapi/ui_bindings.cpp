#include "binding/registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "scriptapi/lua_helper.h"
#include "ui/anchor_enum.h"

namespace hollin {
namespace {

void anchorAt(RectTransform& rect, AnchorEnum mode) {
    LuaHelper::SetAchorPos(rect, static_cast<int>(mode));
}

}  // namespace

void describeHelperUi(Registry& registry, ClassBuilder<LuaHelper> type) {
    using Option = Dropdown::Options::Element;
    registry.container<Array<Handle<SceneObject>>>();
    type.function<refusingNil<&LuaHelper::listOptionDataAdd<Option>>>("listOptionDataAdd")
        .function<refusingNil<&LuaHelper::listOptionDataRemove<Option>>>("listOptionDataRemove")
        .function<&LuaHelper::SetAchorPos>("SetAchorPos")
        .function<&anchorAt>("SetAchorPos")
        .function<&LuaHelper::GetSizeFitter>("GetSizeFitter")
        .function<&LuaHelper::clearUINavgation>("clearUINavgation")
        .function<&LuaHelper::setenabled>("setenabled")
        .function<&LuaHelper::setSendNavigationEvents>("setSendNavigationEvents")
        .function<&LuaHelper::GetTransformsByScreenPoint>("GetTransformsByScreenPoint")
        .function<&LuaHelper::DispatchEvent>("DispatchEvent")
        .function<&LuaHelper::AddIrregularImageComp>("AddIrregularImageComp");
}

}  // namespace hollin
