/*
 * Shows a long list through a short run of items, reusing those that leave the view. `shown_`
 * holds the places from `first_` on without gaps in the numbering, while `items_` owns the handles
 * of shown and idle items alike. Changes go through `rearrange`, which does the work, has the
 * derived class `fill` the view and then hides what is still idle. To fill a place, `bind` calls
 * `provide`, whose provider gets its item from `newItem`; `recycle` makes an item idle again. The
 * frame update rearranges too, which is how scrolling brings up new items.
 */
#include "engine/ui/recycling_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/clone.h"
#include "engine/ui/scroll_rect.h"

namespace hollin {
namespace {

void checkCount(int count) {
    if (count < 0 || count > RecyclingView::mostItems) {
        throw ArgumentError(concat("a list cannot have ", count, " items"));
    }
}

}  // namespace

void RecyclingView::setItemCount(int count) {
    checkCount(count);
    rearrange([&] {
        count_ = count;
        // With items 5 to 14 shown and a new count of 12, this drops three and leaves 5 to 11.
        while (!showsNothing() && endShown() > count) {
            dropLast();
        }
        // The whole run lay beyond the new end. Going from 100 items to 30 with the first shown at
        // 50 jumps to item 29; an empty list jumps to 0.
        if (first_ >= count) {
            dropAll(0);
            jumpTo(std::max(count - 1, 0), 0);
        }
    });
}

void RecyclingView::refreshShownItems() {
    rearrange([this] {
        // One by one, so that an item whose template stays the same keeps its place under the finger.
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            // Must come before `bind`: it puts the item at the back of `items_`, where `newItem`
            // looks first, so the same object is found again if the template is the same.
            recycle(shown_[i]);
            shown_[i] = bind(first_ + static_cast<int>(i));
        }
    });
}

void RecyclingView::rebuildItems() {
    // Leaves `shown_` and `first_` as they are, so the refresh that follows still knows which
    // places to fill. With `items_` emptied, `newItem` has to copy the templates.
    rearrange([this] { destroyItems(); });
    refreshShownItems();
}

void RecyclingView::scrollToItem(int index, float offset) {
    rearrange([&] {
        // Otherwise leftover speed would carry the view away from the item.
        scrollRect().stopMovement();
        jumpTo(clamp(index, 0, std::max(count_ - 1, 0)), std::isfinite(offset) ? offset : 0);
    });
}

Handle<ListItem> RecyclingView::newItem(const std::string& templateName) {
    // The last to become idle lies at the back, and is the one that is likely still active.
    const auto idle = std::find_if(items_.rbegin(), items_.rend(), [&](const Handle<ListItem>& item) {
        // An item handed out during the running call still has index -1, so `taken_` is what keeps
        // a provider that asks twice from getting the same one.
        return item && item->index_ < 0 && item->templateName_ == templateName && !std::ranges::count(taken_, item);
    });
    Handle<ListItem> item = idle != items_.rend() ? *idle : nullptr;
    if (!item) {
        const auto original = std::ranges::find_if(
            itemTemplates, [&](const Handle<SceneObject>& object) { return object && object->name() == templateName; });
        if (original == itemTemplates.end()) {
            throw KeyError("the list has no item template " + quotedExcerptOf(templateName));
        }
        RectTransform& content = required(scrollRect().content, "the list's content");
        // Copying such a template would copy the list along with it.
        if (content.sceneObject().liesWithin(**original)) {
            throw ArgumentError("a list cannot lie within its own item template");
        }
        item = instantiate(**original, &content)->getOrAddComponent<ListItem>();
        item->templateName_ = templateName;
        items_.push_back(item);
    }
    taken_.push_back(item);
    item->sceneObject().setActive(true);
    return item;
}

std::vector<Handle<ListItem>> RecyclingView::shownItems() const {
    std::vector<Handle<ListItem>> items = shown_;
    // Empty places are left out, so a position in the result need not match `index - first_`;
    // `shownItemAt` does give null for them.
    std::erase(items, nullptr);
    return items;
}

Handle<ListItem> RecyclingView::shownItemAt(int index) const {
    return index >= first_ && index < endShown() ? shown_[index - first_] : nullptr;
}

void RecyclingView::restart(int count, const Action& adopt) {
    // Checked before anything is touched, so a bad count leaves the old list in place.
    checkCount(count);
    rearrange([&] {
        adopt();
        dropAll(0);
        destroyItems();
        count_ = count;
        RectTransform& content = required(scrollRect().content, "the list's content");
        // Puts the pivot on the starting edge, so that a change of length moves only the far end
        // and `scrollOffset` can be read off the anchored position.
        content.setPivot(withComponent(content.pivot(), axis(), horizontal ? 0 : 1));
        placeAlong(axis(), content, 0);
        scrollRect().stopMovement();
    });
}

void RecyclingView::showBefore() {
    // A null item is inserted as well, since the index of a place follows from its position in
    // `shown_`.
    const Handle<ListItem> item = bind(first_ - 1);
    shown_.insert(shown_.begin(), item);
    --first_;
}

void RecyclingView::showAfter() {
    shown_.push_back(bind(endShown()));
}

void RecyclingView::dropFirst() {
    recycle(shown_.front());
    shown_.erase(shown_.begin());
    ++first_;
}

void RecyclingView::dropLast() {
    recycle(shown_.back());
    shown_.pop_back();
}

void RecyclingView::dropAll(int newFirst) {
    while (!showsNothing()) {
        dropLast();
    }
    first_ = newFirst;
}

ScrollRect& RecyclingView::scrollRect() const {
    return required(sceneObject().getComponent<ScrollRect>(), "the list's scroll rectangle");
}

float RecyclingView::viewLength() const {
    const Handle<RectTransform> viewport = scrollRect().viewport;
    return along((viewport ? *viewport : rectTransform()).rect().size(), axis());
}

float RecyclingView::scrollOffset() const {
    const Vector2 position = scrollRect().content->anchoredPosition();
    // Content moves against the view: at x = -120 a horizontal list is scrolled by 120.
    return horizontal ? -position.x : position.y;
}

void RecyclingView::scrollBy(float distance) {
    scrollRect().shiftContent(horizontal ? Vector2{-distance, 0} : Vector2{0, distance});
}

void RecyclingView::setContentLength(float length) {
    RectTransform& content = *scrollRect().content;
    if (along(content.rect().size(), axis()) != length) {
        content.setSize(axis(), length);
    }
}

void RecyclingView::placeAlong(Axis axis, RectTransform& rect, float offset) {
    const float edge = axis == Axis::Horizontal ? 0 : 1;
    const float size = along(rect.rect().size(), axis);
    if (along(rect.anchorMin(), axis) != edge || along(rect.anchorMax(), axis) != edge) {
        rect.setAnchors(withComponent(rect.anchorMin(), axis, edge), withComponent(rect.anchorMax(), axis, edge));
        // New anchors change the area that the size is relative to, so the size measured before is
        // restored.
        rect.setSize(axis, size);
    }
    // In a vertical list, a rectangle 20 high with pivot 0.5 at offset 30 gets -30 + 20 * (0.5 -
    // 1) = -40, which puts its top edge at -30.
    const float position = (axis == Axis::Horizontal ? offset : -offset) + size * (along(rect.pivot(), axis) - edge);
    if (along(rect.anchoredPosition(), axis) != position) {
        rect.setAnchoredPosition(withComponent(rect.anchoredPosition(), axis, position));
    }
}

void RecyclingView::onLateUpdate() {
    // A nested `rearrange` would throw, so an update during one is skipped.
    if (count_ > 0 && !isRearranging_) {
        rearrange({});
    }
}

/// Idle items are hidden only at the end, since most are taken again before that.
void RecyclingView::rearrange(const Action& work) {
    // Throws before the scope guard exists, so a refused nested call does not clear the flag of
    // the outer one.
    if (std::exchange(isRearranging_, true)) {
        throw StateError("a list cannot be changed while it is filling its items");
    }
    const ScopeExit done([this] { isRearranging_ = false; });
    work();
    fill();
    taken_.clear();
    std::erase(items_, nullptr);
    // By index, which stays valid if `items_` grows while an object is switched off.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] && items_[i]->index_ < 0) {
            items_[i]->sceneObject().setActive(false);
        }
    }
}

Handle<ListItem> RecyclingView::bind(int index) {
    Handle<ListItem> item;
    runGuarded([&] { item = provide(index); });
    // Accepts only an item that `newItem` gave out for this call. One that is already shown
    // elsewhere would otherwise hold two places.
    const bool isOwn = item && std::ranges::count(taken_, item);
    taken_.clear();
    if (!isOwn) {
        return nullptr;
    }
    item->index_ = index;
    return item;
}

void RecyclingView::recycle(const Handle<ListItem>& item) {
    const auto found = std::ranges::find(items_, item);
    if (item && found != items_.end()) {
        item->index_ = -1;
        // Moves the item to the back and keeps the order of the others, so the longest idle ones
        // are reused last.
        std::rotate(found, found + 1, items_.end());
    }
}

void RecyclingView::destroyItems() {
    for (const Handle<ListItem>& item : std::exchange(items_, {})) {
        if (item) {
            destroy(&item->sceneObject());
            item->sceneObject().setActive(false);
        }
    }
}

}  // namespace hollin
