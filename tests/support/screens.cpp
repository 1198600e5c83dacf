/*
 * Builds a minimal UI scene and plays pointer input into it. Each pointer step feeds the input and
 * then runs one frame, in which the scene can react, so a click takes two frames and a drag three.
 */
#include "support/screens.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_module.h"
#include "support/helpers.h"

namespace hollin {

SceneObject& addScreen(int width, int height) {
    Screen::setSize(width, height);
    SceneObject::create("EventSystem")->addComponent<StandaloneInputModule>();
    SceneObject& root = *SceneObject::create("Canvas");
    root.addComponent<Canvas>();
    root.addComponent<GraphicRaycaster>();
    return root;
}

SceneObject& addRect(SceneObject& parent, Rect place, std::string name) {
    SceneObject& object = *parent.createChild(std::move(name));
    RectTransform& rect = RectTransform::of(object);
    // Both anchors sit on the parent's lower left corner, which makes the offsets plain corner
    // positions.
    rect.setAnchors({}, {});
    rect.setOffsets(place.min(), place.max());
    return object;
}

void clickAt(Vector2 position) {
    pressAt(position);
    releasePointer();
}

void pressAt(Vector2 position) {
    // The pointer moves before the button goes down, so both reach the same frame.
    InputFeed::moveMouse(position);
    InputFeed::setMouseButton(0, true);
    runFrames(1);
}

void movePointer(Vector2 position) {
    // The button keeps its state, which makes this a drag after `pressAt`.
    InputFeed::moveMouse(position);
    runFrames(1);
}

void releasePointer() {
    InputFeed::setMouseButton(0, false);
    runFrames(1);
}

void dragPointer(Vector2 from, Vector2 to) {
    pressAt(from);
    movePointer(to);
    releasePointer();
}

}  // namespace hollin
