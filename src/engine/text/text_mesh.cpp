/*
 * Turns a string into a mesh of coloured quads and hands it to the mesh filter and renderer of the
 * same object. Each refresh gathers its inputs into a recipe and compares that and the text with
 * those of the last build; a mesh is made only when one of them differs. The recipe carries the
 * atlas version of the font, so a new atlas leads to a rebuild even when no field was touched.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace hollin {

const std::shared_ptr<Font>& TextMesh::font() const {
    return Font::orBuiltIn(font_);
}

TextMesh::Recipe TextMesh::recipe() const {
    const TextSettings settings{.fontSize = fontSize,
                                .fontStyle = fontStyle,
                                .color = color,
                                .alignment = static_cast<TextAnchor>(alignment),
                                .horizontalOverflow = HorizontalWrapMode::Overflow,
                                .verticalOverflow = VerticalWrapMode::Overflow,
                                .lineSpacing = lineSpacing,
                                .richText = richText};
    return {settings, anchor, characterSize, font(), font()->atlasVersion()};
}

void TextMesh::refresh() {
    const Recipe wanted = recipe();
    if (wanted != built_ || text != builtText_) {
        builtText_ = text;
        show(buildMesh(*wanted.font, wanted.settings), *wanted.font);
        // Holds the atlas version read before the build, so if generating the text raises the
        // version, the next refresh builds again.
        built_ = wanted;
    }
}

std::shared_ptr<Mesh> TextMesh::buildMesh(Font& typeface, TextSettings settings) const {
    const Vector2 size = TextGenerator::measure(typeface, text, settings);
    const Vector2 fractions = fractionsOf(anchor);
    // Places the anchor at the origin. A text of 100 by 20 starts at {0, -20} for UpperLeft and at
    // {-50, -10} for MiddleCenter; the y fraction is turned over because it counts from the top.
    settings.area = {-size.x * fractions.x, -size.y * (1 - fractions.y), size.x, size.y};

    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const TextQuad& quad : TextGenerator::generate(typeface, text, settings).quads) {
        // Must run before the vertices are added, while `positions.size()` is still the index of
        // the quad's first corner: the second quad gets 4, 5, 6, 6, 7, 4.
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            triangles.push_back(static_cast<int>(positions.size()) + corner);
        }
        for (const Vertex& vertex : quadOf(quad.area, quad.uv, quad.color)) {
            positions.push_back(vertex.position * (characterSize * 0.1f));
            uv.push_back(vertex.uv);
            colors.push_back(vertex.color.toColor());
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(positions);
    mesh->setUv(uv);
    mesh->setColors(colors);
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

void TextMesh::show(std::shared_ptr<Mesh> mesh, Font& typeface) const {
    sceneObject().getOrAddComponent<MeshFilter>()->setMesh(std::move(mesh));
    const Handle<MeshRenderer> renderer = sceneObject().getOrAddComponent<MeshRenderer>();
    if (!isPresent(renderer->sharedMaterial())) {
        renderer->setSharedMaterial(typeface.material());
    }
    // Its own material, which stays with the texture that the mesh was built on.
    renderer->material()->setMainTexture(typeface.texture());
}

}  // namespace hollin
