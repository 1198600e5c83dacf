#include "engine/java/java_host.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "base/format.h"
#include "engine/java/jni_bridge.h"
#include "java_build.h"

namespace hollin {
namespace {

template <class Function>
Function* entryOf(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

JavaVM* runningMachine() {
    // Whoever has loaded the VM may have kept its symbols local.
    void* library = dlopen("libjvm.so", RTLD_NOW | RTLD_NOLOAD);
    const auto list =
        entryOf<decltype(JNI_GetCreatedJavaVMs)>(library ? library : RTLD_DEFAULT, "JNI_GetCreatedJavaVMs");
    JavaVM* machine = nullptr;
    jsize count = 0;
    return list && list(&machine, 1, &count) == JNI_OK && count > 0 ? machine : nullptr;
}

/// It stays loaded, since a VM can be neither unloaded nor started again.
void* loadMachineLibrary() {
    const char* chosenHome = std::getenv("JAVA_HOME");
    const std::string path = concat(chosenHome && *chosenHome ? chosenHome : JavaBuild::home, "/lib/server/libjvm.so");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        throw JavaError(concat("the Java VM cannot be loaded: ", dlerror()));
    }
    return library;
}

/// The VM's threads never stop by themselves, and destroying it would wait for every thread that an SDK has started.
/// So the process must end before the destructors of the VM's library free what those threads use.
void endProcessEarly(int status, void*) {
    std::fflush(nullptr);
    std::_Exit(status);
}

JavaVM& startMachine(const std::string& classPath) {
    std::string settings[] = {
        "-Djava.class.path=" + classPath,
        "-Xrs",              // SIGINT and SIGTERM stay the client's.
        "-Xss8m",            // The VM cuts the main thread's stack down to this, and the scripts need all of it.
        "-XX:-UsePerfData",  // Its file would be left behind, as the VM ends with the process.
    };
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings) {
        options.push_back({setting.data(), nullptr});
    }
    JavaVMInitArgs arguments{jniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    const auto create = entryOf<decltype(JNI_CreateJavaVM)>(loadMachineLibrary(), "JNI_CreateJavaVM");
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    const jint status = create ? create(&machine, &environment, &arguments) : JNI_ERR;
    if (status != JNI_OK) {
        throw JavaError(concat("the Java VM does not start: status ", status));
    }
    on_exit(endProcessEarly, nullptr);
    return *machine;
}

}  // namespace

void connectJavaHost(const std::string& classPath) {
    JavaVM* running = runningMachine();
    if (running || !classPath.empty()) {
        JavaBridge::install(makeJniBridge(running ? *running : startMachine(classPath)));
    }
}

}  // namespace hollin
