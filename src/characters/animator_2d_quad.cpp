// How an animator shows a frame: by the material and the placement of its quad alone.

#include "characters/animator_2d.h"
#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

constexpr std::string_view roleShader = "Custom/Role2D";

// A use id other than 0 or 1 yields null, and setUpQuad then leaves the quad's mesh alone.
std::shared_ptr<Mesh> chosenPlane(const C_Anim2DData& data) {
    if (data.anim2dUseId == 0) {
        return data.anim2dPlane0;
    }
    return data.anim2dUseId == 1 ? data.anim2dPlane1 : nullptr;
}

/// An image's draw offset along one axis, as a fraction of its size.
float shiftOf(float offset, float size) {
    // An offset of 50 on an image 200 wide gives -0.25. A size of zero gives 0 instead of a
    // division by zero.
    return size == 0 ? 0 : -offset / size;
}

}  // namespace

// Prepares the quad for the first frame. The rest placement has to be read before resetLocal wipes
// it, and the material comes last.
void C_Animator2D::setUpQuad() {
    if (!anim2d) {
        anim2d = transform().find(e_anim2d);
    }
    Transform& quad = required(anim2d, concat("the child \"", e_anim2d, "\" of ", name()));
    if (const std::shared_ptr<Mesh> plane = chosenPlane(data()); isPresent(plane)) {
        quad.sceneObject().getOrAddComponent<MeshFilter>()->setSharedMesh(plane);
    }
    // Measured once for each quad. A second call would otherwise read back the placement set
    // further down and take it for the rest placement.
    if (measuredQuad_ != anim2d) {
        measuredQuad_ = anim2d;
        restPosition_ = quad.localPosition();
        restScale_ = quad.localScale();
    }
    // Zero counts as unset: values already in the data win, and the quad's own rest values only
    // fill the gaps.
    if (nearlyEqual(data().anim2d_originScale, {})) {
        data().anim2d_originScale = restScale_;
    }
    if (nearlyEqual(data().anim2d_originPosi, {})) {
        data().anim2d_originPosi = restPosition_;
    }
    // A provisional placement. placeQuad sets the local position and scale anew for each image it
    // places.
    quad.resetLocal();
    quad.setLocalScale(Vector3::one() * 0.3f);
    quad.translate({0, 0, -1.77f});
    setUpMaterial();
}

void C_Animator2D::setUpMaterial() {
    const Handle<Renderer> found = anim2d->sceneObject().getComponent<Renderer>();
    Renderer& renderer = required(found, "the renderer of the role's quad");
    material = renderer.material();
    // A material that already uses the role shader is kept with its settings; otherwise a new
    // white one replaces it on the renderer.
    if (!material || !isPresent(material->shader()) || material->shader()->name() != roleShader) {
        material = Material::withShader(roleShader);
        material->setColor(Color::white());
        renderer.setMaterial(material);
    }
    // The switch is sent in both cases, since a kept material may still hold the other value.
    material->setFloat("_IsClearBlackBack", data().o_isClearBlackBack ? 1 : 0);
    if (data().o_isClearBlackBack) {
        material->setFloat("_clearBlackBackValue", data().o_clearBlackBackValue);
    }
}

// Goes from frame index to image name, from there to the image's data, and by its parentName to
// the texture. If a lookup fails, the quad keeps the picture it had. currentAnimName changes even
// when the index is rejected, spriteName only when it is accepted.
void C_Animator2D::S_RefreshAnimSetTex(const AnimClip2D& clip, int index) {
    currentAnimName = clip.name();
    const std::span<const std::string> frames = clip.framesIn(last_directionType);
    // ssize is signed, so it compares cleanly with an int. A direction without frames rejects
    // index 0 too.
    if (index < 0 || index >= std::ssize(frames)) {
        Log::error(formatText("2d动画资源出错........{0}..........{1}...{2}...{3}", name(), clip.name(),
                              last_directionType, index));
        return;
    }
    // Must be set before placeQuad, which looks up the image's offset by this name.
    spriteName = frames[index];
    const C_SpriteData* image = data().o_spriteDataDic->find(*spriteName);
    const std::shared_ptr<Texture2D>* texture = image ? data().o_textureDic->find(image->parentName) : nullptr;
    // A texture is looked up only for an image that was found, so this test covers both
    // dereferences below.
    if (texture && isPresent(*texture)) {
        placeQuad(clip, *image);
        showImage(*image, *texture);
    } else if (missingImages_.insert(*spriteName).second) {
        // insert reports true only for a new name, so a missing image is logged once and not on
        // each frame that needs it.
        Log::error(concat(name(), " has no image \"", *spriteName, "\" for its clip \"", clip.name(), "\""));
    }
}

void C_Animator2D::showImage(const C_SpriteData& image, const std::shared_ptr<Texture2D>& texture) {
    const Rect rect = image.rect;
    const bool isUnnamed = image.parentName.empty();
    if (isPresent(material)) {
        const Vector2 size = texture->size();
        material->setMainTexture(texture);
        // Scale and offset cut the image out of its sheet: a 256 by 128 rect at x 512 in a 1024 by
        // 512 texture gives a scale of 0.25, 0.25 and an x offset of 0.5.
        material->setMainTextureScale({rect.width / size.x, rect.height / size.y});
        material->setMainTextureOffset({rect.x / size.x, rect.y / size.y});
    }
    // These checks only log; they do not undo what was set above.
    if (rect.size() == Vector2()) {
        Log::error(formatText("图集设置不正确.....贴图大小等于零.......{0}", data().o_name));
    }
    if (!isPresent(material)) {
        Log::error(data().o_name + "_____material==null");
    }
    if (isUnnamed) {
        Log::error(data().o_name + "_____sprite==null");
    }
}

void C_Animator2D::placeQuad(const AnimClip2D& clip, const C_SpriteData& image) {
    if (!anim2d) {
        return;
    }
    const Vector2 size = image.rect.size();
    // With an origin scale of 0.01, an image of 200 by 100 becomes 2 by 1, times scaleRatio.
    const Vector2 scale = scaled(size, data().anim2d_originScale.xy()) * scaleRatio;
    const Vector2 turnOffset = offsetIn(clip.o_posiOffects, last_directionType);
    // Set from the origin each time, so the shift added below does not build up from frame to
    // frame.
    anim2d->setLocalPosition(withZ(data().anim2d_originPosi.xy() + clip.o_offect + turnOffset));
    anim2d->setLocalScale(withZ(scale, scaleRatio));
    if (const Vector2* offset = data().o_offectDic->find(*spriteName)) {
        // The shift is a fraction of the image, so it is multiplied by the quad's scale and then
        // by the role's overall scale: -0.25 on a quad scaled to 2 under a role at 1 moves it by
        // -0.5.
        const Vector2 shift{shiftOf(offset->x, size.x), shiftOf(offset->y, size.y)};
        anim2d->translate(withZ(scaled(scaled(shift, scale), transform().lossyScale().xy())));
    }
}

}  // namespace hollin
