/*
 * Checks what a frame sees of the input fed before it, first through the feed itself, then from a
 * script, and at last through SDL's window events. Changes wait until a frame runs, and one frame
 * may take only part of them, so that a short press is not lost. The mouse also appears as a
 * touch.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/host/application.h"
#include "engine/input/window_events.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

using enum TouchPhase;

TEST(Input, AQuickDragKeepsItsPressAndItsReleaseApartAndInPlace) {
    InputFeed::moveMouse({10, 20});
    InputFeed::setMouseButton(0, true);
    InputFeed::moveMouse({30, 20});
    InputFeed::setMouseButton(0, false);
    InputFeed::moveMouse({99, 99});

    // The first frame stops at the press and keeps its position, although the mouse has moved on
    // since. The release waits for the second frame, with the move of 20 between them, and the
    // last position for the third.
    runFrames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0) && Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).phase, Began);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{10, 20}));

    runFrames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0) && !Input::getMouseButton(0) && !Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::getTouch(0).phase, Ended);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{20, 0}));
    // The axis is a tenth of the movement: 20 becomes 2.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 2);

    runFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{99, 99, 0}));
}

TEST(Input, ScriptsSeeTwoTouchesInTheOrderTheyBegan) {
    InputFeed::pressFinger(1, {5, 6});
    runFrames(1);
    InputFeed::pressFinger(0, {7, 8});
    InputFeed::setKey(KeyCode::A, true);
    // Touches are ordered by when they began and not by finger number, so finger 1 comes first. It
    // was already down in the frame before, hence Stationary.
    Script().run(R"(
        local Input, Phase = QuarlEngine.Input, QuarlEngine.TouchPhase
        frames(1)
        expect(Input.touchCount, 2)
        expect(Input.GetTouch(0).fingerId, 1)
        expect(Input.GetTouch(0).phase, Phase.Stationary)
        expect(Input.GetTouch(1).phase, Phase.Began)
        expect(Input.GetTouch(1).position.y, 8)
        expect(Input.GetKeyDown(QuarlEngine.KeyCode.A), true)
        expect(Input.GetAxis("Horizontal"), -1)
        assert(not pcall(Input.GetTouch, 2) and not pcall(Input.GetMouseButton, -1))
    )");
}

struct PauseWatcher : Component {
    void onPause(bool paused) override { pauses.push_back(paused); }

    std::vector<bool> pauses;
};

TEST(Input, TheWindowsEventsReachTheDevicesAndTheApplication) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    listenToWindow();
    const auto watcher = SceneObject::create()->addComponent<PauseWatcher>();
    const auto send = [](std::initializer_list<SDL_Event> events) {
        // The loop works on copies because SDL_PushEvent takes a pointer to an event that is not
        // const.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        runFrames(1);
    };
    const auto windowEvent = [](Uint8 change) {
        return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    };

    send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 4, .y = 19}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LSHIFT}}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}},
          {.text = {.type = SDL_TEXTINPUT, .text = "ab"}}});
    // The window counts y from the top and the engine from the bottom, so 19 becomes 700; the two
    // add up to 719.
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{4, 700}));
    // The strokes are the shift key, the arrow and the text, which counts as one although it has
    // two characters.
    ASSERT_EQ(Input::keyStrokes().size(), 3u);
    EXPECT_TRUE(Input::keyStrokes()[1].key == KeyCode::LeftArrow && Input::keyStrokes()[1].shift);
    EXPECT_EQ(Input::inputString(), "ab");

    // No key or button is released here; losing the focus has to cancel the touch and let go of
    // the keys by itself.
    send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(Input::getTouch(0).phase, Canceled);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Application::isFocused());

    send({windowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    // Losing the focus and being minimized in the same frame count as a single pause.
    EXPECT_THAT(watcher->pauses, ElementsAre(true, false));
    EXPECT_TRUE(Application::quitRequested());
    SDL_Quit();
}

}  // namespace
}  // namespace hollin
