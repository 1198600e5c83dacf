#pragma once

#include <optional>
#include <vector>

#include "base/any_object.h"

namespace hollin {

/// Lays a list of groups out as rows: each group has a row, and an expanded one a further row for each child.
class TreeCounter final : public AnyObject {
public:
    struct Place {
        int group = 0;
        int child = -1;  ///< -1 for the group's own row.
    };

    /// Throws an ArgumentError for a negative count, or more rows than a list can have.
    void addGroup(int childCount, bool expanded);
    void clear();

    int groupCount() const { return static_cast<int>(groups_.size()); }
    int rowCount() const { return firstRows().back(); }

    /// None outside the rows.
    std::optional<Place> placeOf(int row) const;

    /// An unknown group is collapsed, and stays so.
    bool isExpanded(int group) const { return has(group) && groups_[group].expanded; }
    void setExpanded(int group, bool expanded);
    void toggle(int group) { setExpanded(group, !isExpanded(group)); }

private:
    struct Group {
        int childCount;
        bool expanded;
    };

    bool has(int group) const { return group >= 0 && group < groupCount(); }
    const std::vector<int>& firstRows() const;

    std::vector<Group> groups_;
    int rowsWhenAllExpanded_ = 0;
    mutable std::vector<int> firstRows_;  ///< Of each group, and then the row count. Empty after a change.
};

}  // namespace hollin
