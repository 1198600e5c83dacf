#pragma once

#include <optional>

#include "base/color.h"
#include "ui/gui_tweener.h"

namespace hollin {

/// Whatever gives an object its colour: its UI graphic, sprite renderer, renderer's material or light, or else a UI
/// graphic below it. It is looked up once, at the first use.
class ColorTarget {
public:
    enum class Lights { Ignore, Include };

    ColorTarget(const Component& owner, Lights lights) : owner_(owner), lights_(lights) {}

    /// None when the object has nothing of the kind.
    std::optional<Color> read();
    void write(Color color);

private:
    Object* target();
    Handle<Object> find() const;

    const Component& owner_;
    Lights lights_;
    std::optional<Handle<Object>> found_;
};

class GUITweenAlpha : public GUITweenOf<GUITweenAlpha, float> {
public:
    GUITweenAlpha() : GUITweenOf(1) {}

    /// 1 without a target.
    float value() { return target_.read().value_or(Color::white()).a; }
    void setValue(float alpha) { target_.write(target_.read().value_or(Color()).withAlpha(alpha)); }

private:
    void OnUpdate(float factor, bool) override { setValue(lerp(from, to, factor)); }

    ColorTarget target_{*this, ColorTarget::Lights::Ignore};
};

class GUITweenColor : public GUITweenOf<GUITweenColor, Color> {
public:
    GUITweenColor() : GUITweenOf(Color::white()) {}

    /// Opaque black without a target. A light is switched off while it is black.
    Color value() { return target_.read().value_or(Color::black()); }
    void setValue(Color color) { target_.write(color); }

private:
    void OnUpdate(float factor, bool) override { setValue(lerp(from, to, factor)); }

    ColorTarget target_{*this, ColorTarget::Lights::Include};
};

}  // namespace hollin
