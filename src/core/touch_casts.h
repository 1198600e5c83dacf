#pragma once

#include <optional>

#include "base/vectors.h"

// Tells the scripts what of the world lies under a new touch.

namespace hollin {

class GameMain;

/// Whether the map view exists and a touch is down.
bool isWorldTouched();

/// Where the only touch, or the second of two, has begun in this frame.
std::optional<Vector2> newTouchPosition();

/// Whether the UI keeps a touch at this place from reaching the world. Name plates and the like, which are UI objects
/// with the tag of a thing in the world, do not.
bool isCoveredByUi(Vector2 screenPosition);

/// Both passes of a frame, each of which sends one event for a hit. A script's error reaches the caller.
void castTouches(const GameMain& main);

}  // namespace hollin
