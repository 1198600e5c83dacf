/*
 * Turns SDL's events into calls on InputFeed and Application. Each frame pollWindowEvents drains
 * SDL's queue, and take sorts the events by type and passes them to a helper where they need more
 * work. Positions are converted on the way from SDL's, which count from the top, to pixels that
 * count from the bottom. The fingers that are down are remembered between events in the
 * process-wide WindowState, which also owns the resize event.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <optional>

#include "base/process_wide.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/input/input_state.h"

namespace hollin {
namespace {

struct WindowState {
    Event<int, int> resized;
    // The index of a slot is the finger number that InputFeed gets, and an empty slot is a free
    // number. SDL's own ids can be any value, so they are not passed on.
    std::array<std::optional<SDL_FingerID>, Input::mostTouches> fingers;
};

constexpr std::pair<SDL_Keycode, KeyCode> namedKeys[] = {
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_AC_BACK, KeyCode::Escape},
};

KeyCode keyCodeOf(SDL_Keycode key) {
    // Up to Delete both sides use the character's code, so 'a' stays 97. Codes that KeyCode has no
    // name for, such as 45 for a minus, pass as well and still lie below keyCodeCount.
    if (key >= 0 && key <= SDLK_DELETE) {
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // The function keys run without a gap on both sides: F3 is 2 past SDLK_F1 and so 2 past
        // KeyCode::F1.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    const auto* found = std::ranges::find(namedKeys, key, &std::pair<SDL_Keycode, KeyCode>::first);
    return found == std::end(namedKeys) ? KeyCode::None : found->second;
}

Vector2 measure(Uint32 windowId, void (*getSize)(SDL_Window*, int*, int*)) {
    // These sizes stand when the id belongs to no window, so the result does not depend on finding
    // one.
    int width = Application::facts().windowWidth;
    int height = Application::facts().windowHeight;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        getSize(window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The window counts in points from the top, and on a dense display a point is several pixels.
Vector2 pixelAt(Uint32 windowId, int x, int y) {
    // With 800 by 600 points on 1600 by 1200 pixels, the point (10, 20) becomes x = 10 * 2 = 20
    // and y = 1200 - 1 - 20 * 2 = 1159. The 1 is taken off because rows count from 0: the top row
    // is 1199, not 1200.
    const Vector2 points = measure(windowId, SDL_GetWindowSize);
    const Vector2 pixels = measure(windowId, SDL_GL_GetDrawableSize);
    return {x * (pixels.x / points.x), pixels.y - 1 - y * (pixels.y / points.y)};
}

void takeMouseButton(const SDL_MouseButtonEvent& event) {
    // The place in this list is the button's number: left 0, right 1, middle 2. SDL numbers them
    // in another order, and its further buttons are ignored.
    constexpr Uint8 buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto* found = std::ranges::find(buttons, event.button);
    // SDL also reports touches as a made-up mouse. Those events are left out here and for motion,
    // since takeFinger already handles the touch itself.
    if (found != std::end(buttons) && event.which != SDL_TOUCH_MOUSEID) {
        InputFeed::moveMouse(pixelAt(event.windowID, event.x, event.y));
        InputFeed::setMouseButton(static_cast<int>(found - buttons), event.state == SDL_PRESSED);
    }
}

void takeFinger(const SDL_TouchFingerEvent& event) {
    auto& fingers = processWide<WindowState>().fingers;
    const bool lands = event.type == SDL_FINGERDOWN;
    // A landing finger looks for an empty slot, any other event for the slot that holds its id.
    // Nothing is found when all slots are taken, or when the finger's landing was dropped or its
    // slot was cleared on losing the focus; the event is then ignored.
    const auto slot = std::ranges::find(fingers, lands ? std::nullopt : std::optional(event.fingerId));
    if (slot == fingers.end() || event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const int finger = static_cast<int>(slot - fingers.begin());
    // SDL gives a finger's place as fractions of the window, counted from the top, so a y of 0.25
    // becomes 0.75 from the bottom.
    const Vector2 position = scaled({event.x, 1 - event.y}, measure(event.windowID, SDL_GL_GetDrawableSize));
    if (lands) {
        *slot = event.fingerId;
        InputFeed::pressFinger(finger, position);
        return;
    }
    // A lifting finger reports its last position too, which has to go out before the release.
    InputFeed::moveFinger(finger, position);
    if (event.type == SDL_FINGERUP) {
        slot->reset();
        InputFeed::releaseFinger(finger);
    }
}

void takeWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Application::setPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::setFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases would go to another window.
            processWide<WindowState>().fingers = {};
            InputFeed::cancelAll();
            Application::setFocused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Measured anew, because the event itself carries the size in points.
            const Vector2 size = measure(event.windowID, SDL_GL_GetDrawableSize);
            raiseGuarded(windowResized(), static_cast<int>(size.x), static_cast<int>(size.y));
            break;
        }
    }
}

void take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::quit();
            break;
        case SDL_APP_LOWMEMORY:
            raiseGuarded(Application::lowMemory());
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            Application::setPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_WINDOWEVENT:
            takeWindowChange(event.window);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputFeed::moveMouse(pixelAt(event.motion.windowID, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            takeMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::scroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            takeFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = keyCodeOf(event.key.keysym.sym); key != KeyCode::None) {
                InputFeed::setKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT:
            InputFeed::typeText(event.text.text);
            break;
    }
}

}  // namespace

void listenToWindow() {
    // The call is made for its side effect: the first one constructs the state, which joins the
    // frame loop.
    InputState::get();
}

Event<int, int>& windowResized() {
    return processWide<WindowState>().resized;
}

void pollWindowEvents() {
    // SDL is asked again before each event, so the loop also ends if handling one has shut the
    // event system down.
    for (SDL_Event event; SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event);) {
        take(event);
    }
}

}  // namespace hollin
