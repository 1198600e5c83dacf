#pragma once

#include "base/matrix.h"
#include "engine/render/draw_source.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace hollin {

/// A component that cameras draw, once with each of its materials. A subclass gives its bounds and paints; one that
/// overrides `onEnable` or `onDisable` calls these too.
class Renderer : public Component, public DrawSource {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    int sortingOrder = 0;

    /// The materials as they are, perhaps shared with other renderers. The single forms mean the first.
    std::shared_ptr<Material> sharedMaterial() const;
    Materials sharedMaterials() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    void setSharedMaterials(const Materials& materials);

    /// The renderer's own materials: a shared one is first replaced by a copy, named with the suffix " (Instance)".
    /// One that is set here counts as its own. Absent when the renderer has none.
    std::shared_ptr<Material> material();
    Materials materials();
    void setMaterial(std::shared_ptr<Material> material);
    void setMaterials(const Materials& materials);

    /// The box around it in its own space, and in the world.
    virtual Bounds localBounds() const = 0;
    virtual Bounds bounds() const;

protected:
    void onEnable() override { setListed(true); }
    void onDisable() override { setListed(false); }

    /// Draws the part that goes with the material at `index`.
    virtual void paintWith(Painter& painter, const Material& material, int index) = 0;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool isOwn = false;
    };

    static const std::shared_ptr<Material>& makeOwn(Slot& slot);
    void assign(std::size_t index, std::shared_ptr<Material> material, bool isOwn);
    void assignAll(const Materials& materials, bool areOwn);
    void enqueue(DrawQueue& queue, const Camera& camera) final;
    void paint(Painter& painter, int part) final;

    std::vector<Slot> slots_;
};

/// The axis-parallel box around a transformed one.
Bounds transformBounds(const Matrix4& placement, const Bounds& box);

}  // namespace hollin
