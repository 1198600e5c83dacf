/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * conversions rest on `viewport`, which gives the pixels covered on the target, and `halfViewAt`,
 * which gives the extent seen at a distance. The height of the view is set by the camera and its
 * width follows from the aspect.
 */
#include "engine/render/camera.h"

#include "base/numbers.h"
#include "base/process_wide.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

// Holds bare pointers, which stay valid because `onDisable` takes out what `onEnable` put in.
struct EnabledCameras : std::vector<Camera*> {};

}  // namespace

Handle<Camera> Camera::main() {
    for (Camera* camera : all()) {
        if (camera->sceneObject().tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::all() {
    return processWide<EnabledCameras>();
}

bool Camera::showsLayer(int layer) const {
    return (cullingMask & Layers::maskOf(layer)) != 0;
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A view without height counts as square, to avoid dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vector2 Camera::halfViewAt(float distance) const {
    // A field of view of 60 degrees sees 5.77 up and down at distance 10. An orthographic view is
    // equally large at any distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * degreesToRadians);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4 Camera::worldToClip() const {
    const Vector2 half = halfViewAt(1);
    const float range = farClipPlane - nearClipPlane;
    // Depth runs from -1 at the near plane to 1 at the far one. With planes at 1 and 3 in
    // perspective, `middle` is 2 and the last column's z is -3: distance 3 gives 2 * 3 - 3 = 3,
    // divided by w = 3.
    const float middle = (farClipPlane + nearClipPlane) / range;
    Matrix4 projection;
    projection.columns[0].x = 1 / half.x;
    projection.columns[1].y = 1 / half.y;
    if (orthographic) {
        projection.columns[2] = {0, 0, 2 / range, 0};
        projection.columns[3] = {0, 0, -middle, 1};
    } else {
        projection.columns[2] = {0, 0, middle, 1};
        projection.columns[3] = {0, 0, -2 * farClipPlane * nearClipPlane / range, 0};
    }
    return projection * worldToView();
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 seen = transform().inverseTransformDirection(world - transform().position());
    const Vector2 half = halfViewAt(seen.z);
    // In perspective, a point level with the camera has no place in the view. One behind it comes
    // out mirrored, with a negative z.
    if (half.x == 0 || half.y == 0) {
        return {0, 0, seen.z};
    }
    return {0.5f + seen.x / half.x / 2, 0.5f + seen.y / half.y / 2, seen.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 point) const {
    // Turns 0..1 into -1..1 of the half view: 0.75 lies halfway from the center to the edge.
    const Vector2 across = scaled(point.xy() * 2 - Vector2{1, 1}, halfViewAt(point.z));
    return transform().position() + transform().transformDirection(withZ(across, point.z));
}

Vector3 Camera::screenToViewportPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    // The minimum of one pixel keeps an empty view from dividing by zero.
    return {(point.x - pixels.x) / std::max(pixels.width, 1.0f), (point.y - pixels.y) / std::max(pixels.height, 1.0f),
            point.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return withZ(pixels.min() + scaled(point.xy(), pixels.size()), point.z);
}

Ray Camera::screenPointToRay(Vector2 point) const {
    const Vector2 fromCenter = screenToViewportPoint(withZ(point)).xy() * 2 - Vector2{1, 1};
    // Orthographic rays are all parallel, while perspective ones spread from the camera through a
    // plane at distance 1.
    const Vector3 direction = orthographic ? Vector3::forward() : withZ(scaled(fromCenter, halfViewAt(1)), 1);
    return {screenToWorldPoint(withZ(point, nearClipPlane)), transform().transformDirection(normalized(direction))};
}

void Camera::onEnable() {
    processWide<EnabledCameras>().push_back(this);
}

void Camera::onDisable() {
    std::erase(processWide<EnabledCameras>(), this);
    stages_ = {};
}

PixelRect Camera::viewport() const {
    const Vector2 size = isPresent(targetTexture) ? targetTexture->size() : Screen::size();
    const int left = roundToInt(clamp01(rect.x) * size.x);
    const int bottom = roundToInt(clamp01(rect.y) * size.y);
    // The size is the difference of rounded edges, so cameras that meet at 0.5 of an odd width
    // leave no gap and don't overlap.
    return {left, bottom, std::max(roundToInt(clamp01(rect.xMax()) * size.x) - left, 0),
            std::max(roundToInt(clamp01(rect.yMax()) * size.y) - bottom, 0)};
}

Matrix4 Camera::worldToView() const {
    const Quaternion turn = transform().rotation().inverse();
    // The position is turned too, as the matrix rotates before it moves. The object's scale is
    // left out.
    return Matrix4::compose(turn * -transform().position(), turn, Vector3::one());
}

}  // namespace hollin
