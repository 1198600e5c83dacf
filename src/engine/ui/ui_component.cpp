#include "engine/ui/ui_component.h"

#include <mutex>

#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace hollin {

void UIComponent::onEnable() {
    static std::once_flag joined;
    std::call_once(joined, [] { FrameLoop::at(Phase::Layout).add(&Canvas::updateAll); });

    RectTransform& rect = rectTransform();
    rect.uiComponents_.push_back(this);
    Layout::markDirty(rect);
}

void UIComponent::onDisable() {
    RectTransform& rect = rectTransform();
    std::erase(rect.uiComponents_, this);
    Layout::markDirty(rect);
}

void UIComponent::onPropertyChanged() {
    if (isActiveAndEnabled()) {
        Layout::markDirty(rectTransform());
    }
}

void UIComponent::tellSubtree(void (UIComponent::*notice)()) const {
    for (const Handle<UIComponent>& component : sceneObject().getComponentsInChildren<UIComponent>()) {
        if (component && component->isActiveAndEnabled()) {
            ((*component).*notice)();
        }
    }
}

}  // namespace hollin
