/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta,
 * and passes changes down the tree. Most setters store their values and call `refresh`, which
 * recomputes both from the parent's `rect_`. When the rectangle has changed, `announceRect`
 * refreshes the children, so a change travels down until a rectangle comes out the same. Moves
 * that cannot alter the size go straight to `Transform::setLocalPosition` instead. The screen
 * functions work on the resulting rectangle and the world matrix.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace hollin {

RectTransform& RectTransform::of(SceneObject& object) {
    RectTransform* present = findOn(object);
    return present ? *present : *object.addComponent<RectTransform>();
}

RectTransform* RectTransform::findOn(const SceneObject& object) {
    Transform& transform = object.transform();
    // An exact type comparison is enough for the cast, since the class is final.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    const SceneObject* above = sceneObject().parent();
    return above ? findOn(*above) : nullptr;
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    refresh();
}

void RectTransform::setPivot(Vector2 pivot) {
    pivot_ = pivot;
    refresh();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    refresh();
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
    anchoredPosition_ = position.xy();
    // Calls the base class, because the override would work `anchoredPosition_` out again from the
    // position.
    Transform::setLocalPosition(withZ(anchorPoint() + anchoredPosition_, position.z));
}

void RectTransform::setSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    refresh();
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    // With a pivot of 0.5, offsets of 10 and -30 give a size delta of -40 and an anchored position
    // of 10 - 20 = -10.
    anchoredPosition_ = min + scaled(sizeDelta_, pivot_);
    refresh();
}

void RectTransform::setSize(Axis axis, float size) {
    // To be 150 wide over an anchor area of 200, the size delta becomes -50.
    setSizeDelta(withComponent(sizeDelta_, axis, size - along(anchorArea().size(), axis)));
}

void RectTransform::stretchOverParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    setOffsets({}, {});
}

void RectTransform::setLocalPosition(Vector3 position) {
    // Keeps the anchored position in step; otherwise the next `refresh` would move the object
    // back.
    anchoredPosition_ = position.xy() - anchorPoint();
    Transform::setLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    return {transformPoint({rect_.x, rect_.y}), transformPoint({rect_.x, rect_.yMax()}),
            transformPoint({rect_.xMax(), rect_.yMax()}), transformPoint({rect_.xMax(), rect_.y})};
}

Rect RectTransform::boundsIn(const Matrix4& worldToSpace) const {
    const std::array<Vector3, 4> corners = worldCorners();
    Vector2 low = worldToSpace.transformPoint(corners[0]).xy();
    Vector2 high = low;
    for (Vector3 corner : corners) {
        const Vector2 point = worldToSpace.transformPoint(corner).xy();
        low = componentMin(low, point);
        high = componentMax(high, point);
    }
    return Rect::between(low, high);
}

// Solves origin + t * direction = position + a * right + b * up by triple products, which gives a
// and b as the local x and y.
std::optional<Vector2> RectTransform::screenToLocal(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->screenPointToRay(screenPoint) : Ray{withZ(screenPoint), Vector3::forward()};
    // Solved on the plane's own two axes, since UI objects often have a z scale of 0 and so no inverse matrix.
    const Vector3 right = localToWorld().transformVector(Vector3::right());
    const Vector3 up = localToWorld().transformVector(Vector3::up());
    const Vector3 normal = cross(right, up);
    const float facing = dot(ray.direction, normal);
    // Turns away zero, subnormal, infinite and NaN values before they are divided by.
    if (!std::isnormal(facing)) {
        return std::nullopt;
    }
    const Vector3 offset = ray.origin - position();
    // The quotient is -t, so a positive one means that the plane lies behind the ray's origin. An
    // overlay has no such side and takes either sign.
    if (camera && dot(offset, normal) / facing > 1e-4f) {
        return std::nullopt;
    }
    return Vector2{dot(ray.direction, cross(offset, up)), dot(ray.direction, cross(right, offset))} / facing;
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = screenToLocal(screenPoint, camera);
    return local && rect_.contains(*local);
}

void RectTransform::onChildrenChanged() {
    if (findEnabled<LayoutController>(*this)) {
        Layout::markDirty(*this);
    }
}

Rect RectTransform::anchorArea() const {
    const RectTransform* above = parentRect();
    const Rect area = above ? above->rect_ : Rect();
    return Rect::between(area.min() + scaled(area.size(), anchorMin_), area.min() + scaled(area.size(), anchorMax_));
}

Vector2 RectTransform::anchorPoint() const {
    const Rect area = anchorArea();
    // The pivot is applied to the anchor area here, so an anchored position of zero lines up the
    // same fraction of both rectangles.
    return area.min() + scaled(area.size(), pivot_);
}

void RectTransform::refresh() {
    const Vector3 position = withZ(anchorPoint() + anchoredPosition_, localPosition().z);
    if (position != localPosition()) {
        Transform::setLocalPosition(position);
    }
    const Vector2 size = anchorArea().size() + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // The new rectangle is stored before anyone is told, since the children read it in
    // `anchorArea`. Announcing only real changes also ends the recursion.
    if (std::exchange(rect_, rect) != rect) {
        announceRect();
    }
}

void RectTransform::announceRect() {
    // By index, since a component may change either list while it is told.
    const SceneObject::Children& below = sceneObject().children();
    for (std::size_t i = 0; i < below.size(); ++i) {
        if (RectTransform* child = findOn(*below[i])) {
            child->refresh();
        }
    }
    // Comes after the children, so that a component that reacts finds their rectangles up to date.
    for (std::size_t i = 0; i < uiComponents_.size(); ++i) {
        uiComponents_[i]->onRectChanged();
    }
    if (isActiveAndEnabled()) {
        Layout::markDirty(*this);
    }
}

}  // namespace hollin
