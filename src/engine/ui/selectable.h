#pragma once

#include <memory>

#include "base/color.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_component.h"

namespace hollin {

class Graphic;
class Image;
class Selectable;
class Sprite;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

/// An absent sprite leaves the image its own.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    bool operator==(const SpriteState&) const = default;
};

/// Where the arrow keys lead from a control.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnRight;
    Handle<Selectable> selectOnDown;
};

/// The base of controls: it can be pointed at, pressed and selected, and shows that on its target graphic.
class Selectable : public UIComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Navigation navigation;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    /// `interactable`, and no canvas group forbids it.
    bool isInteractable() const;

    /// Whether it answers input now: enabled and interactable.
    bool isUsable() const { return isActiveAndEnabled() && isInteractable(); }

    Transition transition() const { return transition_; }
    void setTransition(Transition transition);

    const ColorBlock& colors() const { return colors_; }
    void setColors(ColorBlock colors) { change(colors_, colors); }

    const SpriteState& spriteState() const { return spriteState_; }
    void setSpriteState(SpriteState sprites) { change(spriteState_, std::move(sprites)); }

    /// The graphic of its own object unless another is set.
    Handle<Graphic> targetGraphic() const;
    void setTargetGraphic(Handle<Graphic> graphic);

    /// The target graphic, when that is an image.
    Handle<Image> image() const;

    void select();

    /// The control that an arrow key leads to, if any.
    Handle<Selectable> neighbour(MoveDirection direction) const;

    void OnPointerEnter(PointerEventData&) override { setFlag(isHovered_, true); }
    void OnPointerExit(PointerEventData&) override { setFlag(isHovered_, false); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData&) override { setFlag(isSelected_, true); }
    void OnDeselect(BaseEventData&) override { setFlag(isSelected_, false); }
    void OnMove(AxisEventData& event) override;

    void onCanvasGroupChanged() override { onPropertyChanged(); }
    void onParentChanged() override { onPropertyChanged(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onPropertyChanged() override;

    SelectionState currentSelectionState() const;
    void showState(SelectionState state, bool instantly);

private:
    void setFlag(bool& flag, bool value);
    Handle<Selectable> nearestTowards(Vector3 direction) const;

    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Handle<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool isHovered_ = false;
    bool isPressed_ = false;
    bool isSelected_ = false;
};

}  // namespace hollin
