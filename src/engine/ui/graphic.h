#pragma once

#include <cstdint>
#include <memory>

#include "base/event.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/vertex_helper.h"

namespace hollin {

class Canvas;
class Material;
class Texture;

/// A UI component that a canvas draws and that pointers hit. Its mesh is rebuilt only after it was marked dirty, and
/// then once, before the frame is drawn.
class Graphic : public UIComponent {
public:
    bool raycastTarget = true;

    /// Raised, while it is enabled, by `setVerticesDirty` and `setMaterialDirty`.
    Event<> verticesDirtied;
    Event<> materialDirtied;

    Color color() const { return color_; }
    void setColor(Color color);

    /// The default UI material unless another is set.
    const std::shared_ptr<Material>& material() const;
    void setMaterial(std::shared_ptr<Material> material);

    /// Null for the material's own texture, or else plain white.
    virtual Texture* mainTexture() const { return nullptr; }

    /// The nearest canvas, on its object or above.
    Handle<Canvas> canvas() const;

    /// A second colour that the mesh is multiplied by as it is drawn. It fades on unscaled time, and rebuilds nothing.
    Color renderedColor() const;
    void crossFadeColor(Color target, float duration);
    void crossFadeAlpha(float alpha, float duration) { crossFadeColor(fade_.to.withAlpha(alpha), duration); }

    virtual void setVerticesDirty();
    void setMaterialDirty();
    void setLayoutDirty() { UIComponent::onPropertyChanged(); }
    void setAllDirty();

    /// Gives the rectangle the size of the picture, when there is one.
    virtual void setNativeSize() {}

    /// Adds the graphic's own quads to an empty mesh, before any mesh effect.
    virtual void populateMesh(VertexHelper& mesh);

    /// The mesh as it is drawn, rebuilt first when it is dirty.
    const VertexHelper& mesh();

    /// Whether the point lies in the rectangle and passes every ray-cast filter on this object and above it.
    bool isHitAt(Vector2 screenPoint, Camera* camera);

    void onRectChanged() override { setVerticesDirty(); }
    void onCanvasChanged() override { onPropertyChanged(); }
    void onParentChanged() override { onPropertyChanged(); }
    void contribute(const CanvasWalk& walk) override;

protected:
    void onEnable() override;
    void onPropertyChanged() override;

    /// Whether the mesh needs rebuilding for a reason that nobody announces.
    virtual bool isMeshStale() const { return false; }

    /// The graphic's own part of the hit test.
    virtual bool isSolidAt(Vector2 /*localPoint*/) { return true; }

    void resizeTo(Vector2 size) const;

private:
    friend class CanvasPicture;

    struct Fade {
        Color from = Color::white();
        Color to = Color::white();
        float start = 0;
        float duration = 0;
    };

    /// The mesh in the space of the root canvas.
    struct Placed {
        std::vector<Vertex> vertices;
        Rect bounds;
        std::optional<std::uint32_t> placementVersion;
    };

    void rebuildMesh();

    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    Fade fade_;
    VertexHelper mesh_;
    Placed placed_;
    bool verticesDirty_ = true;
};

}  // namespace hollin
