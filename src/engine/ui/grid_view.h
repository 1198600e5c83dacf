#pragma once

#include "base/any.h"
#include "engine/ui/recycling_view.h"

namespace hollin {

/// A recycling view of equal cells. They fill each line before the next: a row, or a column when it is horizontal.
class GridView final : public RecyclingView {
public:
    using Provider = Callback<Handle<ListItem>(Handle<GridView> grid, int index, int row, int column)>;
    using Filler = void (*)(GridView& grid, ListItem& item, int index, int row, int column, const Any& data);

    /// Fills the items of every grid that has no provider. Those are copies of the first template.
    static inline Filler defaultFiller = nullptr;

    int cellsPerLine = 1;
    Vector2 spacing;

    /// Starts afresh, with cells of the first template's size. `data` is for the default filler.
    void setUp(int count, Provider provider, Any data);

private:
    void fill() override;
    void jumpTo(int index, float offset) override;
    Handle<ListItem> provide(int index) override;

    int lineLength() const { return clamp(cellsPerLine, 1, mostShown); }
    Vector2 pitch() const { return componentMax({1, 1}, cellSize_ + spacing); }
    float contentLength() const;
    int firstOfLine(float line) const;
    int rowOf(int index) const { return horizontal ? index % lineLength() : index / lineLength(); }
    int columnOf(int index) const { return horizontal ? index / lineLength() : index % lineLength(); }

    Provider provider_;
    Any data_;
    Vector2 cellSize_;
};

}  // namespace hollin
