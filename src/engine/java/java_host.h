#pragma once

#include <string>

namespace hollin {

/// Makes `JavaBridge::current()` a bridge to the Java VM that runs in this process. When there is none, one is started
/// with `classPath`; when that is empty too, the client stays without a host. Throws a JavaError when a VM is wanted
/// and cannot be had.
///
/// Call it on the main thread, after any handler of SIGSEGV is installed: the VM uses that signal itself, and
/// passes real crashes on to the handler that it found.
void connectJavaHost(const std::string& classPath);

}  // namespace hollin
