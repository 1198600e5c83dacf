#pragma once

#include "engine/ui/ui_component.h"

namespace hollin {

/// Chooses the scale of the root canvas on its object.
class CanvasScaler final : public UIComponent {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// What gives when the screen has another shape than the reference resolution.
    enum class ScreenMatchMode {
        MatchWidthOrHeight,
        Expand,  ///< The canvas is never smaller than the reference.
        Shrink,  ///< It is never larger.
    };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void setUiScaleMode(ScaleMode mode) { change(scaleMode_, mode); }

    /// The constant scale.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { change(scaleFactor_, factor); }

    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 resolution) { change(referenceResolution_, resolution); }

    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void setScreenMatchMode(ScreenMatchMode mode) { change(matchMode_, mode); }

    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) { change(match_, match); }

    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float pixels) { change(referencePixelsPerUnit_, pixels); }

    float scaleFor(Vector2 screenPixels) const;

private:
    void onEnable() override;
    void onPropertyChanged() override;

    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace hollin
