#pragma once

#include "diagnostics/tools/light_tuning.h"
#include "engine/ui/immediate_gui.h"

namespace hollin {

/// An overlay toggle that shows and hides the light panel, the template "LightControllerUI".
class LightController : public GuiComponent {
public:
    bool showLightController = false;

    void onGUI() override;

    /// The whole panel as an overlay, for a subclass's `onGUI` where there is no UI root.
    void GUILight();

private:
    void onEnable() override;
    void onUpdate() override { tuning_.update(); }

    void showPanel();

    LightTuning tuning_;
    float tilt_ = LightTuning::defaultModelAngle;
    bool isReset = false;
    bool createLightCtrl = false;  ///< The panel is shown.
};

}  // namespace hollin
