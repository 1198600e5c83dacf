#pragma once

#include "base/event.h"

namespace hollin {

/// Makes every frame take the window's events, even when nothing has asked for input yet.
void listenToWindow();

/// Raised with the new size in pixels.
Event<int, int>& windowResized();

/// Hands what the window has queued to `InputFeed` and `Application`. Without a window it does nothing.
void pollWindowEvents();

}  // namespace hollin
