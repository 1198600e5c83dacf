#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace hollin {

class Sprite;

/// Shows a sprite, or without one a plain rectangle.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// Above 0, pointers pass through where a readable sprite is more transparent than this.
    float alphaHitTestMinimumThreshold = 0;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { change(sprite_, std::move(sprite)); }

    /// The sprite that is shown: the override while there is one, else `sprite`; empty when neither is present.
    std::shared_ptr<Sprite> activeSprite() const;
    void setOverrideSprite(std::shared_ptr<Sprite> sprite) { change(overrideSprite_, std::move(sprite)); }

    Type type() const { return type_; }
    void setType(Type type) { change(type_, type); }

    /// For a simple or filled image.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { change(preserveAspect_, preserve); }

    /// For a simple image: draws the sprite's own triangles instead of its rectangle.
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void setUseSpriteMesh(bool use) { change(useSpriteMesh_, use); }

    /// For a sliced or tiled image with a border.
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool fill) { change(fillCenter_, fill); }

    /// Larger values make borders and tiles smaller.
    float pixelsPerUnitMultiplier() const { return multiplier_; }
    void setPixelsPerUnitMultiplier(float factor) { change(multiplier_, factor > 0.01f ? factor : 0.01f); }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { change(fillMethod_, method); }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { change(fillAmount_, amount > 0 ? clamp01(amount) : 0); }

    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { change(fillClockwise_, clockwise); }

    /// Counted from 0. Horizontal: left, right. Vertical: bottom, top. Radial90: the corners clockwise from the lower
    /// left. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { change(fillOrigin_, origin & 3); }

    /// Pixels of the sprite per unit of the canvas.
    float pixelsPerUnit() const;

    Texture* mainTexture() const override;
    void setNativeSize() override;
    void populateMesh(VertexHelper& mesh) override;
    LayoutSizes layoutSizes(Axis axis) override;

protected:
    bool isSolidAt(Vector2 localPoint) override;

private:
    const Sprite* shownSprite() const;
    Rect drawnArea(const Sprite* sprite) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    float multiplier_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    bool useSpriteMesh_ = false;
};

}  // namespace hollin
