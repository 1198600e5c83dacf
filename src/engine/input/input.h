#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/vectors.h"
#include "engine/input/key_code.h"

namespace hollin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// What a text field reads: either a key going down or repeating, or typed text.
struct KeyStroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// The state of the devices in this frame. Positions are pixels from the lower left corner of the screen.
///
/// Finger 0 and the left mouse button are one pointer: either shows as both. A press and its release never fall into
/// one frame, however quick they are.
class Input {
public:
    static constexpr int mostTouches = 2;
    static constexpr int mouseButtonCount = 3;  ///< Left, right, middle.

    /// In the order in which they began. A touch is still there in the frame in which it ends.
    static const std::vector<Touch>& touches();
    static int touchCount();

    /// Throws an IndexError when there is no such touch.
    static Touch getTouch(int index);

    static Vector3 mousePosition();

    /// Notches of the wheel; up is positive.
    static Vector2 mouseScrollDelta();

    /// Held, pressed in this frame, released in this frame. An unknown button is an IndexError.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);

    /// "Mouse X" and "Mouse Y" (a tenth per pixel), "Mouse ScrollWheel" (a tenth per notch), and "Horizontal" and
    /// "Vertical" (the arrows and W, A, S, D). Another name is an ArgumentError.
    static float getAxis(std::string_view name);

    /// This frame's, in order.
    static const std::vector<KeyStroke>& keyStrokes();
    static std::string inputString();
};

/// Where input enters, from the window or from a test. What is fed takes effect from the next frame on.
class InputFeed {
public:
    static void moveMouse(Vector2 position);
    static void setMouseButton(int button, bool held);
    static void scroll(Vector2 notches);

    /// `finger` is 0 or 1.
    static void pressFinger(int finger, Vector2 position);
    static void moveFinger(int finger, Vector2 position);
    static void releaseFinger(int finger);

    /// Ends every touch as cancelled and lets go of all buttons and keys.
    static void cancelAll();

    /// Pressing a key that is held repeats it.
    static void setKey(KeyCode key, bool held);
    static void typeText(std::string text);

    /// A press and a release of the left button, which take two frames.
    static void click(Vector2 position);
};

}  // namespace hollin
