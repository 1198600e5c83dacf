/*
 * Holds what input looks like during one frame and moves it on to the next. Making the state hooks
 * beginFrame into the input phase, where it first drops what was true of the last frame alone,
 * then polls the window, and then runs the queued changes in order. The first change that answers
 * false stays at the front and holds back those behind it, so order is kept across frames.
 */
#include "engine/input/input_state.h"

#include "base/process_wide.h"
#include "engine/input/window_events.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

bool hasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputState& InputState::get() {
    return processWide<InputState>();
}

InputState::InputState() {
    FrameLoop::at(Phase::Input).add([this] { beginFrame(); });
}

void InputState::beginFrame() {
    forgetLastFrame();
    pollWindowEvents();
    while (!queue.empty() && queue.front()(*this)) {
        queue.pop_front();
    }
}

void InputState::forgetLastFrame() {
    // This must come before the loop below, which would turn an ended touch into a stationary one
    // that stays forever.
    std::erase_if(touches, hasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (ButtonState& button : mouseButtons) {
        // Only held is carried over; pressed and released fall back to false.
        button = {button.held};
    }
    for (ButtonState& button : keys) {
        button = {button.held};
    }
    mouseDelta = {};
    scrollDelta = {};
    strokes.clear();
}

ButtonState& InputState::key(KeyCode code) {
    return keys[checkedIndex(static_cast<int>(code), keys.size())];
}

Touch* InputState::touchOf(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool InputState::fingerMayChange(int finger) {
    const Touch* touch = touchOf(finger);
    return !touch || (touch->phase != TouchPhase::Began && !hasEnded(*touch));
}

void InputState::moveFinger(int finger, Vector2 position) {
    if (finger == 0) {
        // Moves within a frame add up: from x 10 to 14 and then to 11 gives 4 - 3 = 1.
        mouseDelta += position - mousePosition;
        mousePosition = position;
    }
    Touch* touch = touchOf(finger);
    if (touch && touch->position != position) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
}

void InputState::pressFinger(int finger, Vector2 position) {
    if (touchOf(finger)) {
        return;
    }
    touches.push_back({.fingerId = finger, .position = position});
    if (finger == 0) {
        // Landing somewhere else is not a movement.
        mousePosition = position;
        mouseButtons[0].set(true);
    }
}

void InputState::releaseFinger(int finger, TouchPhase phase) {
    if (Touch* touch = touchOf(finger)) {
        touch->phase = phase;
    }
    if (finger == 0) {
        mouseButtons[0].set(false);
    }
}

}  // namespace hollin
