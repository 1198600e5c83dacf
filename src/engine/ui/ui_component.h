#pragma once

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace hollin {

struct CanvasWalk;

/// Stores `value` and says whether that changed anything.
template <class T>
bool assignIfChanged(T& stored, std::type_identity_t<T> value) {
    if (stored == value) {
        return false;
    }
    stored = std::move(value);
    return true;
}

/// A component of an object with a rectangle. A subclass that overrides `onEnable` or `onDisable` calls its base's.
class UIComponent : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::of(sceneObject()); }

    /// While enabled: the rectangle has got another size or pivot.
    virtual void onRectChanged() {}

    /// While enabled: a canvas above has come or gone, or has got another scale.
    virtual void onCanvasChanged() {}

    /// While enabled: a canvas group above has changed what it allows.
    virtual void onCanvasGroupChanged() {}

    /// For the canvases, which walk their objects from the top: changes what this object and those below inherit.
    virtual void influence(CanvasWalk&) {}

    /// For the canvases, after every `influence` of the object: adds what the component draws.
    virtual void contribute(const CanvasWalk&) {}

protected:
    void onEnable() override;
    void onDisable() override;

    /// The setter of a property: stores the value and, when it differs, calls `onPropertyChanged`.
    template <class T>
    void change(T& stored, std::type_identity_t<T> value) {
        if (assignIfChanged(stored, std::move(value))) {
            onPropertyChanged();
        }
    }

    /// Asks for layout, unless a subclass has more to do.
    virtual void onPropertyChanged();

    /// Sends one of the public notices to the enabled UI components of this object and of those below.
    void tellSubtree(void (UIComponent::*notice)()) const;
};

/// The first enabled UI component of the rectangle's object that is a `T`, or null.
template <class T>
T* findEnabled(const RectTransform& rect) {
    for (UIComponent* component : rect.uiComponents()) {
        if (T* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace hollin
