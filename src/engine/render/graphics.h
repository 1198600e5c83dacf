#pragma once

#include "engine/render/picture.h"

namespace hollin {

class Material;
class RenderTexture;
class Texture;
class Texture2D;

/// Whole-picture operations of the graphics device. Each opens the window when it is not open yet.
class Graphics {
public:
    /// What the device can do. OpenGL ES 3 always can; a test clears a flag to stand for a lesser device.
    static inline bool supportsCopyTexture = true;
    static inline bool supportsImageEffects = true;

    /// Draws every enabled camera by depth, then the overlay. The frame loop does this while the window is open.
    static void drawFrame();

    /// What was last drawn on the screen.
    static Picture screenshot();

    /// Stretches `source` over `destination`: unchanged, or as the main texture of a material.
    static void blit(Texture& source, RenderTexture& destination, const Material* material = nullptr);

    /// Stretches one block over another, unchanged.
    static void blit(Texture& source, PixelRect from, RenderTexture& destination, PixelRect to);

    /// Copies a block to (x, y) without leaving the device. Throws an IndexError when it leaves either texture, and a
    /// StateError without `supportsCopyTexture` or for a compressed destination.
    static void copyTexture(Texture& source, PixelRect block, Texture2D& destination, int x, int y);
};

}  // namespace hollin
