#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/vectors.h"

namespace hollin {

/// A uniform grid that narrows a query down to the items near it. It only leaves out items that cannot matter, so a
/// test over what it hands out gives the answer of a test over all.
class SpatialGrid {
public:
    /// The ends of a segment, or two opposite corners of a box.
    struct Item {
        Vector2 a;
        Vector2 b;
    };

    SpatialGrid() = default;

    /// A grid for `at`.
    static SpatialGrid ofBoxes(std::span<const Item> boxes) { return {boxes, Shape::Box, 0}; }

    /// A grid for `anyAlong`, in which each segment is found from anywhere within `reach` of it.
    static SpatialGrid ofSegments(std::span<const Item> segments, float reach);

    /// The indices of the boxes near the point, in ascending order.
    std::span<const int> at(Vector2 point) const {
        const int bucket = rowOf(point.y) * columns_ + columnOf(point.x);
        return entriesIn(indices_, bucket, bucket);
    }

    /// Whether `test` holds for a segment near a→b. It goes from `a` to `b`, and may meet a segment repeatedly.
    template <class Test>
    bool anyAlong(Vector2 a, Vector2 b, Test test) const {
        if (!isModerate(a) || !isModerate(b)) {
            return std::ranges::any_of(segments_, test);
        }
        return anyRun({a, b}, Shape::Segment, roundingSlack, [&](int first, int last) {
            return std::ranges::any_of(entriesIn(segments_, first, last), test);
        });
    }

private:
    enum class Shape { Box, Segment };

    /// Up to this coordinate, rounding moves a point by far less than the slack. Beyond it nothing is left out.
    static constexpr float moderateLimit = 32768;
    static constexpr float roundingSlack = 0.0625f;

    SpatialGrid(std::span<const Item> items, Shape shape, float margin);

    void chooseBuckets(std::span<const Item> items, Shape shape, float margin);
    void fill(std::span<const Item> items, Shape shape, float margin);

    static bool isModerate(Vector2 p) { return std::abs(p.x) <= moderateLimit && std::abs(p.y) <= moderateLimit; }

    /// Never decreases as `offset` grows, which is why a point within a box falls into one of the box's buckets.
    int stepOf(float offset, int count) const {
        const float step = offset * bucketsPerUnit_;
        return step > 0 ? static_cast<int>(std::min(step, static_cast<float>(count - 1))) : 0;
    }

    int columnOf(float x) const { return stepOf(x - origin_.x, columns_); }
    int rowOf(float y) const { return stepOf(y - origin_.y, rows_); }

    template <class T>
    std::span<const T> entriesIn(const std::vector<T>& entries, int firstBucket, int lastBucket) const {
        return {entries.data() + starts_[firstBucket], entries.data() + starts_[lastBucket + 1]};
    }

    /// Hands `visit` the first and last bucket that the widened item covers in each row, until it answers true.
    template <class Visit>
    bool anyRun(Item item, Shape shape, float margin, Visit visit) const {
        const auto [a, b] = item;
        const bool rises = b.y >= a.y;
        const int direction = rises ? 1 : -1;
        const int endRow = rowOf(rises ? b.y + margin : b.y - margin) + direction;
        const bool slants = shape == Shape::Segment && std::abs(b.y - a.y) > roundingSlack;
        const float slope = slants ? (b.x - a.x) / (b.y - a.y) : 0;
        const auto xAt = [&](float y) {
            return a.x + (clamp(y, std::min(a.y, b.y), std::max(a.y, b.y)) - a.y) * slope;
        };

        for (int row = rowOf(rises ? a.y - margin : a.y + margin); row != endRow; row += direction) {
            const float bottom = origin_.y + static_cast<float>(row) * bucketSize_;
            const float x1 = slants ? xAt(bottom - margin) : a.x;
            const float x2 = slants ? xAt(bottom + bucketSize_ + margin) : b.x;
            const int start = row * columns_;
            if (visit(start + columnOf(std::min(x1, x2) - margin), start + columnOf(std::max(x1, x2) + margin))) {
                return true;
            }
        }
        return false;
    }

    Vector2 origin_;
    float bucketSize_ = 1;
    float bucketsPerUnit_ = 1;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<int> starts_{0, 0};  ///< Where each bucket's entries begin, row by row, and where the last one's end.
    std::vector<int> indices_;
    std::vector<Item> segments_;  ///< Copies in place of the indices, so that a walk reads its memory in order.
};

}  // namespace hollin
