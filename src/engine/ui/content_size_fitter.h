/*
 * Declares a layout controller that acts on its own rectangle, with a separate mode for each axis.
 */
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace hollin {

/// Gives its object the size that the object's components ask for.
class ContentSizeFitter : public UIComponent, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    void setHorizontalFit(FitMode mode) { change(horizontalFit_, mode); }
    void setVerticalFit(FitMode mode) { change(verticalFit_, mode); }

    // Only its own size is set here, never the places or sizes of its children.
    bool controlsChildren() const override { return false; }
    void applyLayout(Axis axis) override;

private:
    // With both axes unconstrained, a new fitter changes nothing until a mode is set.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace hollin
