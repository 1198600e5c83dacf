#pragma once

#include <array>

#include "diagnostics/tools/light_tuning.h"
#include "engine/scene/component.h"

namespace hollin {

class Button;
class InputField;
class Slider;
class Text;

/// The panel that tunes the light and the characters' tilt. Each value has a slider, a label and an input field, which
/// follow each other; the slider holds the value.
class LightControllerUI final : public Component {
public:
    Handle<Slider> lightIntensitySlider;
    Handle<Text> lightIntensityCurrent;
    Handle<InputField> lightIntensityInputfield;
    Handle<Slider> lightAngleXSlider;
    Handle<Text> lightAngleXCurrent;
    Handle<InputField> lightAngleXInputfield;
    Handle<Slider> lightAngleYSlider;
    Handle<Text> lightAngleYCurrent;
    Handle<InputField> lightAngleYInputfield;
    Handle<Slider> lightAngleZSlider;
    Handle<Text> lightAngleZCurrent;
    Handle<InputField> lightAngleZInputfield;
    Handle<Slider> modelAngleSlider;
    Handle<Text> modelAngleCurrent;
    Handle<InputField> modelAngleInputfield;
    Handle<Button> resetBtn;

    // What the controls call, from `onStart` on. A slider's handler shows its value and applies it; an input field's
    // moves its slider when the text is a number.
    void OnIntensitySliderValueChanged(float value);
    void OnIntensityInputValueChanged(const std::string& text);
    void OnLightAngleXSliderValueChanged(float value);
    void OnLightAngleXInputValueChanged(const std::string& text);
    void OnLightAngleYSliderValueChanged(float value);
    void OnLightAngleYInputValueChanged(const std::string& text);
    void OnLightAngleZSliderValueChanged(float value);
    void OnLightAngleZInputValueChanged(const std::string& text);
    void OnModelAngleSliderValueChanged(float value);
    void OnModelAngleInputValueChanged(const std::string& text);
    void OnResetBtnClick();

private:
    enum RowOf { Intensity, AngleX, AngleY, AngleZ, ModelAngle };

    struct Row {
        Handle<Slider> slider;
        Handle<Text> label;
        Handle<InputField> input;
        float defaultValue;
        void (LightControllerUI::*apply)();
        void (LightControllerUI::*onSlider)(float);
        void (LightControllerUI::*onInput)(const std::string&);
    };

    void onEnable() override { tuning_.findLight(); }
    void onStart() override;
    void onUpdate() override { tuning_.update(); }

    std::array<Row, 5> rows() const;
    void onSliderValueChanged(const Row& row, float value);
    void onInputValueChanged(const Row& row, const std::string& text);
    void ChangeLightParam();
    void changePlayerModelAngle();

    LightTuning tuning_;
};

}  // namespace hollin
