/*
 * Hands alpha and pointer blocking down through the canvas walk, while interactability is answered
 * on request by climbing the parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/canvas_contents.h"

namespace hollin {

bool CanvasGroup::allowInteraction(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->parent()) {
        const RectTransform* rect = RectTransform::findOn(*each);
        const CanvasGroup* group = rect ? findEnabled<CanvasGroup>(*rect) : nullptr;
        // A locked group settles the answer as false; one that ignores its parents ends the climb
        // with its own value.
        if (group && (!group->interactable_ || group->ignoreParentGroups_)) {
            return group->interactable_;
        }
    }
    return true;
}

void CanvasGroup::influence(CanvasWalk& walk) {
    InheritedState& state = walk.inherited;
    // Alphas multiply: 0.5 below a group of 0.5 gives 0.25.
    state.alpha = clamp01(alpha) * (ignoreParentGroups_ ? 1 : state.alpha);
    state.blocksRaycasts = blocksRaycasts && (ignoreParentGroups_ || state.blocksRaycasts);
}

void CanvasGroup::onEnable() {
    UIComponent::onEnable();
    onPropertyChanged();
}

void CanvasGroup::onDisable() {
    UIComponent::onDisable();
    onPropertyChanged();
}

}  // namespace hollin
