#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/matrix.h"
#include "engine/scene/component.h"

namespace hollin {

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in space and in the hierarchy. Every scene object has exactly one.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }

    virtual void setLocalPosition(Vector3 position);
    void setLocalRotation(Quaternion rotation);
    void setLocalScale(Vector3 scale);
    void setLocalEulerAngles(Vector3 angles) { setLocalRotation(Quaternion::euler(angles)); }

    /// Position zero, no rotation, scale one.
    void resetLocal();

    Vector3 position() const { return localToWorld().translation(); }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }

    /// The product of the scales above; exact unless a parent is scaled unevenly and a child is turned.
    Vector3 lossyScale() const;

    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);
    void setLossyScale(Vector3 scale);
    void setEulerAngles(Vector3 angles) { setRotation(Quaternion::euler(angles)); }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void setForward(Vector3 direction) { setRotation(Quaternion::lookRotation(direction)); }

    void lookAt(Vector3 target, Vector3 up = Vector3::up());

    /// Both along the object's own axes.
    void translate(Vector3 offset) { setPosition(position() + rotation() * offset); }
    void rotate(Vector3 angles) { setLocalRotation(localRotation_ * Quaternion::euler(angles)); }

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 transformPoint(Vector3 local) const { return localToWorld().transformPoint(local); }
    Vector3 inverseTransformPoint(Vector3 world) const { return worldToLocal().transformPoint(world); }
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    /// Differs from its earlier values once this transform or one above it has changed.
    std::uint32_t placementVersion() const;

    Handle<Transform> parent() const;
    Transform& root() const;

    /// An absent parent makes it a root. Throws for a parent that is the object itself or lies below it.
    void setParent(Handle<Transform> parent, Keep keep = Keep::WorldPlacement);

    /// True for the transform itself too.
    bool isChildOf(const Transform& ancestor) const;

    int childCount() const;
    Transform& child(int index) const;

    /// A copy, safe to walk while callbacks change the hierarchy.
    std::vector<Handle<Transform>> children() const;

    /// The descendant at a "/"-separated path of names, active or not.
    Handle<Transform> find(std::string_view path) const;

    int siblingIndex() const;

    /// An index out of range makes it the last.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }

protected:
    /// Sent when the object has got another parent, before its placement is restored; also in templates.
    virtual void onAttached() {}

private:
    friend class SceneObject;

    const Transform* parentOrNull() const;
    void invalidate();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable Matrix4 localToWorld_;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace hollin
