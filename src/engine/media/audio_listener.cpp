/*
 * Keeps one process-wide list of the enabled listeners in the order they were enabled, so the
 * front one is current and the next takes over once it is disabled.
 */
#include "engine/media/audio_listener.h"

#include <vector>

#include "base/process_wide.h"

namespace hollin {
namespace {

struct EnabledListeners : std::vector<AudioListener*> {};

}  // namespace

Handle<AudioListener> AudioListener::current() {
    const EnabledListeners& listeners = processWide<EnabledListeners>();
    return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::onEnable() {
    processWide<EnabledListeners>().push_back(this);
}

void AudioListener::onDisable() {
    std::erase(processWide<EnabledListeners>(), this);
}

}  // namespace hollin
