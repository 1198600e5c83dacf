/*
 * Starts the VM with its JNI checks on, passes calls both ways over the bridge, and judges the
 * VM's own log at the end. The constructor sends that log to a scratch file, which the destructor
 * searches for warnings. Calls that play the host run one frame afterwards, so that what they
 * deliver has arrived when they return.
 */
#include "support/java_host.h"

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/java/java_host.h"
#include "support/helpers.h"

namespace hollin {
namespace {

std::string machineLogPath() {
    return scratchPath("java.log");
}

}  // namespace

JavaHost::JavaHost() {
    // The unlocking flag has to stand before `LogVMOutput`, a diagnostic option that the VM
    // refuses otherwise.
    const std::string options =
        concat("-Xcheck:jni -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -Dalbum=", scratchPath("album"),
               " -XX:+UnlockDiagnosticVMOptions -XX:+LogVMOutput -XX:LogFile=", machineLogPath());
    // The VM reads this variable while it is being created, so it must be set before the
    // connection below.
    setenv("JAVA_TOOL_OPTIONS", options.c_str(), 1);
    // The folder lies beside the test program: "/build/tests/run" leads to "/build/tests/java".
    connectJavaHost(folderOf(std::filesystem::read_symlink("/proc/self/exe").string()) + "/java");
}

JavaHost::~JavaHost() {
    // The scripts' socket library ignores SIGPIPE, as the VM did, which is no fault of the bridge.
    const std::string output = replaceAll(readTextFile(machineLogPath()), "Warning: SIGPIPE handler modified", "");
    EXPECT_THAT(output, Not(testing::ContainsRegex("WARNING|Warning")));
}

std::vector<std::string> JavaHost::takeCalls() const {
    return std::get<std::vector<std::string>>(callStatic("test.Recorder", "takeCalls", {}));
}

JavaValue JavaHost::callStatic(const std::string& className, const std::string& method,
                               const JavaArguments& arguments) const {
    return JavaBridge::current().callStatic(JavaBridge::current().findClass(className), method, arguments);
}

JavaReference JavaHost::proxyOf(const std::string& className) const {
    return std::get<JavaReference>(
        JavaBridge::current().getStatic(JavaBridge::current().findClass(className), "proxy"));
}

void JavaHost::send(const std::string& objectName, const std::string& method, const std::string& argument) const {
    callStatic("com.hollin.host.HostLink", "sendMessage", {objectName, method, argument});
    runFrames(1);
}

void JavaHost::callBack(const JavaReference& proxy, const std::string& method, const JavaArguments& arguments) const {
    JavaBridge::current().call(proxy, method, arguments);
    runFrames(1);
}

}  // namespace hollin
