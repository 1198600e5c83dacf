/*
 * Times whole engine frames against a bare OpenGL loop that draws a comparable picture, so that a
 * ratio shows what the engine adds. addWorld builds the scene of moving quads and returns their
 * texture, and frameRatio runs both loops with it. Places and texture cells come from two pure
 * functions of index and frame number, which Wanderer and the bare loop both call, so the two
 * sides get equal work without sharing state. Widgets are built before the timing and enter the
 * bare loop as fixed vertices.
 */
#include "bare_loop.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

constexpr int quadCount = 500;
constexpr float quadSide = 64;

// Quad 13 at frame 0 lies at x = 1261 % 1200 = 61 and y = 689 % 640 = 49. Each frame moves it by
// one unit along both axes until a remainder wraps to 0.
Rect placeOfQuad(int index, int frame) {
    return {static_cast<float>((index * 97 + frame) % 1200), static_cast<float>((index * 53 + frame) % 640), quadSide,
            quadSide};
}

/// One of the four cells of the texture.
Rect cellOfQuad(int index, int frame) {
    // The column flips with each frame while the row depends on the index alone: quad 3 has x =
    // 0.5 at frame 0 and x = 0 at frame 1, with y = 0.5 in both.
    return {(index + frame) % 2 * 0.5f, index / 2 % 2 * 0.5f, 0.5f, 0.5f};
}

/// Moves and changes its cell every frame through a material of its own, as a role does.
class Wanderer : public Component {
public:
    int index = 0;
    std::shared_ptr<Material> material;

private:
    void onUpdate() override {
        // Counted up before use, as the bare loop does, so that both sides begin with frame 1.
        ++frame_;
        transform().setLocalPosition(withZ(placeOfQuad(index, frame_).center()));
        material->setMainTextureOffset(cellOfQuad(index, frame_).min());
    }

    int frame_ = 0;
};

void addWanderer(int index, const std::shared_ptr<Texture>& texture) {
    const Handle<SceneObject> quad = createPrimitive(PrimitiveType::Quad);
    quad->transform().setLocalScale({quadSide, quadSide, 1});
    const Handle<Wanderer> wanderer = quad->addComponent<Wanderer>();
    wanderer->index = index;
    // With a material per quad, Wanderer can shift the texture offset of one quad and leave the
    // others alone. It must be set before the first frame runs, because onUpdate dereferences it.
    wanderer->material = Material::withShader("Unlit/Transparent");
    wanderer->material->setMainTexture(texture);
    wanderer->material->setMainTextureScale({0.5f, 0.5f});
    quad->getComponent<MeshRenderer>()->setMaterial(wanderer->material);
}

std::shared_ptr<Texture2D> addWorld() {
    addPixelCamera(BareLoop::screenWidth, BareLoop::screenHeight);
    Window::open();
    const auto texture = std::make_shared<Texture2D>(fourColorPicture(static_cast<int>(quadSide)));
    for (int index = 0; index < quadCount; ++index) {
        addWanderer(index, texture);
    }
    return texture;
}

/// Against a bare loop that draws the world's quads and then `widgetQuads`.
double frameRatio(const std::shared_ptr<Texture2D>& texture, const std::vector<Vertex>& widgetQuads) {
    BareLoop bare;
    int frame = 0;
    const Action drawBareFrame = [&] {
        ++frame;
        for (int index = 0; index < quadCount; ++index) {
            bare.add(quadOf(placeOfQuad(index, frame), cellOfQuad(index, frame)));
        }
        bare.add(widgetQuads);
        bare.beginFrame();
        bare.draw(*texture);
        // Waits for the GPU to finish, so that the time covers the drawing and not just the
        // queueing of commands.
        glFinish();
    };
    return secondsPerCall(drawEngineFrame) / secondsPerCall(drawBareFrame);
}

void measureFrame() {
    report("Frame of 500 moving quads / bare OpenGL loop", frameRatio(addWorld(), {}), Goal::atMost(1.5));
    // The quads that addWorld made for the ratio are still in the scene and are the load here.
    report("Allocations in 10 such frames", allocationsOf([] { runFrames(10); }), Goal::atMost(0));
}

/// A caption that changes every frame, as a timer does.
class Ticker : public Component {
    // The remainder is taken before 1000 is added, so the caption runs from 1001 to 1999, goes on
    // with 1000, and keeps its four digits.
    void onUpdate() override { sceneObject().getComponent<Text>()->setText(std::to_string(1000 + ++ticks_ % 1000)); }

    int ticks_ = 0;
};

/// A grid of 200 sliced buttons with captions, a tenth of which keep changing. Gives their quads on the screen.
std::vector<Vertex> addWidgets(const std::shared_ptr<Texture2D>& texture) {
    SceneObject& screen = addScreen(BareLoop::screenWidth, BareLoop::screenHeight);
    const auto sprite = Sprite::create(texture, {0, 0, quadSide, quadSide}, {}, 100, {8, 8, 8, 8});
    for (int index = 0; index < 200; ++index) {
        // Ten columns 128 apart and twenty rows 36 apart: button 57 goes to x = 7 * 128 = 896 and
        // y = 5 * 36 = 180.
        const auto button = addWidget<Image, Button>(screen, {index % 10 * 128.0f, index / 10 * 36.0f, 100, 30});
        button->image()->setSprite(sprite);
        button->image()->setType(Image::Type::Sliced);
        const Handle<Text> caption = addWidget<Text>(button->sceneObject(), {0, 0, 100, 30});
        caption->setText(index % 10 == 0 ? "1000" : "背包 " + std::to_string(index));
        if (index % 10 == 0) {
            caption->sceneObject().addComponent<Ticker>();
        }
    }
    std::vector<Vertex> quads;
    for (const Handle<Graphic>& graphic : screen.getComponentsInChildren<Graphic>()) {
        // Taken by value, so that the new position goes into the copy and the widget's mesh keeps
        // its own.
        for (Vertex vertex : graphic->mesh().vertices()) {
            vertex.position = graphic->transform().transformPoint(vertex.position);
            quads.push_back(vertex);
        }
    }
    return quads;
}

void measureFrameWithWidgets() {
    const std::shared_ptr<Texture2D> texture = addWorld();
    report("Frame of 500 moving quads and 200 widgets / bare OpenGL loop", frameRatio(texture, addWidgets(texture)),
           Goal::atMost(1.5));
}

const Benchmark drawnFrame("drawn frame", measureFrame);
const Benchmark widgetFrame("drawn frame with widgets", measureFrameWithWidgets);

}  // namespace
}  // namespace hollin
