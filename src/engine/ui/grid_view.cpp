/*
 * Shows just the cells of a grid that the scrolled view touches. `fill` turns the scroll offset
 * into a range of indices, drops and adds items at both ends until the shown range matches, then
 * places each by row and column.
 */
#include "engine/ui/grid_view.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace hollin {

void GridView::setUp(int count, Provider provider, Any data) {
    restart(count, [&] {
        if (itemTemplates.empty()) {
            throw StateError("the grid has no item template");
        }
        cellSize_ = RectTransform::of(*itemTemplates.front()).rect().size();
        provider_ = std::move(provider);
        data_ = std::move(data);
    });
}

void GridView::fill() {
    const float linePitch = along(pitch(), axis());
    const int first = firstOfLine(std::floor(scrollOffset() / linePitch));
    const int end =
        clamp(firstOfLine(std::ceil((scrollOffset() + viewLength()) / linePitch)), first, first + mostShown);
    while (!showsNothing() && firstShown() < first) {
        dropFirst();
    }
    while (!showsNothing() && endShown() > end) {
        dropLast();
    }
    if (showsNothing()) {
        dropAll(first);
    }
    while (firstShown() > first) {
        showBefore();
    }
    while (endShown() < end) {
        showAfter();
    }

    for (int index = first; index < end; ++index) {
        if (const Handle<ListItem> item = shownItemAt(index)) {
            placeAlong(Axis::Horizontal, item->rectTransform(), columnOf(index) * pitch().x);
            placeAlong(Axis::Vertical, item->rectTransform(), rowOf(index) * pitch().y);
        }
    }
    setContentLength(contentLength());
}

void GridView::jumpTo(int index, float offset) {
    const float wanted = index / lineLength() * along(pitch(), axis()) + offset;
    scrollBy(clamp(wanted, 0.0f, std::max(0.0f, contentLength() - viewLength())) - scrollOffset());
}

Handle<ListItem> GridView::provide(int index) {
    if (provider_) {
        return provider_(this, index, rowOf(index), columnOf(index));
    }
    const Handle<ListItem> item = newItem(itemTemplates.at(0)->name());
    if (defaultFiller) {
        defaultFiller(*this, *item, index, rowOf(index), columnOf(index), data_);
    }
    return item;
}

float GridView::contentLength() const {
    // Rounds up, so 7 items at 3 to a line take 3 lines. No spacing follows the last line, and an
    // empty grid would come out negative without the `max`.
    const int lines = (itemCount() + lineLength() - 1) / lineLength();
    return std::max(0.0f, lines * along(pitch(), axis()) - along(spacing, axis()));
}

int GridView::firstOfLine(float line) const {
    return clamp(truncateToInt(static_cast<double>(line) * lineLength()), 0, itemCount());
}

}  // namespace hollin
