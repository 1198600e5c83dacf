#pragma once

#include <span>
#include <string_view>

// The channel, advertising and analytics agents that only forward: each operation writes one line and makes one call.

namespace hollin {

struct AgentOperation {
    enum Call { Instance, Static };

    std::string_view name;
    Call call;
    std::string_view parameters;  ///< A letter for each: "s" a text, "i" an int, "f" a float.
    std::string_view names;       ///< Their names, as the reference of the script interface shows them.
    std::string_view line;        ///< A format of the arguments; "{prefix}" is the agent's, with its row of full stops.
    std::string_view javaMethod = name;
};

struct AgentKind {
    enum Start {
        AtOnce,               ///< `GetInstance` runs `Init`.
        AtOnceWithChannel,    ///< The same, and the channel number is passed on to Java.
        ByScript,             ///< The scripts call `Init`, with a channel code that goes no further.
        ByScriptBehindAView,  ///< The same, and a waiting view covers the game until the login is in.
    };

    std::string_view name;
    std::string_view javaClass;
    std::string_view prefix;
    Start start;
    std::span<const AgentOperation> operations;
    std::string_view initLine = "{prefix}Init 初始化：";
};

namespace agents {

using enum AgentOperation::Call;
using enum AgentKind::Start;

inline constexpr AgentOperation sendRegister{"SendRegister", Static, "s", "name", "{prefix}SendRegister 注册名：{0}"};
inline constexpr AgentOperation sendRegisterFinish{"SendRegisterFinish", Static, "s", "name",
                                                   "{prefix}SendRegisterFinish 注册名：{0}"};
inline constexpr AgentOperation sendLogin{"SendLogin", Static, "s", "name", "{prefix}SendLogin 登录名：{0}"};
inline constexpr AgentOperation sendLoginFinish{"SendLoginFinish", Static, "s", "name",
                                                "{prefix}SendLoginFinish 登录名：{0}"};
inline constexpr AgentOperation sendCreateRole{"SendCreateRole", Static, "s", "name",
                                               "{prefix}SendCreateRole 创建角色名：{0}"};
inline constexpr AgentOperation sendUpLevel{"SendUpLevel", Static, "i", "level", "{prefix}SendUpLevel 升级等级：{0}"};
inline constexpr AgentOperation aliLogin{"AliLogin", Instance, "", "", "AliLogin"};

inline constexpr AgentOperation channelCreateRole{"SendCreateRole", Instance, "s", "data",
                                                  "{prefix}SendCreateRole ：{0}"};
inline constexpr AgentOperation channelUpdateRole{"SendUpdateRole", Instance, "s", "data",
                                                  "{prefix}SendUpdateRole ：{0}"};
inline constexpr AgentOperation channelPay{"SendPay", Instance, "s", "data", "{prefix}SendPay ：{0}"};
inline constexpr AgentOperation loginOut{"LoginOut", Instance, "", "", "{prefix}LoginOut 账号登出："};
inline constexpr AgentOperation switchAccount{"SwitchAccount", Instance, "", "", "{prefix}SwitchAccount 切换账号："};

inline constexpr AgentOperation baiDu[] = {
    sendRegister,
    sendLogin,
    sendCreateRole,
    sendUpLevel,
    {"SendPay", Static, "i", "amount", "{prefix}SendPay 支付金额：{0}"},
    aliLogin,
    {"Share", Instance, "s", "data", "Share:{0}"},
};

inline constexpr AgentOperation kuaiShou[] = {
    sendRegister,
    sendLogin,
    sendCreateRole,
    sendUpLevel,
    {"SendPay", Static, "f", "amount", "{prefix}SendPay 支付金额：{0}"},
    aliLogin,
};

inline constexpr AgentOperation guangDianTongAndUc[] = {
    sendRegister,
    sendRegisterFinish,
    sendLoginFinish,
    sendCreateRole,
    sendUpLevel,
    {"SendPayWay", Static, "s", "wayName", "{prefix}SendPayWay 支付方式：{0}"},
    {"SendPay", Static, "sssi", "name, id, channel, amount",
     "{prefix}SendPay  商品名称:{0},商品ID:{1},支付渠道:{2},支付金额:{3}"},
    aliLogin,
};

inline constexpr AgentOperation reYun[] = {
    sendRegisterFinish,
    sendLoginFinish,
    sendCreateRole,
    sendUpLevel,
    {"SendPay", Static, "ssf", "id, wayName, amount", "{prefix}SendPay 支付金额：{2}"},
    {"SendEvent", Static, "ss", "eventName, eventData", "{prefix}SendEvent eventName：{0} eventData:{1}"},
};

inline constexpr AgentOperation leYouYouGame87[] = {
    channelCreateRole, channelUpdateRole, {"SendPay", Instance, "ss", "data, roleData", "{prefix}SendPay ：{0}"},
    loginOut,          switchAccount,
};

inline constexpr AgentOperation leYouYou[] = {channelCreateRole, channelUpdateRole, channelPay, loginOut};

inline constexpr AgentOperation shengShiLeYou[] = {
    {"SendRoleData", Instance, "s", "data", "{prefix}SendRoleData  data == {0}"},
    {"SendPay", Instance, "ss", "roledata, paydata", "{prefix}SendPay ：roledata == {0} paydata == {1}"},
    {"LoginOut", Instance, "", "", "{prefix}LoginOut ：", "Logout"},
    {"SwitchAccount", Instance, "", "", "{prefix}SwitchAccount ："},
};

inline constexpr AgentOperation xiaoMi[] = {{"SendPay", Instance, "s", "paydata", "{prefix}SendPay ： paydata == {0}"}};

inline constexpr AgentOperation youMaLianYun[] = {
    {"SendRoleData", Instance, "is", "type, data", "{prefix}SendRoleData ： type == {0}  data == {1}"},
    channelPay,
    {"LoginOut", Instance, "", "", "{prefix}LoginOut 账号登出：", "Logout"},
    switchAccount,
};

inline constexpr AgentOperation youMa[] = {
    {"SendAccountLogin", Instance, "", "", "{prefix}SendAccountLogin ："},
    {"SendRoleLogin", Instance, "s", "data", "{prefix}SendRoleLogin ：{0}"},
    channelCreateRole,
    {"SendUpLevel", Instance, "s", "data", "{prefix}SendUpLevel ：{0}"},
    channelPay,
    loginOut,
};

inline constexpr AgentKind all[] = {
    {"C_BaiDuSDKAgent", "com.talmo.BaiDuSDK.C_BaiDuSDKAgent", "百度SDK", AtOnce, baiDu},
    {"C_KuaiShouSDKAgent", "com.talmo.kuaishou.KuaiShouAgent", "快手SDK", AtOnce, kuaiShou},
    {"C_GuangDianTongSDKAgent", "com.talmo.guangdiantong.GuangDianTongAgent", "广点通SDK", AtOnce, guangDianTongAndUc},
    {"C_UCSDKAgent", "com.talmo.uc.UCAgent", "UCSDK", AtOnce, guangDianTongAndUc},
    {"C_ReYunAgent", "com.talmo.reyun.ReYunAgent", "热云SDK", AtOnceWithChannel, reYun},
    {"C_LeYouYouGame87SDK", "com.talmo.leyouyougame87.LeYouYouGame87", "乐悠游Game87SDK", ByScriptBehindAView,
     leYouYouGame87},
    {"C_LeYouYouSDKAgent", "com.talmo.leyouyou.LeYouYouSDKAgent", "乐悠游SDK", ByScript, leYouYou},
    {"C_ShengShiLeYouSDKAgent", "com.talmo.shengshileyou.ShengShiLeYouSDKAgent", "C_ShengShiLeYouSDKAgent", ByScript,
     shengShiLeYou, "{prefix}Init："},
    {"C_XiaoMiSDKAgent", "com.talmo.xiaomi.XiaoMiSDKAgent", "小米SDK", ByScript, xiaoMi},
    {"C_YouMaLianYunSDKAgent", "com.talmo.youmalianyun.YouMaLianYunAgent", "游码SDK", ByScript, youMaLianYun},
    {"C_YouMaSDKAgent", "com.talmo.youma.YouMaAgent", "游码SDK", ByScript, youMa},
};

}  // namespace agents
}  // namespace hollin
