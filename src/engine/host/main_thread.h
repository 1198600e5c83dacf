#pragma once

#include <optional>
#include <string>

#include "base/callback.h"

// Only the main thread touches the scene or the scripts. Other threads hand their work over here.

namespace hollin {

bool isMainThread();

/// Queues `action` from any thread. Queued actions run in order at the start of the next frame, each guarded.
void postToMainThread(Action action);

/// Queues a message of the host in the same queue. It reaches `Component::onHostMessage` of each component on the
/// active scene object named `objectName`; a message that nothing takes is logged.
void postHostMessage(std::string objectName, std::string method, std::string argument = {});

/// The same at once, on the main thread.
void deliverHostMessage(const std::string& objectName, const std::string& method, const std::string& argument);

/// Runs what is queued now; what that queues waits for the next call.
void runPostedActions();

}  // namespace hollin
