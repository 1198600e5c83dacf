#pragma once

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace hollin {

/// `Empty` stands for the last touch of either half.
enum class TouchDirType { Empty, Left, Right };

enum class TouchEventType { Began, Moved, Ended };

/// Two-thumb controls: a touch belongs to the half of the screen on which it began. A second component destroys itself.
class TouchManager : public Component {
public:
    /// Gets the number of the half.
    using Listener = Callback<void(int)>;

    TouchManager();

    static Handle<TouchManager> Instance() { return instance; }

    /// (0, 0) once the half's touch has ended. Throws a KeyError for a value that names no half.
    static Vector2 GetPosition(TouchDirType half) { return dirTypeTouch.at(half); }

    void AddEvent(TouchEventType type, Listener listener) { eventOf(type).add(std::move(listener)); }
    void RemoveEvent(TouchEventType type, Listener listener) { eventOf(type).remove(listener); }

    /// All listeners of one type as a single callback, which is empty when there are none.
    Listener listenersOf(TouchEventType type);
    void replaceListeners(TouchEventType type, Listener listener);

private:
    static inline Handle<TouchManager> instance;
    static inline OrderedMap<TouchDirType, Vector2> dirTypeTouch = {
        {TouchDirType::Empty, {}}, {TouchDirType::Left, {}}, {TouchDirType::Right, {}}};
    static inline OrderedMap<int, Touch> dirTouch;

    void onCreate() override;
    void onUpdate() override;
    void follow(const Touch& touch, TouchDirType half);
    static void moveHalf(TouchDirType half, Vector2 position);
    Event<int>& eventOf(TouchEventType type);

    OrderedMap<int, TouchDirType> touchIndexType;
    float halfWith;
    Event<int> onTouchBegan;
    Event<int> onTouchMoved;
    Event<int> onTouchEnded;
};

}  // namespace hollin
