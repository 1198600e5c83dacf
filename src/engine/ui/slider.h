#pragma once

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace hollin {

/// Chooses a number by dragging. It moves the anchors of its fill and its handle within their parents; a fill that is
/// a filled image gets its amount instead.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    /// Always within the range, and whole with `wholeNumbers`.
    float value() const { return conform(value_); }
    void setValue(float value);
    void setValueWithoutNotify(float value);

    float normalizedValue() const { return inverseLerp(minValue_, maxValue_, value()); }
    void setNormalizedValue(float fraction) { setValue(lerp(minValue_, maxValue_, fraction)); }

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float value) { changeRange(minValue_, value); }
    void setMaxValue(float value) { changeRange(maxValue_, value); }

    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole) { changeRange(wholeNumbers_, whole); }

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { change(direction_, direction); }

    Handle<RectTransform> fillRect() const { return fillRect_; }
    Handle<RectTransform> handleRect() const { return handleRect_; }
    void setFillRect(Handle<RectTransform> rect) { change(fillRect_, std::move(rect)); }
    void setHandleRect(Handle<RectTransform> rect) { change(handleRect_, std::move(rect)); }

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

protected:
    void onEnable() override;
    void onPropertyChanged() override;

private:
    template <class T>
    void changeRange(T& stored, T changed) {
        const float before = value();
        stored = changed;
        settle(before);
    }

    Axis axis() const { return direction_ >= Direction::BottomToTop ? Axis::Vertical : Axis::Horizontal; }
    bool isReversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float conform(float value) const;
    void settle(float before);
    void showValue();
    const RectTransform& track() const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
    Vector2 grip_;  ///< From the handle's pivot to where the pointer took hold of it.
};

}  // namespace hollin
