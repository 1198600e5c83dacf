#include "ui/irregular_image_raycast_filter.h"

#include "engine/render/sprite.h"
#include "engine/render/triangle.h"
#include "engine/ui/image.h"

namespace hollin {

bool IrregularImageRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) {
    if (!isActiveAndEnabled()) {
        return true;
    }
    const std::shared_ptr<Sprite> sprite = _image ? _image->activeSprite() : nullptr;
    if (!sprite) {
        return false;
    }
    const std::optional<Vector2> local = _image->rectTransform().screenToLocal(screenPoint, camera);
    const std::optional<Vector2> uv = local ? uvInQuads(*local, drawnMesh().vertices()) : std::nullopt;
    if (!uv) {
        return false;
    }
    // Each tile is a quad of its own, so the coordinate never leaves the sprite's rectangle.
    const Rect whole = sprite->outerUv();
    return sprite->shape().contains({(uv->x - whole.x) / whole.width, (uv->y - whole.y) / whole.height});
}

void IrregularImageRaycastFilter::configureImage() {
    MarkAllDirty();
    if (!_image) {
        _image = sceneObject().getComponent<Image>();
        if (!_image) {
            return;
        }
        _image->verticesDirtied.add(Action::bind<&IrregularImageRaycastFilter::MarkAllDirty>(this));
    }
    _image->raycastTarget = true;
    _image->alphaHitTestMinimumThreshold = 0;
}

/// Not the image's own mesh, which has its shadows and outlines in it.
const VertexHelper& IrregularImageRaycastFilter::drawnMesh() {
    if (!_geometryCacheValid || !_image->isActiveAndEnabled()) {
        _vertexHelper.clear();
        _image->populateMesh(_vertexHelper);
        _geometryCacheValid = true;
    }
    return _vertexHelper;
}

}  // namespace hollin
