#pragma once

#include <optional>

#include "base/shapes.h"

namespace hollin {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that the player sees. Its pixels count from the lower left corner. The sleep time-out is
/// `Application::sleepTimeout`.
class Screen {
public:
    static constexpr int largestSide = 16384;

    static int width();
    static int height();
    static Vector2 size();

    /// Tells the screen that the window has a new size. Each side is held to 1..largestSide.
    static void setSize(int width, int height);

    /// The part that no notch covers: all of it, unless the platform has set a smaller one.
    static Rect safeArea() { return reportedSafeArea.value_or(Rect::between({}, size())); }
    static inline std::optional<Rect> reportedSafeArea;

    /// What was last asked for; until then, what the screen's shape suggests. A desktop window does not turn.
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;
};

}  // namespace hollin
