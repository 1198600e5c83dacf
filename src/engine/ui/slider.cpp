#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace hollin {

void Slider::setValue(float value) {
    const float before = this->value();
    value_ = value;
    settle(before);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = conform(value);
    showValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!isUsable() || event.button != InputButton::Left) {
        return;
    }
    const std::optional<Vector2> onHandle =
        handleRect_ ? handleRect_->screenToLocal(event.position, event.pressEventCamera()) : std::nullopt;
    if (onHandle && handleRect_->rect().contains(*onHandle)) {
        grip_ = *onHandle;
    } else {
        grip_ = {};
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (!isUsable() || event.button != InputButton::Left) {
        return;
    }
    if (const std::optional<Vector2> point = track().screenToLocal(event.position, event.pressEventCamera())) {
        const Rect area = track().rect();
        const float fraction =
            inverseLerp(along(area.min(), axis()), along(area.max(), axis()), along(*point - grip_, axis()));
        setNormalizedValue(isReversed() ? 1 - fraction : fraction);
    }
}

void Slider::OnMove(AxisEventData& event) {
    const bool isSideways = event.moveDir == MoveDirection::Left || event.moveDir == MoveDirection::Right;
    if (!isUsable() || isSideways != (axis() == Axis::Horizontal)) {
        Selectable::OnMove(event);
        return;
    }
    const bool rises = (event.moveDir == MoveDirection::Right || event.moveDir == MoveDirection::Up) != isReversed();
    const float step = wholeNumbers_ ? 1 : (maxValue_ - minValue_) / 10;
    setValue(value() + (rises ? step : -step));
}

void Slider::onEnable() {
    Selectable::onEnable();
    setValueWithoutNotify(value_);
}

void Slider::onPropertyChanged() {
    Selectable::onPropertyChanged();
    showValue();
}

float Slider::conform(float value) const {
    const float held = std::isnan(value) ? minValue_ : clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(held) : held;
}

void Slider::settle(float before) {
    // A template may give the value before the range that it lies in.
    if (sceneObject().isTemplate()) {
        return;
    }
    setValueWithoutNotify(value_);
    if (value_ != before && !std::isnan(value_)) {
        onValueChanged(value_);
    }
}

void Slider::showValue() {
    if (!isActiveAndEnabled()) {
        return;
    }
    const float place = isReversed() ? 1 - normalizedValue() : normalizedValue();
    const auto stretch = [this](RectTransform& rect, float from, float to) {
        rect.setAnchors(withComponent({0, 0}, axis(), from), withComponent({1, 1}, axis(), to));
    };
    const Handle<Image> fill = fillRect_ ? fillRect_->sceneObject().getComponent<Image>() : nullptr;
    if (fill && fill->type() == Image::Type::Filled) {
        fill->setFillAmount(normalizedValue());
    } else if (fillRect_) {
        stretch(*fillRect_, isReversed() ? place : 0, isReversed() ? 1 : place);
    }
    if (handleRect_) {
        stretch(*handleRect_, place, place);
    }
}

const RectTransform& Slider::track() const {
    const Handle<RectTransform>& moving = handleRect_ ? handleRect_ : fillRect_;
    return moving && moving->parentRect() ? *moving->parentRect() : rectTransform();
}

}  // namespace hollin
