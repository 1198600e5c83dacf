#pragma once

#include "engine/ui/mesh_effects.h"

namespace hollin {

class Text;

/// Moves each character of a text sideways by a multiple of the spacing. Its lines are the pieces of the text between
/// line breaks, however the text wraps; the text is not wrapped again.
class SpacingEffect : public MeshEffect {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { change(spacing_, spacing); }

    void ModifyMesh(VertexHelper& mesh) final;

private:
    /// By how many spacings the first character of a line moves. Each further one moves by one more.
    virtual float firstShift(const Text& text, int lineLength) const = 0;

    float spacing_ = 1;
};

/// Spreads each line away from where the text is aligned.
class GUISpacing final : public SpacingEffect {
private:
    float firstShift(const Text& text, int lineLength) const override;
};

/// Spreads each line to the right, whatever the alignment is.
class TextSpacing final : public SpacingEffect {
private:
    float firstShift(const Text&, int) const override { return 0; }
};

/// Replaces the colours of any graphic by a vertical gradient over its whole mesh.
class GUIGradient final : public MeshEffect {
public:
    Color topColor() const { return top_.toColor(); }
    Color bottomColor() const { return bottom_.toColor(); }
    void setTopColor(Color color) { change(top_, Color32::from(color)); }
    void setBottomColor(Color color) { change(bottom_, Color32::from(color)); }

    void ModifyMesh(VertexHelper& mesh) override;

private:
    Color32 top_{255, 255, 255};
    Color32 bottom_{0, 0, 0};
};

}  // namespace hollin
