/*
 * Fits a 3D text's outline to its font texture, and logs the size of a text's texture.
 * FontTextureRebuild adjusts once on start and again on each rebuild signal; the signal is shared
 * by all fonts, so adjustTo ignores those its text does not use.
 */
#include "characters/font_helpers.h"

#include "base/format.h"
#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

using FontListener = Callback<void(std::shared_ptr<Font>)>;

// A MeshRenderer takes precedence: if it has no material the result is null, and a Text on the
// same object is not tried.
const Texture* textTextureOf(const SceneObject& object) {
    if (const Handle<MeshRenderer> renderer = object.getComponent<MeshRenderer>()) {
        return renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture().get() : nullptr;
    }
    const Handle<Text> text = object.getComponent<Text>();
    return text ? text->mainTexture() : nullptr;
}

}  // namespace

void FontTextureRebuild::onStart() {
    if (const Handle<TextMesh> text = sceneObject().getComponent<TextMesh>()) {
        adjustTo(text->font());
        Font::textureRebuilt().add(FontListener::bind<&FontTextureRebuild::adjustTo>(this));
    }
}

void FontTextureRebuild::onDestroy() {
    // Binding the same method and object again identifies the listener added in onStart. Left in
    // the list, it would be called on a destroyed component.
    Font::textureRebuilt().remove(FontListener::bind<&FontTextureRebuild::adjustTo>(this));
}

void FontTextureRebuild::adjustTo(const std::shared_ptr<Font>& font) {
    const Handle<TextMesh> text = sceneObject().getComponent<TextMesh>();
    const Handle<Renderer> renderer = sceneObject().getComponent<Renderer>();
    if (!text || text->font() != font || !renderer || !renderer->sharedMaterial()) {
        return;
    }
    const int width = font->texture()->width();
    // Whole-number division: with a unit of 512, a width of 1023 gives 1, and 2048 gives 4, which
    // the default maxWidth cuts to 2. A unit of 0 gives 0, so minWidth applies.
    const int units = unit == 0 ? 0 : width / unit;
    renderer->material()->setInt("_TexSize", width);
    renderer->material()->setFloat("_OutlineWidth", clamp(static_cast<float>(units), minWidth, maxWidth));
}

void FontTest::onStart() {
    const Texture* found = textTextureOf(sceneObject());
    const Texture& texture = required(found, "the texture of the text");
    Log::info(concat("tex=", texture.width(), ",", texture.height()));
}

}  // namespace hollin
