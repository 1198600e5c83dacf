/*
 * Lets native code call Java and Java call back, by way of one Java class of static methods. Calls
 * into Java all pass through request, which runs at once on the calling thread. Calls from Java
 * wait in a queue on the Java side; a step in the input phase fetches them and hands each to a
 * proxy's handler or to deliverHostMessage. Both directions open a JniScope for their time in
 * Java, and what leaves it is a native value or a global reference.
 */
#include "engine/java/jni_bridge.h"

#include "engine/host/log.h"
#include "engine/host/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "java_build.h"

namespace hollin {
namespace {

constexpr const char* linkClassName = "com/hollin/host/HostLink";
constexpr const char* requestSignature = "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;";

/// A host may ship the class itself. Otherwise the embedded one joins the host's classes, which can then call it.
jclass loadLinkClass(const JniScope& java) {
    if (const jclass shipped = java->FindClass(linkClassName)) {
        return shipped;
    }
    // The failed lookup has left an exception pending, and JNI allows hardly any call until it is
    // cleared.
    java->ExceptionClear();
    const jclass loaders = java.checked(java->FindClass("java/lang/ClassLoader"));
    const jmethodID getLoader =
        java.checked(java->GetStaticMethodID(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    const jobject loader = java.checked(java->CallStaticObjectMethod(loaders, getLoader));
    const auto* bytes = reinterpret_cast<const jbyte*>(JavaBuild::linkClass);
    return java.checked(java->DefineClass(linkClassName, loader, bytes, sizeof(JavaBuild::linkClass)));
}

class JniBridge final : public JavaBridge {
public:
    explicit JniBridge(JavaVM& machine) : machine_(machine) {
        const JniScope java(machine_);
        // The local reference ends with this scope. The global one lasts as long as the bridge,
        // and keeps the class loaded so that takeQueued_ stays valid.
        link_ = static_cast<jclass>(java->NewGlobalRef(loadLinkClass(java)));
        takeQueued_ = java.checked(java->GetStaticMethodID(link_, "takeQueued", "()[Ljava/lang/Object;"));
        // This comes last: if a step above throws, the destructor does not run, and a step added
        // earlier would stay in the loop with a dangling bridge.
        FrameLoop::at(Phase::Input).add(frameStep_);
    }

    ~JniBridge() override {
        FrameLoop::at(Phase::Input).remove(frameStep_);
        JniScope(machine_)->DeleteGlobalRef(link_);
    }

    bool hasHost() const override { return true; }

    JavaReference findClass(const std::string& name) override {
        // An answer that is not a reference, such as null, makes std::get throw.
        return std::get<JavaReference>(request("findClass", {}, name));
    }

    JavaValue call(const JavaReference& object, const std::string& method, const JavaArguments& arguments) override {
        return request("call", object, method, arguments);
    }

    JavaValue callStatic(const JavaReference& target, const std::string& method,
                         const JavaArguments& arguments) override {
        return request("callStatic", target, method, arguments);
    }

    JavaValue getStatic(const JavaReference& target, const std::string& field) override {
        return request("getStatic", target, field);
    }

    JavaReference makeProxy(const std::string& interfaceName, ProxyHandler handler) override {
        // The proxy's number is the index its handler is about to get: with two handlers stored it
        // is 2. The handler is stored only once Java has made the proxy, so a failed request uses
        // up no number.
        const JavaValue proxy = request("makeProxy", static_cast<int>(proxyHandlers_.size()), interfaceName);
        proxyHandlers_.push_back(std::move(handler));
        return std::get<JavaReference>(proxy);
    }

private:
    JavaValue request(const char* operation, const JavaValue& target, const std::string& name,
                      const JavaArguments& arguments = {}) const {
        const JniScope java(machine_);
        // The operation is the name of the static Java method. One signature fits them all, as the
        // target is passed as a plain object, be it a reference or a boxed proxy number.
        const jmethodID method = java.checked(java->GetStaticMethodID(link_, operation, requestSignature));
        return java.fromJava(java.checked(java->CallStaticObjectMethod(
            link_, method, java.toJava(target), java.toJava(name), java.toJavaArray(arguments))));
    }

    std::vector<JavaArguments> takeQueued() const {
        const JniScope java(machine_);
        std::vector<JavaArguments> entries;
        // An entry arrives as a reference to an Object[]; toJava gives that array back, and it is
        // then unpacked one level further.
        for (const JavaValue& entry :
             java.fromJavaArray(java.checked(java->CallStaticObjectMethod(link_, takeQueued_)))) {
            entries.push_back(java.fromJavaArray(java.toJava(entry)));
        }
        return entries;
    }

    void deliverQueued() const {
        // The whole queue is fetched, and its scope closed, before the first handler runs. What
        // Java queues meanwhile waits for the next frame.
        for (const JavaArguments& entry : takeQueued()) {
            runGuarded([&] { deliver(entry); });
        }
    }

    void deliver(const JavaArguments& entry) const {
        // An entry holds the proxy's number or a text, then the method's name, then the arguments.
        // So {3, "done", true} calls handler 3 with "done" and {true}.
        const auto& method = std::get<std::string>(entry.at(1));
        if (const int* proxyNumber = std::get_if<int>(&entry.front())) {
            // Copied, because the handler may make another proxy, and the growing vector would
            // then move the function that is running.
            const ProxyHandler handler = proxyHandlers_.at(*proxyNumber);
            handler(method, JavaArguments(entry.begin() + 2, entry.end()));
        } else {
            deliverHostMessage(std::get<std::string>(entry.front()), method, std::get<std::string>(entry.at(2)));
        }
    }

    JavaVM& machine_;
    const Action frameStep_ = [this] { deliverQueued(); };
    jclass link_ = nullptr;
    jmethodID takeQueued_ = nullptr;
    std::vector<ProxyHandler> proxyHandlers_;  ///< Never shrinks: there is no telling when Java lets go of a proxy.
};

}  // namespace

std::unique_ptr<JavaBridge> makeJniBridge(JavaVM& machine) {
    return std::make_unique<JniBridge>(machine);
}

}  // namespace hollin
