/*
 * Describes GUIButton and its ButtonState to the scripts, as a component that builds on
 * Selectable. The strings are the names scripts use, so their spelling has to stay even where it
 * is odd or differs from the member's.
 */
#include "binding/registry.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/gui_button.h"

namespace hollin {

void describeGuiButton(Registry& registry) {
    registry.enumeration<ButtonState>("ButtonState",
                                      {{"Normal", ButtonState::Normal}, {"Disabled", ButtonState::Disabled}});
    // The press and release events have two names each, such as buttonDownEvnet and
    // OnButtonDownEvent, and both lead to the same accessor. The events, rawImage and
    // DoubleClickInterval are registered with no setter.
    registry.component<GUIButton, Selectable>("GUIButton")
        .field<&GUIButton::mLabel>("mLabel")
        .property<&GUIButton::Label, &GUIButton::setLabel>("Label")
        .field<&GUIButton::duration, &GUIButton::setDuration>("duration")
        .field<&GUIButton::m_IsNeedDoubleCkick>("IsNeedDoubleCkick")
        .field<&GUIButton::State, &GUIButton::SetState>("State")
        .property<&GUIButton::text, &GUIButton::setText>("text")
        .property<&GUIButton::DoubleClickInterval>("DoubleClickInterval")
        .property<&GUIButton::rawImage>("rawImage")
        .property<&GUIButton::onClick>("onClick")
        .property<&GUIButton::onLongPress>("onLongPress")
        .property<&GUIButton::onDoubleClick>("onDoubleClick")
        .property<&GUIButton::buttonDownEvnet>("buttonDownEvnet")
        .property<&GUIButton::buttonUpEvent>("buttonUpEvent")
        .property<&GUIButton::buttonDownEvnet>("OnButtonDownEvent")
        .property<&GUIButton::buttonUpEvent>("OnButtonUpEvent")
        .function<&GUIButton::Press>("Press")
        .function<&GUIButton::SetState>("SetState", "state")
        .function<&GUIButton::OnPointerClick>("OnPointerClick", "event")
        .function<&GUIButton::OnSubmit>("OnSubmit", "event")
        .function<&GUIButton::OnFinishSubmit>("OnFinishSubmit");
}

}  // namespace hollin
