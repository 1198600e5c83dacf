/*
 * Plays mouse and key gestures on a button frame by frame and notes what it reports: "(" and ")"
 * for down and up, C for a click, L for a long press and D for a double click. Further tests
 * switch a button off with and without the grey shader among the game's own, and follow which text
 * serves as its caption.
 */
#include "ui/gui_button.h"

#include <sstream>

#include "core/game_config.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/client.h"
#include "support/game_files.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

/// Plays words such as "down 3 up": a number waits so many frames, and every other word takes one.
void play(const std::string& gesture) {
    std::istringstream words(gesture);
    for (std::string word; words >> word;) {
        // The button under test covers 0 to 100, so (50, 50) is on it and (150, 150) is beside it.
        if (word == "down" || word == "elsewhere") {
            InputFeed::moveMouse(word == "down" ? Vector2{50, 50} : Vector2{150, 150});
            InputFeed::setMouseButton(0, true);
        } else if (word == "up") {
            InputFeed::setMouseButton(0, false);
        } else if (word == "leave") {
            InputFeed::moveMouse({150, 150});
        } else if (word == "right" || word == "rightUp") {
            InputFeed::setMouseButton(1, word == "right");
        } else if (word == "return" || word == "returnUp") {
            InputFeed::setKey(KeyCode::Return, word == "return");
        }
        runFrames(std::isdigit(word[0]) ? std::stoi(word) : 1);
    }
}

TEST(GUIButton, TellsTimedGesturesApart) {
    const struct {
        const char* clickTime;  ///< Null switches double clicks off.
        const char* gesture;
        const char* heard;
    } cases[] = {
        {nullptr, "down up down up", "()C()C"},
        {nullptr, "down 32", "("},
        {nullptr, "down 33", "(L"},
        {nullptr, "down 70 up down up", "(L)()C"},
        {nullptr, "down leave 40 up", "()"},
        {nullptr, "down up right rightUp", "()C()"},
        {nullptr, "down up return returnUp", "()CC"},
        {"", "down up 5", "()"},
        {"soon", "down up 6", "()C"},
        {"0.5", "down up 10 down up 30", "()()D"},
        {"", "down 40 up 30", "(L)"},
        {"", "down up elsewhere up 30 down up", "()()D"},
    };
    // A step of 1/32 is exact in binary, so times add up without rounding and a limit falls on a
    // definite frame. A long press needs more than one second: 32 frames after the press are not
    // enough, 33 are.
    Time::setStep(1.0 / 32);
    SceneObject& screen = addScreen();
    // A long press or leaving the button cancels the click. The right button reports down and up
    // only, and the Return key a click only. With double clicks on, a single click is held back:
    // nothing after 5 frames, C after 6. A wait of 0.5 s is 16 frames, so the second click after
    // 10 makes a D. A press elsewhere keeps the first click from being reported, and the next one
    // completes a D.
    for (const auto& c : cases) {
        GameConfig::setConfig("clicktime", c.clickTime ? c.clickTime : "");
        GUIButton& button = *addWidget<Image, GUIButton>(screen, {0, 0, 100, 100});
        std::string heard;
        button.m_IsNeedDoubleCkick = c.clickTime != nullptr;
        button.setDuration(0);
        button.buttonDownEvnet = [&] { heard += "("; };
        button.buttonUpEvent = [&] { heard += ")"; };
        button.onClick.add([&] { heard += "C"; });
        button.onLongPress.add([&] { heard += "L"; });
        button.onDoubleClick.add([&] { heard += "D"; });
        runFrames(1);
        play(c.gesture);
        EXPECT_EQ(heard, c.heard) << c.gesture;
        // The callbacks refer to `heard`, which ends with this round, so the button goes first.
        // The mouse is then released, as some gestures end with it down.
        destroyNow(&button.sceneObject());
        play("up");
    }
}

/// A red button, reached by the scripts as "button", on a client whose game lists these shaders as its own.
class DisabledButton : public GameFiles {
protected:
    void start(const std::vector<std::string>& gameShaders) {
        startWith({shaderList(gameShaders)});
        button = addWidget<Image, GUIButton>(addScreen(), {0, 0, 100, 100});
        button->image()->setColor({1, 0, 0, 1});
        // Keeps the button's own state colours out of the picture, so that a change comes from the
        // shader.
        button->setTransition(Selectable::Transition::None);
        client.set("button", button);
        client.run(R"(
            clicks = 0
            button.onClick:AddListener(function() clicks = clicks + 1 end)
            button.State = ButtonState.Disabled
        )");
    }

    Client client;
    LogRecorder log;
    Handle<GUIButton> button;
};

constexpr const char* missingShader = "shader没有找到，检查是否存在";

TEST_F(DisabledButton, IsGreyWithTheGameShaderAndDeafToThePointerOnly) {
    start({"Diffuse", "Custom/MaskGray2"});
    // Full red weighs 0.299 in brightness, and 255 times that is about 76.
    EXPECT_THAT(drawnScreen().at(50, 50), IsColor({76, 76, 76}));
    clickAt({50, 50});
    // Press() counts although the button is disabled, and the click after the return to Normal
    // makes two.
    client.run("expect(clicks, 0); button:Press(); button:SetState(ButtonState.Normal)");
    EXPECT_THAT(drawnScreen().at(50, 50), IsColor(colors::red));
    clickAt({50, 50});
    client.run("expect(clicks, 2); expect(button.text, '')");
    EXPECT_THAT(log.messages(), Not(Contains(HasSubstr(missingShader))));
}

TEST_F(DisabledButton, KeepsItsLookWhenTheGameListsNoGreyShader) {
    start({"Diffuse"});
    EXPECT_THAT(log.messages(), Contains(HasSubstr(missingShader)));
    // Only the look depends on the shader; the click below is still ignored.
    EXPECT_THAT(drawnScreen().at(50, 50), IsColor(colors::red));
    clickAt({50, 50});
    client.run("expect(clicks, 0)");
}

TEST(GUIButton, TakesTheTextOnItsObjectAsCaptionAtFirstUse) {
    Client client;
    SceneObject& screen = addScreen();
    const Handle<GUIButton> button = addWidget<Text, GUIButton>(screen, {0, 0, 100, 100});
    client.set("button", button);
    client.set("own", button->sceneObject().getComponent<Text>());
    client.set("other", addWidget<Text>(screen, {0, 100, 100, 100}));
    // No caption was assigned, so the first use has to find the text on the button's own object;
    // disabling stops that text from taking the pointer. Another label receives the text while the
    // own one stays empty, and clearing the label leads back to the own one.
    client.run(R"(
        button.State = ButtonState.Disabled
        expect(own.raycastTarget, false)
        expect(button.Label, own)
        button.Label = other
        button.text = "OK"
        expect(other.text .. "|" .. own.text, "OK|")
        button.Label = nil
        expect(button.Label, own)
    )");
}

}  // namespace
}  // namespace hollin
