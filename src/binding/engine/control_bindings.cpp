/*
 * Registers the interactive controls: Selectable with the controls built on it, and ScrollRect,
 * which derives from UIComponent directly. describeControls runs the groups in order, with
 * Selectable first because Button, Slider, InputField and Dropdown name it as their base. Change
 * events are bound as properties without a setter, and the calledWith() that follows names the
 * argument given to their listeners. UIComponent itself is registered by describeCanvases, so that
 * must have run on the same registry earlier.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

// The axis is a template parameter, so each axis yields a separate function whose address can be
// handed to property<>. A run-time axis argument would not fit there, since a property getter
// receives only the object. The value is read from the combined normalizedPosition on each call
// and is not cached.
template <Axis axis>
float scrollPosition(ScrollRect& scroll) {
    return along(scroll.normalizedPosition(), axis);
}

// Hands the ScrollRect one axis and one value, so the caller neither reads nor rewrites the
// position on the other axis. The position is passed on unchanged; no range is applied at this
// level.
template <Axis axis>
void setScrollPosition(ScrollRect& scroll, float position) {
    scroll.setNormalizedAlong(axis, position);
}

// Registers the enumerations and records that make up a Selectable's settings, then Selectable
// itself, then Button, which derives from it.
void describeSelectable(Registry& registry) {
    using Transition = Selectable::Transition;
    // "None" occurs in this enumeration and in the next one. The two do not clash, since each
    // entry belongs to the full name of its own enumeration.
    registry.enumeration<Transition>(
        "QuarlEngine.Selectable.Transition",
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
    using Mode = Navigation::Mode;
    registry.enumeration<Mode>("QuarlEngine.Navigation.Mode", {{"None", Mode::None},
                                                               {"Horizontal", Mode::Horizontal},
                                                               {"Vertical", Mode::Vertical},
                                                               {"Automatic", Mode::Automatic},
                                                               {"Explicit", Mode::Explicit}});
    // Navigation, ColorBlock and SpriteState are registered as records, with no base and no
    // constructor listed. Their fields are bound by member pointer alone, so assigning one of
    // these fields runs no setter of the Selectable that uses the record.
    registry.record<Navigation>("QuarlEngine.Navigation")
        .field<&Navigation::mode>("mode")
        .field<&Navigation::selectOnLeft>("selectOnLeft")
        .field<&Navigation::selectOnUp>("selectOnUp")
        .field<&Navigation::selectOnRight>("selectOnRight")
        .field<&Navigation::selectOnDown>("selectOnDown");
    registry.record<ColorBlock>("QuarlEngine.ColorBlock")
        .field<&ColorBlock::normalColor>("normalColor")
        .field<&ColorBlock::highlightedColor>("highlightedColor")
        .field<&ColorBlock::pressedColor>("pressedColor")
        .field<&ColorBlock::selectedColor>("selectedColor")
        .field<&ColorBlock::disabledColor>("disabledColor")
        .field<&ColorBlock::fadeDuration>("fadeDuration");
    registry.record<SpriteState>("QuarlEngine.SpriteState")
        .field<&SpriteState::highlightedSprite>("highlightedSprite")
        .field<&SpriteState::pressedSprite>("pressedSprite")
        .field<&SpriteState::selectedSprite>("selectedSprite")
        .field<&SpriteState::disabledSprite>("disabledSprite");
    // Replacing colors or spriteState as a whole goes through a Selectable setter, whereas
    // navigation has none listed. The interactable field and the IsInteractable function call
    // different C++ members, so one is not an alias of the other and both need to stay. The
    // pointer handlers are exposed as ordinary functions, which lets a caller invoke them with an
    // event of its own.
    registry.component<Selectable, UIComponent>("QuarlEngine.Selectable")
        .field<&Selectable::interactable, &Selectable::setInteractable>("interactable")
        .field<&Selectable::transition, &Selectable::setTransition>("transition")
        .field<&Selectable::colors, &Selectable::setColors>("colors")
        .field<&Selectable::spriteState, &Selectable::setSpriteState>("spriteState")
        .field<&Selectable::targetGraphic, &Selectable::setTargetGraphic>("targetGraphic")
        .field<&Selectable::navigation>("navigation")
        .property<&Selectable::image>("image")
        .function<&Selectable::isInteractable>("IsInteractable")
        .function<&Selectable::select>("Select")
        .function<&Selectable::OnPointerEnter>("OnPointerEnter", "event")
        .function<&Selectable::OnPointerExit>("OnPointerExit", "event")
        .function<&Selectable::OnPointerDown>("OnPointerDown", "event")
        .function<&Selectable::OnPointerUp>("OnPointerUp", "event");
    // onClick has no calledWith() after it, unlike the change events of the other controls, so no
    // listener argument is named for it. The selection state, transitions and pointer handlers
    // come from the Selectable base and are not repeated.
    registry.component<Button, Selectable>("QuarlEngine.Button")
        .property<&Button::onClick>("onClick")
        .function<&Button::OnPointerClick>("OnPointerClick", "event")
        .function<&Button::OnSubmit>("OnSubmit", "event");
}

// Describes the slider's direction values and then the slider, which relies on Selectable having
// been registered already.
void describeSlider(Registry& registry) {
    using Direction = Slider::Direction;
    registry.enumeration<Direction>("QuarlEngine.Slider.Direction", {{"LeftToRight", Direction::LeftToRight},
                                                                     {"RightToLeft", Direction::RightToLeft},
                                                                     {"BottomToTop", Direction::BottomToTop},
                                                                     {"TopToBottom", Direction::TopToBottom}});
    // A slider's value can be reached in three ways: value, normalizedValue and
    // SetValueWithoutNotify, each bound to a C++ setter of its own. Because calledWith("value")
    // refers to the property just before it, it has to stay directly after onValueChanged; another
    // property put between them would receive the argument name instead.
    registry.component<Slider, Selectable>("QuarlEngine.Slider")
        .field<&Slider::minValue, &Slider::setMinValue>("minValue")
        .field<&Slider::maxValue, &Slider::setMaxValue>("maxValue")
        .field<&Slider::wholeNumbers, &Slider::setWholeNumbers>("wholeNumbers")
        .field<&Slider::value, &Slider::setValue>("value")
        .field<&Slider::direction, &Slider::setDirection>("direction")
        .field<&Slider::fillRect, &Slider::setFillRect>("fillRect")
        .field<&Slider::handleRect, &Slider::setHandleRect>("handleRect")
        .property<&Slider::normalizedValue, &Slider::setNormalizedValue>("normalizedValue")
        .property<&Slider::onValueChanged>("onValueChanged")
        .calledWith("value")
        .function<&Slider::setValueWithoutNotify>("SetValueWithoutNotify", "value");
}

// Describes ScrollRect, the one control here that is not a Selectable, so none of the Selectable
// members are available on it.
void describeScrollRect(Registry& registry) {
    using MovementType = ScrollRect::MovementType;
    registry.enumeration<MovementType>("QuarlEngine.ScrollRect.MovementType",
                                       {{"Unrestricted", MovementType::Unrestricted},
                                        {"Elastic", MovementType::Elastic},
                                        {"Clamped", MovementType::Clamped}});
    // The fields are bound without setters. The scroll position is exposed as a pair through
    // normalizedPosition and per axis through the two template adapters, and all three read the
    // same ScrollRect position, so a change made through one shows in the others. velocity is
    // listed without a setter, and StopMovement is the call offered for ending a movement.
    registry.component<ScrollRect, UIComponent>("QuarlEngine.ScrollRect")
        .field<&ScrollRect::content>("content")
        .field<&ScrollRect::viewport>("viewport")
        .field<&ScrollRect::horizontal>("horizontal")
        .field<&ScrollRect::vertical>("vertical")
        .field<&ScrollRect::movementType>("movementType")
        .field<&ScrollRect::elasticity>("elasticity")
        .field<&ScrollRect::inertia>("inertia")
        .field<&ScrollRect::decelerationRate>("decelerationRate")
        .field<&ScrollRect::scrollSensitivity>("scrollSensitivity")
        .property<&ScrollRect::velocity>("velocity")
        .property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>("normalizedPosition")
        .property<&scrollPosition<Axis::Horizontal>, &setScrollPosition<Axis::Horizontal>>(
            "horizontalNormalizedPosition")
        .property<&scrollPosition<Axis::Vertical>, &setScrollPosition<Axis::Vertical>>("verticalNormalizedPosition")
        .property<&ScrollRect::onValueChanged>("onValueChanged")
        .calledWith("position")
        .function<&ScrollRect::stopMovement>("StopMovement");
}

// Describes the content types and then the field itself, which adds its text members to those of
// Selectable.
void describeInputField(Registry& registry) {
    using ContentType = InputField::ContentType;
    registry.enumeration<ContentType>("QuarlEngine.InputField.ContentType",
                                      {{"Standard", ContentType::Standard},
                                       {"IntegerNumber", ContentType::IntegerNumber},
                                       {"DecimalNumber", ContentType::DecimalNumber},
                                       {"Alphanumeric", ContentType::Alphanumeric},
                                       {"Password", ContentType::Password}});
    // Both events pass a "text" argument, and each needs its own calledWith() because the call
    // covers only the property before it. The fields that affect the content, such as contentType,
    // characterLimit and text, go through setters, while textComponent, placeholder and
    // selectionColor do not. The exposed names ActivateInputField and DeactivateInputField stand
    // for activate and deactivate.
    registry.component<InputField, Selectable>("QuarlEngine.InputField")
        .field<&InputField::textComponent>("textComponent")
        .field<&InputField::placeholder>("placeholder")
        .field<&InputField::selectionColor>("selectionColor")
        .field<&InputField::contentType, &InputField::setContentType>("contentType")
        .field<&InputField::characterLimit, &InputField::setCharacterLimit>("characterLimit")
        .field<&InputField::multiLine, &InputField::setMultiLine>("multiLine")
        .field<&InputField::readOnly, &InputField::setReadOnly>("readOnly")
        .field<&InputField::text, &InputField::setText>("text")
        .property<&InputField::caretPosition, &InputField::setCaretPosition>("caretPosition")
        .property<&InputField::isFocused>("isFocused")
        .property<&InputField::onValueChanged>("onValueChanged")
        .calledWith("text")
        .property<&InputField::onEndEdit>("onEndEdit")
        .calledWith("text")
        .function<&InputField::setTextWithoutNotify>("SetTextWithoutNotify", "text")
        .function<&InputField::activate>("ActivateInputField")
        .function<&InputField::deactivate>("DeactivateInputField");
}

// Describes the option type before the dropdown whose list is made of options.
void describeDropdown(Registry& registry) {
    // defaults() supplies a value for each constructor parameter, in parameter order, so both may
    // be left out: an option built from "Easy" alone has that text and a null image. The image is
    // a shared_ptr, so an option shares ownership of its sprite with whoever else holds it.
    registry.object<Dropdown::OptionData>("QuarlEngine.Dropdown.OptionData")
        .constructor<std::string, std::shared_ptr<Sprite>>("text, image")
        .defaults("", nullptr)
        .field<&Dropdown::OptionData::text>("text")
        .field<&Dropdown::OptionData::image>("image");
    // listTemplate is exposed as "template", a name the C++ member cannot have because it is a
    // reserved word. The value has a notifying and a non-notifying route, as on the slider, and
    // the listener's argument is an index. AddOptions takes texts, whereas an option with an image
    // is described by OptionData.
    registry.component<Dropdown, Selectable>("QuarlEngine.Dropdown")
        .field<&Dropdown::options>("options")
        .field<&Dropdown::captionText>("captionText")
        .field<&Dropdown::captionImage>("captionImage")
        .field<&Dropdown::listTemplate>("template")
        .field<&Dropdown::itemText>("itemText")
        .field<&Dropdown::itemImage>("itemImage")
        .field<&Dropdown::itemMark>("itemMark")
        .field<&Dropdown::value, &Dropdown::setValue>("value")
        .property<&Dropdown::isExpanded>("isExpanded")
        .property<&Dropdown::onValueChanged>("onValueChanged")
        .calledWith("index")
        .function<&Dropdown::setValueWithoutNotify>("SetValueWithoutNotify", "index")
        .function<&Dropdown::addOptions>("AddOptions", "texts")
        .function<&Dropdown::clearOptions>("ClearOptions")
        .function<&Dropdown::refreshShownValue>("RefreshShownValue")
        .function<&Dropdown::show>("Show")
        .function<&Dropdown::hide>("Hide");
}

}  // namespace

// describeSelectable must stay first, as three of the later groups derive from its type. The
// remaining four can change places without putting a derived type ahead of its base.
void describeControls(Registry& registry) {
    describeSelectable(registry);
    describeSlider(registry);
    describeScrollRect(registry);
    describeInputField(registry);
    describeDropdown(registry);
}

}  // namespace hollin
