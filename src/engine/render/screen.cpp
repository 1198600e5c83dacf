/*
 * Holds the window's size and the orientation for the whole process, each falling back to a
 * derived value until it is set.
 */
#include "engine/render/screen.h"

#include <optional>

#include "engine/host/application.h"

namespace hollin {
namespace {

// Until the window changes, its size is the one that the application was started with.
std::optional<int> changedWidth;
std::optional<int> changedHeight;
std::optional<ScreenOrientation> chosenOrientation;

}  // namespace

int Screen::width() {
    return changedWidth.value_or(Application::facts().windowWidth);
}

int Screen::height() {
    return changedHeight.value_or(Application::facts().windowHeight);
}

Vector2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::setSize(int width, int height) {
    // The lower limit keeps a minimised window from giving a zero size: 0 becomes 1, and 20000
    // becomes 16384.
    changedWidth = clamp(width, 1, largestSide);
    changedHeight = clamp(height, 1, largestSide);
}

ScreenOrientation Screen::orientation() {
    // A square window counts as landscape, and the guess follows later size changes until an
    // orientation is chosen.
    return chosenOrientation.value_or(height() > width() ? ScreenOrientation::Portrait
                                                         : ScreenOrientation::LandscapeLeft);
}

void Screen::setOrientation(ScreenOrientation orientation) {
    chosenOrientation = orientation;
}

}  // namespace hollin
