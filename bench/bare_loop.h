/*
 * Draws textured quads with as few OpenGL calls as it can, next to a helper that draws one frame
 * of the engine. The constructor builds the program, the vertex layout and a fixed index buffer,
 * so a current context must exist before the object does. In a frame, beginFrame sets the state,
 * add gathers vertices in memory, and draw uploads and empties them for one texture.
 */
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "support/helpers.h"

namespace hollin {

/// Tinted quads in one call for each texture, written against OpenGL alone. Positions are pixels.
class BareLoop {
public:
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 720;

    BareLoop() {
        // The vertex stage maps pixels to clip space: x 0 becomes -1, 640 becomes 0 and 1280
        // becomes 1.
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
        // The vertex array records the index buffer bound while it is bound itself, so this must
        // follow glBindVertexArray.
        addIndices();
        addAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        addAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        addAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    void add(std::span<const Vertex> quads) { vertices_.insert(vertices_.end(), quads.begin(), quads.end()); }

    void beginFrame() {
        RenderTexture::screen().bindAsTarget();
        glViewport(0, 0, screenWidth, screenHeight);
        // Scissoring would also limit the clear below.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    }

    /// Draws the quads that were added since the last call.
    void draw(Texture& texture) {
        texture.bind();
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        // Four vertices make six indices: 8 vertices draw 12 indices, or two quads.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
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
        // The last quad starts at 65,532 and ends at corner 65,535, the largest GLushort. One draw
        // can thus address 16,384 quads.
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
        // Normalizing turns a colour byte of 255 into 1.0. It has no effect on the float
        // attributes.
        glVertexAttribPointer(index, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    }

    GLuint program_ = glCreateProgram();
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

inline void drawEngineFrame() {
    runFrames(1);
    // Waits until the GL has finished the frame, so that a timing includes the drawing and not
    // just the submission.
    glFinish();
}

}  // namespace hollin
