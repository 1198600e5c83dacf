#include "engine/ui/selectable.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace hollin {
namespace {

Vector3 centerOf(const Selectable& control) {
    return control.transform().transformPoint(withZ(control.rectTransform().rect().center()));
}

bool isSelectedObject(const SceneObject& object) {
    const Handle<EventSystem> system = EventSystem::current();
    return system && system->currentSelected() == &object;
}

}  // namespace

void Selectable::setInteractable(bool interactable) {
    change(interactable_, interactable);
    if (!interactable && isSelectedObject(sceneObject())) {
        EventSystem::current()->setSelected(nullptr);
    }
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::allowInteraction(sceneObject());
}

void Selectable::setTransition(Transition transition) {
    showState(SelectionState::Normal, true);
    transition_ = transition;
    onPropertyChanged();
}

Handle<Graphic> Selectable::targetGraphic() const {
    return targetGraphic_ ? targetGraphic_ : sceneObject().getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Handle<Graphic> graphic) {
    showState(SelectionState::Normal, true);
    targetGraphic_ = std::move(graphic);
    onPropertyChanged();
}

Handle<Image> Selectable::image() const {
    return targetGraphic().as<Image>();
}

void Selectable::select() {
    if (const Handle<EventSystem> system = EventSystem::current()) {
        system->setSelected(&sceneObject());
    }
}

Handle<Selectable> Selectable::neighbour(MoveDirection direction) const {
    using enum Navigation::Mode;
    const std::size_t index = checkedIndex(static_cast<int>(direction), 4);
    if (navigation.mode == Explicit) {
        return std::array{navigation.selectOnLeft, navigation.selectOnUp, navigation.selectOnRight,
                          navigation.selectOnDown}[index];
    }
    constexpr Vector3 directions[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
    if (navigation.mode == Automatic || navigation.mode == (directions[index].y == 0 ? Horizontal : Vertical)) {
        return nearestTowards(transform().transformDirection(directions[index]));
    }
    return nullptr;
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button == InputButton::Left) {
        setFlag(isPressed_, true);
        if (isUsable()) {
            select();
        }
    }
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button == InputButton::Left) {
        setFlag(isPressed_, false);
    }
}

void Selectable::OnMove(AxisEventData& event) {
    if (const Handle<Selectable> next = neighbour(event.moveDir); next && next->isUsable()) {
        next->select();
    }
}

void Selectable::onEnable() {
    UIComponent::onEnable();
    isSelected_ = isSelectedObject(sceneObject());
    showState(currentSelectionState(), true);
}

void Selectable::onDisable() {
    isHovered_ = false;
    isPressed_ = false;
    isSelected_ = false;
    showState(SelectionState::Normal, true);
    UIComponent::onDisable();
}

void Selectable::onPropertyChanged() {
    if (isActiveAndEnabled()) {
        showState(currentSelectionState(), false);
    }
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isAlive() || !isInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPressed_) {
        return SelectionState::Pressed;
    }
    if (isSelected_) {
        return SelectionState::Selected;
    }
    return isHovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::showState(SelectionState state, bool instantly) {
    const Handle<Graphic> target = isAlive() ? targetGraphic() : nullptr;
    const auto index = static_cast<std::size_t>(state);
    if (target && transition_ == Transition::ColorTint) {
        const Color tints[] = {colors_.normalColor, colors_.highlightedColor, colors_.pressedColor,
                               colors_.selectedColor, colors_.disabledColor};
        target->crossFadeColor(tints[index], instantly ? 0 : colors_.fadeDuration);
    } else if (target && transition_ == Transition::SpriteSwap && image()) {
        const std::shared_ptr<Sprite> sprites[] = {nullptr, spriteState_.highlightedSprite, spriteState_.pressedSprite,
                                                   spriteState_.selectedSprite, spriteState_.disabledSprite};
        image()->setOverrideSprite(sprites[index]);
    }
}

void Selectable::setFlag(bool& flag, bool value) {
    flag = value;
    Selectable::onPropertyChanged();
}

Handle<Selectable> Selectable::nearestTowards(Vector3 direction) const {
    Handle<Selectable> best;
    float bestScore = 0;
    for (const Handle<Selectable>& other : Scene::findComponents<Selectable>()) {
        if (other != this && other->isUsable() && other->navigation.mode != Navigation::Mode::None) {
            // Highest for a control that is both near and straight ahead.
            const Vector3 offset = centerOf(*other) - centerOf(*this);
            const float score = dot(direction, offset) / squaredLength(offset);
            if (score > bestScore) {
                best = other;
                bestScore = score;
            }
        }
    }
    return best;
}

}  // namespace hollin
