/*
 * Collects drawings into one process-wide batch and sends it to OpenGL when the next drawing does
 * not fit, before a clear, and when the painter ends. `draw` walks the shader's passes, `drawWith`
 * decides whether a pass joins the open batch, and `send` sets the device state and draws. Only
 * the latest batch is open, so the order of the calls is kept: drawings that alternate between two
 * shaders make a batch each.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include "base/numbers.h"
#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "engine/host/log.h"
#include "engine/render/batch.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture_2d.h"

namespace hollin {
namespace {

// Bounds the chain of passes, which would not end if a shader's next pass led back to itself.
constexpr int mostPasses = 4;

long batchesSent = 0;

/// Leaves every z at the middle of the depth range, so that nothing flat is cut off.
Matrix4 flatProjection(Rect view) {
    const Vector2 scale{2 / view.width, 2 / view.height};
    const Vector2 shift = -scaled(view.center(), scale);
    // The matrix is written column by column. A view from x = 0 to 200 has scale 0.01 and shift
    // -1, so 0 lands on -1 and 200 on 1.
    return {{{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {shift.x, shift.y, 0, 1}}}};
}

void setSwitch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void setBlend(Blend blend) {
    setSwitch(GL_BLEND, blend != Blend::Off);
    if (blend == Blend::Alpha) {
        // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5
        // leaves 0.5 + 0.5 * 0.5 = 0.75. The additive and multiplying modes leave the target's
        // alpha untouched.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else if (blend == Blend::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

Texture& textureOf(const Drawing& drawing, const Material& material) {
    Texture* texture = drawing.texture ? drawing.texture : material.mainTexture().get();
    // A texture given by the drawing that is no longer alive leads to white, not back to the
    // material's texture.
    return texture && texture->isAlive() ? *texture : *Texture2D::white();
}

Shader* nextPassOf(const Shader& shader) {
    const std::string& name = shader.source().nextPass;
    return name.empty() ? nullptr : Shader::find(name).get();
}

}  // namespace

Painter::Painter(RenderTexture& target, PixelRect viewport, const Matrix4& projection, const Camera* camera)
    : target_(target), viewport_(viewport), projection_(projection), camera_(camera), batch_(processWide<Batch>()) {
    if (batch_.hasPainter) {
        throw StateError("another picture is being painted");
    }
    viewport.checkWithin(target.width(), target.height());
    target.bindAsTarget();
    // Set last, because the destructor does not run when the constructor throws, and the flag
    // would then block every later painter.
    batch_.hasPainter = true;
}

Painter::Painter(RenderTexture& target, Rect view) : Painter(target, target.area(), flatProjection(view)) {}

Painter::~Painter() {
    // An exception that left a destructor would end the process, so the last batch is sent under
    // guard, and the flag is released afterwards in either case.
    runGuarded([&] { flush(); });
    batch_.hasPainter = false;
}

void Painter::clearColor(Color color) {
    // Waiting drawings came before the clear and must be wiped by it; sent later, they would
    // appear on top.
    flush();
    target_.bindAsTarget();
    // glClear ignores the viewport but obeys the scissor, so this is what limits the clear.
    setScissor(viewport_);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::clearDepth() {
    flush();
    if (viewport_ == target_.area()) {
        // Clearing the whole target needs no device call: the depth is marked as absent, and
        // `setDepthState` starts it afresh for the next drawing that writes it.
        target_.holdsDepth_ = false;
    } else if (target_.holdsDepth_) {
        target_.bindAsTarget();
        setScissor(viewport_);
        // glClear leaves the depth alone while its mask is off, as an earlier batch may have left
        // it.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void Painter::draw(const Drawing& drawing) {
    const Material& material =
        drawing.material && drawing.material->isAlive() ? *drawing.material : *Material::uiDefault();
    if (drawing.geometry.vertices.empty() || !isPresent(material.shader())) {
        return;
    }
    Shader* shader = material.shader()->withinLod();
    for (int pass = 0; shader && pass < mostPasses; ++pass) {
        drawWith(*shader, material, drawing);
        shader = nextPassOf(*shader);
    }
}

long Painter::batchCount() {
    return batchesSent;
}

void Painter::drawWith(Shader& shader, const Material& material, const Drawing& drawing) {
    const Batch::Key key{&shader, &textureOf(drawing, material), scissorOf(drawing), drawing.ignoresDepth};
    // The device cannot read a texture while it draws into it.
    if (key.scissor.isEmpty() || key.texture == &target_ || !shader.program()) {
        return;
    }
    if (!batch_.accepts(key, material)) {
        // The open batch must be sent before `begin` replaces its key and material.
        flush();
        batch_.begin(key, material);
    }
    batch_.append(drawing, material);
}

PixelRect Painter::scissorOf(const Drawing& drawing) const {
    if (!drawing.clip) {
        return viewport_;
    }
    const Matrix4 toClip = drawing.placement ? projection_ * *drawing.placement : projection_;
    const Rect view = viewport_.toRect();
    // Starting from the opposite corners makes a clip outside the viewport end up with zero size
    // after the clamping below, rather than inverted.
    Vector2 low = view.max();
    Vector2 high = view.min();
    for (const Vertex& corner : quadOf(*drawing.clip)) {
        const Vector4 clip = toClip * Vector4{corner.position.x, corner.position.y, 0, 1};
        // Dividing by w gives -1..1, which is stretched over the viewport: 0.5 in a viewport from
        // 0 to 200 is 100 + 0.5 * 100 = 150.
        const Vector2 pixel = view.center() + scaled(Vector2{clip.x, clip.y} / clip.w, view.size() / 2);
        low = componentMin(low, pixel);
        high = componentMax(high, pixel);
    }
    const Rect shown = view.intersection(Rect::between(componentMax(low, view.min()), componentMin(high, view.max())));
    const int x = roundToInt(shown.x);
    const int y = roundToInt(shown.y);
    // The edges are rounded, not the size, so clips that share an edge neither overlap nor leave a
    // gap. From 10.4 to 20.6 gives x = 10 and width 21 - 10 = 11.
    return {x, y, roundToInt(shown.xMax()) - x, roundToInt(shown.yMax()) - y};
}

void Painter::setScissor(PixelRect scissor) {
    setSwitch(GL_SCISSOR_TEST, scissor != target_.area());
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void Painter::setDepthState(DepthUse use) {
    // Depth is started only for a drawing that writes it, and before `holdsDepth_` is read for the
    // test. A drawing that merely tests runs without a test while there is no depth.
    if (use == DepthUse::Write && target_.depthBits() > 0 && !target_.holdsDepth_) {
        target_.startDepth();
    }
    setSwitch(GL_DEPTH_TEST, use != DepthUse::Off && target_.holdsDepth_);
    // Equal depth passes, so a further pass over the same geometry is not hidden by the one
    // before.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(use == DepthUse::Write);
}

void Painter::flush() {
    // Runs even when `send` throws, so a batch that failed is not sent again.
    const ScopeExit clear([&] { batch_.clear(); });
    if (!batch_.isEmpty()) {
        send();
    }
}

void Painter::send() {
    const ShaderSource& source = batch_.key.shader->source();
    target_.bindAsTarget();
    batch_.program->use(projection_, *batch_.material, *batch_.texture);
    setDepthState(batch_.key.ignoresDepth || !camera_ ? DepthUse::Off : source.depth);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    setScissor(batch_.key.scissor);
    setBlend(source.blend);
    setSwitch(GL_CULL_FACE, source.cullsBack);
    // Matches the triangle order of `SurfaceBuilder`, which is clockwise seen from the front.
    glFrontFace(GL_CW);
    batch_.drawGeometry();
    ++batchesSent;
}

}  // namespace hollin
