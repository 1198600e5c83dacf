/*
 * Describes the utility classes to the registry, giving each member the name, argument names and
 * notes under which it is known there. describeUtilityLibrary is the entry point and leaves the
 * long relay description to a helper. Members are passed as template arguments, so a renamed or
 * removed C++ member stops the build here, whereas the quoted names are plain strings that no
 * compiler checks against it.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "util/flight_path.h"
#include "util/ui_relay.h"
#include "util/util_pic.h"

namespace hollin {

namespace {

void describeUiRelay(Registry& registry) {
    using Relay = C_UIRelay;
    // The calls form one chain in which order matters: a note or calledWith speaks of the entry
    // just before it, and the first note, which follows no member, speaks of the component itself.
    // A new entry must therefore not be put between a member and its note. S_Get is overloaded, so
    // each version is picked out by its parameter types; both are registered under the same name
    // and differ in their first argument, an object or a transform.
    registry.component<Relay, EventTrigger>("C_UIRelay")
        .note("Its callbacks take the relay, and run after the trigger's own entries.")
        .function<overload<SceneObject&, int>(&Relay::S_Get)>("S_Get", "gg, index")
        .note("The object's relay, added when it is missing, with `index` set.")
        .function<overload<Transform&, int>(&Relay::S_Get)>("S_Get", "transform, index")
        .property<&Relay::d_Click>("d_Click")
        .calledWith("relay")
        .note("A click with any button, before the button's own.")
        .property<&Relay::d_ClickLeft>("d_ClickLeft")
        .calledWith("relay")
        .property<&Relay::d_ClickRight>("d_ClickRight")
        .calledWith("relay")
        .property<&Relay::d_ClickMiddle>("d_ClickMiddle")
        .calledWith("relay")
        .note("Any button but the left and the right.")
        .property<&Relay::d_Press>("d_Press")
        .calledWith("relay")
        .note("The pointer going down, before the button's own.")
        .property<&Relay::d_PressLeft>("d_PressLeft")
        .calledWith("relay")
        .property<&Relay::d_PressRight>("d_PressRight")
        .calledWith("relay")
        .property<&Relay::d_PressMiddle>("d_PressMiddle")
        .calledWith("relay")
        .property<&Relay::d_into>("d_into")
        .calledWith("relay")
        .note("The pointer entering.")
        .property<&Relay::d_leave>("d_leave")
        .calledWith("relay")
        .note("The pointer leaving.")
        .property<&Relay::d_Lift>("d_Lift")
        .calledWith("relay")
        .note("The pointer going up, before the button's own.")
        .property<&Relay::d_LiftLeft>("d_LiftLeft")
        .calledWith("relay")
        .property<&Relay::d_LiftRight>("d_LiftRight")
        .calledWith("relay")
        .property<&Relay::d_LiftMiddle>("d_LiftMiddle")
        .calledWith("relay")
        .property<&Relay::onSelect>("onSelect")
        .calledWith("relay")
        .property<&Relay::onUpdateSelect>("onUpdateSelect")
        .calledWith("relay")
        .note("Each frame while the object is selected.")
        .property<&Relay::d_DragBeginEvent>("d_DragBeginEvent")
        .calledWith("relay")
        .property<&Relay::d_DragEvent>("d_DragEvent")
        .calledWith("relay")
        .property<&Relay::d_DragEndEvent>("d_DragEndEvent")
        .calledWith("relay")
        .field<&Relay::index>("index")
        .property<&Relay::o_PointerEventData>("o_PointerEventData")
        .note("The last pointer or drag event.")
        .property<&Relay::o_BaseEventData>("o_BaseEventData")
        .note("The last selection event.")
        .function<&Relay::OnPointerClick>("OnPointerClick", "event")
        .function<&Relay::OnPointerDown>("OnPointerDown", "event")
        .function<&Relay::OnPointerUp>("OnPointerUp", "event")
        .function<&Relay::OnPointerEnter>("OnPointerEnter", "event")
        .function<&Relay::OnPointerExit>("OnPointerExit", "event")
        .function<&Relay::OnBeginDrag>("OnBeginDrag", "event")
        .function<&Relay::OnDrag>("OnDrag", "event")
        .function<&Relay::OnEndDrag>("OnEndDrag", "event")
        .function<&Relay::OnSelect>("OnSelect", "event")
        .function<&Relay::OnUpdateSelected>("OnUpdateSelected", "event");
    // Registered through statics, since its one entry is called without an instance.
    registry.statics<C_UIRelay_Tools>("C_UIRelay_Tools")
        .function<&C_UIRelay_Tools::S_BatchRefreshTextSize>("S_BatchRefreshTextSize")
        .note("Fits each best-fit text that overflows both ways to its width.");
}

}  // namespace

void describeUtilityLibrary(Registry& registry) {
    // This class is listed with a constructor without arguments, unlike the relay, which is
    // obtained through S_Get on an object.
    registry.object<WW::UtilPic>("WW.UtilPic")
        .constructor<>()
        .function<&WW::UtilPic::GetGUISpriteByAtlas>("GetGUISpriteByAtlas", "loadName")
        .function<&WW::UtilPic::addPerfabByAllPathName>("addPerfabByAllPathName", "name, itRoot")
        .function<&WW::UtilPic::UnloadSprite>("UnloadSprite");

    describeUiRelay(registry);

    // The registered names repeat the C++ identifiers character for character. When a field is
    // renamed, its string has to be considered separately, because whoever looks it up by name
    // depends on the string and not on the identifier.
    registry.component<C_路径动画>("C_路径动画")
        .field<&C_路径动画::o_飞行的小鸟>("o_飞行的小鸟")
        .field<&C_路径动画::o_目标点数组>("o_目标点数组")
        .field<&C_路径动画::o_飞行速度>("o_飞行速度");
}

}  // namespace hollin
