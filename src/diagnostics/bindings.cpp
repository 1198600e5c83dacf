/*
 * Enters the diagnostic components in the registry, each under a text name with the members it
 * exposes. The member pointers are checked by the compiler, but the names beside them are plain
 * text: renaming a C++ member leaves the registered name as it was, and whatever looks it up by
 * that name depends on it.
 */
#include "binding/registry.h"
#include "diagnostics/desktop/folder_browser_helper.h"
#include "diagnostics/tools/light_controller.h"
#include "diagnostics/tools/light_controller_ui.h"
#include "diagnostics/tools/save_screen_image.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hollin {

void describeDiagnostics(Registry& registry) {
    registry.component<CanEdit>("CanEdit").field<&CanEdit::text>("text");
    // Has no fields or functions here, only a note on its behavior, which must be kept in step
    // with the class by hand. The file name goes down to the second, which is why presses at
    // 10:20:30.1 and 10:20:30.8 share one file and the later one stays.
    registry.component<C_SaveScreenImage>("C_SaveScreenImage")
        .note(
            "Added to any object, it saves the whole screen, UI too, at the end of the frame after each press of the "
            "first pointer, as JPEG in `USER/image/ss_yyyy.MM.dd-HH.mm.ss.jpg`, `USER` being the `--user` folder: "
            "presses within a second keep the last.");
    registry.component<LightController>("LightController")
        .field<&LightController::showLightController>("showLightController");

    using Panel = LightControllerUI;
    // The four light values and the model angle follow one pattern: a slider, a text for the
    // current value and an input field, with one handler for the slider and one for the input. The
    // slider's handler names its parameter "value", the input's "text". A further value needs all
    // five entries, and the reset button stands apart with a handler that names no parameter.
    registry.component<Panel>("LightControllerUI")
        .field<&Panel::lightIntensitySlider>("lightIntensitySlider")
        .field<&Panel::lightIntensityCurrent>("lightIntensityCurrent")
        .field<&Panel::lightIntensityInputfield>("lightIntensityInputfield")
        .field<&Panel::lightAngleXSlider>("lightAngleXSlider")
        .field<&Panel::lightAngleXCurrent>("lightAngleXCurrent")
        .field<&Panel::lightAngleXInputfield>("lightAngleXInputfield")
        .field<&Panel::lightAngleYSlider>("lightAngleYSlider")
        .field<&Panel::lightAngleYCurrent>("lightAngleYCurrent")
        .field<&Panel::lightAngleYInputfield>("lightAngleYInputfield")
        .field<&Panel::lightAngleZSlider>("lightAngleZSlider")
        .field<&Panel::lightAngleZCurrent>("lightAngleZCurrent")
        .field<&Panel::lightAngleZInputfield>("lightAngleZInputfield")
        .field<&Panel::modelAngleSlider>("modelAngleSlider")
        .field<&Panel::modelAngleCurrent>("modelAngleCurrent")
        .field<&Panel::modelAngleInputfield>("modelAngleInputfield")
        .field<&Panel::resetBtn>("resetBtn")
        .function<&Panel::OnIntensitySliderValueChanged>("OnIntensitySliderValueChanged", "value")
        .function<&Panel::OnIntensityInputValueChanged>("OnIntensityInputValueChanged", "text")
        .function<&Panel::OnLightAngleXSliderValueChanged>("OnLightAngleXSliderValueChanged", "value")
        .function<&Panel::OnLightAngleXInputValueChanged>("OnLightAngleXInputValueChanged", "text")
        .function<&Panel::OnLightAngleYSliderValueChanged>("OnLightAngleYSliderValueChanged", "value")
        .function<&Panel::OnLightAngleYInputValueChanged>("OnLightAngleYInputValueChanged", "text")
        .function<&Panel::OnLightAngleZSliderValueChanged>("OnLightAngleZSliderValueChanged", "value")
        .function<&Panel::OnLightAngleZInputValueChanged>("OnLightAngleZInputValueChanged", "text")
        .function<&Panel::OnModelAngleSliderValueChanged>("OnModelAngleSliderValueChanged", "value")
        .function<&Panel::OnModelAngleInputValueChanged>("OnModelAngleInputValueChanged", "text")
        .function<&Panel::OnResetBtnClick>("OnResetBtnClick");
}

}  // namespace hollin
