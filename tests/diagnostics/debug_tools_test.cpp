#include "base/files.h"
#include "core/game_main.h"
#include "diagnostics/tools/light_controller.h"
#include "diagnostics/tools/light_controller_ui.h"
#include "diagnostics/tools/save_screen_image.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/main_object.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {
namespace {

SceneObject& addTagged(const std::string& tag) {
    SceneObject& object = *SceneObject::create(tag);
    object.setTag(tag);
    return object;
}

void clickOn(const Component& control) {
    clickAt(control.transform().position().xy());
}

void replaceText(InputField& field, const std::string& text) {
    clickOn(field);
    field.setText("");
    for (const char c : text) {
        InputFeed::typeText({c});
        runFrames(1);
    }
}

TEST(LightPanel, OpensFromItsToggleAndTunesTheLightAndTheTilt) {
    addRoutineHost()._uiRoot = &addScreen(1000, 700).transform();
    const Handle<Light> light = SceneObject::create("Directional Light")->addComponent<Light>();
    const Transform& monster = addTagged("Monster").transform();
    SceneObject::create()->addComponent<LightController>();
    const Vector2 toggle = {360, 700 - 45};
    clickAt(toggle);
    runFrames(2);
    LightControllerUI& panel = *Scene::find("LightControllerUI")->getComponent<LightControllerUI>();
    EXPECT_EQ(light->intensity, 1.33f);
    EXPECT_EQ(panel.lightAngleXInputfield->text(), "60");

    clickOn(*panel.lightIntensitySlider);
    EXPECT_EQ(light->intensity, 5);
    EXPECT_EQ(panel.lightIntensityCurrent->text(), "5");
    replaceText(*panel.lightIntensityInputfield, "2.05");
    EXPECT_EQ(light->intensity, 2.05f);
    replaceText(*panel.lightAngleYInputfield, "45x");
    EXPECT_EQ(panel.lightAngleYSlider->value(), 45);
    EXPECT_NEAR(light->transform().localEulerAngles().y, 45, 1e-3);

    replaceText(*panel.modelAngleInputfield, "20");
    EXPECT_EQ(GameMain::modelDefaultAngle, 52) << "there is no player yet";
    addTagged("Player").addComponent<MapNavAgent>();
    replaceText(*panel.modelAngleInputfield, "30");
    EXPECT_EQ(GameMain::modelDefaultAngle, 30);
    EXPECT_NEAR(monster.localEulerAngles().x, 30, 1e-3);

    clickOn(*panel.resetBtn);
    EXPECT_EQ(light->intensity, 1.33f);
    EXPECT_NEAR(monster.localEulerAngles().x, 52, 1e-3);
    clickAt(toggle);
    EXPECT_FALSE(panel.sceneObject().activeSelf());
}

TEST(LightPanel, ScriptsReachTheHandlerOfEachControlByName) {
    addRoutineHost()._uiRoot = &addScreen(1000, 700).transform();
    const Handle<Light> light = SceneObject::create("Directional Light")->addComponent<Light>();
    SceneObject::create()->addComponent<LightController>();
    clickAt({360, 700 - 45});
    runFrames(2);
    Script script;
    script.set("panel", Handle(Scene::find("LightControllerUI")->getComponent<LightControllerUI>()));
    script.run(R"(
        panel:OnIntensityInputValueChanged("2")
        panel:OnLightAngleXInputValueChanged("10")
        panel:OnLightAngleYInputValueChanged("20")
        panel:OnLightAngleZInputValueChanged("30")
        panel:OnModelAngleInputValueChanged("40")
        expect(panel.modelAngleSlider.value, 40)
        panel:OnLightAngleZSliderValueChanged(99)
        expect(panel.lightAngleZCurrent.text, "99")
        expect(panel.lightAngleYCurrent.text, "20")
    )");
    EXPECT_EQ(light->intensity, 2);
    const Vector3 angles = light->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3);
    EXPECT_NEAR(angles.z, 30, 1e-3);
}

TEST(LightPanel, AlsoComesAsAnOverlay) {
    struct Overlay : LightController {
        void onGUI() override { GUILight(); }
    };
    addScreen(1000, 1000);
    const Handle<Light> light = SceneObject::create("Directional Light")->addComponent<Light>();
    SceneObject::create()->addComponent<Overlay>();
    clickAt({539, 1000 - 135});
    EXPECT_EQ(light->intensity, 10);
    clickAt({100, 1000 - 560});
    runFrames(1);
    EXPECT_EQ(light->intensity, 1.33f);
}

TEST(SaveScreenImage, KeepsTheLastPictureOfEachSecond) {
    const Handle<Camera> camera = addPixelCamera(32, 16);
    drawnScreen();
    SceneObject::create()->addComponent<C_SaveScreenImage>();
    Time::setWallClock(DateTime{.year = 2030, .month = 6, .day = 15, .hour = 12}.unixMicroseconds());
    for (const Color32 color : {colors::red, colors::blue}) {
        camera->backgroundColor = color.toColor();
        clickAt({5, 5});
    }
    const std::vector<std::string> names = listFiles(scratchPath("user/image"));
    ASSERT_THAT(names, ElementsAre(testing::MatchesRegex(R"(ss_2030\.06\.1.-..\...\.00\.jpg)")));
    EXPECT_THAT(Picture::decode(readFile(scratchPath("user/image/" + names[0]))).at(20, 8), IsColor(colors::blue, 6));
}

}  // namespace
}  // namespace hollin
