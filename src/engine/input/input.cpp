/*
 * Answers questions about this frame's input from the one shared InputState, and changes nothing
 * in it. The button and key queries read the flags of a ButtonState, while the axes are worked out
 * from mouse deltas and held keys at each call. Lists are returned by reference, so copy what must
 * outlast the frame.
 */
#include "engine/input/input.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/input/input_state.h"

namespace hollin {
namespace {

// A mouse delta of 25 pixels gives an axis value of 2.5.
constexpr float axisSensitivity = 0.1f;

InputState& state() {
    return InputState::get();
}

const ButtonState& mouseButton(int button) {
    // The index is checked before use, so a bad button from a caller never reads outside the
    // array.
    return state().mouseButtons[checkedIndex(button, Input::mouseButtonCount)];
}

float pushOf(KeyCode arrow, KeyCode letter) {
    // Either key is a full push, and both together are still 1.
    return Input::getKey(arrow) || Input::getKey(letter) ? 1.0f : 0.0f;
}

}  // namespace

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::getTouch(int index) {
    // Returns a copy, which stays as it is when the list changes.
    return touches()[checkedIndex(index, touches().size())];
}

Vector3 Input::mousePosition() {
    return withZ(state().mousePosition);
}

Vector2 Input::mouseScrollDelta() {
    return state().scrollDelta;
}

bool Input::getMouseButton(int button) {
    return mouseButton(button).held;
}

bool Input::getMouseButtonDown(int button) {
    return mouseButton(button).pressed;
}

bool Input::getMouseButtonUp(int button) {
    return mouseButton(button).released;
}

bool Input::getKey(KeyCode key) {
    return state().key(key).held;
}

bool Input::getKeyDown(KeyCode key) {
    return state().key(key).pressed;
}

bool Input::getKeyUp(KeyCode key) {
    return state().key(key).released;
}

float Input::getAxis(std::string_view name) {
    // Names must match exactly, case and spaces included.
    if (name == "Mouse X") {
        return state().mouseDelta.x * axisSensitivity;
    }
    if (name == "Mouse Y") {
        return state().mouseDelta.y * axisSensitivity;
    }
    if (name == "Mouse ScrollWheel") {
        return state().scrollDelta.y * axisSensitivity;
    }
    if (name == "Horizontal") {
        // Opposite keys cancel out: D gives 1, A gives -1, and both held give 0.
        return pushOf(KeyCode::RightArrow, KeyCode::D) - pushOf(KeyCode::LeftArrow, KeyCode::A);
    }
    if (name == "Vertical") {
        return pushOf(KeyCode::UpArrow, KeyCode::W) - pushOf(KeyCode::DownArrow, KeyCode::S);
    }
    throw ArgumentError(concat("there is no input axis ", quotedExcerptOf(name)));
}

const std::vector<KeyStroke>& Input::keyStrokes() {
    return state().strokes;
}

std::string Input::inputString() {
    std::string text;
    // Strokes made by a key have no text and add nothing; typed texts are joined in the order of
    // the list.
    for (const KeyStroke& stroke : keyStrokes()) {
        text += stroke.text;
    }
    return text;
}

}  // namespace hollin
