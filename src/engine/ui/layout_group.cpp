/*
 * Measures the children that take part and places them, in a line along the group's direction and
 * each for itself across it. Both the measuring and the placing start from a freshly gathered list
 * of members with their sizes. Placing first works out a cell for each member and then fits the
 * child into it.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/layout_element.h"

namespace hollin {
namespace {

bool takesPart(const RectTransform& child) {
    // Only an enabled element can take its child out of the layout.
    const LayoutElement* element = findEnabled<LayoutElement>(child);
    return child.sceneObject().activeInHierarchy() && !(element && element->ignoreLayout());
}

}  // namespace

void LayoutGroup::applyLayout(Axis axis) {
    // Along the line the full room is passed on, because the totals there already contain the
    // padding. Across it the padding is taken off here.
    const float room = along(rectTransform().rect().size(), axis);
    if (axis == direction_) {
        lineUp(members(axis), axis, room);
    } else {
        alignAcross(members(axis), axis, room - totalPadding(axis));
    }
}

float LayoutGroup::totalPadding(Axis axis) const {
    return axis == Axis::Horizontal ? padding_.x + padding_.z : padding_.y + padding_.w;
}

float LayoutGroup::alignment(Axis axis) const {
    return along(fractionsOf(alignment_), axis);
}

std::vector<LayoutGroup::Member> LayoutGroup::members(Axis axis) const {
    const bool expands = axis == Axis::Horizontal ? expandsWidth_ : expandsHeight_;
    std::vector<Member> all;
    for (const auto& object : sceneObject().children()) {
        RectTransform* child = RectTransform::findOn(*object);
        if (child && takesPart(*child)) {
            const float own = along(child->sizeDelta(), axis);
            // A child that keeps its own size states it as both minimum and preferred, so its cell
            // never shrinks below it.
            LayoutSizes sizes = controls(axis) ? Layout::sizesOf(*child, axis) : LayoutSizes{own, own, 0};
            sizes.flexible = std::max(sizes.flexible, expands ? 1.0f : 0.0f);
            all.push_back({child, sizes});
        }
    }
    return all;
}

LayoutSizes LayoutGroup::totalOf(const std::vector<Member>& all, Axis axis) const {
    const bool adds = axis == direction_;
    const auto join = [adds](float a, float b) { return adds ? a + b : std::max(a, b); };
    LayoutSizes total{0, 0, 0};
    for (const Member& member : all) {
        total.min = join(total.min, member.sizes.min);
        total.preferred = join(total.preferred, member.sizes.preferred);
        total.flexible = join(total.flexible, member.sizes.flexible);
    }
    // The check for an empty list matters: the size is unsigned, and 0 - 1 would wrap to a huge
    // number. Three members with a spacing of 10 have gaps of 20.
    const float gaps = totalPadding(axis) + (adds && !all.empty() ? spacing_ * (all.size() - 1) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LayoutGroup::lineUp(const std::vector<Member>& all, Axis axis, float room) const {
    const LayoutSizes total = totalOf(all, axis);
    const float surplus = std::max(room - total.preferred, 0.0f);
    const float perShare = total.flexible > 0 ? surplus / total.flexible : 0;
    // Between the two totals, all members shrink by the same fraction. Two children with minimum
    // 50 and preferred 100 in a room of 150 give 0.5, so each gets 75.
    const float towardsPreferred = inverseLerp(total.min, total.preferred, room);
    // Flexible members use up the surplus, so alignment moves the line only when there are none.
    float start = leadingPadding(axis) + (total.flexible > 0 ? 0 : surplus * alignment(axis));
    for (const auto& [rect, sizes] : all) {
        const float cell = lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perShare;
        place(*rect, axis, start, cell);
        start += cell + spacing_;
    }
}

void LayoutGroup::alignAcross(const std::vector<Member>& all, Axis axis, float room) const {
    for (const auto& [rect, sizes] : all) {
        // In a room of 200, a child with minimum 50 and preferred 80 gets 80, and centring puts it
        // 60 in. With a flexible share it gets all 200.
        const float cell = clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
        place(*rect, axis, leadingPadding(axis) + (room - cell) * alignment(axis), cell);
    }
}

/// `start` counts from the left or from the top.
void LayoutGroup::place(RectTransform& child, Axis axis, float start, float cell) const {
    const float size = controls(axis) ? cell : along(child.sizeDelta(), axis);
    const float edge = start + (cell - size) * alignment(axis);
    const float pivot = along(child.pivot(), axis);
    // Vertical positions grow upwards while `start` counts down, hence the signs. With an edge of
    // 10, a size of 40 and a pivot of 0.5, the position is 30 across or -30 down.
    const float position = axis == Axis::Horizontal ? edge + size * pivot : -edge - size * (1 - pivot);
    // With both anchors in the parent's top left corner, the size delta is the whole size and the
    // position counts from that corner.
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(withComponent(child.sizeDelta(), axis, size));
    child.setAnchoredPosition(withComponent(child.anchoredPosition(), axis, position));
}

}  // namespace hollin
