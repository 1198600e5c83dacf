#pragma once

#include <deque>

#include "engine/render/geometry.h"
#include "engine/render/renderer.h"

namespace hollin {

/// Draws a ribbon, turned to the camera, along the way that its object has come. "Start" is the end at the object.
/// The ribbon outlasts disabling, and so joins the old place to the new unless it is cleared.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    float time = 5;  ///< For how many seconds of game time a point stays.
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;

    void clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    Bounds bounds() const override;
    Bounds localBounds() const override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    void onLateUpdate() override;
    void paintWith(Painter& painter, const Material& material, int index) override;

    /// The object's own place counts as the point after the last.
    Vector3 positionAt(int index) const;
    std::array<Vertex, 2> edgesAt(int index, Vector3 view) const;

    std::deque<Point> points_;  ///< The oldest first.
    std::vector<Vertex> vertices_;
};

}  // namespace hollin
