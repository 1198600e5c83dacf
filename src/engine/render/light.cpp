/*
 * Keeps a process-wide list of the enabled lights, which enabling and disabling a component
 * updates and `brightest` searches.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

#include "base/process_wide.h"

namespace hollin {
namespace {

struct EnabledLights : std::vector<const Light*> {};

}  // namespace

const Light* Light::brightest() {
    const EnabledLights& lights = processWide<EnabledLights>();
    // Of equally bright lights, the one enabled first wins.
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::intensity);
}

void Light::onEnable() {
    processWide<EnabledLights>().push_back(this);
}

void Light::onDisable() {
    std::erase(processWide<EnabledLights>(), this);
}

}  // namespace hollin
