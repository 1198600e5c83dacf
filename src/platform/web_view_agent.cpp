#include "platform/web_view_agent.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "util/lasting_component.h"

namespace hollin {

std::shared_ptr<Vobrik_WebViewAgent> Vobrik_WebViewAgent::GetInstance() {
    return startedOnce(_instance, [](Vobrik_WebViewAgent& made) {
        lastingComponent(C_WebViewMono::_instance, "C_WebView");
        made.S_Init();
    });
}

void Vobrik_WebViewAgent::S_Init() {
    if (isUse) {
        Log::info(concat(std::string(31, '+'), plugin_.className(), "  ___________"));
        plugin_.bindClass();
        Log::info(concat(std::string(30, '+'), plugin_.className(), " 获取成功_____________"));
    }
}

bool Vobrik_WebViewAgent::C_WebViewMono::onHostMessage(const std::string& method, const std::string& argument) {
    if (method != "S_callback") {
        return false;
    }
    S_callback(argument);
    return true;
}

void Vobrik_WebViewAgent::C_WebViewMono::S_callback(const std::string& message) const {
    Log::error("收到溪谷SDK返回的消息.bb......" + message);
    if (message.empty()) {
        return;
    }
    try {
        const std::vector<std::string> fields = split(message, "##2", EmptyParts::Drop);
        if (fields.size() < 5) {
            throw FormatError(concat("a reply has 5 fields, not ", fields.size()));
        }
        const int type = parseInt(fields[0]);
        if (const auto agent = Vobrik_WebViewAgent::_instance) {
            raiseQuietly(agent->d_callback, type, fields[1], fields[2], fields[3], fields[4]);
        }
    } catch (const FormatError& error) {
        Log::error(concat("C_WebView.解析错误....", error.what(), "____", error.stack()));
    }
}

Routine Vobrik_WebViewAgent::C_WebViewMono::S_Delay(float duration, Action callback) {
    co_await seconds(duration);
    callback();
}

}  // namespace hollin
