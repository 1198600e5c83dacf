#pragma once

#include "engine/ui/ui_component.h"

namespace hollin {

/// Fades, locks or lets pointers through everything on its object and below.
class CanvasGroup final : public UIComponent {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { change(interactable_, interactable); }

    /// Whether the groups above count for nothing here.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore) { change(ignoreParentGroups_, ignore); }

    /// Whether the enabled groups on `object` and above it all leave controls interactable.
    static bool allowInteraction(const SceneObject& object);

    void influence(CanvasWalk& walk) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onPropertyChanged() override { tellSubtree(&UIComponent::onCanvasGroupChanged); }

    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace hollin
