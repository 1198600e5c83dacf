/*
 * Turns each fed event into a change that waits in InputState's queue, so nothing here touches the
 * current state directly. A change carries a test of whether it may run yet. Fingers and mouse
 * buttons wait until their last change has had its frame; scrolling, keys and text are always
 * ready. As a waiting change holds up those behind it, events keep the order in which they were
 * fed.
 */
#include "engine/input/input_state.h"

namespace hollin {
namespace {

/// Queues a change that waits, and holds up those behind it, until `isReady`.
void queueWhen(auto isReady, auto change) {
    // The lambda copies both functions, as it runs after this call has returned. Its result tells
    // whether the change was made.
    InputState::get().queue.emplace_back([=](InputState& state) {
        const bool ready = isReady(state);
        if (ready) {
            change(state);
        }
        return ready;
    });
}

void queue(auto change) {
    queueWhen([](InputState&) { return true; }, std::move(change));
}

void queueForFinger(int finger, auto change) {
    // Checked now and not in the queued change, so that the error reaches the caller that gave the
    // bad index.
    checkedIndex(finger, Input::mostTouches);
    queueWhen([finger](InputState& state) { return state.fingerMayChange(finger); }, std::move(change));
}

}  // namespace

void InputFeed::moveMouse(Vector2 position) {
    // The mouse is finger 0, so a move of either is the same change.
    moveFinger(0, position);
}

void InputFeed::setMouseButton(int button, bool held) {
    if (checkedIndex(button, Input::mouseButtonCount) != 0) {
        const auto isSettled = [button](InputState& state) {
            // A press or release that is new in this frame must be seen before the button changes
            // again.
            return !state.mouseButtons[button].pressed && !state.mouseButtons[button].released;
        };
        queueWhen(isSettled, [=](InputState& state) { state.mouseButtons[button].set(held); });
    } else if (held) {
        // The position is read when the change runs, so a mouse move queued just before it counts.
        queueForFinger(0, [](InputState& state) { state.pressFinger(0, state.mousePosition); });
    } else {
        releaseFinger(0);
    }
}

void InputFeed::scroll(Vector2 notches) {
    // Scrolls that take effect in one frame add up: 1 notch and 2 notches give 3.
    queue([=](InputState& state) { state.scrollDelta += notches; });
}

void InputFeed::pressFinger(int finger, Vector2 position) {
    queueForFinger(finger, [=](InputState& state) { state.pressFinger(finger, position); });
}

void InputFeed::moveFinger(int finger, Vector2 position) {
    queueForFinger(finger, [=](InputState& state) { state.moveFinger(finger, position); });
}

void InputFeed::releaseFinger(int finger) {
    queueForFinger(finger, [=](InputState& state) { state.releaseFinger(finger, TouchPhase::Ended); });
}

void InputFeed::cancelAll() {
    // Cancelling is queued too, so it comes after everything fed before it.
    for (int finger = 0; finger < Input::mostTouches; ++finger) {
        queueForFinger(finger, [=](InputState& state) { state.releaseFinger(finger, TouchPhase::Canceled); });
    }
    // Starts at 1 because button 0 is finger 0. Going through `setMouseButton` for it would end
    // the touch as Ended instead of Canceled.
    for (int button = 1; button < Input::mouseButtonCount; ++button) {
        setMouseButton(button, false);
    }
    queue([](InputState& state) {
        for (ButtonState& key : state.keys) {
            key.set(false);
        }
    });
}

void InputFeed::setKey(KeyCode key, bool held) {
    checkedIndex(static_cast<int>(key), keyCodeCount);
    queue([=](InputState& state) {
        state.key(key).set(held);
        // Each call with `held` adds a stroke, even if the key is down already, which is how a
        // repeat reaches text fields. A release adds none.
        if (held) {
            // The modifiers are read when the change runs, so a Shift queued before this key is
            // seen as held.
            state.strokes.push_back(
                {.key = key,
                 .shift = state.key(KeyCode::LeftShift).held || state.key(KeyCode::RightShift).held,
                 .control = state.key(KeyCode::LeftControl).held || state.key(KeyCode::RightControl).held});
        }
    });
}

void InputFeed::typeText(std::string text) {
    queue([text = std::move(text)](InputState& state) { state.strokes.push_back({.text = text}); });
}

void InputFeed::click(Vector2 position) {
    pressFinger(0, position);
    // Needs no delay of its own: the queue holds the release back until finger 0 may change again.
    releaseFinger(0);
}

}  // namespace hollin
