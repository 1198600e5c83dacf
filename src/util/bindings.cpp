#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "util/flight_path.h"
#include "util/ui_relay.h"
#include "util/util_pic.h"

namespace hollin {

namespace {

void describeUiRelay(Registry& registry) {
    using Relay = C_UIRelay;
    registry.component<Relay, EventTrigger>("C_UIRelay")
        .note("Its callbacks take the relay, and run after the trigger's own entries.")
        .function<overload<SceneObject&, int>(&Relay::S_Get)>("S_Get")
        .note("The object's relay, added when it is missing, with `index` set.")
        .function<overload<Transform&, int>(&Relay::S_Get)>("S_Get")
        .property<&Relay::d_Click>("d_Click")
        .note("A click with any button, before the button's own.")
        .property<&Relay::d_ClickLeft>("d_ClickLeft")
        .property<&Relay::d_ClickRight>("d_ClickRight")
        .property<&Relay::d_ClickMiddle>("d_ClickMiddle")
        .note("Any button but the left and the right.")
        .property<&Relay::d_Press>("d_Press")
        .note("The pointer going down, before the button's own.")
        .property<&Relay::d_PressLeft>("d_PressLeft")
        .property<&Relay::d_PressRight>("d_PressRight")
        .property<&Relay::d_PressMiddle>("d_PressMiddle")
        .property<&Relay::d_into>("d_into")
        .note("The pointer entering.")
        .property<&Relay::d_leave>("d_leave")
        .note("The pointer leaving.")
        .property<&Relay::d_Lift>("d_Lift")
        .note("The pointer going up, before the button's own.")
        .property<&Relay::d_LiftLeft>("d_LiftLeft")
        .property<&Relay::d_LiftRight>("d_LiftRight")
        .property<&Relay::d_LiftMiddle>("d_LiftMiddle")
        .property<&Relay::onSelect>("onSelect")
        .property<&Relay::onUpdateSelect>("onUpdateSelect")
        .note("Each frame while the object is selected.")
        .property<&Relay::d_DragBeginEvent>("d_DragBeginEvent")
        .property<&Relay::d_DragEvent>("d_DragEvent")
        .property<&Relay::d_DragEndEvent>("d_DragEndEvent")
        .field<&Relay::index>("index")
        .property<&Relay::o_PointerEventData>("o_PointerEventData")
        .note("The last pointer or drag event.")
        .property<&Relay::o_BaseEventData>("o_BaseEventData")
        .note("The last selection event.")
        .function<&Relay::OnPointerClick>("OnPointerClick")
        .function<&Relay::OnPointerDown>("OnPointerDown")
        .function<&Relay::OnPointerUp>("OnPointerUp")
        .function<&Relay::OnPointerEnter>("OnPointerEnter")
        .function<&Relay::OnPointerExit>("OnPointerExit")
        .function<&Relay::OnBeginDrag>("OnBeginDrag")
        .function<&Relay::OnDrag>("OnDrag")
        .function<&Relay::OnEndDrag>("OnEndDrag")
        .function<&Relay::OnSelect>("OnSelect")
        .function<&Relay::OnUpdateSelected>("OnUpdateSelected");
    registry.statics<C_UIRelay_Tools>("C_UIRelay_Tools")
        .function<&C_UIRelay_Tools::S_BatchRefreshTextSize>("S_BatchRefreshTextSize")
        .note("Fits each best-fit text that overflows both ways to its width.");
}

}  // namespace

void describeUtilityLibrary(Registry& registry) {
    registry.object<WW::UtilPic>("WW.UtilPic")
        .constructor<>()
        .function<&WW::UtilPic::GetGUISpriteByAtlas>("GetGUISpriteByAtlas")
        .function<&WW::UtilPic::addPerfabByAllPathName>("addPerfabByAllPathName")
        .function<&WW::UtilPic::UnloadSprite>("UnloadSprite");

    describeUiRelay(registry);

    registry.component<C_路径动画>("C_路径动画")
        .field<&C_路径动画::o_飞行的小鸟>("o_飞行的小鸟")
        .field<&C_路径动画::o_目标点数组>("o_目标点数组")
        .field<&C_路径动画::o_飞行速度>("o_飞行速度");
}

}  // namespace hollin
