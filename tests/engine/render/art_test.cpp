/*
 * Art is loaded from zipped bundles, built directly or painted by a script, and then checked by
 * pixels, by properties or by the message of an error. The bundle tests share a picture of four
 * colours, to which their atlas, material and template files refer by name. The renderer and mesh
 * tests cover rules of ownership and consistency: when a material is copied, and which changes a
 * mesh refuses.
 */
#include "engine/assets/bundle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/clone.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/script.h"
#include "support/zip_files.h"

namespace hollin {
namespace {

using namespace colors;

// Adds the picture to whatever the caller packs, so files can name "icons" without supplying it.
// It has 8 by 8 pixels: red and green below, blue and yellow above. The archive's path is the same
// for each call, so a later bundle replaces the file of an earlier one.
std::shared_ptr<Bundle> bundleWithPicture(ZipEntries entries) {
    entries.emplace_back("icons.png", textOf(fourColorPicture(4).encodePng()));
    return Bundle::loadFromFile(writeZip(scratchPath("art.zip"), entries));
}

TEST(ArtFiles, ATemplateDrawsWithTheAtlasMaterialAndMeshThatItNames) {
    const auto bundle = bundleWithPicture({
        {"icons.spriteatlas", R"({"texture": "icons", "pixelsPerUnit": 1, "sprites": [
            {"name": "sky", "rect": [0, 4, 4, 4], "pivot": [0, 0], "border": [1, 1, 1, 1]}, {"name": "all"}]})"},
        {"grass.mat", R"({"shader": "Unlit/Texture", "colors": {"_Color": "#00ffff"}, "floats": {"_Fill": 0.5},
            "textures": {"_MainTex": {"texture": "icons", "scale": [0, 0], "offset": [0.75, 0.75]}}})"},
        {"wedge.mesh", R"({"vertices": [[10, 0, 0], [10, 10, 0], [20, 0, 0]], "triangles": [0, 1, 2]})"},
        {"yard.prefab", R"({"components": [{"type": "SpriteRenderer", "sprite": {"asset": "icons", "sprite": "sky"}}],
            "children": [
              {"components": [{"type": "MeshFilter", "mesh": "wedge"}, {"type": "MeshRenderer", "material": "grass"}]},
              {"components": [{"type": "Transform", "localPosition": [7.5, 7.5, 0]}, {"type": "MeshFilter", "mesh": "Quad"},
                              {"type": "MeshRenderer", "materials": ["Default-Material"]}]}]})"},
    });
    addPixelCamera(20, 10);
    // Loading the template has to resolve the names in it: the atlas and its picture, the material
    // and the mesh from this bundle, and "Quad" and "Default-Material" from the built-in assets.
    instantiate(*bundle->load<SceneObject>("yard"));
    const Picture picture = drawnScreen();
    // The sprite takes the upper left quarter of the picture, which is blue, and with its pivot at
    // the corner covers 0 to 4 both ways.
    EXPECT_THAT(picture.at(2, 2), IsColor(blue));
    // A texture scale of 0 makes the whole wedge read one point, (0.75, 0.75), which is yellow.
    // Multiplied by the material's cyan, that leaves green.
    EXPECT_THAT(picture.at(12, 2), IsColor(green));
    EXPECT_EQ(picture.at(7, 7), white);
    // Beyond the slanted side of the wedge: 8 + 8 is more than its 10.
    EXPECT_EQ(picture.at(18, 8), black);

    // The atlas and the picture share the name "icons"; the type asked for decides which is
    // loaded.
    const auto atlas = bundle->load<SpriteAtlas>("icons");
    EXPECT_EQ(atlas->getSprite("sky")->name(), "sky(Clone)");
    // A sprite without a rect still refers to the picture's own texture, not to a copy.
    EXPECT_EQ(atlas->getSprite("all")->texture(), bundle->load<Sprite>("icons")->texture());
    EXPECT_EQ(atlas->getSprite("sea"), nullptr);
    EXPECT_EQ(bundle->load<Material>("grass")->getFloat("_Fill"), 0.5f);
}

TEST(ArtFiles, ADamagedFileIsNamedWithItsFault) {
    const struct {
        std::string file;
        const char* content;
        // A part of the message that points at the cause. For instance, 1e39 is beyond the range
        // of a float, and a rect from x 6 with width 4 ends at 10 in a picture 8 wide.
        const char* fault;
    } cases[] = {
        {"a.png", "\x89PNG", "damaged"},
        {"b.mat", R"({"shader": "No/Such"})", "shader"},
        {"c.mat", R"({"shader": "Diffuse", "colours": {}})", "colours"},
        {"h.mat", R"({"shader": "Diffuse", "floats": {"_Fill": 1e39}})",
         "/floats/_Fill is not a number within the range"},
        {"d.spriteatlas", R"({"texture": "icons", "sprites": [{"name": "x", "rect": [6, 0, 4, 4]}]})", "leaves"},
        {"e.spriteatlas", R"({"texture": "icons", "sprites": [{"name": "x"}, {"name": "x"}]})", "duplicate"},
        {"f.spriteatlas", R"({"texture": "none", "sprites": [{"name": "x"}]})", "a picture"},
        {"g.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, -1]})", "vertex -1"},
    };
    for (const auto& c : cases) {
        const auto bundle = bundleWithPicture({{c.file, c.content}});
        // The message must name the file as well as the fault, so that an author can find it among
        // many.
        EXPECT_THAT(errorOf([&] { bundle->load(c.file); }), AllOf(HasSubstr(c.file), HasSubstr(c.fault)));
    }
}

TEST(Renderer, CopiesASharedMaterialOnceWhenItsOwnIsAskedFor) {
    const auto first = createPrimitive(PrimitiveType::Cube)->getComponent<MeshRenderer>();
    // The first request for material() makes a copy for this renderer, so the colour set next does
    // not reach the default that other meshes use.
    const std::shared_ptr<Material> own = first->material();
    own->setColor(red.toColor());
    EXPECT_EQ(own->name(), "Diffuse (Instance)");
    EXPECT_EQ(Material::meshDefault()->color(), Color::white());
    first->setSharedMaterial(own);
    // A material that is already the renderer's own is not copied again, even after being assigned
    // as shared.
    EXPECT_EQ(first->material(), own);

    const auto second = instantiate(first->sceneObject())->getComponent<MeshRenderer>();
    // Has to be checked before material() is called below, since that call gives the clone its own
    // copy.
    EXPECT_EQ(second->sharedMaterial(), own);
    EXPECT_NE(second->material(), own);
    EXPECT_EQ(second->material()->color(), red.toColor());
}

TEST(Mesh, ComputesNormalsTangentsAndBoundsAndNeverHoldsAStrayIndex) {
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {0, 0, 2}, {4, 0, 2}});
    mesh.setUv({{0, 0}, {0, 1}, {1, 1}});
    mesh.setTriangles({0, 1, 2});
    mesh.recalculateTangents();
    EXPECT_EQ(mesh.normals()[1], Vector3::up());
    // The texture's u grows along x, which gives the tangent. Normal cross tangent points to -z
    // while v grows along +z, so the sign in w is -1.
    EXPECT_EQ(mesh.tangents()[1], (Vector4{1, 0, 0, -1}));
    // Centre and half size: x runs from 0 to 4, z from 0 to 2.
    EXPECT_EQ(mesh.bounds(), (Bounds{{2, 0, 1}, {2, 0, 1}}));

    EXPECT_THROW(mesh.setTriangles({0, 1, 3}), ArgumentError);
    // Two vertices would leave index 2 of the existing triangle without a target, so the change is
    // refused as a whole.
    EXPECT_THROW(mesh.setVertices({{}, {}}), ArgumentError);
    EXPECT_THROW(mesh.setUv({{0, 0}}), ArgumentError);
    EXPECT_THAT(mesh.triangles(), ElementsAre(0, 1, 2));
}

TEST(RenderBindings, AScriptPaintsATextureAndReadsItBackFromTheScreen) {
    addPixelCamera(8, 8);
    // Cyan times the red and yellow texels gives black and green. The quad fills the 8 by 8
    // screen, and point filtering keeps the border sharp at x = 4, so pixels 1 and 6 are clearly
    // on either side. The default pivot is the middle, 1 pixel into a sprite of width 2.
    Script().run(R"(
        local E = QuarlEngine
        local texture = E.Texture2D.New(2, 1)
        texture.filterMode = E.FilterMode.Point
        texture:SetPixels({Color.New(1, 0, 0, 1), Color.New(1, 1, 0, 1)})
        texture:Apply()

        local quad = E.SceneObject.CreatePrimitive(E.PrimitiveType.Quad)
        quad.transform.position = E.Camera.main:ScreenToWorldPoint(Vector3.New(4, 4, 10))
        quad.transform.localScale = Vector3.New(E.Screen.width, E.Screen.height, 1)
        local renderer = quad:GetComponent(E.Renderer)
        renderer.material = E.Material.New(E.Shader.Find("Sprites/Default"))
        renderer.material:SetTexture(E.Shader.PropertyToID("_MainTex"), texture)
        renderer.material:SetColor("_Color", Color.New(0, 1, 1, 1))
        expect(E.Camera.main:ScreenPointToRay(Vector3.New(1, 2, 0)).origin.y, 2)

        local shot = E.Texture2D.New(8, 8, E.TextureFormat.RGB24)
        shot:ReadPixels({x = 0, y = 0, width = 8, height = 8}, 0, 0)
        expect(shot:GetPixel(1, 1).g, 0)
        expect(shot:GetPixel(6, 1).g, 1)
        expect(shot:GetPixel(6, 1).r, 0)

        expect(E.Sprite.Create(texture, {x = 0, y = 0, width = 2, height = 1}).pivot.x, 1)
        expect(E.Shader.Find("No/Such"), nil)
        fails("cannot be", E.Texture2D.New, 1e9, 1)
        fails("", texture.LoadRawTextureData, texture, nil)
    )");
}

}  // namespace
}  // namespace hollin
