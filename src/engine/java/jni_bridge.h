#pragma once

#include <memory>

#include "engine/java/jni_scope.h"

namespace hollin {

/// The bridge to a running VM, through HostLink.java. It delivers the host's messages and its calls on proxies at the
/// start of each frame.
std::unique_ptr<JavaBridge> makeJniBridge(JavaVM& machine);

}  // namespace hollin
