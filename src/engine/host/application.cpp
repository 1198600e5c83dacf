/*
 * Keeps the application's state in one process-wide instance and serves it through static methods.
 * The platform in the facts, not the build, decides which paths apply. Pause and focus changes are
 * passed on to the scene's components, while quit() merely raises a flag for others to poll.
 */
#include "engine/host/application.h"

#include <atomic>
#include <utility>

#include "base/process_wide.h"
#include "build_settings.h"
#include "engine/host/log.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

struct ApplicationState {
    ApplicationFacts facts{.version = std::string(BuildSettings::version)};
    // Atomic, so quit() and its reader may be on different threads; `paused` and `focused` have no
    // such protection.
    std::atomic<bool> quitRequested = false;
    bool paused = false;
    bool focused = true;
    Event<> lowMemory;
};

ApplicationState& state() {
    return processWide<ApplicationState>();
}

}  // namespace

std::string_view nameOf(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        default:
            return "WindowsPlayer";
    }
}

ApplicationFacts& Application::facts() {
    return state().facts;
}

std::string Application::streamingAssetsPath() {
    switch (platform()) {
        case RuntimePlatform::Android:
            return "jar:file://" + facts().dataPath + "!/assets";
        case RuntimePlatform::IPhonePlayer:
            return facts().dataPath + "/Raw";
        default:
            return facts().dataPath + "/StreamingAssets";
    }
}

void Application::quit() {
    state().quitRequested = true;
}

bool Application::quitRequested() {
    return state().quitRequested;
}

void Application::setPaused(bool paused) {
    // The new state is stored before anyone is told, so a component that sets the same state again
    // from its callback returns here instead of recursing.
    if (std::exchange(state().paused, paused) == paused) {
        return;
    }
    // Components hear of a pause before the save below, so settings they change in onPause are
    // still included.
    Scene::tellComponents([paused](Component& component) { component.onPause(paused); });
    if (paused) {
        // A paused application may be killed without another word.
        runGuarded(StoredSettings::save);
    }
}

void Application::setFocused(bool focused) {
    if (std::exchange(state().focused, focused) != focused) {
        Scene::tellComponents([focused](Component& component) { component.onFocus(focused); });
    }
}

bool Application::isFocused() {
    return state().focused;
}

Event<>& Application::lowMemory() {
    return state().lowMemory;
}

}  // namespace hollin
