#include "platform/xigu_agent.h"

#include "base/format.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"
#include "platform/sdk_test_overlay.h"

namespace hollin {

std::shared_ptr<xiguSDKAgent> xiguSDKAgent::GetInstance() {
    return startedOnce(_instance, [](xiguSDKAgent& made) {
        made.c_SDKTestMono = C_SDKTestMono::S_Init("xiguSDKAgent");
        made.S_Init();
    });
}

void xiguSDKAgent::S_Init() {
    if (!isUse) {
        return;
    }
    const std::string heading = std::string(33, '+') + plugin_.className();
    Log::info(heading + "   ___________");
    plugin_.bindSingleton();
    if (!c_MsgCallback) {
        c_MsgCallback = plugin_.makeProxy("com.vobrik.common.Tools.I_Callback_Msgs", "onCallback", onCallback);
    }
    plugin_.call("S_Init", {c_MsgCallback});
    Log::info(heading + " 获取成功_____________");
    SceneObject::create()->addComponent<XiGuSDK_mm>();
}

void xiguSDKAgent::S_UploadRole(Text areaId, Text areaName, Text roleName, Text roleId, Text roleGrade,
                                Text combatEffectiveness) const {
    plugin_.call("S_UploadRole", {areaId, areaName, roleName, roleId, roleGrade, combatEffectiveness});
}

void xiguSDKAgent::S_AndroidPay(Text ProductName, Text ProductDesc, int shopPrice, Text ServerName, Text GameServerId,
                                Text RoleName, Text RoleId, Text RoleLevel, Text extra_parm, Text extendInfo) const {
    plugin_.call("S_Pay", {ProductName, ProductDesc, shopPrice, ServerName, GameServerId, RoleName, RoleId, RoleLevel,
                           extra_parm, extendInfo});
}

void xiguSDKAgent::onCallback(const JavaArguments& arguments) {
    const auto type = javaAs<int>(arguments, 0);
    const auto typeTag = javaAs<std::string>(arguments, 1);
    Log::info("VB.C_SystemView.C_MsgCallback.收到消息_________" + typeTag);
    try {
        auto texts = javaAs<std::vector<std::string>>(arguments, 2);
        texts.resize(3);
        // The texts of a login hold its token.
        Log::error(
            concat("VB.C_SystemView.C_MsgCallback.收到消息_____", type, "____", typeTag, "____***____***____***"));
        if (_instance) {
            raiseQuietly(_instance->d_callback, type, typeTag, texts[0], texts[1], texts[2]);
        }
    } catch (const Error& error) {
        Log::error(formatText("VB.C_SystemView.C_MsgCallback.接受消息.获取消息出错_____________{0}___{1}___{2}",
                              typeTag, error.what(), error.stack()));
    }
}

}  // namespace hollin
