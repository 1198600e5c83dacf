#pragma once

#include <memory>
#include <string>

#include "base/vectors.h"

namespace hollin {

class Material;
class PropertyId;
class SceneObject;
class Texture;

/// Floating combat numbers. A number is one quad, whose material lays up to 16 glyphs of the atlas "piaotext" side by
/// side, in the middle of a strip of 576 by 162 pixels.
class PiaoZi {
public:
    /// `kind` chooses the glyphs: 1 damage taken, 2 healing, 3 mana, 4 damage dealt. "#" is the sign of a critical hit.
    /// An unknown kind or a missing glyph is a KeyError, and leaves the number as it was.
    static void S_SetPiaoZhi(SceneObject& quad, const std::string& content, int kind);

    /// Places a slot's picture: `scale` is how often it would fit into the strip, `position` its lower left corner in
    /// fractions of the strip, and `fill` the share of its width that it is squeezed to.
    static void S_fillAmount7(Material& material, PropertyId slot, Vector2 scale, Vector2 position, float fill,
                              std::shared_ptr<Texture> picture);
};

}  // namespace hollin
