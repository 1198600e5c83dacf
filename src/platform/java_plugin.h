#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/host/java_bridge.h"

namespace hollin {

/// What the host's SDKs report: a type, its name and three texts.
using SdkEvent = Event<int, const std::string&, const std::string&, const std::string&, const std::string&>;

/// One plug-in class of the Java host, and the object that its static "GetInstance" gives. Every failure, a call before
/// binding included, is a JavaError that names the agent or bridge that owns it.
class JavaPlugin {
public:
    JavaPlugin(std::string_view owner, std::string_view className) : owner_(owner), className_(className) {}

    const std::string& className() const { return className_; }
    bool isBound() const { return ja != nullptr; }

    void bindClass();

    /// Binds the class and fetches its singleton.
    void bindSingleton();

    /// Binds the class unless it is bound.
    JavaPlugin& bound();

    /// An instance method of the singleton.
    JavaValue call(const std::string& method, const JavaArguments& arguments = {}) const;

    /// A static method of the singleton's own class, which may derive from the bound one.
    JavaValue callThroughSingleton(const std::string& method, const JavaArguments& arguments = {}) const;

    /// A static method of the bound class.
    JavaValue callStatic(const std::string& method, const JavaArguments& arguments = {}) const;

    /// An object of the host's interface that hands the calls of one method to `receive`, on the main thread.
    JavaReference makeProxy(const std::string& interfaceName, std::string method,
                            Callback<void(const JavaArguments&)> receive) const;

private:
    auto namingOwner(const auto& step) const;
    const JavaReference& checked(const JavaReference& target, const std::string& method) const;

    std::string owner_;
    std::string className_;
    JavaReference ja;
    JavaReference androidObj;
};

/// A result or a proxy's argument. Java's null is the type's empty value, and another type is a JavaError.
template <class T>
T javaAs(const JavaValue& value) {
    if (const T* wanted = std::get_if<T>(&value)) {
        return *wanted;
    }
    if (!std::holds_alternative<std::monostate>(value)) {
        throw JavaError("the Java host gave a value of another type than expected");
    }
    return T();
}

template <class T>
T javaAs(const JavaArguments& arguments, int index) {
    return javaAs<T>(arguments[checkedIndex(index, arguments.size())]);
}

/// Raises the event with the five arguments of a proxy's "SendMessage".
void raiseFromJava(const SdkEvent& event, const JavaArguments& arguments);

/// Raises the event. A listener's error ends it, and is neither passed on nor logged.
template <class... Texts>
void raiseQuietly(const SdkEvent& event, int type, const Texts&... texts) {
    try {
        event(type, texts...);
    } catch (const Error&) {
    }
}

/// Gives `instance`, which is first made and started. One whose start fails is not kept, so the next call tries again.
template <class T>
std::shared_ptr<T> startedOnce(std::shared_ptr<T>& instance, const auto& start) {
    if (!instance) {
        const auto made = std::make_shared<T>();
        start(*made);
        instance = made;
    }
    return instance;
}

}  // namespace hollin
