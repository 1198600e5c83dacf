/*
 * Builds a device program from a parsed shader and feeds its uniforms. Construction wraps the
 * shader's code in the common GLSL below, links it, and sorts the uniforms that the linked program
 * really uses: built-in ones get a member each, the rest go into a list with the way they are fed.
 * use() then walks that list for every material, without looking up names again.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include "base/scope_exit.h"
#include "engine/host/clock.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture_2d.h"
#include "engine/render/window.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

// Marks a uniform with a texture's scale and offset: "_MainTex_ST" belongs to "_MainTex".
constexpr std::string_view transformSuffix = "_ST";

// This opens both stages, since GLSL ES wants the #version directive before anything else.
constexpr std::string_view commonHead = R"(#version 300 es
precision highp float;
precision highp int;
uniform float time;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambientColor;
)";

// Stands in when a shader brings no vertex code, because the main function below calls displace()
// in any case.
constexpr std::string_view unmovedVertex = "vec3 displace(vec3 world) { return world; }\n";

// The locations 0 to 3 follow the order of ShaderProgram::Attribute, and the outputs must match
// the inputs of fragmentHead by name and type.
constexpr std::string_view vertexMain = R"(
uniform mat4 projection;
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexNormal;
out vec3 worldPosition;
out vec2 uv;
out vec4 color;
out vec3 normal;
void main() {
    worldPosition = displace(vertexPosition);
    uv = vertexUv;
    color = vertexColor;
    normal = vertexNormal;
    gl_Position = projection * vec4(worldPosition, 1.0);
}
)";

// lightDirection points the way the light travels, hence the minus sign. The max keeps surfaces
// that face away at the ambient colour instead of darkening them below it.
constexpr std::string_view fragmentHead = R"(
in vec3 worldPosition;
in vec2 uv;
in vec4 color;
in vec3 normal;
out vec4 fragment;
vec3 lighting() { return ambientColor + lightColor * max(dot(normalize(normal), -lightDirection), 0.0); }
)";

std::string messagesOf(GLuint name, decltype(&glGetShaderInfoLog) read) {
    std::string text(4096, '\0');
    GLsizei length = 0;
    // The length that GL reports leaves out the closing zero. Longer messages are cut to fit the
    // buffer.
    read(name, static_cast<GLsizei>(text.size()), &length, text.data());
    return text.substr(0, length);
}

void attachStage(GLuint program, GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    // Once attached, a deleted shader lives on until the program lets go of it. When compilation
    // fails, this frees it at once.
    const ScopeExit release([&] { glDeleteShader(shader); });
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw FormatError(messagesOf(shader, glGetShaderInfoLog));
    }
    glAttachShader(program, shader);
}

void build(GLuint program, const ShaderSource& source) {
    const std::string head = std::string(commonHead) + source.definitions;
    const std::string displace = source.vertexCode.empty() ? std::string(unmovedVertex) : source.vertexCode;
    attachStage(program, GL_VERTEX_SHADER, head + "#line 1\n" + displace + std::string(vertexMain));
    attachStage(program, GL_FRAGMENT_SHADER, head + std::string(fragmentHead) + "#line 1\n" + source.fragmentCode);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw FormatError(messagesOf(program, glGetProgramInfoLog));
    }
}

void setValue(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT:
            return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(location, value.x, value.y, value.z);
        // Only a vec4 is left here, as addUniform() lets no other type through. Narrower types use
        // the leading components and drop the rest.
        default:
            return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source) : name_(glCreateProgram()) {
    try {
        build(name_, source);
        findUniforms();
    } catch (const Error&) {
        // A constructor that throws never reaches its destructor, so the program has to be deleted
        // here.
        glDeleteProgram(name_);
        throw;
    }
    // The location is -1 when the linked program has no use for normals.
    readsNormals_ = glGetAttribLocation(name_, "vertexNormal") >= 0;
}

ShaderProgram::~ShaderProgram() {
    if (Window::isOpen()) {
        glDeleteProgram(name_);
    }
}

void ShaderProgram::use(const Matrix4& projection, const Material& material, Texture& mainTexture) const {
    // This comes first because the glUniform calls below act on the current program.
    glUseProgram(name_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
    setSurroundings();
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        // Plain values and transforms take no texture unit. Two samplers with a value between them
        // still get units 0 and 1.
        if (uniform.feed == Feed::Value) {
            setValue(uniform.location, uniform.type, material.getVector(uniform.id));
            continue;
        }
        const Material::TextureSlot& slot = material.slot(uniform.id);
        if (uniform.feed == Feed::TextureTransform) {
            glUniform4f(uniform.location, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
            continue;
        }
        glUniform1i(uniform.location, unit);
        // The unit must be active before bind(), which attaches the texture to whichever unit is
        // current.
        glActiveTexture(GL_TEXTURE0 + unit++);
        // The main texture comes from the caller, not from the material's slot. Other empty slots
        // read as white, which leaves a product unchanged.
        if (uniform.id == PropertyId::mainTexture()) {
            mainTexture.bind();
        } else {
            isPresent(slot.texture) ? slot.texture->bind() : Texture2D::white()->bind();
        }
    }
}

void ShaderProgram::findUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        // Uniforms that the program never reads are not listed, so the locations of unused
        // built-in ones stay at -1.
        GLenum type = 0;
        glGetActiveUniform(name_, i, sizeof name, nullptr, &size, &type, name);
        addUniform(name, glGetUniformLocation(name_, name), type);
    }
}

void ShaderProgram::addUniform(std::string_view name, int location, unsigned type) {
    // Matched before the type checks, which would reject the mat4 of the projection.
    const std::pair<std::string_view, int*> surroundings[] = {{"projection", &projection_},
                                                              {"time", &time_},
                                                              {"lightColor", &lightColor_},
                                                              {"lightDirection", &lightDirection_},
                                                              {"ambientColor", &ambientColor_}};
    for (const auto& [builtInName, builtInLocation] : surroundings) {
        if (name == builtInName) {
            *builtInLocation = location;
            return;
        }
    }
    if (type == GL_SAMPLER_2D) {
        uniforms_.push_back({location, type, Feed::Texture, name});
    } else if (type != GL_FLOAT && type != GL_FLOAT_VEC2 && type != GL_FLOAT_VEC3 && type != GL_FLOAT_VEC4) {
        throw FormatError("the uniform " + std::string(name) + " is not a float, a vector of floats or a sampler2D");
    } else if (name.ends_with(transformSuffix)) {
        // For "_MainTex_ST", 11 characters less 3 leave "_MainTex", which sets the flag below.
        // PropertyId keeps only a number, so nothing points into the caller's name buffer
        // afterwards.
        const PropertyId texture = name.substr(0, name.size() - transformSuffix.size());
        uniforms_.push_back({location, type, Feed::TextureTransform, texture});
        takesMainTextureTransform_ |= texture == PropertyId::mainTexture();
    } else {
        uniforms_.push_back({location, type, Feed::Value, name});
        takesColor_ |= uniforms_.back().id == PropertyId::color();
    }
}

void ShaderProgram::setSurroundings() const {
    if (time_ >= 0) {
        glUniform1f(time_, Time::time());
    }
    // Spares the search for a light when the shader uses none of its values. If it uses only some,
    // GL ignores the calls with location -1.
    if (lightDirection_ < 0 && lightColor_ < 0 && ambientColor_ < 0) {
        return;
    }
    // A scene without a light shows its surfaces in their own colours.
    const Light* light = Light::brightest();
    // Without a light, black direct light and white ambient make lighting() return (1, 1, 1)
    // whatever the normal, so a shader that multiplies by it keeps its colours.
    const Vector3 direction = light ? light->transform().forward() : -Vector3::up();
    const Color direct = light ? light->color * light->intensity : Color::black();
    const Color ambient = light ? Light::ambient : Color::white();
    glUniform3f(lightDirection_, direction.x, direction.y, direction.z);
    glUniform3f(lightColor_, direct.r, direct.g, direct.b);
    glUniform3f(ambientColor_, ambient.r, ambient.g, ambient.b);
}

}  // namespace hollin
