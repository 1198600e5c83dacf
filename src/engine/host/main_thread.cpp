/*
 * Carries work over to the main thread. Other threads fill a process-wide queue, and
 * `runPostedActions` works it off. A posted host message is an action that owns copies of its
 * texts and looks up its object by name only when it runs.
 */
#include "engine/host/main_thread.h"

#include "base/format.h"
#include "base/locked_queue.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

struct PostedActions : LockedQueue<Action> {};

}  // namespace

void postToMainThread(Action action) {
    processWide<PostedActions>().push(std::move(action));
}

void deliverHostMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    const Handle<SceneObject> receiver = Scene::find(objectName);
    if (!receiver) {
        Log::warning(concat("host message ", excerptOf(method), ": there is no object named ", excerptOf(objectName)));
        return;
    }
    bool taken = false;
    for (const Handle<Component>& component : receiver->getComponents<Component>()) {
        // The call stands to the right of `|=`, so each component gets the message even after
        // another has taken it. A null handle is passed over.
        taken |= component && component->onHostMessage(method, argument);
    }
    if (!taken) {
        Log::warning(concat("host message ", excerptOf(method), " has no receiver on ", excerptOf(objectName)));
    }
}

void postHostMessage(std::string objectName, std::string method, std::string argument) {
    postToMainThread([=] { deliverHostMessage(objectName, method, argument); });
}

void runPostedActions() {
    PostedActions& queue = processWide<PostedActions>();
    // The count is fixed first: with three actions queued, one of which posts a fourth, three run
    // and the fourth stays.
    for (std::size_t left = queue.size(); left > 0; --left) {
        runGuarded(queue.tryPop().value_or(nullptr));
    }
}

}  // namespace hollin
