#pragma once

#include "engine/ui/event_handlers.h"
#include "engine/ui/vertex_helper.h"

namespace hollin {

class Image;

/// Lets pointers hit the image of its object only where the sprite has its shape, however the image is sliced, tiled
/// or filled. The shape is read from the sprite at each touch; the drawn quads are kept until the image changes.
class IrregularImageRaycastFilter final : public Component, public RaycastFilter {
public:
    bool autoConfigureSpriteImporter = true;  ///< For the art tools.

    /// True when the image is hit, and always while the filter is disabled.
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) override;

    void MarkAllDirty() { _geometryCacheValid = false; }
    void RefreshShape() { MarkAllDirty(); }

private:
    void onCreate() override { configureImage(); }
    void onEnable() override { configureImage(); }
    void configureImage();
    const VertexHelper& drawnMesh();

    Handle<Image> _image;
    VertexHelper _vertexHelper;
    bool _geometryCacheValid = false;
};

}  // namespace hollin
