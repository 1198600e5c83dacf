/*
 * Carries calls from the agents to one Java class and its singleton. Binding fills ja with the
 * class and then androidObj with the object; calls check the reference they need and go through
 * namingOwner, which puts the owner's name before the text of a JavaError.
 */
#include "platform/java_plugin.h"

#include "base/format.h"

namespace hollin {

// The return type is deduced, so this definition has to stay above its callers. The step runs
// checked inside the try, so a call before binding also gets the owner's prefix.
auto JavaPlugin::namingOwner(const auto& step) const {
    try {
        return step(JavaBridge::current());
    } catch (const JavaError& error) {
        throw JavaError(concat(owner_, ": ", error.what()));
    }
}

const JavaReference& JavaPlugin::checked(const JavaReference& target, const std::string& method) const {
    if (!target) {
        throw JavaError(concat(className_, " is not initialised, so ", method, " cannot be called"));
    }
    return target;
}

void JavaPlugin::bindClass() {
    ja = namingOwner([&](JavaBridge& java) { return java.findClass(className_); });
}

void JavaPlugin::bindSingleton() {
    // GetInstance is called through ja, so the class comes first. If that call throws, the class
    // stays bound while androidObj keeps its former value.
    bindClass();
    androidObj = javaAs<JavaReference>(callStatic("GetInstance"));
}

JavaPlugin& JavaPlugin::bound() {
    if (!isBound()) {
        bindClass();
    }
    return *this;
}

JavaValue JavaPlugin::call(const std::string& method, const JavaArguments& arguments) const {
    return namingOwner([&](JavaBridge& java) { return java.call(checked(androidObj, method), method, arguments); });
}

JavaValue JavaPlugin::callThroughSingleton(const std::string& method, const JavaArguments& arguments) const {
    return namingOwner(
        [&](JavaBridge& java) { return java.callStatic(checked(androidObj, method), method, arguments); });
}

JavaValue JavaPlugin::callStatic(const std::string& method, const JavaArguments& arguments) const {
    return namingOwner([&](JavaBridge& java) { return java.callStatic(checked(ja, method), method, arguments); });
}

JavaReference JavaPlugin::makeProxy(const std::string& interfaceName, std::string method,
                                    Callback<void(const JavaArguments&)> receive) const {
    // Captures by copy, because the proxy can call back long after makeProxy has returned. Calls
    // of the interface's other methods are ignored.
    const JavaBridge::ProxyHandler handler = [=](const std::string& called, const JavaArguments& arguments) {
        if (called == method) {
            receive(arguments);
        }
    };
    return namingOwner([&](JavaBridge& java) { return java.makeProxy(interfaceName, handler); });
}

void raiseFromJava(const SdkEvent& event, const JavaArguments& arguments) {
    const auto text = [&](int index) { return javaAs<std::string>(arguments, index); };
    // All five arguments are converted before the event is raised, so one of a wrong type throws
    // without reaching a listener.
    event(javaAs<int>(arguments, 0), text(1), text(2), text(3), text(4));
}

}  // namespace hollin
