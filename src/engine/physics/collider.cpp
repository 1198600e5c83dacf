/*
 * Keeps one list for the whole process, which colliders join when enabled and leave when disabled,
 * so casts can walk it directly.
 */
#include "engine/physics/collider.h"

#include "base/process_wide.h"

namespace hollin {
namespace {

struct EnabledColliders : std::vector<Collider*> {};

}  // namespace

const std::vector<Collider*>& Collider::all() {
    return processWide<EnabledColliders>();
}

void Collider::onEnable() {
    processWide<EnabledColliders>().push_back(this);
}

void Collider::onDisable() {
    std::erase(processWide<EnabledColliders>(), this);
}

}  // namespace hollin
