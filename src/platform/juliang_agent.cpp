/*
 * Passes registration, login, payment and custom events to the attribution SDK through Java.
 * GetInstance binds the main class, whose singleton serves most calls, while the class for
 * predefined events is bound when the first of them is sent. Arguments go over by position, so
 * their order and C++ types have to match the Java methods.
 */
#include "platform/juliang_agent.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr int longestContent = 20;

/// How the SDK marks a value of a custom event as a text.
constexpr int textTypeCode = 12;

// Tries Type first and recurses with the rest, so the order of the list is the order of the
// checks. When none is left, an absent value becomes Java's null and anything else throws.
template <class Type, class... Others>
JavaValue javaValueOf(const Any& value) {
    if (const Type* plain = value.getIf<Type>()) {
        return *plain;
    }
    if constexpr (sizeof...(Others) > 0) {
        return javaValueOf<Others...>(value);
    } else if (value.isAbsent()) {
        return {};
    } else {
        throw CastError("only truth values, numbers and texts can be passed to Java");
    }
}

}  // namespace

std::shared_ptr<C_JuLiangSDKAgent> C_JuLiangSDKAgent::GetInstance() {
    return startedOnce(_instance, [](C_JuLiangSDKAgent& made) { made.plugin_.bindSingleton(); });
}

std::string C_JuLiangSDKAgent::StringLengthLimit(Text content) {
    // The limit counts UTF-16 units, as Java's string length does, not the bytes of the UTF-8
    // text.
    return cutToUtf16Length(content, longestContent);
}

void C_JuLiangSDKAgent::S_Init(Text appid, Text channel) const {
    Log::info(concat("巨量SDK.....................S_Init", appid, "____", channel));
    plugin_.call("S_Init", {appid, channel});
}

void C_JuLiangSDKAgent::S_Register(Text methodType, bool isSucceuss) const {
    Log::info(concat("巨量SDK.....................S_Register___", methodType, "____", isSucceuss));
    plugin_.call("S_Register", {methodType, isSucceuss});
}

void C_JuLiangSDKAgent::S_Login(Text userAccountId, bool isSucceuss) const {
    Log::info("巨量SDK....................S_Login________" + userAccountId);
    plugin_.call("S_Login", {userAccountId, isSucceuss});
}

void C_JuLiangSDKAgent::S_Pay(Text contentType, Text contentName, Text contentId, int contentNumber,
                              Text paymentChannel, Text, bool isSuccess, int currencyAmount) const {
    Log::info(concat("巨量SDK.....................S_Pay____", contentType, "____", contentName));
    // The Java method has a name of its own, onEventPurchase. A contentNumber of 3 sends the name
    // "3_商品", while contentName goes to the log alone and the caller's currency is not read.
    plugin_.call("onEventPurchase", {contentType, concat(contentNumber, "_商品"), contentId, contentNumber,
                                     paymentChannel, std::string("￥"), isSuccess, currencyAmount});
}

void C_JuLiangSDKAgent::S_Pay2(Text currencyAmount) const {
    Log::info("巨量SDK....S_Pay2____" + currencyAmount);
    // A static method of the bound class, so it does not go through the singleton as S_Pay does.
    plugin_.callStatic("S_Pay2", {currencyAmount});
}

void C_JuLiangSDKAgent::S_PredefinedEvent(Text eventName, const std::vector<Any>& args) {
    Log::info("巨量SDK...........预定义事件..........S_PredefinedEvent____" + eventName);
    JavaArguments arguments;
    // Every value is converted before the helper is bound or called, so one unsupported value
    // throws and nothing is reported.
    for (const Any& value : args) {
        arguments.push_back(javaValueOf<bool, int, std::int64_t, float, double, std::string>(value));
    }
    // Binding may happen here and changes the helper, which is why this method is not const. The
    // event's name is itself the name of the Java method.
    ja_GameReportHelper().callStatic(eventName, arguments);
}

void C_JuLiangSDKAgent::S_CustomEvent(Text eventName, const std::vector<std::string>& keys,
                                      const std::vector<std::string>& args) const {
    // Keeps keys[i] in range in the loop below. Equal sizes are not demanded, and spare keys are
    // sent along.
    if (keys.size() < args.size()) {
        throw ArgumentError(
            concat("the event ", eventName, " has ", args.size(), " values but ", keys.size(), " keys"));
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        Log::info(concat("自定义事件____________", keys[i], "_________", textTypeCode, "________", args[i]));
    }
    Log::info("巨量SDK.............自定义事件........S_CustomEvent_____" + eventName);
    // The type codes are one per value, so two values give the list 12, 12.
    plugin_.call("S_CustomEvent", {eventName, keys, std::vector<int>(args.size(), textTypeCode), args});
}

void C_JuLiangSDKAgent::AliLogin() const {
    Log::info("AliLogin");
    plugin_.call("AliLogin");
}

void C_JuLiangSDKAgent::GetChannel() const {
    Log::info("GetChannel");
    plugin_.call("GetChannel");
}

void C_JuLiangSDKAgent::Share(Text shareData) const {
    Log::info("Share:" + shareData);
    plugin_.call("Share", {shareData});
}

}  // namespace hollin
