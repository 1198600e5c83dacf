#pragma once

#include <string>
#include <vector>

#include "base/scope_exit.h"
#include "engine/ui/ui_component.h"

namespace hollin {

class ScrollRect;

/// A row or a cell of a recycling view. The view adds it to each copy of a template.
class ListItem final : public UIComponent {
public:
    /// For whoever fills the item: whether its one-time set-up has run.
    bool isSetUp = false;

    /// Its place in the list; -1 while it is idle.
    int index() const { return index_; }
    const std::string& templateName() const { return templateName_; }

private:
    friend class RecyclingView;

    int index_ = -1;
    std::string templateName_;
};

/// What the list and the grid share: they show a long list in the content of the scroll rectangle on their object,
/// with only as many items as the view has room for. Offsets run down, or to the right, from the start of the content.
///
/// A provider takes an item with `newItem`, fills it and gives it back. If it fails or gives none, the place stays
/// empty. It cannot change the view meanwhile: that is a StateError.
class RecyclingView : public UIComponent {
public:
    static constexpr int mostItems = 1'000'000;

    /// Known by their objects' names. They are usually inactive children of the content.
    std::vector<Handle<SceneObject>> itemTemplates;
    bool horizontal = false;

    int itemCount() const { return count_; }

    /// Leaves the view where it is, and the shown items as they are filled. Throws an ArgumentError outside
    /// 0..mostItems.
    void setItemCount(int count);

    /// Has every shown item filled again.
    void refreshShownItems();

    /// The same with new copies, for when a template has changed.
    void rebuildItems();

    /// Puts the item at the start of the view, `offset` units beyond it, or as near as the ends allow.
    void scrollToItem(int index, float offset = 0);

    /// An idle item of that template, or a new one. Throws a KeyError when there is no such template.
    Handle<ListItem> newItem(const std::string& templateName);

    /// In the order of their indices.
    std::vector<Handle<ListItem>> shownItems() const;
    Handle<ListItem> shownItemAt(int index) const;

protected:
    /// Bounds the work of a frame, whatever the sizes are.
    static constexpr int mostShown = 2'000;

    /// Drops all items and shows the start of a new list. `adopt` runs first, once it is known that the view can
    /// change.
    void restart(int count, const Action& adopt);

    /// Makes the shown items those that lie in the view, and sizes the content.
    virtual void fill() = 0;
    virtual void jumpTo(int index, float offset) = 0;
    virtual Handle<ListItem> provide(int index) = 0;

    /// The shown items are those from `firstShown` to before `endShown`.
    int firstShown() const { return first_; }
    int endShown() const { return first_ + static_cast<int>(shown_.size()); }
    bool showsNothing() const { return shown_.empty(); }
    void showBefore();
    void showAfter();
    void dropFirst();
    void dropLast();
    void dropAll(int newFirst);

    Axis axis() const { return horizontal ? Axis::Horizontal : Axis::Vertical; }
    ScrollRect& scrollRect() const;
    float viewLength() const;
    float scrollOffset() const;
    void scrollBy(float distance);
    void setContentLength(float length);

    /// Anchors a rectangle to its parent's left or top edge, at a distance from it.
    static void placeAlong(Axis axis, RectTransform& rect, float offset);

private:
    void onLateUpdate() override;
    void rearrange(const Action& work);
    Handle<ListItem> bind(int index);
    void recycle(const Handle<ListItem>& item);
    void destroyItems();

    std::vector<Handle<ListItem>> shown_;
    std::vector<Handle<ListItem>> items_;  ///< All that were made, shown or idle.
    std::vector<Handle<ListItem>> taken_;  ///< Those that the running provider has asked for.
    int first_ = 0;
    int count_ = 0;
    bool isRearranging_ = false;
};

}  // namespace hollin
