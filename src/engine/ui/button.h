#pragma once

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace hollin {

/// Raises `onClick` when it is clicked with the left button or a finger, or submitted.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

private:
    Routine flashPressed();
};

}  // namespace hollin
