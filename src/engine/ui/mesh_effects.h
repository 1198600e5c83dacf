#pragma once

#include <span>

#include "engine/ui/ui_component.h"
#include "engine/ui/vertex_helper.h"

namespace hollin {

class Graphic;

/// Changes the mesh of its object's graphic each time that is rebuilt. The enabled effects run in their order, and
/// only on a mesh that has vertices.
class MeshEffect : public UIComponent {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

    Handle<Graphic> graphic() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onPropertyChanged() override;
};

/// Draws a copy of the graphic behind it, in one colour and a little aside.
class Shadow : public MeshEffect {
public:
    Color effectColor() const { return color_; }
    void setEffectColor(Color color) { change(color_, color); }

    Vector2 effectDistance() const { return distance_; }
    void setEffectDistance(Vector2 distance) { change(distance_, distance); }

    /// Whether the copy fades with the graphic.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void setUseGraphicAlpha(bool use) { change(useGraphicAlpha_, use); }

    void ModifyMesh(VertexHelper& mesh) override { addCopies(mesh, {&distance_, 1}); }

protected:
    void addCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const;

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

/// A shadow towards all four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace hollin
