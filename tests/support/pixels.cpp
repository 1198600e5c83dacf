/*
 * Draws and checks pixels for tests. A test sets up a pixel-sized camera, shows one of the
 * pictures or textures, takes the screen with `drawnScreen` and compares it through the matcher or
 * the pixel count. The textures use point filtering, so that neighbouring colors do not blend at
 * their borders.
 */
#include "support/pixels.h"

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"

namespace hollin {
namespace {

MATCHER_P2(IsNearColor, expected, tolerance, concat(negation ? "is not " : "is ", testing::PrintToString(expected))) {
    // The channel that is furthest off decides, alpha included. With tolerance 2, a red of 253
    // matches 255 and 252 does not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

std::shared_ptr<Texture2D> unfiltered(Picture picture) {
    const auto texture = std::make_shared<Texture2D>(std::move(picture));
    texture->setFilterMode(FilterMode::Point);
    return texture;
}

}  // namespace

Picture drawnScreen() {
    Window::open();
    runFrames(1);
    return Graphics::screenshot();
}

testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

int countPixelsOtherThan(Color32 background, const Picture& picture, PixelRect block) {
    const Picture part = picture.cut(block);
    // The comparison is exact: a pixel one step off the background counts.
    return static_cast<int>(std::ssize(part.pixels) - std::ranges::count(part.pixels, background));
}

Picture fourColorPicture(int side) {
    // The red fill remains as the lower left square. For a side of 2 the picture is 4 by 4, and
    // green starts at x = 2.
    Picture picture = Picture::filled(2 * side, 2 * side, colors::red);
    picture.paste({side, 0, side, side}, Picture::filled(side, side, colors::green).pixels);
    picture.paste({0, side, side, side}, Picture::filled(side, side, colors::blue).pixels);
    picture.paste({side, side, side, side}, Picture::filled(side, side, colors::yellow).pixels);
    return picture;
}

std::shared_ptr<Texture2D> fourColorTexture(int side) {
    return unfiltered(fourColorPicture(side));
}

std::shared_ptr<Texture2D> solidTexture(Color32 color, int width, int height) {
    return unfiltered(Picture::filled(width, height, color));
}

Handle<Camera> addPixelCamera(int width, int height) {
    Screen::setSize(width, height);
    const Handle<SceneObject> object = SceneObject::create("Main Camera");
    object->setTag("MainCamera");
    object->transform().setPosition(withZ(Screen::size() / 2, -10));
    const Handle<Camera> camera = object->addComponent<Camera>();
    camera->orthographic = true;
    // Half the height: for 90 pixels the camera stands at y = 45 and sees 45 each way, from 0 to
    // 90.
    camera->orthographicSize = Screen::size().y / 2;
    return camera;
}

// GoogleTest finds this by its name and argument when it prints a color. The unary plus makes each
// channel an int, which prints as a number, not as a character.
void PrintTo(Color32 color, std::ostream* stream) {
    *stream << concat("(", +color.r, ", ", +color.g, ", ", +color.b, ", ", +color.a, ")");
}

}  // namespace hollin
