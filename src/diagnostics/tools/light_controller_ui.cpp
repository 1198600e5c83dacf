#include "diagnostics/tools/light_controller_ui.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/game_main.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hollin {

std::array<LightControllerUI::Row, 5> LightControllerUI::rows() const {
    constexpr Vector3 angles = LightTuning::defaultLightEulerAngel;
    constexpr auto ofLight = &LightControllerUI::ChangeLightParam;
    constexpr auto ofTilt = &LightControllerUI::changePlayerModelAngle;
    return {{
        {lightIntensitySlider, lightIntensityCurrent, lightIntensityInputfield, LightTuning::defaultLightIntensity,
         ofLight},
        {lightAngleXSlider, lightAngleXCurrent, lightAngleXInputfield, angles.x, ofLight},
        {lightAngleYSlider, lightAngleYCurrent, lightAngleYInputfield, angles.y, ofLight},
        {lightAngleZSlider, lightAngleZCurrent, lightAngleZInputfield, angles.z, ofLight},
        {modelAngleSlider, modelAngleCurrent, modelAngleInputfield, LightTuning::defaultModelAngle, ofTilt},
    }};
}

void LightControllerUI::onStart() {
    for (const Row& row : rows()) {
        row.slider->onValueChanged.add({this, [this, row](float value) { onSliderValueChanged(row, value); }});
        row.input->onValueChanged.add({this, [this, row](const std::string& text) { onInputValueChanged(row, text); }});
    }
    resetBtn->onClick.add(Action::bind<&LightControllerUI::OnResetBtnClick>(this));
    OnResetBtnClick();
}

void LightControllerUI::onSliderValueChanged(const Row& row, float value) {
    row.label->setText(toText(value));
    // A field that already says this number keeps its spelling, so that typing "1.05" can get past "1.0".
    if (tryParseFloat(row.input->text()) != value) {
        row.input->setTextWithoutNotify(toText(value));
    }
    (this->*row.apply)();
}

void LightControllerUI::onInputValueChanged(const Row& row, const std::string& text) {
    row.label->setText(text);
    if (const std::optional<float> value = tryParseFloat(text); value && std::isfinite(*value)) {
        row.slider->setValue(*value);
    }
    (this->*row.apply)();
}

void LightControllerUI::ChangeLightParam() {
    tuning_.setLight(lightIntensitySlider->value(),
                     {lightAngleXSlider->value(), lightAngleYSlider->value(), lightAngleZSlider->value()});
}

void LightControllerUI::changePlayerModelAngle() {
    tuning_.setTilt(modelAngleSlider->value());
    tuning_.tiltCharacters(modelAngleSlider->value());
}

void LightControllerUI::OnResetBtnClick() {
    GameMain::modelDefaultAngle = LightTuning::defaultModelAngle;
    for (const Row& row : rows()) {
        row.slider->setValueWithoutNotify(row.defaultValue);
        onSliderValueChanged(row, row.slider->value());
    }
}

}  // namespace hollin
