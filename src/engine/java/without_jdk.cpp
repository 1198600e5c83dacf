#include "engine/host/java_bridge.h"
#include "engine/java/java_host.h"

// Built in place of the rest of this folder where there is no JDK.

namespace hollin {

void connectJavaHost(const std::string& classPath) {
    if (!classPath.empty()) {
        throw JavaError("this client was built without a JDK; install one and build it again to start a Java host");
    }
}

}  // namespace hollin
