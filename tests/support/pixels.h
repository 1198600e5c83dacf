#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/picture.h"

namespace hollin {

class Camera;
class Texture2D;
template <class T>
class Handle;

namespace colors {
inline constexpr Color32 black{0, 0, 0};
inline constexpr Color32 white{255, 255, 255};
inline constexpr Color32 red{255, 0, 0};
inline constexpr Color32 green{0, 255, 0};
inline constexpr Color32 blue{0, 0, 255};
inline constexpr Color32 yellow{255, 255, 0};
}  // namespace colors

/// Opens the invisible window, runs one frame and gives what it drew: `drawnScreen().at(x, y)`, from the lower left.
/// Every later frame is drawn too, which a small `Screen::setSize` keeps quick.
Picture drawnScreen();

/// Matches a pixel whose channels each lie within `tolerance` of the expected ones.
testing::Matcher<Color32> IsColor(Color32 expected, int tolerance = 2);

/// How many pixels of a block are not `background`.
int countPixelsOtherThan(Color32 background, const Picture& picture, PixelRect block);

/// Four squares of `side` pixels each: red and green in the bottom row, blue and yellow above them.
Picture fourColorPicture(int side = 1);

/// Both are sampled without filtering.
std::shared_ptr<Texture2D> fourColorTexture(int side = 1);
std::shared_ptr<Texture2D> solidTexture(Color32 color, int width = 1, int height = 1);

/// Sets the screen's size and adds the main camera, orthographic and at z = -10, for which world x and y are pixels.
Handle<Camera> addPixelCamera(int width, int height);

void PrintTo(Color32 color, std::ostream* stream);

}  // namespace hollin
