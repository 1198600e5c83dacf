/*
 * Binds fonts, text meshes and the enumerations for text layout to script names. describeText is
 * the entry point: it registers the enumerations first, then Font and TextMesh. FontStyle thus
 * exists before the Font function that has one of its values as a default.
 */
#include "binding/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"

namespace hollin {
namespace {

void describeTextStyles(Registry& registry) {
    registry.enumeration<FontStyle>("QuarlEngine.FontStyle", {{"Normal", FontStyle::Normal},
                                                              {"Bold", FontStyle::Bold},
                                                              {"Italic", FontStyle::Italic},
                                                              {"BoldAndItalic", FontStyle::BoldAndItalic}});
    using enum TextAnchor;
    // The using declaration above holds to the end of the function, so the bare names here are
    // TextAnchor values. The enumerations below keep their type names, since Overflow occurs in
    // both wrap modes and would be ambiguous if both were opened up like this.
    registry.enumeration<TextAnchor>("QuarlEngine.TextAnchor", {{"UpperLeft", UpperLeft},
                                                                {"UpperCenter", UpperCenter},
                                                                {"UpperRight", UpperRight},
                                                                {"MiddleLeft", MiddleLeft},
                                                                {"MiddleCenter", MiddleCenter},
                                                                {"MiddleRight", MiddleRight},
                                                                {"LowerLeft", LowerLeft},
                                                                {"LowerCenter", LowerCenter},
                                                                {"LowerRight", LowerRight}});
    registry.enumeration<TextAlignment>(
        "QuarlEngine.TextAlignment",
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    registry.enumeration<HorizontalWrapMode>(
        "QuarlEngine.HorizontalWrapMode",
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    registry.enumeration<VerticalWrapMode>("QuarlEngine.VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                                            {"Overflow", VerticalWrapMode::Overflow}});
}

}  // namespace

void describeText(Registry& registry) {
    describeTextStyles(registry);
    // The style may be left out when characters are requested: a call with a text and size 32 acts
    // as one with FontStyle::Normal. builtIn is read from the class, not from a font.
    registry.object<Font, Asset>("QuarlEngine.Font")
        .staticProperty<&Font::builtIn>("builtIn")
        .property<&Font::material>("material")
        .function<&Font::requestCharacters>("RequestCharactersInTexture", "text, size, style")
        .defaults(FontStyle::Normal);
    // A text mesh declares that it needs a MeshFilter and a MeshRenderer. Of its fields, font
    // alone is written through a setter, so code that must react to a new font belongs in setFont.
    // The other fields are bound without one, so a change to them has no such place to react.
    registry.component<TextMesh>("QuarlEngine.TextMesh")
        .needs<MeshFilter>()
        .needs<MeshRenderer>()
        .field<&TextMesh::text>("text")
        .field<&TextMesh::font, &TextMesh::setFont>("font")
        .field<&TextMesh::fontSize>("fontSize")
        .field<&TextMesh::fontStyle>("fontStyle")
        .field<&TextMesh::color>("color")
        .field<&TextMesh::anchor>("anchor")
        .field<&TextMesh::alignment>("alignment")
        .field<&TextMesh::characterSize>("characterSize")
        .field<&TextMesh::lineSpacing>("lineSpacing")
        .field<&TextMesh::richText>("richText");
}

}  // namespace hollin
