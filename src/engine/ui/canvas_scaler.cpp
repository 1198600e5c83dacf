/*
 * Computes a scale from the size of the screen, and makes the canvas on its object fit itself
 * again when a setting changes; the canvas then asks for that scale.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace hollin {

float CanvasScaler::scaleFor(Vector2 screenPixels) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    const float byWidth = screenPixels.x / referenceResolution_.x;
    const float byHeight = screenPixels.y / referenceResolution_.y;
    if (matchMode_ == ScreenMatchMode::MatchWidthOrHeight) {
        // A geometric mean, so that twice the width and half the height cancel out.
        return std::pow(byWidth, 1 - clamp01(match_)) * std::pow(byHeight, clamp01(match_));
    }
    // On a screen of 1600 by 900 with a reference of 800 by 600 the ratios are 2 and 1.5. Expand
    // takes 1.5, for a canvas about 1067 by 600; Shrink takes 2, for 800 by 450.
    return matchMode_ == ScreenMatchMode::Expand ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

void CanvasScaler::onEnable() {
    UIComponent::onEnable();
    onPropertyChanged();
}

void CanvasScaler::onPropertyChanged() {
    if (const Handle<Canvas> canvas = sceneObject().getComponent<Canvas>()) {
        canvas->fitToScreen();
    }
}

}  // namespace hollin
