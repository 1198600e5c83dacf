/*
 * Registers the drawable UI types: Graphic as the common base, the image and text components built
 * on it, and the mesh effects. describeGraphics calls the group with Graphic first, because
 * RawImage, Image and Text name it as their base. Graphic and MeshEffect derive from UIComponent,
 * which describeCanvases registers, so these descriptions have to follow it on the same registry.
 */
#include "binding/registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

// Two chains of inheritance are built here, each from the base down: Graphic to RawImage, and
// MeshEffect through Shadow to Outline.
void describeGraphic(Registry& registry) {
    // Registered through object<>, as UIComponent is, while its concrete descendants use
    // component<>. color and material are written through setters, but raycastTarget has none. The
    // dirty calls are exposed one by one for vertices, material and layout, with SetAllDirty
    // beside them, so a caller can mark only the part it has changed.
    registry.object<Graphic, UIComponent>("QuarlEngine.Graphic")
        .field<&Graphic::color, &Graphic::setColor>("color")
        .field<&Graphic::material, &Graphic::setMaterial>("material")
        .field<&Graphic::raycastTarget>("raycastTarget")
        .property<&Graphic::mainTexture>("mainTexture")
        .property<&Graphic::canvas>("canvas")
        .function<&Graphic::crossFadeColor>("CrossFadeColor", "target, duration")
        .function<&Graphic::crossFadeAlpha>("CrossFadeAlpha", "alpha, duration")
        .function<&Graphic::setNativeSize>("SetNativeSize")
        .function<&Graphic::setVerticesDirty>("SetVerticesDirty")
        .function<&Graphic::setMaterialDirty>("SetMaterialDirty")
        .function<&Graphic::setLayoutDirty>("SetLayoutDirty")
        .function<&Graphic::setAllDirty>("SetAllDirty");
    registry.component<RawImage, Graphic>("QuarlEngine.RawImage")
        .field<&RawImage::texture, &RawImage::setTexture>("texture")
        .field<&RawImage::uvRect, &RawImage::setUvRect>("uvRect");
    // Lists no members; it exists here so that Shadow has a registered base.
    registry.component<MeshEffect, UIComponent>("QuarlEngine.MeshEffect");
    registry.component<Shadow, MeshEffect>("QuarlEngine.Shadow")
        .field<&Shadow::effectColor, &Shadow::setEffectColor>("effectColor")
        .field<&Shadow::effectDistance, &Shadow::setEffectDistance>("effectDistance")
        .field<&Shadow::useGraphicAlpha, &Shadow::setUseGraphicAlpha>("useGraphicAlpha");
    // Adds no members of its own: effectColor, effectDistance and useGraphicAlpha come from
    // Shadow, which therefore has to be registered first.
    registry.component<Outline, Shadow>("QuarlEngine.Outline");
}

// Describes the drawing type and fill method enumerations, then Image, which takes color, material
// and the rest from Graphic.
void describeImage(Registry& registry) {
    using Type = Image::Type;
    registry.enumeration<Type>(
        "QuarlEngine.Image.Type",
        {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    using FillMethod = Image::FillMethod;
    registry.enumeration<FillMethod>("QuarlEngine.Image.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                                      {"Vertical", FillMethod::Vertical},
                                                                      {"Radial90", FillMethod::Radial90},
                                                                      {"Radial180", FillMethod::Radial180},
                                                                      {"Radial360", FillMethod::Radial360}});
    // overrideSprite is asymmetric: writing calls setOverrideSprite, but reading calls
    // activeSprite, so the value read need not be the one last written. The image type is bound
    // twice with the same getter and setter, as the property "type" and as the stored "imageType".
    // Both entries must be kept in step, since they reach one value under two names.
    registry.component<Image, Graphic>("QuarlEngine.Image")
        .field<&Image::sprite, &Image::setSprite>("sprite")
        .property<&Image::activeSprite, &Image::setOverrideSprite>("overrideSprite")
        .property<&Image::type, &Image::setType>("type")
        .stored<&Image::type, &Image::setType>("imageType")  // In a template, "type" names the component.
        .field<&Image::preserveAspect, &Image::setPreserveAspect>("preserveAspect")
        .field<&Image::useSpriteMesh, &Image::setUseSpriteMesh>("useSpriteMesh")
        .field<&Image::fillCenter, &Image::setFillCenter>("fillCenter")
        .field<&Image::pixelsPerUnitMultiplier, &Image::setPixelsPerUnitMultiplier>("pixelsPerUnitMultiplier")
        .field<&Image::fillMethod, &Image::setFillMethod>("fillMethod")
        .field<&Image::fillAmount, &Image::setFillAmount>("fillAmount")
        .field<&Image::fillClockwise, &Image::setFillClockwise>("fillClockwise")
        .field<&Image::fillOrigin, &Image::setFillOrigin>("fillOrigin")
        .field<&Image::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold")
        .property<&Image::pixelsPerUnit>("pixelsPerUnit");
}

// Describes the text component, which also takes its color and material from Graphic.
void describeTextGraphic(Registry& registry) {
    // Each field goes through a setter of Text, including the three that control best fit and its
    // size limits. preferredWidth and preferredHeight are listed with getters alone, so they can
    // be asked for but not assigned here.
    registry.component<Text, Graphic>("QuarlEngine.Text")
        .field<&Text::text, &Text::setText>("text")
        .field<&Text::font, &Text::setFont>("font")
        .field<&Text::fontSize, &Text::setFontSize>("fontSize")
        .field<&Text::fontStyle, &Text::setFontStyle>("fontStyle")
        .field<&Text::alignment, &Text::setAlignment>("alignment")
        .field<&Text::horizontalOverflow, &Text::setHorizontalOverflow>("horizontalOverflow")
        .field<&Text::verticalOverflow, &Text::setVerticalOverflow>("verticalOverflow")
        .field<&Text::lineSpacing, &Text::setLineSpacing>("lineSpacing")
        .field<&Text::supportRichText, &Text::setSupportRichText>("supportRichText")
        .field<&Text::resizeTextForBestFit, &Text::setResizeTextForBestFit>("resizeTextForBestFit")
        .field<&Text::resizeTextMinSize, &Text::setResizeTextMinSize>("resizeTextMinSize")
        .field<&Text::resizeTextMaxSize, &Text::setResizeTextMaxSize>("resizeTextMaxSize")
        .property<&Text::preferredWidth>("preferredWidth")
        .property<&Text::preferredHeight>("preferredHeight");
}

}  // namespace

// describeGraphic has to come first, since it registers the base of Image and Text. The other two
// do not refer to each other's types.
void describeGraphics(Registry& registry) {
    describeGraphic(registry);
    describeImage(registry);
    describeTextGraphic(registry);
}

}  // namespace hollin
