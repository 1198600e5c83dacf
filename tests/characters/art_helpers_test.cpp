/*
 * Drives three small art components directly and reads back what they leave in a mesh, a texture
 * and a material. Each test then changes a setting and runs the component again, to see the new
 * result or the error. The outline test works through the font's rebuild callback, so glyphs must
 * be requested before the material is read again.
 */
#include "../util/near.h"
#include "base/format.h"
#include "characters/font_helpers.h"
#include "characters/plane_builder.h"
#include "characters/quad.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture_2d.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "stage.h"

namespace hollin {
namespace {

TEST(ArtHelpers, ThePlaneIsACentredGridThatFacesUp) {
    const Handle<PlaneBuilder> builder = SceneObject::create()->addComponent<PlaneBuilder>();
    // Nine vertices are 3 by 3, for 2 by 2 cells, numbered row by row. Index 5 is row 1, column 2,
    // hence x 1, z 0 and uv 1, 0.5.
    const std::shared_ptr<Mesh> mesh = builder->_meshFilter->sharedMesh();
    ASSERT_EQ(mesh->vertexCount(), 9);
    EXPECT_THAT(mesh->vertices()[0], IsAt(-1, 0, -1));
    EXPECT_THAT(mesh->vertices()[5], IsAt(1, 0, 0));
    EXPECT_EQ(mesh->uv()[5], (Vector2{1, 0.5f}));
    EXPECT_EQ(mesh->triangles().size(), 8u * 3);
    EXPECT_THAT(mesh->normals(), testing::Each(IsAt(0, 1, 0)));

    builder->_gridSize = {0, 3};
    EXPECT_THAT(errorOf([&] { builder->UpdateMesh(); }), HasSubstr("0 by 3 cells"));
}

TEST(ArtHelpers, TheQuadClearsItsWholeTexture) {
    const Handle<Quad> quad = createPrimitive(PrimitiveType::Quad)->addComponent<Quad>();
    quad->CreateQuad();
    const std::shared_ptr<Texture2D> first = quad->tex;
    quad->width = 3;
    quad->height = 2;
    quad->CreateQuad();
    runFrames(1);
    EXPECT_FALSE(isPresent(first));
    // A quad of 3 by 2 gets 6 by 4 pixels, two for each unit.
    EXPECT_EQ(quad->tex->pixels().pixels, std::vector(6 * 4, Color32{0, 0, 0, 0}));
    EXPECT_THAT(quad->sceneObject().getComponent<Renderer>()->bounds().max(), IsAt(3, 2, 0));
}

TEST(ArtHelpers, TheOutlineWidensAsItsOwnFontsTextureGrows) {
    const Handle<SceneObject> label = SceneObject::create();
    label->addComponent<MeshRenderer>()->setSharedMaterial(Material::withShader("Custom/TextOutline"));
    const std::shared_ptr<Font> font = label->addComponent<TextMesh>()->font();
    const int firstWidth = font->texture()->width();
    const Handle<FontTextureRebuild> adjuster = label->addComponent<FontTextureRebuild>();
    adjuster->unit = firstWidth;
    label->addComponent<FontTest>();
    const LogRecorder log;
    runFrames(1);
    const std::shared_ptr<Material> material = label->getComponent<Renderer>()->material();
    EXPECT_TRUE(material->shader()->isSupported());
    EXPECT_EQ(material->getFloat("_OutlineWidth"), 1);
    EXPECT_THAT(log.messages(), ElementsAre(concat("tex=", firstWidth, ",", font->texture()->height())));

    // Requests one large glyph after another until the texture has to grow. With `unit` at the
    // first width, the outline's 1 becoming 2 means the texture is twice as wide.
    for (char32_t character = U'一'; font->texture()->width() == firstWidth; ++character) {
        font->characterInfo(character, 200);
    }
    EXPECT_EQ(material->getFloat("_OutlineWidth"), 2);
    EXPECT_EQ(material->getInt("_TexSize"), font->texture()->width());

    adjuster->unit = 0;
    // A rebuild without a font must leave the 2 alone, although `unit` is already 0. The label's
    // own font then gives 1, so a `unit` of 0 is never divided by.
    Font::textureRebuilt()(nullptr);
    EXPECT_EQ(material->getFloat("_OutlineWidth"), 2);
    Font::textureRebuilt()(font);
    EXPECT_EQ(material->getFloat("_OutlineWidth"), 1);
}

}  // namespace
}  // namespace hollin
