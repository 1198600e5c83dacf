#include "platform/channel_agent.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

std::string lineTextOf(const JavaValue& argument) {
    if (const float* amount = std::get_if<float>(&argument)) {
        return fmt::format("{:.7G}", *amount);
    }
    const int* number = std::get_if<int>(&argument);
    return number ? toText(*number) : javaAs<std::string>(argument);
}

}  // namespace

void ChannelAgent::initUnlessLeftToScripts() {
    if (kind_.start == AgentKind::AtOnce || kind_.start == AgentKind::AtOnceWithChannel) {
        Init(GameConfig::channelNumber);
    }
}

void ChannelAgent::Init(const std::string& channel) {
    if (kind_.start == AgentKind::ByScriptBehindAView) {
        GameMain::instance->LoadView("GameStart/UI_GameSDK");
    }
    log(kind_.initLine, {});
    plugin_.bindSingleton();
    plugin_.call("Init", kind_.start == AgentKind::AtOnceWithChannel ? JavaArguments{channel} : JavaArguments());
}

void ChannelAgent::perform(const AgentOperation& operation, const JavaArguments& arguments) const {
    log(operation.line, arguments);
    const std::string method(operation.javaMethod);
    if (operation.call == AgentOperation::Static) {
        plugin_.callThroughSingleton(method, arguments);
    } else {
        plugin_.call(method, arguments);
    }
}

void ChannelAgent::log(std::string_view line, const JavaArguments& arguments) const {
    std::vector<FormatArgument> texts;
    for (const JavaValue& argument : arguments) {
        texts.emplace_back(lineTextOf(argument));
    }
    Log::info(formatWith(replaceAll(line, "{prefix}", concat(kind_.prefix, std::string(21, '.'))), texts));
}

}  // namespace hollin
