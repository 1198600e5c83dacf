/*
 * Gives objects their identity and carries out their end. `destroy` only queues an entry, and
 * `runDeferredDestroys` later passes those that are due to `destroyNow`, which leaves the work to
 * the object's own `tearDown`.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "base/format.h"
#include "base/process_wide.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hollin {
namespace {

struct PendingDestroy {
    Handle<Object> object;
    double time;
};

struct PendingDestroys : std::vector<PendingDestroy> {};

std::atomic<int> lastInstanceId = 0;

}  // namespace

Object::Object() : alive_(std::make_shared<bool>(true)), instanceId_(++lastInstanceId) {}

Object::~Object() {
    endLifetime();
}

std::string Object::displayText() const {
    return isAlive() ? concat(name(), " (", typeNameOf(*this), ")") : "null";
}

void destroy(Handle<Object> object, float delay) {
    if (object) {
        // A negative or NaN delay counts as 0, since neither is greater than 0.
        processWide<PendingDestroys>().push_back({object, Time::preciseTime() + (delay > 0 ? delay : 0)});
    }
}

void destroyNow(Handle<Object> object) {
    if (object) {
        object->tearDown();
    }
}

void runDeferredDestroys() {
    PendingDestroys& pending = processWide<PendingDestroys>();
    // Destroy callbacks may queue more, which join this pass; the bound keeps an endless chain from holding the frame.
    const std::size_t limit = pending.size() + 100'000;
    for (std::size_t i = 0; i < std::min(pending.size(), limit); ++i) {
        if (pending[i].time <= Time::preciseTime()) {
            // The handle is taken out before any callback runs, as a callback may grow the vector
            // and move its entries. The null left behind marks the entry for removal below.
            runGuarded([&] { destroyNow(std::exchange(pending[i].object, nullptr)); });
        }
    }
    std::erase_if(pending, [](const PendingDestroy& entry) { return !entry.object; });
}

}  // namespace hollin
