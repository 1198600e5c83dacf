/*
 * Keeps the sliders, labels and input fields of the light panel in step and applies their values.
 * `rows` gathers each value's controls and handlers into a table, and the public handlers only
 * pick a row for two shared methods. Those update the row's other controls and then call its
 * `apply`, which reads the values back from the sliders. `onStart` connects the controls and then
 * resets the panel, so it starts from the defaults.
 */
#include "diagnostics/tools/light_controller_ui.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/game_main.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hollin {

// Builds the table anew on each call from the current handles. Its order must match `RowOf`, since
// the handlers index it by those names: a swapped pair would make one value's slider write into
// another's label and field.
std::array<LightControllerUI::Row, 5> LightControllerUI::rows() const {
    constexpr Vector3 angles = LightTuning::defaultLightEulerAngel;
    constexpr auto ofLight = &LightControllerUI::ChangeLightParam;
    constexpr auto ofTilt = &LightControllerUI::changePlayerModelAngle;
    using Panel = LightControllerUI;
    return {{
        {lightIntensitySlider, lightIntensityCurrent, lightIntensityInputfield, LightTuning::defaultLightIntensity,
         ofLight, &Panel::OnIntensitySliderValueChanged, &Panel::OnIntensityInputValueChanged},
        {lightAngleXSlider, lightAngleXCurrent, lightAngleXInputfield, angles.x, ofLight,
         &Panel::OnLightAngleXSliderValueChanged, &Panel::OnLightAngleXInputValueChanged},
        {lightAngleYSlider, lightAngleYCurrent, lightAngleYInputfield, angles.y, ofLight,
         &Panel::OnLightAngleYSliderValueChanged, &Panel::OnLightAngleYInputValueChanged},
        {lightAngleZSlider, lightAngleZCurrent, lightAngleZInputfield, angles.z, ofLight,
         &Panel::OnLightAngleZSliderValueChanged, &Panel::OnLightAngleZInputValueChanged},
        {modelAngleSlider, modelAngleCurrent, modelAngleInputfield, LightTuning::defaultModelAngle, ofTilt,
         &Panel::OnModelAngleSliderValueChanged, &Panel::OnModelAngleInputValueChanged},
    }};
}

void LightControllerUI::onStart() {
    for (const Row& row : rows()) {
        // The member pointers are copied for the lambdas, which outlive `row`: the table is a
        // temporary that is gone after the loop.
        const auto onSlider = row.onSlider;
        const auto onInput = row.onInput;
        row.slider->onValueChanged.add({this, [this, onSlider](float value) { (this->*onSlider)(value); }});
        row.input->onValueChanged.add({this, [this, onInput](const std::string& text) { (this->*onInput)(text); }});
    }
    resetBtn->onClick.add(Action::bind<&LightControllerUI::OnResetBtnClick>(this));
    // Gives the controls and the light a common starting state, whatever values the controls had
    // before.
    OnResetBtnClick();
}

// As in the handlers below, the row lives in a temporary table that lasts until the call returns,
// so the shared methods must not keep a reference to it.
void LightControllerUI::OnIntensitySliderValueChanged(float value) {
    onSliderValueChanged(rows()[Intensity], value);
}

void LightControllerUI::OnIntensityInputValueChanged(const std::string& text) {
    onInputValueChanged(rows()[Intensity], text);
}

void LightControllerUI::OnLightAngleXSliderValueChanged(float value) {
    onSliderValueChanged(rows()[AngleX], value);
}

void LightControllerUI::OnLightAngleXInputValueChanged(const std::string& text) {
    onInputValueChanged(rows()[AngleX], text);
}

void LightControllerUI::OnLightAngleYSliderValueChanged(float value) {
    onSliderValueChanged(rows()[AngleY], value);
}

void LightControllerUI::OnLightAngleYInputValueChanged(const std::string& text) {
    onInputValueChanged(rows()[AngleY], text);
}

void LightControllerUI::OnLightAngleZSliderValueChanged(float value) {
    onSliderValueChanged(rows()[AngleZ], value);
}

void LightControllerUI::OnLightAngleZInputValueChanged(const std::string& text) {
    onInputValueChanged(rows()[AngleZ], text);
}

void LightControllerUI::OnModelAngleSliderValueChanged(float value) {
    onSliderValueChanged(rows()[ModelAngle], value);
}

void LightControllerUI::OnModelAngleInputValueChanged(const std::string& text) {
    onInputValueChanged(rows()[ModelAngle], text);
}

void LightControllerUI::onSliderValueChanged(const Row& row, float value) {
    row.label->setText(toText(value));
    // A field that already says this number keeps its spelling, so that typing "1.05" can get past "1.0".
    if (tryParseFloat(row.input->text()) != value) {
        // Set without notifying, or the field's handler would move the slider again in answer to
        // the slider's own change. Text that is no number also differs from `value` and is
        // replaced.
        row.input->setTextWithoutNotify(toText(value));
    }
    (this->*row.apply)();
}

void LightControllerUI::onInputValueChanged(const Row& row, const std::string& text) {
    row.label->setText(text);
    // An empty or half-typed text such as "-" leaves the slider where it was, and `apply` then
    // repeats the old value. The finite check keeps an infinity or NaN away from the slider and so
    // from the light.
    if (const std::optional<float> value = tryParseFloat(text); value && std::isfinite(*value)) {
        row.slider->setValue(*value);
    }
    (this->*row.apply)();
}

// The light takes its intensity and angles together, so a change in one row passes on the other
// three sliders as they stand.
void LightControllerUI::ChangeLightParam() {
    tuning_.setLight(lightIntensitySlider->value(),
                     {lightAngleXSlider->value(), lightAngleYSlider->value(), lightAngleZSlider->value()});
}

void LightControllerUI::changePlayerModelAngle() {
    tuning_.setTilt(modelAngleSlider->value());
    // Tilts the characters at once, so a change shows without waiting for a certain frame.
    tuning_.tiltCharacters(modelAngleSlider->value());
}

void LightControllerUI::OnResetBtnClick() {
    GameMain::modelDefaultAngle = LightTuning::defaultModelAngle;
    for (const Row& row : rows()) {
        // Moves the slider silently and then calls the shared method directly, so a row is
        // refreshed even if its slider already stood at the default. The value is read back from
        // the slider, so that label and field show what it really holds. Rows are applied one by
        // one: after the first, the light has the default intensity but still its old angles, and
        // it is fully reset after the fourth.
        row.slider->setValueWithoutNotify(row.defaultValue);
        onSliderValueChanged(row, row.slider->value());
    }
}

}  // namespace hollin
