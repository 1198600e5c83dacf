#include "engine/ui/text.h"

#include "engine/render/texture_2d.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"

namespace hollin {

const std::shared_ptr<Font>& Text::font() const {
    return Font::orBuiltIn(font_);
}

float Text::preferredWidth() const {
    TextSettings settings = generationSettings();
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextGenerator::measure(*font(), displayedText(), settings).x;
}

float Text::preferredHeight() const {
    return TextGenerator::measure(*font(), displayedText(), generationSettings()).y;
}

float Text::pixelsPerUnit() const {
    const Handle<Canvas> owner = canvas();
    return owner ? owner->scaleFactor() : 1;
}

TextSettings Text::generationSettings() const {
    TextSettings settings = settings_;
    settings.area = rectTransform().rect();
    settings.color = color();
    settings.pixelsPerUnit = pixelsPerUnit();
    return settings;
}

Texture* Text::mainTexture() const {
    return isPresent(atlas_) ? atlas_.get() : nullptr;
}

void Text::populateMesh(VertexHelper& mesh) {
    const std::shared_ptr<Font> typeface = font();
    TextSettings settings = generationSettings();
    const bool isBounded = settings.horizontalOverflow == HorizontalWrapMode::Wrap ||
                           settings.verticalOverflow == VerticalWrapMode::Truncate;
    if (bestFit_ && isBounded) {
        settings.fontSize = TextGenerator::bestFit(*typeface, displayedText(), settings, minSize_, maxSize_);
    }
    generated_ = TextGenerator::generate(*typeface, displayedText(), settings);
    atlas_ = generated_.quads.empty() ? nullptr : typeface->texture();
    for (const TextQuad& quad : generated_.quads) {
        const auto [lowerLeft, upperLeft, upperRight, lowerRight] = quadOf(quad.area, quad.uv, quad.color);
        mesh.addQuad({upperLeft, upperRight, lowerRight, lowerLeft});
    }
}

LayoutSizes Text::layoutSizes(Axis axis) {
    return {0, axis == Axis::Horizontal ? preferredWidth() : preferredHeight()};
}

bool Text::isMeshStale() const {
    return atlas_ && (atlas_ != font()->texture() || !atlas_->isAlive());
}

}  // namespace hollin
