/*
 * Decides what is drawn and in which order. Sources enter a process-wide list through `setListed`;
 * for a camera or the overlay, `paintAll` lets them add entries to one shared queue, sorts these
 * and has each painted by its source. The queue is reused, so `begin` must empty it and set the
 * view before a source calls `sees` or `add`.
 */
#include "engine/render/draw_source.h"

#include <algorithm>
#include <tuple>

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

struct ListedSources {
    std::vector<DrawSource*> sources;
    std::uint64_t lastSerial = 0;
};

Vector4 rowOf(const Matrix4& matrix, float Vector4::*row) {
    return {matrix.columns[0].*row, matrix.columns[1].*row, matrix.columns[2].*row, matrix.columns[3].*row};
}

}  // namespace

void DrawSource::setListed(bool listed) {
    if (listed == (listIndex_ >= 0)) {
        return;
    }
    auto& [sources, lastSerial] = processWide<ListedSources>();
    if (listed) {
        listIndex_ = static_cast<int>(sources.size());
        // The serial remembers the order of listing, which a removal disturbs in the vector. A
        // source that is listed again goes to the end.
        serial_ = ++lastSerial;
        sources.push_back(this);
    } else {
        // The last source fills the gap: taking A out of A, B, C leaves C, B, and C's index
        // becomes 0. The -1 is set last because the leaving source may itself be the one at the
        // back.
        sources.back()->listIndex_ = listIndex_;
        sources[listIndex_] = sources.back();
        sources.pop_back();
        listIndex_ = -1;
    }
}

void DrawQueue::paintAll(Painter& painter) {
    DrawQueue& queue = processWide<DrawQueue>();
    const Camera* camera = painter.camera();
    queue.begin(camera);
    for (DrawSource* source : processWide<ListedSources>().sources) {
        runGuarded([&] { camera ? source->enqueue(queue, *camera) : source->enqueueOverlay(queue); });
    }
    std::sort(queue.entries_.begin(), queue.entries_.end());
    for (const Entry& entry : queue.entries_) {
        runGuarded([&] { entry.source->paint(painter, entry.part); });
    }
}

bool DrawQueue::sees(const Bounds& box) const {
    const Vector4 center{box.center.x, box.center.y, box.center.z, 1};
    return !camera_ || std::ranges::none_of(viewPlanes_, [&](Vector4 plane) {
        // How far the box extends towards the plane's inner side. For the plane (1, 0, 0, 1) and a
        // centre at x = -3, an extent of 1 gives -2 + 1 = -1, which is out of view, while 2.5
        // gives 0.5, which may be in view.
        const float reach = dot(Vector3{std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)}, box.extents);
        return dot(plane, center) + reach < 0;
    });
}

void DrawQueue::add(DrawSource& source, DrawOrder order, int part) {
    const bool isTransparent = order.renderQueue > RenderQueue::lastOpaque;
    // Opaque things keep the order of listing, which lets like ones form batches.
    const float distance = isTransparent ? distanceTo(order.center) : 0;
    // A NaN distance would break the strict ordering that `std::sort` relies on, so it counts as
    // 0.
    entries_.push_back({isTransparent, order.sortingOrder, order.renderQueue, std::isnan(distance) ? 0 : distance,
                        source.serial_, part, &source});
}

bool DrawQueue::Entry::operator<(const Entry& other) const {
    // The two distances are swapped, so that of things 10 and 2 away the one at 10 comes first.
    return std::tie(isTransparent, sortingOrder, renderQueue, other.distance, serial, part) <
           std::tie(other.isTransparent, other.sortingOrder, other.renderQueue, distance, other.serial, other.part);
}

void DrawQueue::begin(const Camera* camera) {
    entries_.clear();
    camera_ = camera;
    if (!camera) {
        return;
    }
    eye_ = camera->transform().position();
    forward_ = camera->transform().forward();
    const Matrix4 toClip = camera->worldToClip();
    auto plane = viewPlanes_.begin();
    // A point is in view while -w <= x <= w in clip space, and likewise for y and z, which gives
    // the planes w + x and w - x. They are not normalized, since only the sign of a result counts.
    for (const auto axis : {&Vector4::x, &Vector4::y, &Vector4::z}) {
        *plane++ = rowOf(toClip, &Vector4::w) + rowOf(toClip, axis);
        *plane++ = rowOf(toClip, &Vector4::w) - rowOf(toClip, axis);
    }
}

float DrawQueue::distanceTo(Vector3 point) const {
    if (!camera_) {
        return 0;
    }
    return camera_->orthographic ? dot(point - eye_, forward_) : distance(point, eye_);
}

}  // namespace hollin
