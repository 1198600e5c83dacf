#pragma once

#include <memory>

#include "base/locked_queue.h"

namespace hollin {

class LuaMachine;

/// What references share with their machine. It outlives the machine for as long as one of them does.
struct MachineLink {
    LuaMachine* machine;
    LockedQueue<int> droppedSlots;
};

}  // namespace hollin
