/*
 * Keeps just enough rows alive to cover the view and places them in a list whose full length is
 * only estimated. `shownStart_` is the offset of the first live row, and the end follows from
 * adding up the live rows. Filling covers the view first and then moves rows and scroll offset
 * together to where the estimate puts them. Jumping starts afresh at the wanted row instead.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "base/numbers.h"

namespace hollin {
namespace {

/// A row that reaches less far into the view is not fetched, so rounding cannot make one come and go in every frame.
constexpr float slack = 0.1f;

}  // namespace

void ListView::setUp(int count, Provider provider) {
    restart(count, [&] {
        if (itemTemplates.empty()) {
            throw StateError("the list has no item templates");
        }
        // Never below 1, as `pitchOf` sees to that, so `fill` can divide by it.
        usualPitch_ = pitchOf(RectTransform::of(*itemTemplates.front()));
        provider_ = std::move(provider);
    });
}

void ListView::fill() {
    if (itemCount() == 0) {
        setContentLength(0);
        return;
    }
    const float from = scrollOffset();
    const float room = viewLength();
    // More than one view length between the view and the live rows counts as a leap. With a view
    // of 500 and rows from 1000 to 1600, an offset of 2150 starts afresh instead of walking there
    // row by row.
    const bool hasLeapt = (endShown() < itemCount() && from > shownEnd() + room) ||
                          (firstShown() > 0 && from + room < shownStart_ - room);
    if (showsNothing() || hasLeapt) {
        startAt(clamp(floorToInt(from / usualPitch_), 0, itemCount() - 1));
    }
    cover(from, from + room);

    const float estimate = firstShown() * usualPitch_;
    // The view moves by as much as the rows, so nothing appears to jump. If row 10 starts at 530
    // and the usual pitch is 50, both go back by 30.
    scrollBy(estimate - shownStart_);
    shownStart_ = estimate;
    float offset = shownStart_;
    for (int index = firstShown(); index < endShown(); ++index) {
        if (const Handle<ListItem> item = shownItemAt(index)) {
            placeAlong(axis(), item->rectTransform(), offset);
        }
        offset += pitchAt(index);
    }
    // Rows past the live ones count at the usual pitch. The last row has no space behind it, so
    // one spacing comes off.
    setContentLength(offset + (itemCount() - endShown()) * usualPitch_ - spacing);
}

void ListView::jumpTo(int index, float offset) {
    float from = 0;
    if (itemCount() > 0) {
        const float room = viewLength();
        startAt(index);
        from = shownStart_ + offset;
        cover(from, from + room);
        if (endShown() == itemCount()) {
            // Near the end, the view is pulled back until the last row closes it, and the second
            // `cover` fetches the rows that this uncovers in front.
            from = std::min(from, shownEnd() - spacing - room);
            cover(from, from + room);
        }
        // Rows that do not fill the view would otherwise leave it starting before the first of
        // them.
        from = std::max(from, shownStart_);
    }
    scrollBy(from - scrollOffset());
}

/// A row and the space behind it.
float ListView::pitchOf(const RectTransform& row) const {
    return std::max(1.0f, along(row.rect().size(), axis()) + spacing);
}

float ListView::pitchAt(int index) const {
    const Handle<ListItem> item = shownItemAt(index);
    return item ? pitchOf(item->rectTransform()) : usualPitch_;
}

float ListView::shownEnd() const {
    float end = shownStart_;
    for (int index = firstShown(); index < endShown(); ++index) {
        end += pitchAt(index);
    }
    return end;
}

void ListView::startAt(int index) {
    dropAll(index);
    shownStart_ = index * usualPitch_;
    showAfter();
}

/// Adds and drops rows at both ends until they just cover the stretch, or the list ends. One row always stays.
void ListView::cover(float from, float to) {
    float end = shownEnd();
    // Each step adds or drops one row, and the bound ends the loop even if the sizes never settle.
    for (int step = 0; step < mostShown; ++step) {
        const int shown = endShown() - firstShown();
        if (shown > 1 && shownStart_ + pitchAt(firstShown()) <= from) {
            // The pitch must be read before the row is dropped, as afterwards the first row is
            // another one. When adding in front, it is the other way round.
            shownStart_ += pitchAt(firstShown());
            dropFirst();
        } else if (shown > 1 && end - pitchAt(endShown() - 1) >= to) {
            end -= pitchAt(endShown() - 1);
            dropLast();
        } else if (shown < mostShown && end < to - slack && endShown() < itemCount()) {
            showAfter();
            end += pitchAt(endShown() - 1);
        } else if (shown < mostShown && shownStart_ > from + slack && firstShown() > 0) {
            showBefore();
            shownStart_ -= pitchAt(firstShown());
        } else {
            return;
        }
    }
}

}  // namespace hollin
