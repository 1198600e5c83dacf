#pragma once

#include "engine/ui/recycling_view.h"

namespace hollin {

/// A recycling view with one item to a row. Rows may differ in size: those out of sight count as large as the first
/// template, and the content is shifted under the view whenever that turns out wrong. So no step depends on the count.
class ListView final : public RecyclingView {
public:
    using Provider = Callback<Handle<ListItem>(Handle<ListView> list, int index)>;

    float spacing = 0;

    /// Starts afresh, also when it has been set up before.
    void setUp(int count, Provider provider);

private:
    void fill() override;
    void jumpTo(int index, float offset) override;
    Handle<ListItem> provide(int index) override { return provider_(this, index); }

    float pitchOf(const RectTransform& row) const;
    float pitchAt(int index) const;
    float shownEnd() const;
    void startAt(int index);
    void cover(float from, float to);

    Provider provider_;
    float usualPitch_ = 1;
    float shownStart_ = 0;
};

}  // namespace hollin
