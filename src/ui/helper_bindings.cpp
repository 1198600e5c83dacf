/*
 * Tells the binding registry which helper components exist and which of their members it can
 * reach, each under a name given as a string. describeGuiHelpers is the one entry from outside and
 * runs four private groups in turn, for text, animation, placement and clicks, before it adds
 * IntList itself. Members are passed as template arguments, so the compiler checks them, while
 * nothing here checks the strings. The functions keep no state; everything goes into the registry
 * that is handed down.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "ui/click_helpers.h"
#include "ui/extensions.h"
#include "ui/frame_animations.h"
#include "ui/gui_waiting.h"
#include "ui/placement_helpers.h"
#include "ui/text_effects.h"
#include "ui/text_fixers.h"

namespace hollin {
namespace {

void describeTextHelpers(Registry& registry) {
    registry.component<GUISpacing, MeshEffect>("GUISpacing")
        .field<&GUISpacing::spacing, &GUISpacing::setSpacing>("Spacing");
    // The string need not follow the member: spacing is registered as _textSpacing, so renaming
    // one does not carry over to the other.
    registry.component<TextSpacing, MeshEffect>("TextSpacing")
        .field<&TextSpacing::spacing, &TextSpacing::setSpacing>("_textSpacing");
    registry.component<GUIGradient, MeshEffect>("GUIGradient")
        .field<&GUIGradient::topColor, &GUIGradient::setTopColor>("topColor")
        .field<&GUIGradient::bottomColor, &GUIGradient::setBottomColor>("bottomColor");
    registry.component<BreakTextSpace>("BreakTextSpace");
    registry.component<RichTextColorChange>("RichTextColorChange");
}

void describeSmallAnimations(Registry& registry) {
    // GUIWaiting reads mDotCount and mAnimationSpeed afresh in its updates, so a value written
    // while it runs takes effect on the next one.
    registry.component<GUIWaiting>("GUIWaiting")
        .field<&GUIWaiting::mDotSprite>("mDotSprite")
        .field<&GUIWaiting::mDotCount>("mDotCount")
        .field<&GUIWaiting::mRadius>("mRadius")
        .field<&GUIWaiting::mAnimationSpeed>("mAnimationSpeed");
    registry.component<FrameAnimation>("FrameAnimation")
        .field<&FrameAnimation::intervalTime>("intervalTime")
        .field<&FrameAnimation::isLoop>("isLoop")
        .property<&FrameAnimation::d_playEndEvent>("d_playEndEvent");
    // The second template argument names the base, whose own entry above covers intervalTime,
    // isLoop and d_playEndEvent; only what the derived type adds is listed.
    registry.component<ImageSpreteAnimtion, FrameAnimation>("ImageSpreteAnimtion")
        .field<&ImageSpreteAnimtion::sprites>("sprites")
        .function<&ImageSpreteAnimtion::S_SetRadius>("S_SetRadius", "radius");
    registry.component<Texture2dAnimtion, FrameAnimation>("Texture2dAnimtion")
        .field<&Texture2dAnimtion::texture2s>("texture2s")
        .field<&Texture2dAnimtion::texIndexName>("texIndexName");

    using Stage = GameObjAnimtion::C_Stage;
    // C_Stage is a nested type, so its registered name carries the outer one and a dot. Position,
    // angles and scale each come as a set of three: a switch, a value and an ease.
    registry.record<Stage>("GameObjAnimtion.C_Stage")
        .stored<&Stage::duration>("duration")
        .stored<&Stage::isUseLocalPosition>("isUseLocalPosition")
        .stored<&Stage::localPosition>("localPosition")
        .stored<&Stage::localPositionEase>("localPositionEase")
        .stored<&Stage::isUseLocalEulerAngles>("isUseLocalEulerAngles")
        .stored<&Stage::localEulerAngles>("localEulerAngles")
        .stored<&Stage::localEulerAnglesEase>("localEulerAnglesEase")
        .stored<&Stage::isUseLocalScale>("isUseLocalScale")
        .stored<&Stage::localScale>("localScale")
        .stored<&Stage::localScaleEase>("localScaleEase");
    registry.component<GameObjAnimtion>("GameObjAnimtion").stored<&GameObjAnimtion::stages>("stages");
}

void describePlacementHelpers(Registry& registry) {
    // The names order and Order differ in effect: the field only stores a number, while the
    // property writes through setOrder, which stores it and applies it at once. After a write to
    // order, Init has to be called for it to show.
    registry.component<UIDepth>("UIDepth")
        .field<&UIDepth::order>("order")
        .field<&UIDepth::isUI>("isUI")
        .field<&UIDepth::isUpdate>("isUpdate")
        .property<&UIDepth::Order, &UIDepth::setOrder>("Order")
        .function<&UIDepth::Init>("Init");
    registry.enumeration<RotaType>("RotaType", {{"RotaByMainCamera", RotaType::RotaByMainCamera},
                                                {"parentLocalRotation", RotaType::parentLocalRotation}});
    // Init sets roteType and raises start together. Writing roteType alone leaves start as it was,
    // and the component idle if that was false.
    registry.component<LookAtCamera>("LookAtCamera")
        .field<&LookAtCamera::roteType>("roteType")
        .field<&LookAtCamera::start>("start")
        .function<&LookAtCamera::Init>("Init", "type");
    registry.component<UtilImageAgr>("UtilImageAgr")
        .function<&UtilImageAgr::SetJoyMsg>("SetJoyMsg", "angle, direction");
}

void describeClickHelpers(Registry& registry) {
    registry.component<UnitlClickBtn>("UnitlClickBtn")
        .property<&UnitlClickBtn::m_bClickEvent>("m_bClickEvent")
        .calledWith("selected")
        .function<&UnitlClickBtn::RegisterEvent>("RegisterEvent", "callback(selected)")
        .function<&UnitlClickBtn::S_ClickUI>("S_ClickUI")
        .function<&UnitlClickBtn::S_ClickButtonEventAdd>("S_ClickButtonEventAdd", "handler(hits)")
        .function<&UnitlClickBtn::S_ClickButtonEventClear>("S_ClickButtonEventClear");
    registry.component<UtilButtonScaler>("UtilButtonScaler")
        .field<&UtilButtonScaler::downScaleRate>("downScaleRate")
        .field<&UtilButtonScaler::upScaleRate>("upScaleRate")
        .field<&UtilButtonScaler::hoverScaleRate>("hoverScaleRate")
        .field<&UtilButtonScaler::isChildScale>("isChildScale");
    registry.component<Util_Button_Click, GUIButton>("Util_Button_Click")
        .function<&Util_Button_Click::SetDeliageEvent>("SetDeliageEvent", "down, up");
}

}  // namespace

void describeGuiHelpers(Registry& registry) {
    describeTextHelpers(registry);
    describeSmallAnimations(registry);
    describePlacementHelpers(registry);
    describeClickHelpers(registry);
    registry.component<IntList>("IntList").field<&IntList::list>("list");
}

}  // namespace hollin
