/*
 * Registers the mesh, area shape and font helpers, pairing each outward name with a C++ member.
 * describeArtHelpers is the entry point, called by describeCharacters; it runs the two local
 * groups and then adds the font components itself. Members are bound directly, except for the grid
 * size, which passes through a converting getter and setter. No state is kept here.
 */
#include "base/numbers.h"
#include "binding/registry.h"
#include "characters/font_helpers.h"
#include "characters/plane_builder.h"
#include "characters/quad.h"
#include "characters/rangen_value.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

// The builder counts cells in whole numbers while the binding shows a Vector2, so {4, 3} reads as
// (4.0, 3.0).
Vector2 gridSizeOf(PlaneBuilder& builder) {
    return {static_cast<float>(builder._gridSize.x), static_cast<float>(builder._gridSize.y)};
}

// Fractions are cut off and not rounded: (4.9, 3.2) is stored as {4, 3}, and reads back as that.
// This only writes the field; UpdateMesh is a separate call.
void setGridSize(PlaneBuilder& builder, Vector2 size) {
    builder._gridSize = {truncateToInt(size.x), truncateToInt(size.y)};
}

void describeMeshHelpers(Registry& registry) {
    registry.component<PlaneBuilder>("PlaneBuilder")
        .field<&PlaneBuilder::_cellSize>("_cellSize")
        .field<&gridSizeOf, &setGridSize>("_gridSize")
        .readOnly<&PlaneBuilder::_meshFilter>("MeshFilter")
        .readOnly<&PlaneBuilder::_meshRenderer>("MeshRenderer")
        .function<&PlaneBuilder::UpdateMesh>("UpdateMesh");

    using enum DrawState;
    // The strings are the outward names. Renaming an enumerator in C++ leaves them as they are, so
    // both spellings need attention.
    registry.enumeration<DrawState>(
        "DrawState", {{"Idle", Idle}, {"Fill_Red", Fill_Red}, {"File_Green", File_Green}, {"Clear", Clear}});
    registry.component<Quad>("Quad")
        .staticProperty<&Quad::Color_Red>("Color_Red")
        .field<&Quad::width>("width")
        .field<&Quad::height>("height")
        .field<&Quad::penGo>("penGo")
        .field<&Quad::dragging>("dragging")
        .field<&Quad::drawState>("drawState")
        .readOnly<&Quad::tex>("tex")
        .function<&Quad::CreateQuad>("CreateQuad")
        .function<&Quad::InitTex>("InitTex");
}

void describeAreaShapes(Registry& registry) {
    using enum RangenType;
    // The list is written by hand, so a new enumerator stays unknown to the binding until it gets
    // an entry here.
    registry.enumeration<RangenType>("RangenType", {{"OuterCircle", OuterCircle},
                                                    {"OuterCircle_InnerCube", OuterCircle_InnerCube},
                                                    {"OuterCircle_InnerSector", OuterCircle_InnerSector},
                                                    {"OuterCircle_InnerCircle", OuterCircle_InnerCircle},
                                                    {"InnerCube", InnerCube}});
    registry.record<RangenValue>("RangenValue")
        .field<&RangenValue::type>("type")
        .field<&RangenValue::length>("length")
        .field<&RangenValue::width>("width")
        .field<&RangenValue::outerRadius>("outerRadius")
        .field<&RangenValue::innerRadius>("innerRadius")
        .field<&RangenValue::angle>("angle");
}

}  // namespace

void describeArtHelpers(Registry& registry) {
    describeMeshHelpers(registry);
    describeAreaShapes(registry);
    registry.component<FontTextureRebuild>("FontTextureRebuild")
        .field<&FontTextureRebuild::unit>("unit")
        .field<&FontTextureRebuild::minWidth>("minWidth")
        .field<&FontTextureRebuild::maxWidth>("maxWidth");
    // Registered by name alone: it has no public members of its own and does its work when it
    // starts.
    registry.component<FontTest>("FontTest");
}

}  // namespace hollin
