#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace hollin {

/// States the sizes that its object asks for, over those of a text or a picture. A negative size states nothing.
class LayoutElement : public UIComponent, public LayoutSource {
public:
    float minWidth() const { return width_.min; }
    float minHeight() const { return height_.min; }
    float preferredWidth() const { return width_.preferred; }
    float preferredHeight() const { return height_.preferred; }
    float flexibleWidth() const { return width_.flexible; }
    float flexibleHeight() const { return height_.flexible; }
    void setMinWidth(float size) { change(width_.min, size); }
    void setMinHeight(float size) { change(height_.min, size); }
    void setPreferredWidth(float size) { change(width_.preferred, size); }
    void setPreferredHeight(float size) { change(height_.preferred, size); }
    void setFlexibleWidth(float share) { change(width_.flexible, share); }
    void setFlexibleHeight(float share) { change(height_.flexible, share); }

    /// The layout group of the parent passes the object over.
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore) { change(ignoreLayout_, ignore); }

    LayoutSizes layoutSizes(Axis axis) override { return axis == Axis::Horizontal ? width_ : height_; }
    int layoutPriority() const override { return 1; }

private:
    LayoutSizes width_;
    LayoutSizes height_;
    bool ignoreLayout_ = false;
};

}  // namespace hollin
