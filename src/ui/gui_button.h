#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace hollin {

class Material;
class RawImage;
class Text;

/// A disabled button is grey, and pointers pass through it. It is still interactable, so `Press` and submit work.
enum class ButtonState { Normal, Disabled };

/// The button of the scripted screens: a click, a long press and, on request, a double click. Its times are real time.
class GUIButton : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> onClick;

    /// Once per press. The release that follows is no click.
    Event<> onLongPress;
    Event<> onDoubleClick;
    Action buttonDownEvnet;
    Action buttonUpEvent;

    /// The caption. Until one is set, the first use takes a text on the button's own object.
    Handle<Text> mLabel;

    /// When set, a single click waits until it can no longer become a double click.
    bool m_IsNeedDoubleCkick = false;

    ButtonState State() const { return m_State; }
    void SetState(ButtonState state);

    /// How long a press lasts before it is a long one. A value that is not positive is ignored.
    float duration() const { return m_Duration; }
    void setDuration(float seconds);

    /// The setting "clicktime".
    float DoubleClickInterval() const;

    Handle<RawImage> rawImage();

    Handle<Text> Label();
    void setLabel(Handle<Text> label) { mLabel = std::move(label); }

    virtual std::string text();
    virtual void setText(std::string text);

    /// Raises `onClick`, unless the button is not usable or its last press was a long one.
    void Press();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    /// Ends the pressed look of a submit after the fade duration.
    Routine OnFinishSubmit();

private:
    void onUpdate() override;

    bool isSelectedByName() const;
    void settleFirstClick();
    void SetGrayMat();
    void ReCovery();

    ButtonState m_State = ButtonState::Normal;
    std::shared_ptr<Material> m_GrayMat;
    Handle<RawImage> _rawImage;
    float m_Duration = 1;

    bool isDown = false;
    bool longPress = false;
    float touchTime = 0;

    /// A first click, made at `doubleTem`, is waiting for a second.
    bool isDoubelClick = false;
    float doubleTem = 0;

    /// That click came due while another object was selected. The press that selects the button again is its second.
    bool lostSelection_ = false;
};

}  // namespace hollin
