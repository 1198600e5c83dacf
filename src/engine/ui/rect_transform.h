#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/shapes.h"
#include "engine/scene/transform.h"
#include "engine/ui/axis.h"

namespace hollin {

class Camera;
class Canvas;
class UIComponent;

/// The transform of a UI object: a rectangle that is anchored to its parent's. The rectangle and the local position
/// are always up to date. An object that gets another parent and keeps its local placement keeps its anchored position.
class RectTransform final : public Transform {
public:
    /// The object's rectangle transform, which takes the place of a plain transform when there is none yet.
    static RectTransform& of(SceneObject& object);

    /// Null when the object has a plain transform.
    static RectTransform* findOn(const SceneObject& object);

    /// Null when there is no parent or it has a plain transform.
    RectTransform* parentRect() const;

    /// Around the pivot, in the object's own space.
    Rect rect() const { return rect_; }

    /// Fractions of the parent's rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vector2 anchor) { setAnchors(anchor, anchorMax_); }
    void setAnchorMax(Vector2 anchor) { setAnchors(anchorMin_, anchor); }
    void setAnchors(Vector2 min, Vector2 max);

    /// A fraction of the own rectangle.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot);

    /// Where the pivot lies, seen from the same fraction of the area between the anchors.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 position);
    Vector3 anchoredPosition3D() const { return withZ(anchoredPosition_, localPosition().z); }
    void setAnchoredPosition3D(Vector3 position);

    /// How much larger the rectangle is than the area between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 size);

    /// The lower-left and the upper-right corner, each seen from its anchor.
    Vector2 offsetMin() const { return anchoredPosition_ - scaled(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsetMin(Vector2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vector2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vector2 min, Vector2 max);

    /// Gives the rectangle this width or height, whatever its anchors are.
    void setSize(Axis axis, float size);

    /// Anchors the rectangle so that it always covers its parent's.
    void stretchOverParent();

    void setLocalPosition(Vector3 position) override;

    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;

    /// The axis-parallel box around the corners, in another space.
    Rect boundsIn(const Matrix4& worldToSpace) const;

    /// Where a point of the screen lies on the rectangle's plane, in its own space; absent when the plane is seen edge
    /// on or lies behind. `camera` is that of the canvas: null for an overlay.
    std::optional<Vector2> screenToLocal(Vector2 screenPoint, const Camera* camera) const;
    bool containsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    /// The enabled UI components of the object, which the canvases walk every frame.
    const std::vector<UIComponent*>& uiComponents() const { return uiComponents_; }

    /// The canvas on this very object, enabled or not, once it has been created.
    const Handle<Canvas>& canvas() const { return canvas_; }

    void onChildrenChanged() override;

private:
    friend class Canvas;
    friend class UIComponent;

    void onAttached() override { refresh(); }

    Rect anchorArea() const;
    Vector2 anchorPoint() const;
    void refresh();
    void announceRect();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    std::vector<UIComponent*> uiComponents_;
    Handle<Canvas> canvas_;
};

}  // namespace hollin
