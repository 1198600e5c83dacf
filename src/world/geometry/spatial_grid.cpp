/*
 * Stores the grid as one flat list of entries, with `starts_` marking where each bucket begins.
 * `chooseBuckets` picks the layout, then `fill` enters each item into the buckets it covers. Both
 * walk the items through `anyRun` with the same shape and margin, so the entries budgeted are the
 * entries stored.
 */
#include "world/geometry/spatial_grid.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace hollin {
namespace {

constexpr float maxBucketsPerSide = 1024;
constexpr float minBucketSize = 0.25f;

/// Keeps memory in proportion to the items, even when each of them covers the whole map.
constexpr std::int64_t maxEntriesPerItem = 32;

}  // namespace

SpatialGrid::SpatialGrid(std::span<const Item> items, Shape shape, float margin) {
    const auto isOrdinary = [](const Item& item) { return isModerate(item.a) && isModerate(item.b); };
    // Otherwise the grid keeps its default single bucket, and a query meets all items.
    if (!items.empty() && std::ranges::all_of(items, isOrdinary)) {
        chooseBuckets(items, shape, margin);
    }
    fill(items, shape, margin);
}

SpatialGrid SpatialGrid::ofSegments(std::span<const Item> segments, float reach) {
    SpatialGrid grid(segments, Shape::Segment, reach);
    // The copies keep the order of the indices, so `starts_` fits both lists.
    for (const int index : std::exchange(grid.indices_, {})) {
        grid.segments_.push_back(segments[index]);
    }
    return grid;
}

void SpatialGrid::chooseBuckets(std::span<const Item> items, Shape shape, float margin) {
    Vector2 low = items.front().a;
    Vector2 high = low;
    for (const Item& item : items) {
        low = componentMin(low, componentMin(item.a, item.b));
        high = componentMax(high, componentMax(item.a, item.b));
    }
    origin_ = low - Vector2{margin, margin};
    const Vector2 extent = high + Vector2{margin, margin} - origin_;

    // 100 items on 50 by 50 units give buckets of size 5, and with the extra one 11 columns and 11
    // rows.
    const float sizeForOneItemEach = std::sqrt(extent.x * extent.y / static_cast<float>(items.size()));
    bucketSize_ = std::max({sizeForOneItemEach, std::max(extent.x, extent.y) / maxBucketsPerSide, minBucketSize});
    // Doubling ends at the latest when one bucket holds everything, at one entry per item.
    for (;; bucketSize_ *= 2) {
        bucketsPerUnit_ = 1 / bucketSize_;
        columns_ = static_cast<int>(extent.x * bucketsPerUnit_) + 1;
        rows_ = static_cast<int>(extent.y * bucketsPerUnit_) + 1;

        std::int64_t budget = maxEntriesPerItem * std::ssize(items);
        const auto overspends = [&](int first, int last) { return (budget -= last - first + 1) < 0; };
        if (std::ranges::none_of(items, [&](const Item& item) { return anyRun(item, shape, margin, overspends); })) {
            return;
        }
    }
}

void SpatialGrid::fill(std::span<const Item> items, Shape shape, float margin) {
    const auto forEachBucket = [&](const Item& item, auto action) {
        anyRun(item, shape, margin, [&](int first, int last) {
            for (int bucket = first; bucket <= last; ++bucket) {
                action(bucket);
            }
            return false;
        });
    };

    // Counts go one place to the right, so the running sum turns counts of 2, 0 and 3 into starts
    // of 0, 2, 2 and 5.
    starts_.assign(columns_ * rows_ + 1, 0);
    for (const Item& item : items) {
        forEachBucket(item, [&](int bucket) { ++starts_[bucket + 1]; });
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());

    indices_.resize(starts_.back());
    // The next free place in each bucket. `starts_` itself must stay as it is, and taking the
    // items in order leaves each bucket's indices ascending.
    std::vector<int> next = starts_;
    for (int index = 0; index < std::ssize(items); ++index) {
        forEachBucket(items[index], [&](int bucket) { indices_[next[bucket]++] = index; });
    }
}

}  // namespace hollin
