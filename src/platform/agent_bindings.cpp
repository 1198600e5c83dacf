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
    agent.template function<&Agent::Init>("Init", "channel").defaults("");
    (agent.template function<&TableOperation<row, indexes>::call>(agents::all[row].operations[indexes].name,
                                                                  agents::all[row].operations[indexes].names),
     ...);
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
    std::string names = "funName";
    ((names += concat(", msg", positions + 1)), ...);
    agent.function<call>("Call", names);
}

template <std::size_t... counts>
void describeGenericAgent(Registry& registry, std::index_sequence<counts...>) {
    ClassBuilder<TaiWanSDKAgent> agent = registry.object<TaiWanSDKAgent>("TaiWanSDKAgent");
    agent.event<&TaiWanSDKAgent::d_callback>("d_callback")
        .calledWith("msgType, msgTypeName, msg1, msg2, msg3")
        .function<&TaiWanSDKAgent::S_Init>("S_Init", "className, quarlCallbackClassName")
        .function<&TaiWanSDKAgent::S_SetCallback>("S_SetCallback", "listener(msgType, msgTypeName, msg1, msg2, msg3)");
    (describeCall(agent, std::make_index_sequence<counts>()), ...);
}

}  // namespace

void describeSdkAgents(Registry& registry) {
    describeTableAgents(registry, std::make_index_sequence<std::size(agents::all)>());
    describeGenericAgent(registry, std::make_index_sequence<TaiWanSDKAgent::mostTexts + 1>());

    registry.object<C_JuLiangSDKAgent>("com.vobrik.C_JuLiangSDKAgent")
        .property<&C_JuLiangSDKAgent::o_appid>("o_appid")
        .function<&C_JuLiangSDKAgent::GetInstance>("GetInstance")
        .function<&C_JuLiangSDKAgent::StringLengthLimit>("StringLengthLimit", "content")
        .function<&C_JuLiangSDKAgent::S_Init>("S_Init", "appid, channel")
        .function<&C_JuLiangSDKAgent::S_Register>("S_Register", "methodType, isSucceuss")
        .function<&C_JuLiangSDKAgent::S_Login>("S_Login", "userAccountId, isSucceuss")
        .function<&C_JuLiangSDKAgent::S_Pay>(
            "S_Pay",
            "contentType, contentName, contentId, contentNumber, paymentChannel, currency, isSuccess, currencyAmount")
        .function<&C_JuLiangSDKAgent::S_Pay2>("S_Pay2", "currencyAmount")
        .function<&C_JuLiangSDKAgent::S_PredefinedEvent>("S_PredefinedEvent", "eventName, args")
        .function<&C_JuLiangSDKAgent::S_CustomEvent>("S_CustomEvent", "eventName, keys, args")
        .function<&C_JuLiangSDKAgent::AliLogin>("AliLogin")
        .function<&C_JuLiangSDKAgent::GetChannel>("GetChannel")
        .function<&C_JuLiangSDKAgent::Share>("Share", "shareData");

    registry.object<xiguSDKAgent>("com.vobrik.xiguSDKAgent")
        .staticProperty<&xiguSDKAgent::isUse>("isUse")
        .event<&xiguSDKAgent::d_callback>("d_callback")
        .calledWith("type, typeTag, msg1, msg2, msg3")
        .function<&xiguSDKAgent::GetInstance>("GetInstance")
        .function<&xiguSDKAgent::S_Init>("S_Init")
        .function<&xiguSDKAgent::S_SetCallback>("S_SetCallback", "listener(type, typeTag, msg1, msg2, msg3)")
        .function<&xiguSDKAgent::S_login>("S_login")
        .function<&xiguSDKAgent::S_CancelLogin>("S_CancelLogin")
        .function<&xiguSDKAgent::S_UploadRole>("S_UploadRole",
                                               "areaId, areaName, roleName, roleId, roleGrade, combatEffectiveness")
        .function<&xiguSDKAgent::S_AndroidPay>("S_AndroidPay",
                                               "ProductName, ProductDesc, shopPrice, ServerName, GameServerId, "
                                               "RoleName, RoleId, RoleLevel, extra_parm, extendInfo")
        .function<&xiguSDKAgent::S_IosPay>(
            "S_IosPay", "goodsName, goodsDesc, goodsPrice, extendInfo, productId, gameVersion, goods_reserve, msg22")
        .function<&xiguSDKAgent::onResume>("onResume")
        .function<&xiguSDKAgent::onPause>("onPause")
        .function<&xiguSDKAgent::onStop>("onStop")
        .function<&xiguSDKAgent::onDestroy>("onDestroy");
}

}  // namespace hollin
