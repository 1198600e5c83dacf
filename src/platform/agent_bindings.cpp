#include "base/format.h"
#include "binding/registry.h"
#include "platform/channel_agent.h"
#include "platform/juliang_agent.h"
#include "platform/taiwan_agent.h"
#include "platform/xigu_agent.h"

namespace hollin {
namespace {

template <char letter>
using ParameterType = std::conditional_t<letter == 'i', int, std::conditional_t<letter == 'f', float, std::string>>;

/// An operation of the agents' table as a function with typed parameters.
template <std::size_t row, std::size_t index,
          class = std::make_index_sequence<agents::all[row].operations[index].parameters.size()>>
struct TableOperation;

template <std::size_t row, std::size_t index, std::size_t... positions>
struct TableOperation<row, index, std::index_sequence<positions...>> {
    static constexpr AgentOperation operation = agents::all[row].operations[index];

    static void call(ChannelAgentOf<row>& agent, ParameterType<operation.parameters[positions]>... arguments) {
        agent.perform(operation, {JavaValue(std::move(arguments))...});
    }
};

template <std::size_t row, std::size_t... indexes>
void describeTableAgent(Registry& registry, std::index_sequence<indexes...>) {
    using Agent = ChannelAgentOf<row>;
    ClassBuilder<Agent> agent = registry.object<Agent>(concat("com.vobrik.", agents::all[row].name));
    agent.template function<&Agent::GetInstance>("GetInstance");
    agent.template function<&Agent::Init>("Init").defaults("");
    (agent.template function<&TableOperation<row, indexes>::call>(agents::all[row].operations[indexes].name), ...);
}

template <std::size_t... rows>
void describeTableAgents(Registry& registry, std::index_sequence<rows...>) {
    (describeTableAgent<rows>(registry, std::make_index_sequence<agents::all[rows].operations.size()>()), ...);
}

template <std::size_t>
using TextAt = const std::string&;

template <std::size_t... positions>
void callWithTexts(TaiWanSDKAgent& agent, const std::string& funName, TextAt<positions>... texts) {
    agent.Call(funName, {texts...});
}

template <std::size_t... positions>
void describeCall(ClassBuilder<TaiWanSDKAgent>& agent, std::index_sequence<positions...>) {
    constexpr void (*call)(TaiWanSDKAgent&, const std::string&, TextAt<positions>...) = callWithTexts<positions...>;
    agent.function<call>("Call");
}

template <std::size_t... counts>
void describeGenericAgent(Registry& registry, std::index_sequence<counts...>) {
    ClassBuilder<TaiWanSDKAgent> agent = registry.object<TaiWanSDKAgent>("TaiWanSDKAgent");
    agent.event<&TaiWanSDKAgent::d_callback>("d_callback")
        .function<&TaiWanSDKAgent::S_Init>("S_Init")
        .function<&TaiWanSDKAgent::S_SetCallback>("S_SetCallback");
    (describeCall(agent, std::make_index_sequence<counts>()), ...);
}

}  // namespace

void describeSdkAgents(Registry& registry) {
    describeTableAgents(registry, std::make_index_sequence<std::size(agents::all)>());
    describeGenericAgent(registry, std::make_index_sequence<TaiWanSDKAgent::mostTexts + 1>());

    registry.object<C_JuLiangSDKAgent>("com.vobrik.C_JuLiangSDKAgent")
        .property<&C_JuLiangSDKAgent::o_appid>("o_appid")
        .function<&C_JuLiangSDKAgent::GetInstance>("GetInstance")
        .function<&C_JuLiangSDKAgent::StringLengthLimit>("StringLengthLimit")
        .function<&C_JuLiangSDKAgent::S_Init>("S_Init")
        .function<&C_JuLiangSDKAgent::S_Register>("S_Register")
        .function<&C_JuLiangSDKAgent::S_Login>("S_Login")
        .function<&C_JuLiangSDKAgent::S_Pay>("S_Pay")
        .function<&C_JuLiangSDKAgent::S_Pay2>("S_Pay2")
        .function<&C_JuLiangSDKAgent::S_PredefinedEvent>("S_PredefinedEvent")
        .function<&C_JuLiangSDKAgent::S_CustomEvent>("S_CustomEvent")
        .function<&C_JuLiangSDKAgent::AliLogin>("AliLogin")
        .function<&C_JuLiangSDKAgent::GetChannel>("GetChannel")
        .function<&C_JuLiangSDKAgent::Share>("Share");

    registry.object<xiguSDKAgent>("com.vobrik.xiguSDKAgent")
        .staticProperty<&xiguSDKAgent::isUse>("isUse")
        .event<&xiguSDKAgent::d_callback>("d_callback")
        .function<&xiguSDKAgent::GetInstance>("GetInstance")
        .function<&xiguSDKAgent::S_Init>("S_Init")
        .function<&xiguSDKAgent::S_SetCallback>("S_SetCallback")
        .function<&xiguSDKAgent::S_login>("S_login")
        .function<&xiguSDKAgent::S_CancelLogin>("S_CancelLogin")
        .function<&xiguSDKAgent::S_UploadRole>("S_UploadRole")
        .function<&xiguSDKAgent::S_AndroidPay>("S_AndroidPay")
        .function<&xiguSDKAgent::S_IosPay>("S_IosPay")
        .function<&xiguSDKAgent::onResume>("onResume")
        .function<&xiguSDKAgent::onPause>("onPause")
        .function<&xiguSDKAgent::onStop>("onStop")
        .function<&xiguSDKAgent::onDestroy>("onDestroy");
}

}  // namespace hollin
