#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace hollin {

void Transform::setLocalPosition(Vector3 position) {
    localPosition_ = position;
    invalidate();
}

void Transform::setLocalRotation(Quaternion rotation) {
    localRotation_ = normalized(rotation);
    invalidate();
}

void Transform::setLocalScale(Vector3 scale) {
    localScale_ = scale;
    invalidate();
}

void Transform::resetLocal() {
    setLocalPosition({});
    setLocalRotation({});
    setLocalScale(Vector3::one());
}

Quaternion Transform::rotation() const {
    const Transform* above = parentOrNull();
    return above ? above->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    const Transform* above = parentOrNull();
    return above ? scaled(above->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vector3 position) {
    const Transform* above = parentOrNull();
    setLocalPosition(above ? above->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quaternion rotation) {
    const Transform* above = parentOrNull();
    setLocalRotation(above ? above->rotation().inverse() * rotation : rotation);
}

void Transform::setLossyScale(Vector3 scale) {
    const Transform* above = parentOrNull();
    const Vector3 inherited = above ? above->lossyScale() : Vector3::one();
    setLocalScale(combine(scale, inherited, [](float own, float by) { return by == 0 ? own : own / by; }));
}

void Transform::lookAt(Vector3 target, Vector3 up) {
    if (!nearlyEqual(target, position())) {
        setRotation(Quaternion::lookRotation(target - position(), up));
    }
}

const Matrix4& Transform::localToWorld() const {
    if (stale_) {
        const Matrix4 local = Matrix4::compose(localPosition_, localRotation_, localScale_);
        const Transform* above = parentOrNull();
        localToWorld_ = above ? above->localToWorld() * local : local;
        stale_ = false;
        ++version_;
    }
    return localToWorld_;
}

std::uint32_t Transform::placementVersion() const {
    localToWorld();
    return version_;
}

void Transform::invalidate() {
    // A matrix is only ever computed from fresh ones above it, so everything below a stale one is stale already.
    if (!std::exchange(stale_, true)) {
        for (const auto& below : sceneObject().children()) {
            below->transform().invalidate();
        }
    }
}

const Transform* Transform::parentOrNull() const {
    const SceneObject* above = sceneObject().parent();
    return above ? above->transform_ : nullptr;
}

Handle<Transform> Transform::parent() const {
    const SceneObject* above = sceneObject().parent();
    return above ? above->transform_ : nullptr;
}

Transform& Transform::root() const {
    return sceneObject().root().transform();
}

void Transform::setParent(Handle<Transform> parent, Keep keep) {
    SceneObject& object = sceneObject();
    SceneObject* newParent = parent ? &parent->sceneObject() : nullptr;
    const Vector3 oldPosition = position();
    const Quaternion oldRotation = rotation();
    const Vector3 oldScale = lossyScale();
    const Handle<SceneObject> oldParent = object.parent();
    if (!object.moveUnder(newParent)) {
        return;
    }
    if (keep == Keep::WorldPlacement) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        setLossyScale(oldScale);
    }
    object.announceMove(oldParent);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    return sceneObject().liesWithin(ancestor.sceneObject());
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject().children().size());
}

Transform& Transform::child(int index) const {
    const auto& all = sceneObject().children();
    return all[checkedIndex(index, all.size())]->transform();
}

std::vector<Handle<Transform>> Transform::children() const {
    std::vector<Handle<Transform>> all;
    for (const auto& below : sceneObject().children()) {
        all.emplace_back(&below->transform());
    }
    return all;
}

Handle<Transform> Transform::find(std::string_view path) const {
    const Handle<SceneObject> found = sceneObject().find(path);
    return found ? &found->transform() : nullptr;
}

int Transform::siblingIndex() const {
    return sceneObject().siblingIndex();
}

void Transform::setSiblingIndex(int index) {
    sceneObject().setSiblingIndex(index);
}

}  // namespace hollin
