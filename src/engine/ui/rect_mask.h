#pragma once

#include "engine/ui/ui_component.h"

namespace hollin {

/// Cuts the graphics of its object and below off at its rectangle, for the eye and for pointers alike. The cut runs
/// along the canvas's axes. A canvas that overrides the sorting escapes the masks above it.
class RectMask2D final : public UIComponent {
public:
    void influence(CanvasWalk& walk) override;
};

}  // namespace hollin
