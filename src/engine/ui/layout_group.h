/*
 * Arranges children in a row or a column, and is itself something that can be arranged. As a
 * source it reports the joined sizes of its members, and as a controller it places them, so groups
 * can be nested. The two concrete classes differ only in the axis that they hand to the base.
 */
#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace hollin {

/// Lines up the active children of its object in a row or a column.
class LayoutGroup : public UIComponent, public LayoutSource, public LayoutController {
public:
    /// Left, bottom, right, top.
    Vector4 padding() const { return padding_; }
    void setPadding(Vector4 padding) { change(padding_, padding); }

    // The gap between neighbours only; none is added before the first or after the last.
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { change(spacing_, spacing); }

    // Moves the whole line when no child is flexible, and also each child within a cell that is
    // larger than it.
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor alignment) { change(alignment_, alignment); }

    /// Whether the children get the sizes that they ask for, or keep their own.
    bool childControlWidth() const { return controlsWidth_; }
    bool childControlHeight() const { return controlsHeight_; }
    void setChildControlWidth(bool controls) { change(controlsWidth_, controls); }
    void setChildControlHeight(bool controls) { change(controlsHeight_, controls); }

    /// Whether every child takes a share of the room that is left over.
    bool childForceExpandWidth() const { return expandsWidth_; }
    bool childForceExpandHeight() const { return expandsHeight_; }
    void setChildForceExpandWidth(bool expands) { change(expandsWidth_, expands); }
    void setChildForceExpandHeight(bool expands) { change(expandsHeight_, expands); }

    // The members are gathered anew on each call, so nothing has to be kept in step when children
    // come, go or change.
    LayoutSizes layoutSizes(Axis axis) override { return totalOf(members(axis), axis); }
    bool controlsChildren() const override { return true; }
    void applyLayout(Axis axis) override;

protected:
    explicit LayoutGroup(Axis direction) : direction_(direction) {}

private:
    // Lives only during one measuring or placing, which is why a plain pointer is enough. The
    // pointer is never null, as children without a rect are left out.
    struct Member {
        RectTransform* rect;
        LayoutSizes sizes;
    };

    bool controls(Axis axis) const { return axis == Axis::Horizontal ? controlsWidth_ : controlsHeight_; }
    // Left or top, the sides from which positions are counted.
    float leadingPadding(Axis axis) const { return axis == Axis::Horizontal ? padding_.x : padding_.w; }
    float totalPadding(Axis axis) const;
    float alignment(Axis axis) const;
    std::vector<Member> members(Axis axis) const;
    LayoutSizes totalOf(const std::vector<Member>& all, Axis axis) const;
    void lineUp(const std::vector<Member>& all, Axis axis, float room) const;
    void alignAcross(const std::vector<Member>& all, Axis axis, float room) const;
    void place(RectTransform& child, Axis axis, float start, float cell) const;

    // Fixed at construction. Sizes add up along this axis, and the largest one counts across it.
    Axis direction_;
    Vector4 padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool controlsWidth_ = false;
    bool controlsHeight_ = false;
    // Raises each child's flexible share to at least 1; a child that asks for a larger share keeps
    // it.
    bool expandsWidth_ = false;
    bool expandsHeight_ = false;
};

// Widths add up, and the tallest child sets the height.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

// Heights add up, and the widest child sets the width.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace hollin
