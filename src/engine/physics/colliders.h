#pragma once

#include "engine/physics/collider.h"

// The shapes are given in their object's space. What has not been set fits the object's renderer or mesh.

namespace hollin {

class Mesh;

/// The box around what the component's object shows; one unit across when it shows nothing.
Bounds fittedBox(const Component& component);

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_ ? *center_ : fittedBox(*this).center; }
    Vector3 size() const { return size_ ? *size_ : fittedBox(*this).size(); }
    void setCenter(Vector3 center) { center_ = center; }
    void setSize(Vector3 size) { size_ = size; }

    std::optional<Contact> firstContact(const Sweep& sweep) const override;
    Bounds bounds() const override;

private:
    std::optional<Vector3> center_;
    std::optional<Vector3> size_;
};

/// It stays round, and grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_ ? *center_ : fittedBox(*this).center; }
    float radius() const;
    void setCenter(Vector3 center) { center_ = center; }
    void setRadius(float radius) { radius_ = radius; }

    std::optional<Contact> firstContact(const Sweep& sweep) const override;
    Bounds bounds() const override;

private:
    std::optional<Vector3> center_;
    std::optional<float> radius_;
};

class MeshCollider final : public Collider {
public:
    /// Until one is set, the mesh of the object's filter.
    std::shared_ptr<Mesh> sharedMesh() const;
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    std::optional<Contact> firstContact(const Sweep& sweep) const override;
    Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace hollin
