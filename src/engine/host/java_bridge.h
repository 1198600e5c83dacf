#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/callback.h"

namespace hollin {

HOLLIN_ERROR_TYPE(JavaError, Error);

/// A reference to an object or a class of the Java host.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};

using JavaReference = std::shared_ptr<JavaObject>;

/// An argument or a result; the first alternative is null or void.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::vector<int>, JavaReference>;
using JavaArguments = std::vector<JavaValue>;

/// The way to the Java side of the phone platform. Every failure, a Java exception included, is a JavaError.
/// Any thread may call into Java; only the main thread makes proxies.
class JavaBridge {
public:
    /// Called on the main thread, in the frame after the host's call, with the method's name and its arguments.
    using ProxyHandler = Callback<void(const std::string& method, const JavaArguments& arguments)>;

    /// Until another is installed, this is a bridge without a host: each call fails with the name of what it wanted.
    static JavaBridge& current();
    static void install(std::unique_ptr<JavaBridge> bridge);

    virtual ~JavaBridge() = default;

    virtual bool hasHost() const = 0;

    /// Takes a name with dots, such as "java.lang.String".
    virtual JavaReference findClass(const std::string& name) = 0;

    /// Given a class, it calls the static method.
    virtual JavaValue call(const JavaReference& object, const std::string& method, const JavaArguments& arguments) = 0;

    /// `target` is a class, or an object that stands for its class.
    virtual JavaValue callStatic(const JavaReference& target, const std::string& method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaValue getStatic(const JavaReference& target, const std::string& field) = 0;

    virtual JavaReference makeProxy(const std::string& interfaceName, ProxyHandler handler) = 0;
};

}  // namespace hollin
