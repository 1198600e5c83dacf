/*
 * Starts the Java crash handler once and turns its callbacks into d_CrashMessageEvent. startedOnce
 * stores the instance after S_Init has returned, so a report that arrives during the start finds
 * no instance and is dropped.
 */
#include "platform/crash_handler.h"

#include "base/maths.h"

namespace hollin {

C_CrashHandler& C_CrashHandler::GetInstance() {
    return *startedOnce(instance, [](C_CrashHandler& made) { made.S_Init(); });
}

void C_CrashHandler::S_Init() {
    if (!isUse || !JavaBridge::current().hasHost()) {
        return;
    }
    const std::string heading = std::string(53, '+') + plugin_.className();
    Log::info(heading + "   ___________");
    plugin_.bindSingleton();
    msgCallback = plugin_.makeProxy("com.vobrik.common.Tools.I_Callback_Msg005", "onCallback", onCallback);
    plugin_.call("S_Init", {msgCallback, std::string()});
    Log::info(heading + " 获取成功_____________");
}

void C_CrashHandler::onCallback(const JavaArguments& arguments) {
    // The host sends message, kind, trace, while the event takes the kind last. Clamping keeps the
    // cast within the enum's range: -1 becomes 0.
    const auto type = static_cast<LogType>(clamp(javaAs<int>(arguments, 1), 0, static_cast<int>(LogType::Exception)));
    if (instance) {
        instance->d_CrashMessageEvent(javaAs<std::string>(arguments, 0), javaAs<std::string>(arguments, 2), type);
    }
}

}  // namespace hollin
