#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/shapes.h"
#include "engine/render/shader.h"

namespace hollin {

class Camera;
class DrawSource;
class Painter;

/// Opaque queues are drawn before transparent ones. Within each kind the sorting order decides, then the queue, then
/// the distance (transparent things from far to near), then which source was listed first, then the part.
struct DrawOrder {
    int sortingOrder = 0;
    int renderQueue = RenderQueue::transparent;
    Vector3 center;  ///< In the world; the overlay ignores it.
};

/// What one camera, or the overlay, is about to draw.
class DrawQueue {
public:
    /// Asks every listed source for its parts and paints them in order, for the painter's camera or else the overlay.
    static void paintAll(Painter& painter);

    /// Whether a box in the world may reach into the camera's view.
    bool sees(const Bounds& box) const;

    /// `part` comes back in `DrawSource::paint`.
    void add(DrawSource& source, DrawOrder order, int part = 0);

private:
    struct Entry {
        bool isTransparent;
        int sortingOrder;
        int renderQueue;
        float distance;
        std::uint64_t serial;
        int part;
        DrawSource* source;

        bool operator<(const Entry& other) const;
    };

    void begin(const Camera* camera);
    float distanceTo(Vector3 point) const;

    const Camera* camera_ = nullptr;
    Vector3 eye_;
    Vector3 forward_;
    std::array<Vector4, 6> viewPlanes_;
    std::vector<Entry> entries_;
};

/// Something that takes part in the picture while it is listed: a renderer, a canvas, a debug overlay. None of its
/// three callbacks may run a script or change the scene.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    virtual ~DrawSource() { setListed(false); }

protected:
    void setListed(bool listed);

private:
    friend class DrawQueue;

    /// Adds what this camera should draw. Layer masks are the source's to test, with `Camera::showsLayer`.
    virtual void enqueue(DrawQueue& /*queue*/, const Camera& /*camera*/) {}

    /// Adds what is drawn after all cameras, in screen pixels from the lower left corner.
    virtual void enqueueOverlay(DrawQueue& /*queue*/) {}

    virtual void paint(Painter& painter, int part) = 0;

    int listIndex_ = -1;
    std::uint64_t serial_ = 0;
};

}  // namespace hollin
