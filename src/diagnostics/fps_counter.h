#pragma once

#include "engine/ui/immediate_gui.h"

namespace hollin {

/// An overlay that shows the frame rate, with a button that starts the script profiler, and then logs and stops it.
class FpsCounter final : public GuiComponent {
public:
    /// The mean over the last half second of real time.
    float framesPerSecond() const { return framesPerSecond_; }

    void onGUI() override;

private:
    void onUpdate() override;
    void toggleProfiler();

    int frames_ = 0;
    float seconds_ = 0;
    float framesPerSecond_ = 0;
    bool isProfiling_ = false;
};

}  // namespace hollin
