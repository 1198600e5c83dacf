/*
 * Writes a number onto a quad by giving each character's glyph its own texture slot of the quad's
 * material. S_SetPiaoZhi first looks up the glyphs and adds up their widths, then places them from
 * left to right through S_fillAmount7 and empties the remaining slots. The picture for empty slots
 * is shared by the whole process and taken from the first material that is seen.
 */
#include "scriptapi/piao_zi.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

constexpr Vector2 strip = {576, 162};
constexpr int slotCount = 16;

// The names are the prefixes of the glyphs in the atlas, by kind.
const OrderedMap<int, std::string> stringTypeDic = {{1, "ziji"}, {2, "huifu"}, {3, "lan"}, {4, "diren"}};

// The index is padded to two digits: slot 5 is "_Texture05".
PropertyId slotAt(int index) {
    return "_Texture" + formatNumber(index, "00");
}

/// The picture that empties a slot.
class EmptyPicture {
public:
    /// Only the first material is asked for it, since any later one may already hold a glyph.
    const std::shared_ptr<Texture>& of(const Material& material) {
        if (!nullTex) {
            nullTex = material.getTexture(slotAt(0));
        }
        // Also replaces a remembered picture that is no longer present, so later calls still get
        // one that can be set.
        if (!isPresent(nullTex)) {
            nullTex = std::make_shared<Texture2D>(Picture::filled(1, 1, Color32::from(Color::clear())));
        }
        return nullTex;
    }

private:
    std::shared_ptr<Texture> nullTex;
};

// For kind 4, "-5" uses "diren_jianhao" and "diren_5". The "#" glyph has no prefix, so all kinds
// share it.
std::string glyphNameOf(char32_t character, const std::string& prefix) {
    switch (character) {
        case '-':
            return prefix + "_jianhao";
        case '+':
            return prefix + "_jiahao";
        case '#':
            return "baoji";
        default:
            return prefix + "_" + fromCodePoints({&character, 1});
    }
}

std::shared_ptr<Texture> glyphNamed(const std::string& name) {
    const std::shared_ptr<Texture2D> glyph = LuaHelper::S_GetSpriteAtlasToTexture2D("piaotext", name);
    if (!isPresent(glyph)) {
        throw KeyError("the atlas \"piaotext\" has no glyph " + quotedExcerptOf(name));
    }
    return glyph;
}

}  // namespace

void PiaoZi::S_SetPiaoZhi(SceneObject& quad, const std::string& content, int kind) {
    const std::shared_ptr<Material> owned = required(quad.getComponent<Renderer>(), "the quad's renderer").material();
    Material& material = required(owned, "the quad's material");
    // Must be fetched before the slots are written, or the first quad's own glyph in slot 0 would
    // be remembered as the empty picture.
    const std::shared_ptr<Texture> empty = processWide<EmptyPicture>().of(material);
    const std::string& prefix = stringTypeDic.at(kind);

    // All glyphs are looked up before the first slot changes; a missing one therefore throws while
    // the quad still shows its old number.
    std::vector<std::shared_ptr<Texture>> glyphs;
    float width = 0;
    for (const char32_t character : toCodePoints(content)) {
        glyphs.push_back(glyphNamed(glyphNameOf(character, prefix)));
        width += glyphs.back()->size().x;
    }

    // Centres the row: glyphs 40 and 60 wide start at (576 - 100) / 2 = 238, and the second
    // follows at 278.
    float x = (strip.x - width) / 2;
    for (int index = 0; index < slotCount; ++index) {
        if (index >= std::ssize(glyphs)) {
            material.setTexture(slotAt(index), empty);
            continue;
        }
        const Vector2 size = glyphs[index]->size();
        // A glyph of 48 by 54 gets the scale (12, 3) and, centred in height, the vertical position
        // 108 / 324 = 1/3.
        const Vector2 scale = {strip.x / size.x, strip.y / size.y};
        const Vector2 position = {x / strip.x, (strip.y - size.y) / (2 * strip.y)};
        S_fillAmount7(material, slotAt(index), scale, position, 1, glyphs[index]);
        x += size.x;
    }
}

void PiaoZi::S_fillAmount7(Material& material, PropertyId slot, Vector2 scale, Vector2 position, float fill,
                           std::shared_ptr<Texture> picture) {
    // The lower bound keeps the divisions below away from zero. An absent picture leaves the
    // slot's texture alone and changes just its placement.
    fill = clamp(fill, 0.01f, 1.0f);
    if (isPresent(picture)) {
        material.setTexture(slot, std::move(picture));
    }
    material.setTextureScale(slot, {scale.x / fill, scale.y});
    // The offset is in widths of the picture, hence the factor: scale 12 at position 0.5 gives -6,
    // so the picture's left edge falls on the middle of the strip. Dividing by `fill` as well
    // keeps that edge in place while the width shrinks.
    material.setTextureOffset(slot, {-position.x * scale.x / fill, -position.y * scale.y});
}

}  // namespace hollin
