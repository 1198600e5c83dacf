#pragma once

#include "base/event.h"

struct SDL_Window;

namespace hollin {

/// The one window and its OpenGL ES context; when the application is headless, an invisible one.
///
/// Frames are drawn only while it is open. The client opens it at start. Elsewhere it opens when something first needs
/// the graphics device, so a process that only builds scenes and textures never pays for it.
class Window {
public:
    /// Does nothing when it is open. Throws a StateError when the system has no usable display or driver.
    static void open();
    static bool isOpen();

    /// Null while it is not open.
    static SDL_Window* handle();

    static Event<>& opened();
};

}  // namespace hollin
