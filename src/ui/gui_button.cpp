/*
 * Turns raw pointer events into clicks, long presses and double clicks, and gives a disabled
 * button its grey look. The pointer handlers just record flags and times or raise what is already
 * certain; onUpdate compares those times with the clock and raises what depends on waiting. Press
 * is the common gate to onClick, for a pointer, a submit and a first click that stayed single.
 */
#include "ui/gui_button.h"

#include "base/numbers.h"
#include "core/game_config.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "resources/resource_manager.h"

namespace hollin {

// Setting the present state again does nothing, so the material is not touched twice.
void GUIButton::SetState(ButtonState state) {
    if (std::exchange(m_State, state) == state) {
        return;
    }
    const bool isNormal = state == ButtonState::Normal;
    for (const Handle<Graphic>& graphic : {Handle<Graphic>(image()), Handle<Graphic>(Label())}) {
        if (graphic) {
            graphic->raycastTarget = isNormal;
        }
    }
    if (isNormal) {
        ReCovery();
    } else {
        SetGrayMat();
    }
}

void GUIButton::SetGrayMat() {
    // A grey material that is already present is kept; ReCovery drops it, which lets the next
    // disabling build one.
    if (isPresent(m_GrayMat) || !image()) {
        return;
    }
    // The grey look is the game's: only its own shader list can give it.
    const std::shared_ptr<Shader> shader = ResourceManager::FindCustomShader("Custom/MaskGray2");
    if (!isPresent(shader)) {
        Log::warning("shader没有找到，检查是否存在");
        return;
    }
    m_GrayMat = std::make_shared<Material>(shader);
    image()->setMaterial(m_GrayMat);
}

void GUIButton::ReCovery() {
    if (image()) {
        image()->setMaterial(nullptr);
        m_GrayMat = nullptr;
    }
}

void GUIButton::setDuration(float seconds) {
    if (seconds > 0) {
        m_Duration = seconds;
    }
}

float GUIButton::DoubleClickInterval() const {
    constexpr float usualInterval = 0.17f;
    return tryParseFloat(GameConfig::getConfig("clicktime")).value_or(usualInterval);
}

Handle<RawImage> GUIButton::rawImage() {
    if (!_rawImage) {
        _rawImage = sceneObject().getComponent<RawImage>();
    }
    return _rawImage;
}

Handle<Text> GUIButton::Label() {
    if (!mLabel) {
        mLabel = sceneObject().getComponent<Text>();
    }
    return mLabel;
}

std::string GUIButton::text() {
    return Label() ? mLabel->text() : "";
}

void GUIButton::setText(std::string text) {
    if (Label()) {
        mLabel->setText(std::move(text));
    }
}

void GUIButton::Press() {
    // OnPointerDown is what clears longPress, so the flag outlives the release and holds back the
    // click that follows it.
    if (isUsable() && !longPress) {
        onClick();
    }
}

void GUIButton::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    touchTime = Time::realtimeSinceStartup();
    isDown = true;
    longPress = false;
    buttonDownEvnet();
}

void GUIButton::OnPointerUp(PointerEventData& event) {
    Selectable::OnPointerUp(event);
    isDown = false;
    buttonUpEvent();
}

void GUIButton::OnPointerExit(PointerEventData& event) {
    Selectable::OnPointerExit(event);
    isDown = false;
}

void GUIButton::OnPointerClick(PointerEventData& event) {
    if (event.button != InputButton::Left) {
        return;
    }
    if (!m_IsNeedDoubleCkick) {
        Press();
    } else if (longPress) {
        // A long press also cancels a first click that was still waiting.
        isDoubelClick = false;
    } else if (std::exchange(isDoubelClick, !isDoubelClick)) {
        onDoubleClick();
    } else {
        doubleTem = Time::realtimeSinceStartup();
        lostSelection_ = false;
    }
}

void GUIButton::OnSubmit(BaseEventData&) {
    Press();
    // Asked again, because a listener of onClick may have made the button unusable.
    if (isUsable()) {
        showState(SelectionState::Pressed, true);
        startRoutine(OnFinishSubmit());
    }
}

Routine GUIButton::OnFinishSubmit() {
    co_await realSeconds(colors().fadeDuration);
    // The button may have been destroyed during the wait.
    if (isAlive()) {
        showState(currentSelectionState(), true);
    }
}

/// By name, so that a row which a list has rebuilt under the finger still counts.
bool GUIButton::isSelectedByName() const {
    const Handle<EventSystem> system = EventSystem::current();
    return isAlive() && system && system->currentSelected() && system->currentSelected()->name() == name();
}

void GUIButton::onUpdate() {
    if (!isDown && !isDoubelClick) {
        return;
    }
    const float now = Time::realtimeSinceStartup();
    // With a duration of 1, a press at 10.0 s becomes long in the first frame after 11.0 s, if the
    // mouse button is still held and the selection still has this name. Setting longPress first
    // keeps it to one call per press.
    if (isDown && !longPress && now - touchTime > m_Duration && Input::getMouseButton(0) && isSelectedByName()) {
        longPress = true;
        onLongPress();
    }
    if (isDoubelClick && now - doubleTem >= DoubleClickInterval()) {
        settleFirstClick();
    }
}

void GUIButton::settleFirstClick() {
    if (!isSelectedByName()) {
        // If the selection was lost and the button is now held again, the wait goes on, so that
        // the click of this press arrives as the second one. Otherwise the first click counts as
        // single.
        lostSelection_ = true;
    } else if (!(lostSelection_ && isDown)) {
        // Cleared first, so that a listener that fails is not called again in every frame.
        isDoubelClick = false;
        Press();
    }
}

}  // namespace hollin
