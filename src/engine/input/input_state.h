#pragma once

#include <array>
#include <deque>

#include "base/callback.h"
#include "engine/input/input.h"

namespace hollin {

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void set(bool isHeld) {
        pressed |= isHeld && !held;
        released |= !isHeld && held;
        held = isHeld;
    }
};

/// What `InputFeed` writes and `Input` reads. Making it joins the frame loop.
struct InputState {
    /// Answers false, having changed nothing, when it must wait for the next frame.
    using Change = Callback<bool(InputState&)>;

    static InputState& get();

    InputState();

    ButtonState& key(KeyCode code);

    /// False once the finger has gone down or up in this frame, after which it must stay where that happened.
    bool fingerMayChange(int finger);
    void moveFinger(int finger, Vector2 position);
    void pressFinger(int finger, Vector2 position);
    void releaseFinger(int finger, TouchPhase phase);

    std::deque<Change> queue;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    std::array<ButtonState, Input::mouseButtonCount> mouseButtons;
    std::array<ButtonState, keyCodeCount> keys;
    std::vector<KeyStroke> strokes;

private:
    Touch* touchOf(int finger);
    void forgetLastFrame();
    void beginFrame();
};

}  // namespace hollin
