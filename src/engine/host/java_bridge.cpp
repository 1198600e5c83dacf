/*
 * Holds the process's one bridge to Java. Until `install` replaces it, a default bridge reports no
 * host and answers every other request with a JavaError, so callers need no null check.
 */
#include "engine/host/java_bridge.h"

#include "base/process_wide.h"

namespace hollin {
namespace {

class NoHostBridge final : public JavaBridge {
public:
    bool hasHost() const override { return false; }
    JavaReference findClass(const std::string& name) override { refuse(name); }
    JavaValue call(const JavaReference&, const std::string& method, const JavaArguments&) override { refuse(method); }

    JavaValue callStatic(const JavaReference&, const std::string& method, const JavaArguments&) override {
        refuse(method);
    }

    JavaValue getStatic(const JavaReference&, const std::string& field) override { refuse(field); }
    JavaReference makeProxy(const std::string& interfaceName, ProxyHandler) override { refuse(interfaceName); }

private:
    // Being noreturn, it lets the overrides that promise a value end without a return statement.
    [[noreturn]] static void refuse(const std::string& wanted) {
        throw JavaError("there is no Java host for " + wanted);
    }
};

struct InstalledBridge {
    std::unique_ptr<JavaBridge> bridge = std::make_unique<NoHostBridge>();
};

}  // namespace

JavaBridge& JavaBridge::current() {
    return *processWide<InstalledBridge>().bridge;
}

// The old bridge is destroyed here, so a reference from an earlier `current` must not be used
// afterwards. `bridge` must not be null, as `current` dereferences it unchecked.
void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) {
    processWide<InstalledBridge>().bridge = std::move(bridge);
}

}  // namespace hollin
