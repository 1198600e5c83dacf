/*
 * Sets the size along one axis at a time from what `Layout` reports, leaving an unconstrained axis
 * as it is.
 */
#include "engine/ui/content_size_fitter.h"

namespace hollin {

void ContentSizeFitter::applyLayout(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? horizontalFit_ : verticalFit_;
    if (mode != FitMode::Unconstrained) {
        const LayoutSizes sizes = Layout::sizesOf(rectTransform(), axis);
        rectTransform().setSize(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

}  // namespace hollin
