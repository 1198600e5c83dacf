#include "ui/gui_tween_colors.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace hollin {

std::optional<Color> ColorTarget::read() {
    if (const auto* graphic = dynamic_cast<Graphic*>(target())) {
        return graphic->color();
    }
    if (const auto* sprite = dynamic_cast<SpriteRenderer*>(target())) {
        return sprite->color;
    }
    if (const auto* material = dynamic_cast<Material*>(target())) {
        return material->color();
    }
    if (const auto* light = dynamic_cast<Light*>(target())) {
        return light->color;
    }
    return std::nullopt;
}

void ColorTarget::write(Color color) {
    if (auto* graphic = dynamic_cast<Graphic*>(target())) {
        graphic->setColor(color);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(target())) {
        sprite->color = color;
    } else if (auto* material = dynamic_cast<Material*>(target())) {
        material->setColor(color);
    } else if (auto* light = dynamic_cast<Light*>(target())) {
        light->color = color;
        light->setEnabled(color.r + color.g + color.b > 0.01f);
    }
}

Object* ColorTarget::target() {
    if (!found_) {
        found_ = find();
    }
    return found_->get();
}

Handle<Object> ColorTarget::find() const {
    const SceneObject& object = owner_.sceneObject();
    if (const Handle<Graphic> graphic = object.getComponent<Graphic>()) {
        return graphic;
    }
    if (const Handle<SpriteRenderer> sprite = object.getComponent<SpriteRenderer>()) {
        return sprite;
    }
    const Handle<Renderer> renderer = object.getComponent<Renderer>();
    if (renderer && isPresent(renderer->material())) {
        return renderer->material().get();
    }
    if (const Handle<Light> light = object.getComponent<Light>(); light && !renderer && lights_ == Lights::Include) {
        return light;
    }
    return object.getComponentInChildren<Graphic>();
}

}  // namespace hollin
