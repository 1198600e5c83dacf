/*
 * Takes an agent's map position from its component, so callers ask isAlive first.
 */
#include "world/agents/g_agent.h"

#include "engine/scene/transform.h"

namespace hollin {

Vector2 GAgent::position() const {
    return mono->transform().position().xz();
}

}  // namespace hollin
