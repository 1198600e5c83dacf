/*
 * Keeps a renderer's materials in slots and feeds them to the cameras. Each slot notes whether its
 * material is the renderer's own, which decides if reading it through material() makes a copy. For
 * a camera, enqueue() adds one entry per usable slot, and the slot's index comes back to paint()
 * as the part to draw.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace hollin {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return !slots_.empty() && isPresent(slots_.front().material) ? slots_.front().material : nullptr;
}

Renderer::Materials Renderer::sharedMaterials() const {
    Materials materials;
    for (const Slot& slot : slots_) {
        materials.push_back(slot.material);
    }
    return materials;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    assign(0, std::move(material), false);
}

void Renderer::setSharedMaterials(const Materials& materials) {
    assignAll(materials, false);
}

std::shared_ptr<Material> Renderer::material() {
    return slots_.empty() ? nullptr : makeOwn(slots_.front());
}

Renderer::Materials Renderer::materials() {
    Materials materials;
    for (Slot& slot : slots_) {
        materials.push_back(makeOwn(slot));
    }
    return materials;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    assign(0, std::move(material), true);
}

void Renderer::setMaterials(const Materials& materials) {
    assignAll(materials, true);
}

Bounds Renderer::bounds() const {
    return transformBounds(transform().localToWorld(), localBounds());
}

// The copy is stored in the slot and marked as own, so a second read returns the same object.
// "Stone" becomes "Stone (Instance)" once, not again at each read. A destroyed material empties
// the slot.
const std::shared_ptr<Material>& Renderer::makeOwn(Slot& slot) {
    if (!isPresent(slot.material)) {
        slot = {};
    } else if (!slot.isOwn) {
        slot = {slot.material->copy(), true};
        slot.material->setName(slot.material->name() + " (Instance)");
    }
    return slot.material;
}

void Renderer::assign(std::size_t index, std::shared_ptr<Material> material, bool isOwn) {
    // Grows but never shrinks: setting the first material of an empty renderer makes a slot, and
    // later slots stay as they are.
    slots_.resize(std::max(slots_.size(), index + 1));
    Slot& slot = slots_[index];
    // Its own material stays its own when it is handed back as the shared one; otherwise each read would copy it anew.
    slot.isOwn = isOwn || (slot.isOwn && slot.material == material);
    // This must follow the comparison above, which needs the slot's old material.
    slot.material = std::move(material);
}

void Renderer::assignAll(const Materials& materials, bool areOwn) {
    // A shorter list drops the slots beyond it. Those that remain keep their old entry until
    // assign() has compared it.
    slots_.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        assign(i, materials[i], areOwn);
    }
}

void Renderer::enqueue(DrawQueue& queue, const Camera& camera) {
    if (!camera.showsLayer(sceneObject().layer())) {
        return;
    }
    const Bounds box = bounds();
    if (!queue.sees(box)) {
        return;
    }
    for (int index = 0; index < std::ssize(slots_); ++index) {
        // Empty slots are skipped but still counted, so that index stays the slot's own number.
        // paint() dereferences the material unchecked and relies on this test.
        if (isPresent(slots_[index].material)) {
            queue.add(*this, {sortingOrder, slots_[index].material->renderQueue(), box.center}, index);
        }
    }
}

void Renderer::paint(Painter& painter, int part) {
    paintWith(painter, *slots_[part].material, part);
}

Bounds transformBounds(const Matrix4& placement, const Bounds& box) {
    // One scaled axis of the box, with the signs dropped. The three sums give the furthest reach
    // along each world axis: extents (1, 1, 1) turned by 45 degrees about z become about (1.41,
    // 1.41, 1).
    const auto reachAlong = [&](int axis, float extent) {
        const Vector4 column = placement.columns[axis] * extent;
        return Vector3{std::abs(column.x), std::abs(column.y), std::abs(column.z)};
    };
    return {placement.transformPoint(box.center),
            reachAlong(0, box.extents.x) + reachAlong(1, box.extents.y) + reachAlong(2, box.extents.z)};
}

}  // namespace hollin
