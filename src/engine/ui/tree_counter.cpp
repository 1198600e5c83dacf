#include "engine/ui/tree_counter.h"

#include <algorithm>

#include "base/format.h"
#include "engine/ui/recycling_view.h"

namespace hollin {

void TreeCounter::addGroup(int childCount, bool expanded) {
    if (childCount < 0 || childCount >= RecyclingView::mostItems - rowsWhenAllExpanded_) {
        throw ArgumentError(concat("the list cannot take a group of ", childCount, " children"));
    }
    rowsWhenAllExpanded_ += 1 + childCount;
    groups_.push_back({childCount, expanded});
    firstRows_.clear();
}

void TreeCounter::clear() {
    groups_.clear();
    rowsWhenAllExpanded_ = 0;
    firstRows_.clear();
}

std::optional<TreeCounter::Place> TreeCounter::placeOf(int row) const {
    if (row < 0 || row >= rowCount()) {
        return std::nullopt;
    }
    const auto first = std::ranges::upper_bound(firstRows_, row) - 1;
    return Place{static_cast<int>(first - firstRows_.begin()), row - *first - 1};
}

void TreeCounter::setExpanded(int group, bool expanded) {
    if (has(group)) {
        groups_[group].expanded = expanded;
        firstRows_.clear();
    }
}

const std::vector<int>& TreeCounter::firstRows() const {
    if (firstRows_.empty()) {
        firstRows_.push_back(0);
        for (const Group& group : groups_) {
            firstRows_.push_back(firstRows_.back() + 1 + (group.expanded ? group.childCount : 0));
        }
    }
    return firstRows_;
}

}  // namespace hollin
