/*
 * Raises the click event from a pointer or a submit; a submit involves no press, so a routine
 * shows the pressed state for one fade.
 */
#include "engine/ui/button.h"

namespace hollin {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button == InputButton::Left && isUsable()) {
        onClick();
    }
}

void Button::OnSubmit(BaseEventData&) {
    if (isUsable()) {
        startRoutine(flashPressed());
        onClick();
    }
}

Routine Button::flashPressed() {
    showState(SelectionState::Pressed, true);
    co_await realSeconds(colors().fadeDuration);
    onPropertyChanged();
}

}  // namespace hollin
