/*
 * Small scenes are drawn on a screen of 40 by 20 pixels, where one unit of the world is one pixel,
 * and the result is compared at a few points, mostly the four corners. The helpers place quads and
 * sprites in those units and build materials from snippets of shader code. A shared fixture
 * supplies the camera and checks after each test that exactly the expected number of errors was
 * logged. A drawing fault that leaves the pixels right but logs an error therefore still fails.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shader_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone.h"
#include "engine/scene/layers.h"
#include "support/helpers.h"
#include "support/pixels.h"

namespace hollin {
namespace {

using namespace colors;

// The name line is put in front so that snippets need not carry one. Code that cannot be parsed
// throws here, naming "test.glsl"; code that parses but does not compile is found out later, when
// it is drawn.
std::shared_ptr<Material> materialOfCode(std::string_view code) {
    const std::string file = "#pragma name Test\n" + std::string(code);
    return std::make_shared<Material>(std::make_shared<Shader>(ShaderSource::parse("test.glsl", file).front()));
}

Handle<MeshRenderer> addQuad(Rect place, Color32 color, float z = 0, std::string_view shader = "Unlit/Transparent") {
    const Handle<SceneObject> quad = createPrimitive(PrimitiveType::Quad);
    // The built-in quad is one unit wide around its middle, so the centre and size of `place` put
    // it exactly on that rectangle. A larger z is farther from the camera.
    quad->transform().setPosition(withZ(place.center(), z));
    quad->transform().setLocalScale(withZ(place.size(), 1));
    const Handle<MeshRenderer> renderer = quad->getComponent<MeshRenderer>();
    renderer->setMaterial(Material::withShader(shader));
    // Comes after setMaterial(), because the colour belongs to the material and would be lost with
    // the old one.
    renderer->material()->setColor(color.toColor());
    return renderer;
}

Handle<SpriteRenderer> addSprite(std::shared_ptr<Sprite> sprite) {
    const Handle<SpriteRenderer> renderer = SceneObject::create()->addComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    return renderer;
}

/// Lower left, lower right, upper left, upper right.
std::vector<Color32> cornersOf(const Picture& picture) {
    const int right = picture.width - 1;
    const int top = picture.height - 1;
    return {picture.at(0, 0), picture.at(right, 0), picture.at(0, top), picture.at(right, top)};
}

// Tests that provoke errors raise `expectedErrors`; the count must match exactly, so a message
// that is missing or repeated fails too.
class Drawn : public testing::Test {
protected:
    // Has to agree with the size given to the camera below.
    static constexpr Rect wholeScreen{0, 0, 40, 20};

    void TearDown() override { EXPECT_THAT(log.errors(), testing::SizeIs(expectedErrors)); }

    Handle<Camera> camera = addPixelCamera(40, 20);
    LogRecorder log;
    int expectedErrors = 0;
};

TEST_F(Drawn, AnAsymmetricPictureKeepsItsOrientationAndChannels) {
    const Handle<MeshRenderer> quad = addQuad(wholeScreen, white, 0, "Unlit/Texture");
    quad->material()->setMainTexture(fourColorTexture());
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(red, green, blue, yellow));

    // A negative width mirrors the picture but does not turn the quad's back to the camera, so it
    // is still drawn.
    quad->transform().setLocalScale({-40, 20, 1});
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(green, red, yellow, blue));

    quad->transform().setEulerAngles({0, 180, 0});
    EXPECT_THAT(cornersOf(drawnScreen()), testing::Each(black)) << "its back is not drawn";
}

TEST_F(Drawn, APlaneTurnedHalfwayShowsItsTextureUprightFromAbove) {
    const Handle<SceneObject> plane = createPrimitive(PrimitiveType::Plane);
    plane->transform().setEulerAngles({0, 180, 0});
    // The plane measures 10 by 10 before scaling, so it becomes 40 by 20 and fills the view of a
    // camera that looks straight down on its middle.
    plane->transform().setLocalScale({4, 1, 2});
    plane->getComponent<MeshRenderer>()->material()->setMainTexture(fourColorTexture());
    camera->transform().setPosition({0, 10, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(red, green, blue, yellow));
}

TEST_F(Drawn, SpritesArePlacedByPivotFlippedAndSliced) {
    const auto sprite = addSprite(Sprite::create(fourColorTexture(4), {0, 0, 8, 8}, {0, 0}, 1, {4, 0, 0, 4}));
    sprite->transform().setPosition({10, 0, 0});
    EXPECT_THAT(cornersOf(drawnScreen().cut({10, 0, 8, 8})), ElementsAre(red, green, blue, yellow));

    // Mirroring happens around the pivot at x = 10, so the sprite now covers 2 to 10 instead of 10
    // to 18.
    sprite->flipX = true;
    EXPECT_THAT(cornersOf(drawnScreen().cut({2, 0, 8, 8})), ElementsAre(green, red, yellow, blue));

    sprite->flipX = false;
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->setSize({30, 20});
    // The 4 pixels at the left and top keep their size while the rest stretches, so the four
    // colours meet at (10 + 4, 20 - 4) = (14, 16). Plain stretching would put that point at (25,
    // 10).
    EXPECT_THAT(drawnScreen().cut({13, 15, 2, 2}).pixels, ElementsAre(red, green, blue, yellow));

    // A sprite whose texture is gone draws nothing, and does so without logging an error.
    destroyNow(sprite->sprite->texture().get());
    EXPECT_EQ(drawnScreen().at(13, 15), black);
}

TEST_F(Drawn, TransparencyIsSortedByOrderThenQueueThenDistance) {
    const Handle<MeshRenderer> near = addQuad(wholeScreen, {255, 0, 0, 128}, 1);
    const Handle<MeshRenderer> far = addQuad(wholeScreen, blue, 2);
    // An alpha of 128 keeps 128 of the red and lets 255 - 128 = 127 of the blue through.
    const Color32 redOverBlue{128, 0, 127};
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor(redOverBlue));

    // A later queue draws the far quad last, so it covers the nearer one in spite of its distance.
    far->material()->setRenderQueue(RenderQueue::transparent + 1);
    EXPECT_EQ(drawnScreen().at(5, 5), blue);

    // The sorting order outranks the queue, which brings the red quad back on top.
    near->sortingOrder = 1;
    EXPECT_THAT(drawnScreen().at(5, 5), IsColor(redOverBlue));
}

TEST_F(Drawn, OpaqueSurfacesHideWhatLiesBehindThemForOneFrameOnly) {
    const Handle<MeshRenderer> wall = addQuad({0, 0, 20, 20}, green, 1, "Unlit/Texture");
    addQuad(wholeScreen, red, 3, "Unlit/Texture");
    // Sorting order 5 draws this quad late, yet the wall at z 1 still hides its left half, because
    // depth is tested regardless of order.
    addQuad({0, 0, 40, 10}, blue, 2)->sortingOrder = 5;
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(green, blue, green, red));

    // If the depths of the previous frame were kept, the vanished wall would go on hiding what is
    // behind it.
    wall->setEnabled(false);
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(blue, blue, red, red));
}

TEST_F(Drawn, CamerasDrawByDepthWithinTheirMasksAndViewports) {
    addQuad(wholeScreen, red, 0, "Unlit/Texture");
    addQuad({0, 0, 40, 10}, green, 5)->sceneObject().setLayer(Layers::ui);
    camera->cullingMask = ~Layers::maskOf(Layers::ui);
    const Handle<Camera> second = instantiate(camera->sceneObject())->getComponent<Camera>();
    second->cullingMask = Layers::maskOf(Layers::ui);
    // Keeps the colours of the first camera but drops its depths. The green quad at z 5 would
    // otherwise fail against the red one at z 0.
    second->clearFlags = CameraClearFlags::Depth;
    second->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(red, green, red, red));

    // Now the second camera draws first, and the other one covers its result.
    second->depth = -1;
    EXPECT_THAT(cornersOf(drawnScreen()), testing::Each(red));
}

TEST_F(Drawn, ACameraDrawsIntoItsTargetFromWhichPixelsAreRead) {
    addQuad({0, 0, 20, 10}, red);
    camera->backgroundColor = {0, 0, 1, 0};
    // The target has the screen's proportions, so the quad over a quarter of the view becomes 4 by
    // 2 pixels: (3, 1) is its last pixel and (4, 1) already background.
    camera->targetTexture = std::make_shared<RenderTexture>(8, 4);
    camera->render();
    // readPixels() takes its pixels from the active target, so this has to precede it.
    RenderTexture::setActive(camera->targetTexture);
    Texture2D copy(8, 4);
    copy.readPixels({0, 0, 8, 4}, 0, 0);
    EXPECT_EQ(copy.pixels().at(3, 1), red);
    EXPECT_EQ(copy.pixels().at(4, 1), (Color32{0, 0, 255, 0}));
    // A camera with a target leaves the screen itself untouched.
    EXPECT_EQ(drawnScreen().at(0, 0), black);
}

TEST_F(Drawn, ThePictureFollowsTheSizeOfTheScreen) {
    addQuad(wholeScreen, red);
    // Draws once at the old size, so that anything kept from that frame has to adapt.
    drawnScreen();
    Screen::setSize(30, 10);
    const Picture picture = drawnScreen();
    EXPECT_EQ(picture.width, 30);
    // The view keeps its height of 20 units, now on 10 pixels. The quad shrinks to 20 by 10 and
    // leaves 5 black columns on each side.
    EXPECT_EQ(countPixelsOtherThan(black, picture, {0, 0, 30, 10}), 20 * 10);
}

TEST_F(Drawn, APerspectiveCameraDrawsPointsWhereItSaysTheyAre) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->transform().setPosition({1, 2, 3});
    camera->transform().setEulerAngles({0, 90, 0});
    // Turned by 90 degrees, the camera looks along +x and has -z on its right. The point is 10
    // ahead, 10 to the right and 5 up. With a field of view of 90 degrees, 10 units at that
    // distance span half the height, or 10 pixels, which gives (20 + 10, 10 + 5).
    const Vector3 point{11, 7, -7};
    const Handle<SceneObject> ball = createPrimitive(PrimitiveType::Sphere);
    ball->transform().setPosition(point);
    ball->transform().setLocalScale(Vector3::one() * 3);

    EXPECT_LT(distance(camera->worldToScreenPoint(point), Vector3{30, 15, 10}), 1e-3);
    EXPECT_LT(distance(camera->screenToWorldPoint({30, 15, 10}), point), 1e-3);
    const Ray ray = camera->screenPointToRay({30, 15});
    EXPECT_LT(distance(ray.pointAt(distance(ray.origin, point)), point), 1e-3);
    const Picture picture = drawnScreen();
    EXPECT_EQ(picture.at(30, 15), white);
    // Where the ball would be if the picture were upside down.
    EXPECT_EQ(picture.at(30, 5), black);
}

TEST_F(Drawn, LitSurfacesFollowTheLightUntilTheLevelOfDetailForbidsIt) {
    const Handle<SceneObject> cube = createPrimitive(PrimitiveType::Cube);
    cube->transform().setPosition({20, 10, 5});
    cube->transform().setLocalScale({10, 10, 2});
    const Handle<Light> light = SceneObject::create()->addComponent<Light>();
    light->color = red.toColor();
    light->intensity = 0.8f;
    light->transform().setEulerAngles({60, 0, 0});
    // The light falls on the front at 60 degrees, whose cosine is 0.5, so it adds 0.8 * 0.5 * 255
    // = 102 to red. The 102 in the other channels does not come from this light.
    EXPECT_THAT(drawnScreen().at(20, 10), IsColor({204, 102, 102}));

    // Too low for the lit shader, so the cube is drawn by one that ignores lights.
    Shader::globalMaximumLod = 100;
    EXPECT_EQ(drawnScreen().at(20, 10), white);
}

class TestEffect : public ImageEffect {
public:
    void onRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // A missing material fails here, inside the effect, which is how the test below provokes
        // its error.
        Graphics::blit(source, destination, &required(material));
    }

    std::shared_ptr<Material> material;
};

TEST_F(Drawn, ImageEffectsRunInOrderAndAFailingOneIsSkipped) {
    const auto addEffect = [&](const std::string& result) {
        const Handle<TestEffect> effect = camera->sceneObject().addComponent<TestEffect>();
        effect->material = materialOfCode("uniform sampler2D _MainTex;\nvoid main() { vec4 c = texture(_MainTex, uv);" +
                                          ("fragment = " + result + "; }"));
        return effect;
    };
    addQuad({0, 0, 20, 10}, red);
    // Moves red into green, so the quad turns green and black stays black. The second effect then
    // fills red, giving yellow and red. In the opposite order the whole screen would end up green.
    const Handle<TestEffect> rotate = addEffect("c.brga");
    const Handle<TestEffect> addRed = addEffect("vec4(1.0, c.gba)");
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(yellow, red, red, red));

    addRed->setEnabled(false);
    // The effects must stay within the camera's half of the screen. The view there spans x 10 to
    // 30, so the quad ends in its middle.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_THAT(cornersOf(drawnScreen().cut({20, 0, 20, 20})), ElementsAre(green, black, black, black));

    rotate->material = nullptr;
    expectedErrors = 1;
    // The picture passes the failed effect unchanged, so the quad keeps its own red.
    EXPECT_EQ(drawnScreen().at(20, 0), red);
}

TEST_F(Drawn, QuadsOfOneTextureAndShaderAreOneBatchWhateverTheirScaleOffsetAndColour) {
    const auto texture = fourColorTexture();
    std::vector<std::shared_ptr<Material>> materials;
    for (const Vector2 cell : {Vector2{1, 1}, {0, 1}, {1, 0}, {0, 0}}) {
        materials.push_back(addQuad({cell.x * 20, cell.y * 10, 20, 10}, white)->material());
        materials.back()->setMainTexture(texture);
        materials.back()->setMainTextureScale({0.5f, 0.5f});
        // Gives each quarter of the screen the opposite quarter of the texture: the cell at (1, 1)
        // gets offset 0 and shows red.
        materials.back()->setMainTextureOffset((Vector2{1, 1} - cell) / 2);
    }
    // The last quad is the one at the lower left. It shows yellow, which times green leaves green.
    materials.back()->setColor(green.toColor());
    // Lies outside the view, so it must not cost a batch.
    addQuad({100, 0, 10, 10}, white);
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(green, blue, green, red));
    EXPECT_EQ(Painter::batchCount(), 1);

    // A value that the other materials lack keeps this quad out of their batch.
    materials.back()->setFloat("_Other", 1);
    runFrames(1);
    EXPECT_EQ(Painter::batchCount(), 1 + 2);
}

TEST_F(Drawn, AShaderGetsNamedValuesDefaultsAndFurtherTextures) {
    const auto material = materialOfCode(R"(
#pragma default Green_Part 0.2
uniform float Green_Part, _Blue;
uniform sampler2D _Mask;
uniform vec4 _Mask_ST, _Color;
void main() { fragment = vec4(texture(_Mask, uv * _Mask_ST.xy + _Mask_ST.zw).r * _Color.r, Green_Part, _Blue, 1.0); })");
    material->setTexture("_Mask", fourColorTexture());
    material->setTextureOffset("_Mask", {0.5f, 0});
    material->setFloat("_Blue", 0.4f);
    addQuad({0, 0, 40, 10}, white)->setMaterial(material);
    // Copied after the texture, offset and _Blue are set, so it carries them and differs only in
    // colour.
    const auto other = material->copy();
    other->setColor(Color{0.8f, 0, 0, 1});
    addQuad({0, 10, 40, 10}, white)->setMaterial(other);
    // The offset shifts the mask by half its width and it repeats, so the lower corners read green
    // and red, whose red parts are 0 and 1. The upper ones read yellow, 1 * 0.8 * 255 = 204, and
    // blue, 0. Green is the default 0.2 * 255 = 51, and blue 0.4 * 255 = 102.
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(IsColor({0, 51, 102}), IsColor({255, 51, 102}),
                                                      IsColor({204, 51, 102}), IsColor({0, 51, 102})));
    // The name is found with a space in place of the underscore.
    EXPECT_EQ(material->getFloat("Green Part"), 0.2f);
}

TEST_F(Drawn, AShaderMayMoveItsVerticesAndAskForAnotherPass) {
    addQuad({0, 0, 20, 10}, green)
        ->material()
        ->setShader(materialOfCode(R"(
#pragma next "Unlit/Transparent"
#pragma vertex
vec3 displace(vec3 world) { return world + vec3(20.0, 10.0, 0.0); }
#pragma fragment
void main() { fragment = vec4(1.0, 0.0, 0.0, 1.0); })")
                        ->shader());
    // The first pass is moved by (20, 10) to the upper right and drawn red. The next pass uses the
    // built-in shader, so it stays in place with the material's green.
    EXPECT_THAT(cornersOf(drawnScreen()), ElementsAre(green, black, black, red));
}

TEST_F(Drawn, EveryBuiltInShaderCompilesAndABrokenOneIsReportedOnce) {
    for (const std::shared_ptr<Shader>& shader : Shader::all()) {
        EXPECT_TRUE(shader->isSupported()) << shader->name();
    }
    addQuad(wholeScreen, white)->setMaterial(materialOfCode("void main() { nonsense }"));
    runFrames(2);
    expectedErrors = 1;
    EXPECT_THAT(errorOf([] { materialOfCode("#pragma blend maybe"); }), HasSubstr("test.glsl"));
}

struct ClippedOverlay : DrawSource {
    ClippedOverlay() { setListed(true); }

    void enqueueOverlay(DrawQueue& queue) override { queue.add(*this, {}); }

    void paint(Painter& painter, int /*part*/) override {
        // Scales by 2 and then moves by 10 along x. It is handed over by address, so it has to
        // outlive the draw call.
        const Matrix4 doubled = Matrix4::compose({10, 0, 0}, {}, {2, 2, 2});
        const auto quad = quadOf({0, 0, 100, 100});
        // The clip is given in the quad's own units: x 1 to 4 and y 2 to 6 become x 12 to 18 and y
        // 4 to 12 on the screen.
        painter.draw({.geometry = {quad}, .placement = &doubled, .tint = blue.toColor(), .clip = Rect{1, 2, 3, 4}});
    }
};

TEST_F(Drawn, TheOverlayComesLastAndIsClippedInItsOwnSpace) {
    const ClippedOverlay overlay;
    // Put very close to the camera, where it would hide the overlay if that were tested against
    // depth.
    addQuad(wholeScreen, red, -9, "Unlit/Texture");
    const Picture picture = drawnScreen();
    EXPECT_EQ(countPixelsOtherThan(red, picture, {0, 0, 40, 20}), 6 * 8);
    EXPECT_THAT(cornersOf(picture.cut({12, 4, 6, 8})), testing::Each(blue));
}

}  // namespace
}  // namespace hollin
