/*
 * Offers the light controls in two forms that share one tuning object. `onGUI` draws a toggle and
 * shows or hides a panel under the UI root, creating it from a template when it isn't there.
 * `GUILight` instead draws the whole panel itself, and on each call reads the current values,
 * passes them through the sliders and hands the results back to the tuning.
 */
#include "diagnostics/tools/light_controller.h"

#include "base/format.h"
#include "core/game_main.h"
#include "engine/assets/resources.h"
#include "engine/render/light.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

constexpr const char* panelName = "LightControllerUI";
constexpr int framesPerTilt = 10;

/// The game's own template, or else the client's.
std::shared_ptr<SceneObject> panelTemplate() {
    const auto ofGame = std::dynamic_pointer_cast<SceneObject>(ResourceManager::Load(panelName, false));
    // The cast gives null both for a failed load and for an object of another type, so either
    // leads to the client's template.
    return ofGame ? ofGame : Resources::load<SceneObject>(panelName);
}

float sliderRow(float y, std::string_view name, float value, float most) {
    GUI::label({60, y, 140, 40}, name);
    GUI::label({200, y, 80, 40}, "最低0");
    GUI::label({550, y, 110, 40}, concat("最高", most));
    GUI::label({670, y, 160, 40}, "当前: " + formatNumber(value, "0.##"));
    // The slider's result is the new value; the caller must store it, or the drag is lost.
    return GUI::horizontalSlider({285, y, 255, 30}, value, 0, most);
}

}  // namespace

void LightController::onEnable() {
    GuiComponent::onEnable();
    tuning_.findLight();
}

void LightController::onGUI() {
    GUI::skin.label.fontSize = 25;
    showLightController = GUI::toggle({350, 25, 80, 40}, showLightController, "灯光控制");
    if (showLightController) {
        showPanel();
        return;
    }
    // Cleared while the toggle is off, so that the next `showPanel` looks the panel up and
    // activates it again.
    createLightCtrl = false;
    if (const Handle<SceneObject> panel = Scene::find(panelName)) {
        panel->setActive(false);
    }
}

void LightController::showPanel() {
    if (createLightCtrl) {
        return;
    }
    if (const Handle<Transform> panel = GameMain::uiRoot()->find(panelName)) {
        panel->sceneObject().setActive(true);
        createLightCtrl = true;
    } else {
        // The name is what the lookup above goes by; without it each further call would create
        // another panel. `createLightCtrl` stays false here, so the next call finds the new panel
        // and sets it.
        instantiate(required(panelTemplate(), panelName), GameMain::uiRoot())->setName(panelName);
    }
}

void LightController::GUILight() {
    float intensity = tuning_.light ? tuning_.light->intensity : LightTuning::defaultLightIntensity;
    Vector3 angles = tuning_.lightDirection;
    // The button is drawn after the sliders, so a click is kept in `isReset` and takes effect here
    // on the next call, before the sliders are drawn.
    if (isReset) {
        intensity = LightTuning::defaultLightIntensity;
        angles = LightTuning::defaultLightEulerAngel;
        tilt_ = LightTuning::defaultModelAngle;
    }

    GUI::box({40, 60, 800, 900}, "灯光设置");
    intensity = sliderRow(120, "灯光强度:", intensity, 10);
    GUI::label({60, 200, 140, 40}, "入射角:");
    angles.x = sliderRow(260, "x", angles.x, 360);
    angles.y = sliderRow(320, "y", angles.y, 360);
    angles.z = sliderRow(380, "z", angles.z, 360);
    tilt_ = sliderRow(460, "人物仰角:", tilt_, 90);
    isReset = GUI::button({60, 540, 200, 50}, "重置所有参数");
    // The numbers are part of the text and don't follow the constants in `LightTuning`.
    GUI::label({60, 620, 760, 40}, "默认灯光强度:1.33 默认灯光角度:(60, 100, 0)  默认人物倾斜角度:52",
               {.fontSize = 20});

    tuning_.setLight(intensity, angles);
    tuning_.setTilt(tilt_);
    // The characters are tilted only at frame counts such as 0, 10 and 20, while the tilt setting
    // is passed on in each call.
    if (tuning_.frames % framesPerTilt == 0) {
        tuning_.tiltCharacters(tilt_);
    }
}

}  // namespace hollin
