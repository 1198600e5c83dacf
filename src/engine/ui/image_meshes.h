#pragma once

#include "engine/ui/image.h"

namespace hollin {

/// Where an image is drawn, and with which part of its texture.
struct ImagePatch {
    Rect area;
    Rect uv;
    Color32 color;

    Vertex vertexAt(Vector2 fraction) const {
        return {withZ(area.min() + scaled(area.size(), fraction)), uv.min() + scaled(uv.size(), fraction), color};
    }
};

struct ImageSlicing {
    float pixelsPerUnit;
    bool tiles;  ///< Whether what lies between the borders repeats, or stretches.
    bool fillCenter;
};

struct ImageFill {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
};

/// Borders keep their size, until the area is too small for them.
void addSliced(VertexHelper& mesh, const ImagePatch& patch, const Sprite& sprite, ImageSlicing slicing);

void addFilled(VertexHelper& mesh, const ImagePatch& patch, ImageFill fill);

}  // namespace hollin
