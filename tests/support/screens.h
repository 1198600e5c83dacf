#pragma once

#include <string>

#include "engine/ui/ui_component.h"

namespace hollin {

/// Sets the screen's size, and adds an event system and an overlay canvas that takes pointers. Gives the canvas's
/// object.
SceneObject& addScreen(int width = 200, int height = 200);

/// A child whose rectangle is `place`, counted from its parent's lower left corner.
SceneObject& addRect(SceneObject& parent, Rect place, std::string name = "widget");

/// The same with components; gives the last of them.
template <class... Components>
auto addWidget(SceneObject& parent, Rect place, std::string name = "widget") {
    SceneObject& object = addRect(parent, place, std::move(name));
    return (object.addComponent<Components>(), ...);
}

/// Each runs the frames that it takes. A drag gets there in one step.
void clickAt(Vector2 position);
void pressAt(Vector2 position);
void movePointer(Vector2 position);
void releasePointer();
void dragPointer(Vector2 from, Vector2 to);

}  // namespace hollin
