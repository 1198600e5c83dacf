#include "platform/taiwan_agent.h"

#include "base/format.h"
#include "engine/host/log.h"

namespace hollin {

std::shared_ptr<TaiWanSDKAgent> TaiWanSDKAgent::S_Init(const std::string& className,
                                                       const std::string& quarlCallbackClassName) {
    Log::info("TaiWanSDKAgent.S_Init-----0");
    _instance = std::make_shared<TaiWanSDKAgent>(className);
    JavaPlugin& plugin = _instance->plugin_;
    plugin.bindSingleton();
    const auto sendMessage = [](const JavaArguments& arguments) {
        // A listener may replace the agent.
        const std::shared_ptr<TaiWanSDKAgent> current = _instance;
        raiseFromJava(current->d_callback, arguments);
    };
    plugin.call("S_Init", {plugin.makeProxy(quarlCallbackClassName, "SendMessage", sendMessage)});
    Log::info("TaiWanSDKAgent.S_Init--完成---0");
    return _instance;
}

void TaiWanSDKAgent::Call(const std::string& funName, const std::vector<std::string>& texts) const {
    Log::info(concat("TaiWanSDKAgent.call-----", texts.size()));
    plugin_.call(funName, JavaArguments(texts.begin(), texts.end()));
}

}  // namespace hollin
