#pragma once

#include <vector>

#include "engine/render/draw_source.h"
#include "engine/ui/canvas_picture.h"
#include "engine/ui/ui_component.h"

namespace hollin {

enum class RenderMode {
    ScreenSpaceOverlay,  ///< Over all cameras. A world unit is a pixel of the screen.
    ScreenSpaceCamera,   ///< Fills the view of its camera; without one it is an overlay.
    WorldSpace,
};

/// Draws the graphics below it, later ones on top, whatever their layers: a camera tests only the root's.
///
/// A canvas below another shares the root's mode, camera and scale. It serves to hide its part by being disabled, or
/// to give it a sorting order of its own. A root in screen space sets its own rectangle, place and scale.
class Canvas final : public UIComponent, private DrawSource {
public:
    bool overrideSorting = false;
    int sortingOrder = 0;

    RenderMode renderMode() const { return rootCanvas().renderMode_; }
    void setRenderMode(RenderMode mode) { change(renderMode_, mode); }

    Handle<Camera> worldCamera() const { return rootCanvas().worldCamera_; }
    void setWorldCamera(Handle<Camera> camera) { change(worldCamera_, std::move(camera)); }

    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance) { change(planeDistance_, distance); }

    /// Whether vertices are moved to whole pixels.
    bool pixelPerfect() const { return rootCanvas().pixelPerfect_; }
    void setPixelPerfect(bool snaps);

    /// Pixels of the screen per unit. A canvas scaler sets it.
    float scaleFactor() const { return rootCanvas().scaleFactor_; }
    void setScaleFactor(float factor);

    /// A sprite with this many pixels per unit is drawn at one unit per pixel.
    float referencePixelsPerUnit() const { return rootCanvas().referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float pixels);

    Canvas& rootCanvas() const;
    bool isRootCanvas() const { return &rootCanvas() == this; }

    /// The camera through which screen points reach it; null for an overlay.
    Camera* eventCamera() const;

    /// The enabled canvases, in the order they were enabled.
    static std::vector<Handle<Canvas>> all();

    /// Fits the roots to the screen, lays out and rebuilds what changed. Every frame does this before it is drawn.
    static void updateAll();

    /// For a root in screen space: follows the screen, the scaler and the camera now.
    void fitToScreen();

    void influence(CanvasWalk& walk) override;
    void onParentChanged() override { fitToScreen(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPropertyChanged() override { fitToScreen(); }

    void placeInView(const Camera* camera, Vector2 pixels);
    void refreshPicture();

    void enqueue(DrawQueue& queue, const Camera& camera) override;
    void enqueueOverlay(DrawQueue& queue) override;
    void enqueueStrata(DrawQueue& queue);
    void paint(Painter& painter, int part) override;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool pixelPerfect_ = false;
    CanvasPicture picture_;
};

/// Lets pointers hit the graphics of its object and of all below it.
class GraphicRaycaster final : public UIComponent {
public:
    void influence(CanvasWalk& walk) override { walk.inherited.hasRaycaster = true; }
};

}  // namespace hollin
