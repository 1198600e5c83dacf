#pragma once

#include "engine/ui/axis.h"

namespace hollin {

class RectTransform;

/// What an object asks for along one axis. A negative value leaves the matter to the object's other components.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its share of the room that is left over.
};

/// A UI component that knows how large its object wants to be. Heights are asked for after the widths are set.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes layoutSizes(Axis axis) = 0;

    /// Among the sources of one object the highest priority counts, and among equals the largest value.
    virtual int layoutPriority() const { return 0; }
};

/// A UI component that sizes its own object, or sizes and places the children.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual bool controlsChildren() const = 0;
    virtual void applyLayout(Axis axis) = 0;
};

/// Automatic sizing. Changes are collected, and laid out once a frame before the canvases are drawn.
class Layout {
public:
    /// Says that what `rect` asks for, or what it has to share out, has changed.
    static void markDirty(RectTransform& rect);

    static void rebuildDirty();
    static void rebuildNow(RectTransform& rect);

    /// No value of the result is negative, and the preferred size is at least the minimum.
    static LayoutSizes sizesOf(const RectTransform& rect, Axis axis);
};

}  // namespace hollin
