/*
 * Keeps one process-wide table of factories by name: a class can be made from its name only after
 * addKind has run, and findKind gives null until then.
 */
#include "engine/anim/state_machine_behaviour.h"

#include "base/ordered_map.h"
#include "base/process_wide.h"

namespace hollin {
namespace {

struct Kinds : OrderedMap<std::string, StateMachineBehaviour::Factory> {};

}  // namespace

void StateMachineBehaviour::addKind(const std::string& name, Factory factory) {
    processWide<Kinds>().set(name, factory);
}

StateMachineBehaviour::Factory StateMachineBehaviour::findKind(const std::string& name) {
    const Factory* factory = processWide<Kinds>().find(name);
    return factory ? *factory : nullptr;
}

}  // namespace hollin
