/*
 * Records the object's way as timed points and draws a ribbon through them. Each late update drops
 * points at the old end, then may add one at the new end. While emitting, the ribbon is closed by
 * the object's present place, which is not stored.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/host/clock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

constexpr int mostPoints = 4096;

}  // namespace

TrailRenderer::TrailRenderer() {
    setSharedMaterial(Material::spriteDefault());
}

void TrailRenderer::onLateUpdate() {
    const double now = Time::preciseTime();
    // Dropping already at the limit leaves room for the point that may follow, so the count stays
    // within 4096.
    while (!points_.empty() && (now - points_.front().time > time || positionCount() >= mostPoints)) {
        points_.pop_front();
    }
    const Vector3 here = transform().position();
    if (emitting && (points_.empty() || distance(points_.back().position, here) > minVertexDistance)) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds box{transform().position(), {}};
    for (const Point& point : points_) {
        box = box.including(point.position);
    }
    box.extents += Vector3::one() * (std::max(startWidth, endWidth) / 2);
    return box;
}

Bounds TrailRenderer::localBounds() const {
    return transformBounds(transform().worldToLocal(), bounds());
}

Vector3 TrailRenderer::positionAt(int index) const {
    // Neighbours past either end can be asked for: with three points, -1 gives the oldest and 3
    // the object's place.
    return index < positionCount() ? points_[std::max(index, 0)].position : transform().position();
}

std::array<Vertex, 2> TrailRenderer::edgesAt(int index, Vector3 view) const {
    // This is 1 at the oldest point and 0 at the object; with four points, index 1 gives 0.75.
    const float along = 1 - static_cast<float>(index) / static_cast<float>(positionCount());
    // The heading runs between both neighbours, so two segments that meet at a point share the
    // same edge there.
    const Vector3 heading = positionAt(index + 1) - positionAt(index - 1);
    const Vector3 side = normalized(cross(view, heading)) * (lerp(startWidth, endWidth, along) / 2);
    const Color32 color = Color32::from(lerp(startColor, endColor, along));
    return {{{positionAt(index) - side, {along, 0}, color}, {positionAt(index) + side, {along, 1}, color}}};
}

void TrailRenderer::paintWith(Painter& painter, const Material& material, int /*index*/) {
    const Vector3 view = painter.camera()->transform().forward();
    // An empty trail gives 0 or -1 segments, and the loop then adds nothing.
    const int segments = emitting ? positionCount() : positionCount() - 1;
    vertices_.clear();
    for (int segment = 0; segment < segments; ++segment) {
        const std::array<Vertex, 2> older = edgesAt(segment, view);
        const std::array<Vertex, 2> newer = edgesAt(segment + 1, view);
        vertices_.insert(vertices_.end(), {older[0], older[1], newer[1], newer[0]});
    }
    painter.draw({.geometry = {vertices_}, .material = &material});
}

}  // namespace hollin
