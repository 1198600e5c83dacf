/*
 * Registers the recycling list and grid views, their items, and the counter for rows in a
 * two-level tree. describeLists goes from base to derived: RecyclingView carries the members that
 * ListView and GridView share, and those two add their layout fields and their own SetUp. The tree
 * counter is a plain object that scripts construct themselves, not a component.
 */
#include "binding/registry.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/tree_counter.h"

namespace hollin {
namespace {

void describeTreeCounter(Registry& registry) {
    // Place is nested in TreeCounter and is registered as a record of its own, with a group and a
    // child number.
    registry.record<TreeCounter::Place>("QuarlEngine.TreeCounter.Place")
        .property<&TreeCounter::Place::group>("group")
        .property<&TreeCounter::Place::child>("child");
    registry.object<TreeCounter>("QuarlEngine.TreeCounter")
        .constructor<>()
        .property<&TreeCounter::groupCount>("groupCount")
        .property<&TreeCounter::rowCount>("rowCount")
        .function<&TreeCounter::addGroup>("AddGroup", "childCount, expanded")
        .function<&TreeCounter::clear>("Clear")
        .function<&TreeCounter::placeOf>("PlaceOf", "row")
        .function<&TreeCounter::isExpanded>("IsExpanded", "group")
        .function<&TreeCounter::setExpanded>("SetExpanded", "group, expanded")
        .function<&TreeCounter::toggle>("Toggle", "group");
}

}  // namespace

void describeLists(Registry& registry) {
    registry.component<ListItem, UIComponent>("QuarlEngine.ListItem")
        .property<&ListItem::isSetUp>("isSetUp")
        .property<&ListItem::index>("index")
        .property<&ListItem::templateName>("templateName");
    // `itemTemplates` is registered with `stored`, and scripts add to it through AddItemTemplate.
    // That lambda appends without looking for duplicates, so adding one object twice leaves two
    // entries. ScrollToItem(5) runs as scrollToItem(5, 0.0f), as its offset has a default.
    registry.component<RecyclingView, UIComponent>("QuarlEngine.RecyclingView")
        .stored<&RecyclingView::itemTemplates>("itemTemplates")
        .field<&RecyclingView::horizontal>("horizontal")
        .property<&RecyclingView::itemCount>("itemCount")
        .property<&RecyclingView::shownItems>("shownItems")
        .function<[](RecyclingView& self, SceneObject& object) { self.itemTemplates.emplace_back(&object); }>(
            "AddItemTemplate", "object")
        .function<&RecyclingView::setItemCount>("SetItemCount", "count")
        .function<&RecyclingView::refreshShownItems>("RefreshShownItems")
        .function<&RecyclingView::rebuildItems>("RebuildItems")
        .function<&RecyclingView::scrollToItem>("ScrollToItem", "index, offset")
        .defaults(0.0f)
        .function<&RecyclingView::newItem>("NewItem", "templateName")
        .function<&RecyclingView::shownItemAt>("ShownItemAt", "index");
    // The text in parentheses after `provider` names the arguments of the callback, here the list
    // and the index.
    registry.component<ListView, RecyclingView>("QuarlEngine.ListView")
        .needs<ScrollRect>()
        .field<&ListView::spacing>("spacing")
        .function<&ListView::setUp>("SetUp", "count, provider(list, index)");
    // The two defaults fill the last two parameters, so SetUp(20) passes a null provider and null
    // data. The provider's signature differs from the list's: it also names a row and a column.
    registry.component<GridView, RecyclingView>("QuarlEngine.GridView")
        .needs<ScrollRect>()
        .field<&GridView::cellsPerLine>("cellsPerLine")
        .field<&GridView::spacing>("spacing")
        .function<&GridView::setUp>("SetUp", "count, provider(grid, index, row, column), data")
        .defaults(nullptr, nullptr);
    describeTreeCounter(registry);
}

}  // namespace hollin
