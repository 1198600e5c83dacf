#pragma once

#include "engine/host/log.h"
#include "platform/java_plugin.h"

namespace hollin {

/// Starts the host's handler of Java crashes, and passes on what it reports.
class C_CrashHandler {
public:
    static inline bool isUse = true;

    /// The message, its stack trace and its kind.
    Event<const std::string&, const std::string&, LogType> d_CrashMessageEvent;

    static C_CrashHandler& GetInstance();

    /// Does nothing without a Java host, since every start-up comes here.
    void S_Init();

    /// Has the host crash on purpose.
    void S_test_crash01() const { plugin_.call("S_test_crash01"); }

private:
    static void onCallback(const JavaArguments& arguments);

    static inline std::shared_ptr<C_CrashHandler> instance;

    JavaPlugin plugin_{"C_CrashHandler", "com.vobrik.common.C_CrashHandler"};
    JavaReference msgCallback;
};

}  // namespace hollin
