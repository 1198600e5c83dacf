#pragma once

#include <string>
#include <string_view>

#include "base/event.h"

namespace hollin {

/// The platform whose branches and paths apply. It is chosen at start, so that one build serves and tests them all.
enum class RuntimePlatform { WindowsPlayer = 2, IPhonePlayer = 8, Android = 11 };

std::string_view nameOf(RuntimePlatform platform);

/// Set once at start, from the options or by a test; any thread may read them afterwards.
struct ApplicationFacts {
    RuntimePlatform platform = RuntimePlatform::WindowsPlayer;
    std::string dataPath;            ///< The application data folder; on Android, the zip package.
    std::string persistentDataPath;  ///< The folder that survives updates.
    std::string version;
    std::string identifier = "com.hollin.client";
    std::string productName = "Hollin";
    std::string reportHost = "127.0.0.1";
    std::string logHost;
    bool headless = true;
    int windowWidth = 1280;
    int windowHeight = 720;
};

/// The running application: where it lives, how fast it runs, and when it pauses and quits.
class Application {
public:
    static constexpr int neverSleep = -1;

    static ApplicationFacts& facts();
    static RuntimePlatform platform() { return facts().platform; }

    /// The shipped data: a folder, or on Android a "jar:file://" URL into the package.
    static std::string streamingAssetsPath();

    /// Frames per second; the display's usual rate applies while it is not positive.
    static inline int targetFrameRate = -1;

    /// Seconds without input before the screen may dim, `neverSleep`, or -2 for the system's setting.
    static inline int sleepTimeout = -2;

    /// Ends the frame loop after this frame.
    static void quit();
    static bool quitRequested();

    /// For the window: each tells every active component, and only when the state changes. Minimising is a pause.
    static void setPaused(bool paused);
    static void setFocused(bool focused);
    static bool isFocused();

    static Event<>& lowMemory();
};

}  // namespace hollin
