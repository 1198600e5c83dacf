#pragma once

#include "platform/java_plugin.h"

namespace hollin {

/// Lets the scripts reach a class of the host that has no agent of its own, by its name and with texts.
class TaiWanSDKAgent final : public AnyObject {
public:
    static constexpr std::size_t mostTexts = 10;

    SdkEvent d_callback;

    explicit TaiWanSDKAgent(const std::string& className) : plugin_("TaiWanSDKAgent", className) {}

    /// Makes the agent that gets the host's answers from now on. The class's "S_Init" is given an object of the named
    /// interface, on which the host calls "SendMessage".
    static std::shared_ptr<TaiWanSDKAgent> S_Init(const std::string& className,
                                                  const std::string& quarlCallbackClassName);

    void S_SetCallback(SdkEvent::Listener listener) { d_callback.add(std::move(listener)); }

    /// Calls an instance method of the class's singleton.
    void Call(const std::string& funName, const std::vector<std::string>& texts) const;

private:
    static inline std::shared_ptr<TaiWanSDKAgent> _instance;

    JavaPlugin plugin_;
};

}  // namespace hollin
