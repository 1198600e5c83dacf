#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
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

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
constexpr int quadCount = 500;
constexpr float quadSide = 64;

Rect placeOfQuad(int index, int frame) {
    return {static_cast<float>((index * 97 + frame) % 1200), static_cast<float>((index * 53 + frame) % 640), quadSide,
            quadSide};
}

/// One of the four cells of the texture.
Rect cellOfQuad(int index, int frame) {
    return {(index + frame) % 2 * 0.5f, index / 2 % 2 * 0.5f, 0.5f, 0.5f};
}

/// Tinted, blended quads in one call, written against OpenGL alone.
class BareLoop {
public:
    explicit BareLoop(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
        addStage(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec2 pixel; layout(location = 1) in vec2 cell; layout(location = 2) in vec4 tint;
            out vec2 uv; out vec4 color;
            void main() { uv = cell; color = tint; gl_Position = vec4(pixel / vec2(640, 360) - 1.0, 0, 1); })");
        addStage(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float; uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 fragment;
            void main() { fragment = texture(picture, uv) * color; })");
        glLinkProgram(program_);
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        addIndices();
        addAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        addAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        addAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    void add(std::span<const Vertex> quads) { vertices_.insert(vertices_.end(), quads.begin(), quads.end()); }

    void drawFrame() {
        RenderTexture::screen().bindAsTarget();
        glViewport(0, 0, screenWidth, screenHeight);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        texture_->bind();
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
        vertices_.clear();
    }

private:
    void addStage(GLenum stage, const char* code) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &code, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    static void addIndices() {
        std::vector<GLushort> indices;
        for (int first = 0; first < UINT16_MAX; first += 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(static_cast<GLushort>(first + corner));
            }
        }
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    static void addAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    }

    std::shared_ptr<Texture> texture_;
    GLuint program_ = glCreateProgram();
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

/// Moves and changes its cell every frame through a material of its own, as a role does.
class Wanderer : public Component {
public:
    int index = 0;
    std::shared_ptr<Material> material;

private:
    void onUpdate() override {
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
    wanderer->material = Material::withShader("Unlit/Transparent");
    wanderer->material->setMainTexture(texture);
    wanderer->material->setMainTextureScale({0.5f, 0.5f});
    quad->getComponent<MeshRenderer>()->setMaterial(wanderer->material);
}

void drawEngineFrame() {
    runFrames(1);
    glFinish();
}

std::shared_ptr<Texture2D> addWorld() {
    addPixelCamera(screenWidth, screenHeight);
    Window::open();
    const auto texture = std::make_shared<Texture2D>(fourColorPicture(static_cast<int>(quadSide)));
    for (int index = 0; index < quadCount; ++index) {
        addWanderer(index, texture);
    }
    return texture;
}

/// Against a bare loop that draws the world's quads and then `widgetQuads`.
double frameRatio(const std::shared_ptr<Texture2D>& texture, const std::vector<Vertex>& widgetQuads) {
    BareLoop bare(texture);
    int frame = 0;
    const Action drawBareFrame = [&] {
        ++frame;
        for (int index = 0; index < quadCount; ++index) {
            bare.add(quadOf(placeOfQuad(index, frame), cellOfQuad(index, frame)));
        }
        bare.add(widgetQuads);
        bare.drawFrame();
    };
    return secondsPerCall(drawEngineFrame) / secondsPerCall(drawBareFrame);
}

void measureFrame() {
    report("Frame of 500 moving quads / bare OpenGL loop", frameRatio(addWorld(), {}), Goal::atMost(1.5));
    report("Allocations in 10 such frames", allocationsOf([] { runFrames(10); }), Goal::atMost(0));
}

/// A caption that changes every frame, as a timer does.
class Ticker : public Component {
    void onUpdate() override { sceneObject().getComponent<Text>()->setText(std::to_string(1000 + ++ticks_ % 1000)); }

    int ticks_ = 0;
};

/// A grid of 200 sliced buttons with captions, a tenth of which keep changing. Gives their quads on the screen.
std::vector<Vertex> addWidgets(const std::shared_ptr<Texture2D>& texture) {
    SceneObject& screen = addScreen(screenWidth, screenHeight);
    const auto sprite = Sprite::create(texture, {0, 0, quadSide, quadSide}, {}, 100, {8, 8, 8, 8});
    for (int index = 0; index < 200; ++index) {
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
