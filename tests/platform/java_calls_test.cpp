/*
 * Drives the platform agents from Lua and checks which Java method each call reaches, with
 * arguments of which types, and what is logged last. A table holds the script snippets grouped by
 * agent, and one test walks it from top to bottom in a single client. The global a and the agents'
 * singletons therefore carry over from case to case, and the order of the table matters. The
 * remaining tests cover what the table does not express: several log lines from one call, methods
 * called from C++, and start-up without a Java host.
 */
#include "base/format.h"
#include "base/text.h"
#include "platform/crash_handler.h"
#include "platform/device_bridges.h"
#include "platform/sdk_for_android.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/java_host.h"

namespace hollin {
namespace {

/// A script's call on `a`, what Java gets, and the last line logged; "~" stands for 21 full stops.
struct Case {
    // Lua run in the client, where a holds the agent fetched by the group's first case. Left
    // empty, it stands for that fetching itself. It may hold several statements, and may use
    // expect to check a return value or fails to require an error containing the given text.
    std::string script;
    // The expected calls, joined by "; ", with static methods marked as such and the class name
    // removed. Texts stand in single quotes, lists in brackets, and a number shows its Java type:
    // 2 is an int, 2l a long, 2.0f a float and 2.0d a double. The type follows the Java method,
    // not just the script: S_PredefinedEvent turns the same 2 into an int for onLevel and into
    // 2.0f for onRate. Empty means that no call may be recorded, which also holds for the cases
    // where the call fails.
    std::string call;
    // An empty text, which is also what a left-out field gives, requires that the case logs
    // nothing or ends on an empty line; "*" leaves the log unchecked. The logged number can differ
    // from the one sent: 1 / 3 goes to Java as 0.33333334 but is logged as 0.3333333.
    std::string line;
};

// One group of the table: how a script gets the agent, and the Java class its calls must go to. An
// agent that talks to two classes has two groups, as C_JuLiangSDKAgent does, because a group can
// strip just one class name from its calls.
struct Agent {
    // A Lua expression, not a statement: the test puts "a = " in front of it.
    std::string script;
    // Must match the full Java name exactly. Otherwise the name stays in the recorded calls and
    // the group's comparisons fail.
    std::string javaClass;
    // Later cases build on earlier ones. C_XiaoMiSDKAgent, for example, must refuse a payment
    // before its Init case and accept one after it. Groups depend on each other too: the first one
    // for C_PhotoAlbumActivity sees S_init being called, while the second fetches the same agent
    // again and expects silence.
    std::vector<Case> cases;  ///< The first is that of getting the agent.
};

// Builds the Lua expression for an agent's singleton: "C_UCSDKAgent" gives
// com.vobrik.C_UCSDKAgent.GetInstance(). The agents reached in another way, such as SDKMgr or
// TaiWanSDKAgent, spell out their expression in the table.
std::string agentNamed(const std::string& name) {
    return concat("com.vobrik.", name, ".GetInstance()");
}

/// The cases of GuangDianTong and UC, which differ only by their prefix.
std::vector<Case> detailedReports(const std::string& prefix) {
    // Fetching the agent already calls Init, so the first case has a call without having a script.
    // Init and AliLogin go to the Java object, the reports to static methods. AliLogin logs its
    // bare name, so the prefix is not added there.
    return {{"", "Init()", prefix + "~Init 初始化："},
            {"a:SendRegister('n')", "static SendRegister('n')", prefix + "~SendRegister 注册名：n"},
            {"a:SendRegisterFinish('n')", "static SendRegisterFinish('n')", prefix + "~SendRegisterFinish 注册名：n"},
            {"a:SendLoginFinish('n')", "static SendLoginFinish('n')", prefix + "~SendLoginFinish 登录名：n"},
            {"a:SendCreateRole('n')", "static SendCreateRole('n')", prefix + "~SendCreateRole 创建角色名：n"},
            {"a:SendUpLevel(3)", "static SendUpLevel(3)", prefix + "~SendUpLevel 升级等级：3"},
            {"a:SendPayWay('w')", "static SendPayWay('w')", prefix + "~SendPayWay 支付方式：w"},
            {"a:SendPay('n', 'i', 'c', 6)", "static SendPay('n', 'i', 'c', 6)",
             prefix + "~SendPay  商品名称:n,商品ID:i,支付渠道:c,支付金额:6"},
            {"a:AliLogin()", "AliLogin()", "AliLogin"}};
}

// clang-format off
const std::vector<Agent> agents = {
    {"SDKMgr.Instance", "com.sdk.API", {
        {},
        {"a:Login()", "static Login()", "开始调用安卓Login接口"},
        {"a:LogOut()", "static LogOut()", "Start SDK  LogOut"},
        {"a:QGRoleInfo('i', 'l', 'n', 's', 'v')", "static SaveQGRoleInfo('i', 'l', 'n', 's', 'v')", "开始调用安卓QGRoleInfo接口"},
        {"a:QGOrderInfo('s', 'i', 'e', 6, 'u', 'g')", "static SaveQGOrderInfo('s', 'i', 'e', 6.0d, 'u', 'g')", "开始调用安卓QGOrderInfo接口"},
        {"a:CreteRoleFinish('r')", "static CreteRoleFinish('r')", "开始调用安卓CreteRoleFinish接口：r"},
        {"a:GetVersion()", "static GetVersion()"},
        {"a:Pay('p', 'n', 's')", "static Pay('p', 'n', 's')", "开始调用安卓Pay接口"},
        {"a:ZhiFuBaoPay('o')", "static ZhiFuBaoPay('o')", "开始调用安卓ZhiFuBaoPay接口"},
        {"a:OnProfileSignIn('p', 'u')", "static OnProfileSignIn('p', 'u')"},
        {"a:OnProfileSignOff()", "static OnProfileSignOff()"},
        {"a:UmengPay(1.5, 20)", "static UmengPay(1.5d, 20.0d)"},
        {"a:UMEventReport('e', 'd')", "static UMEventReport('e', 'd')", "开始调用安卓UMEventReport接口"},
        {"a.updateUrl = 'u'; a:IOSDownload()", "static UpdateGame('u')", "开始向JAVA请求下载APK"},
        {"a:IosPay('c', 1, 'c', 'r'); a:SendToBox('w', 'd'); expect(SDKMgr.FindWindow('c', 'w'), 0)"},
        {"expect(SDKMgr.SendMessage(1, SDKMgr.WM_COPYDATA, 0, SDKMgr.COPYDATASTRUCT.New()), 0); expect(SDKMgr.WM_COPYDATA, 74)"}}},
    {agentNamed("C_BaiDuSDKAgent"), "com.talmo.BaiDuSDK.C_BaiDuSDKAgent", {
        {"", "Init()", "百度SDK~Init 初始化："},
        {"expect(com.vobrik.C_BaiDuSDKAgent.GetInstance(), a)"},
        {"a:Init()", "Init()", "百度SDK~Init 初始化："},
        {"a:SendRegister('侠客😀{0}')", "static SendRegister('侠客😀{0}')", "百度SDK~SendRegister 注册名：侠客😀{0}"},
        {"a:SendLogin('n')", "static SendLogin('n')", "百度SDK~SendLogin 登录名：n"},
        {"a:SendCreateRole('n')", "static SendCreateRole('n')", "百度SDK~SendCreateRole 创建角色名：n"},
        {"a:SendUpLevel(3)", "static SendUpLevel(3)", "百度SDK~SendUpLevel 升级等级：3"},
        {"a:SendPay(6)", "static SendPay(6)", "百度SDK~SendPay 支付金额：6"},
        {"a:AliLogin()", "AliLogin()", "AliLogin"},
        {"a:Share('d')", "Share('d')", "Share:d"},
        {"fails('IllegalStateException: the SDK refuses 😞', a.Share, a, 'throw')", "", "Share:throw"}}},
    {agentNamed("C_KuaiShouSDKAgent"), "com.talmo.kuaishou.KuaiShouAgent", {
        {"", "Init()", "快手SDK~Init 初始化："},
        {"a:SendRegister('n')", "static SendRegister('n')", "快手SDK~SendRegister 注册名：n"},
        {"a:SendLogin('n')", "static SendLogin('n')", "快手SDK~SendLogin 登录名：n"},
        {"a:SendCreateRole('n')", "static SendCreateRole('n')", "快手SDK~SendCreateRole 创建角色名：n"},
        {"a:SendUpLevel(3)", "static SendUpLevel(3)", "快手SDK~SendUpLevel 升级等级：3"},
        {"a:SendPay(6.5)", "static SendPay(6.5f)", "快手SDK~SendPay 支付金额：6.5"},
        {"a:SendPay(1 / 3)", "static SendPay(0.33333334f)", "快手SDK~SendPay 支付金额：0.3333333"},
        {"a:AliLogin()", "AliLogin()", "AliLogin"}}},
    {agentNamed("C_GuangDianTongSDKAgent"), "com.talmo.guangdiantong.GuangDianTongAgent", detailedReports("广点通SDK")},
    {agentNamed("C_UCSDKAgent"), "com.talmo.uc.UCAgent", detailedReports("UCSDK")},
    {agentNamed("C_ReYunAgent"), "com.talmo.reyun.ReYunAgent", {
        {"", "Init('77')", "热云SDK~Init 初始化："},
        {"a:Init('78')", "Init('78')", "热云SDK~Init 初始化："},
        {"a:SendRegisterFinish('n')", "static SendRegisterFinish('n')", "热云SDK~SendRegisterFinish 注册名：n"},
        {"a:SendLoginFinish('n')", "static SendLoginFinish('n')", "热云SDK~SendLoginFinish 登录名：n"},
        {"a:SendCreateRole('n')", "static SendCreateRole('n')", "热云SDK~SendCreateRole 创建角色名：n"},
        {"a:SendUpLevel(3)", "static SendUpLevel(3)", "热云SDK~SendUpLevel 升级等级：3"},
        {"a:SendPay('i', 'w', 6)", "static SendPay('i', 'w', 6.0f)", "热云SDK~SendPay 支付金额：6"},
        {"a:SendEvent('e', 'd')", "static SendEvent('e', 'd')", "热云SDK~SendEvent eventName：e eventData:d"}}},
    {agentNamed("C_LeYouYouGame87SDK"), "com.talmo.leyouyougame87.LeYouYouGame87", {
        {},
        {"a:Init('c'); assert(GameMain.uiRoot:Find('UI_GameSDK(Clone)'))", "Init()", "乐悠游Game87SDK~Init 初始化："},
        {"a:SendCreateRole('d')", "SendCreateRole('d')", "乐悠游Game87SDK~SendCreateRole ：d"},
        {"a:SendUpdateRole('d')", "SendUpdateRole('d')", "乐悠游Game87SDK~SendUpdateRole ：d"},
        {"a:SendPay('d', 'r')", "SendPay('d', 'r')", "乐悠游Game87SDK~SendPay ：d"},
        {"a:LoginOut()", "LoginOut()", "乐悠游Game87SDK~LoginOut 账号登出："},
        {"a:SwitchAccount()", "SwitchAccount()", "乐悠游Game87SDK~SwitchAccount 切换账号："}}},
    {agentNamed("C_LeYouYouSDKAgent"), "com.talmo.leyouyou.LeYouYouSDKAgent", {
        {},
        {"a:Init('c')", "Init()", "乐悠游SDK~Init 初始化："},
        {"a:SendCreateRole('d')", "SendCreateRole('d')", "乐悠游SDK~SendCreateRole ：d"},
        {"a:SendUpdateRole('d')", "SendUpdateRole('d')", "乐悠游SDK~SendUpdateRole ：d"},
        {"a:SendPay('d')", "SendPay('d')", "乐悠游SDK~SendPay ：d"},
        {"a:LoginOut()", "LoginOut()", "乐悠游SDK~LoginOut 账号登出："}}},
    {agentNamed("C_ShengShiLeYouSDKAgent"), "com.talmo.shengshileyou.ShengShiLeYouSDKAgent", {
        {},
        {"a:Init('c')", "Init()", "C_ShengShiLeYouSDKAgent~Init："},
        {"a:SendRoleData('d')", "SendRoleData('d')", "C_ShengShiLeYouSDKAgent~SendRoleData  data == d"},
        {"a:SendPay('r', 'p')", "SendPay('r', 'p')", "C_ShengShiLeYouSDKAgent~SendPay ：roledata == r paydata == p"},
        {"a:LoginOut()", "Logout()", "C_ShengShiLeYouSDKAgent~LoginOut ："},
        {"a:SwitchAccount()", "SwitchAccount()", "C_ShengShiLeYouSDKAgent~SwitchAccount ："}}},
    {agentNamed("C_XiaoMiSDKAgent"), "com.talmo.xiaomi.XiaoMiSDKAgent", {
        {},
        {"fails('is not initialised', a.SendPay, a, 'early')", "", "小米SDK~SendPay ： paydata == early"},
        {"a:Init('c')", "Init()", "小米SDK~Init 初始化："},
        {"a:SendPay('d')", "SendPay('d')", "小米SDK~SendPay ： paydata == d"}}},
    {agentNamed("C_YouMaLianYunSDKAgent"), "com.talmo.youmalianyun.YouMaLianYunAgent", {
        {},
        {"a:Init('c')", "Init()", "游码SDK~Init 初始化："},
        {"a:SendRoleData(2, 'd')", "SendRoleData(2, 'd')", "游码SDK~SendRoleData ： type == 2  data == d"},
        {"a:SendPay('d')", "SendPay('d')", "游码SDK~SendPay ：d"},
        {"a:LoginOut()", "Logout()", "游码SDK~LoginOut 账号登出："},
        {"a:SwitchAccount()", "SwitchAccount()", "游码SDK~SwitchAccount 切换账号："}}},
    {agentNamed("C_YouMaSDKAgent"), "com.talmo.youma.YouMaAgent", {
        {},
        {"a:Init('c')", "Init()", "游码SDK~Init 初始化："},
        {"a:SendAccountLogin()", "SendAccountLogin()", "游码SDK~SendAccountLogin ："},
        {"a:SendRoleLogin('d')", "SendRoleLogin('d')", "游码SDK~SendRoleLogin ：d"},
        {"a:SendCreateRole('d')", "SendCreateRole('d')", "游码SDK~SendCreateRole ：d"},
        {"a:SendUpLevel('3')", "SendUpLevel('3')", "游码SDK~SendUpLevel ：3"},
        {"a:SendPay('d')", "SendPay('d')", "游码SDK~SendPay ：d"},
        {"a:LoginOut()", "LoginOut()", "游码SDK~LoginOut 账号登出："}}},
    {agentNamed("C_JuLiangSDKAgent"), "com.juliangSDK.C_JuLiangSDKAgent", {
        {},
        {"a:S_Init('a', 'c')", "S_Init('a', 'c')", "巨量SDK~S_Inita____c"},
        {"a:S_Register('m', true)", "S_Register('m', true)", "巨量SDK~S_Register___m____True"},
        {"a:S_Login('u', false)", "S_Login('u', false)", "巨量SDK....................S_Login________u"},
        {"a:S_Pay('t', 'n', 'i', 3, 'p', '$', true, 6)", "onEventPurchase('t', '3_商品', 'i', 3, 'p', '￥', true, 6)", "巨量SDK~S_Pay____t____n"},
        {"a:S_Pay2('6')", "static S_Pay2('6')", "巨量SDK....S_Pay2____6"},
        {"a:S_CustomEvent('e', {'k', 'l'}, {'v', 'w'})", "S_CustomEvent('e', [k, l], [12, 12], [v, w])", "巨量SDK.............自定义事件........S_CustomEvent_____e"},
        {"fails('2 values but 1 keys', a.S_CustomEvent, a, 'e', {'k'}, {'v', 'w'})"},
        {"a:AliLogin()", "AliLogin()", "AliLogin"},
        {"a:GetChannel()", "GetChannel()", "GetChannel"},
        {"a:Share('d')", "Share('d')", "Share:d"}}},
    {agentNamed("C_JuLiangSDKAgent"), "com.bytedance.applog.GameReportHelper", {
        {},
        {"a:S_PredefinedEvent('onEvent', {'t', true, 2, 0.5})", "static onEvent('t', true, 2, 0.5d)", "巨量SDK...........预定义事件..........S_PredefinedEvent____onEvent"},
        {"a:S_PredefinedEvent('onLevel', {2})", "static onLevel(2)", "*"},
        {"a:S_PredefinedEvent('onLevel', {2LL})", "static onLevel(2l)", "*"},
        {"a:S_PredefinedEvent('onRate', {2})", "static onRate(2.0f)", "*"},
        {"fails('onLevel(String)', a.S_PredefinedEvent, a, 'onLevel', {'2'})", "", "*"},
        {"fails('passed to Java', a.S_PredefinedEvent, a, 'onLevel', {{}})", "", "*"}}},
    {agentNamed("xiguSDKAgent"), "com.XiGuSDK.C_XiGuAgent", {
        {"", "S_Init(proxy)", std::string(33, '+') + "com.XiGuSDK.C_XiGuAgent 获取成功_____________"},
        {"a:S_login()", "S_login()"},
        {"a:S_CancelLogin()", "S_CancelLogin()"},
        {"a:S_UploadRole(1, 2, 3, 4, 5, 6)", "S_UploadRole('1', '2', '3', '4', '5', '6')"},
        {"a:S_AndroidPay(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)", "S_Pay('0', '1', 2, '3', '4', '5', '6', '7', '8', '9')"},
        {"a:S_IosPay(1, 2, 3, 4, 5, 6, 7, 8); a:onPause()"}}},
    {"TaiWanSDKAgent.S_Init('test.AnySdk', 'test.Recorder$Listener')", "test.AnySdk", {
        {"", "S_Init(proxy)", "TaiWanSDKAgent.S_Init--完成---0"},
        {"a:Call('go')", "go()", "TaiWanSDKAgent.call-----0"},
        {"a:Call('go', 'a', nil, 'c')", "go('a', '', 'c')", "TaiWanSDKAgent.call-----3"},
        {"a:Call('go', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9)", "go('0', '1', '2', '3', '4', '5', '6', '7', '8', '9')", "TaiWanSDKAgent.call-----10"},
        {"fails('NoSuchMethodException: test.AnySdk.stop()', a.Call, a, 'stop')", "", "*"},
        {"fails('ClassNotFoundException: no.Such', TaiWanSDKAgent.S_Init, 'no.Such', 'x')", "", "*"}}},
    {agentNamed("C_DevicesAgent"), "com.talmo.deviceutils.DevicesUtils", {
        {"", "", "获取设备信息~Init 初始化："},
        {"expect(a:getPhoneOaid(), 'getPhoneOaid')", "getPhoneOaid()", "*"},
        {"expect(a:getPhoneImei(), 'getPhoneIMEI')", "getPhoneIMEI()", "*"},
        {"expect(a:getPhoneAndroidId(), 'getAndroidId')", "getAndroidId()"},
        {"a:getUserAgent()", "getUserAgent()"},
        {"a:getIP()", "getIP()"},
        {"a:getIMSI()", "getIMSI()"},
        {"a:getMacAddress()", "getMacAddress()"},
        {"a:Return2Box(); a:SendData('d')", "Return2Box()"},
        {"a:AliLogin()", "AliLogin()", "AliLogin"},
        {"a:Share('d')", "Share('d')", "Share:d"}}},
    {"LuaCS.New()", "com.vobrik.common.devices.C_DeviceInfo", {
        {},
        {"expect(a:cmd('deviceInfo.idfa'), '')", "", "*"},
        {"expect(a:cmd('deviceInfo.imei'), 'get_imei')", "static get_imei()", "获取..............imei."},
        {"expect(a:cmd('deviceInfo oaid'), 'get_oaid')", "static get_oaid()"},
        {"a:cmd('deviceInfo.android_id')", "static get_android_id()"},
        {"a:cmd('deviceInfo.mac')", "static get_mac()"}}},
    {"Vobrik_Memory", "com.vobrik.common.devices.C_Memory", {
        {},
        {"expect(a.S_GetMemoryInfo(), 'S_GetMemoryInfo')", "static S_GetMemoryInfo()"},
        {"a.getMemoryInfo()", "static getMemoryInfo()"},
        {"expect(a.getCurrentProcessMemory(), 42)", "static getCurrentProcessMemory()"},
        {"a.getSystemTotalMemory()", "static getSystemTotalMemory()"}}},
    {agentNamed("Vobrik_WebViewAgent"), "com.vobrik.common.webview.C_WebViewActivity", {
        {"", "", std::string(30, '+') + "com.vobrik.common.webview.C_WebViewActivity 获取成功_____________"},
        {"a:S_OpenUrl('u', Rect.New(1, 2, 3, 4))", "static S_OpenWebJs('u')"}}},
    {"com.vobrik.common.C_PhotoAlbumActivity.GetInstamce()", "com.vobrik.common.PhotoAlbum.C_PhotoTools", {
        {"", "static S_init(proxy)", "打开手机相册.--SDK_________初始化-完成"},
        {"a:S_getAlbumStorageDir()", "static S_getAlbumStorageDir()"},
        {"a:S_refreshImagePath('p')", "static S_refreshImagePath('p')"}}},
    {"com.vobrik.common.C_PhotoAlbumActivity.GetInstamce()", "com.vobrik.common.PhotoAlbum.C_PhotoAlbumActivity", {
        {},
        {"a:S_Init_OpenPhoto(); a:S_OpenPhotoAlbum(nil)", "S_Open()", "打开手机相册.--SDK_________初始化-完成"}}},
    {"GameMain.instance", "com.talmo.pingtai.MainActivity", {
        {},
        {"a:HideAndroidSplash()", "static HideSplash()", "dddd call HideSplash"}}},
};
// clang-format on

/// The calls as one text, without the class that they must all have gone to.
std::string callsOn(const JavaHost& host, const std::string& javaClass) {
    // Taking the calls also empties the host's list, so a comparison sees just those made since
    // the last one. A call that went to another class keeps its class name in the text and so
    // fails the comparison. No calls at all give an empty text.
    return replaceAll(join(host.takeCalls(), "; "), javaClass + ".", "");
}

TEST(JavaCalls, ScriptsReachTheRightMethodWithTypedArguments) {
    const JavaHost host;
    // The channel number turns up again in the table: C_ReYunAgent passes it to Java as Init('77')
    // when it is first fetched.
    Client client({.config = "ChannelNumber=77"});
    // Start-up makes calls of its own. They are thrown away here so that they do not count towards
    // the first case.
    host.takeCalls();
    for (const Agent& agent : agents) {
        for (const Case& each : agent.cases) {
            // The first case of a group usually has no script, and assigning to the global a
            // replaces the agent of the group before. A first case with neither call nor line
            // states that fetching the agent is silent.
            const std::string script = each.script.empty() ? "a = " + agent.script : each.script;
            // All cases share the checks below, so a failure could not be told apart without the
            // agent and script in its message.
            SCOPED_TRACE(concat(agent.script, ": ", script));
            // A new recorder for each case, so that an empty list means this case logged nothing
            // and the last line cannot stem from an earlier one.
            const LogRecorder log;
            client.run(script);
            EXPECT_EQ(callsOn(host, agent.javaClass), each.call);
            if (each.line != "*") {
                // The mark is expanded here, so "百度SDK~SendPay" is compared with 21 full stops
                // between the two words. A full stop typed in the table stands for itself, which
                // is why lines with another number of them are written out.
                EXPECT_EQ(log.messages().empty() ? "" : log.messages().back(),
                          replaceAll(each.line, "~", std::string(21, '.')));
            }
        }
    }
}

// The table compares just the last line, so the lines before it are checked here. Two keys and two
// values give two lines in the order of the lists, followed by the one that names the event.
TEST(JavaCalls, ACustomEventLogsEachPairBeforeItsName) {
    const JavaHost host;
    Client client;
    client.run("agent = com.vobrik.C_JuLiangSDKAgent.GetInstance()");
    // Created after the agent is fetched, because ElementsAre accepts no further lines and any
    // that start-up or fetching logs would break it.
    const LogRecorder log;
    client.run("agent:S_CustomEvent('e', {'k', 'l'}, {'v', 'w'})");
    EXPECT_THAT(log.messages(), ElementsAre("自定义事件____________k_________12________v",
                                            "自定义事件____________l_________12________w",
                                            "巨量SDK.............自定义事件........S_CustomEvent_____e"));
}

TEST(JavaCalls, ThoseThatNoScriptReachesArriveToo) {
    const JavaHost host;
    // No client is started here: these methods are called straight from C++ and need nothing but
    // the host.
    SDKForAndroid api;
    api.Init();
    api.SetOpenLog();
    api.GetPlatform();
    api.SendRoleInfo("r");
    // The enumerator crosses over as a plain number, so Java sees Share(1, 's').
    api.Share(Plantform::WeiXin, "s");
    api.QuitGame();
    // One comparison for the whole sequence: it checks the order of the calls and that none was
    // added or left out. It also empties the list for the check of the crash handler below.
    EXPECT_EQ(callsOn(host, "com.sdk.API"),
              "static Init(); static SetOpenLog(); static GetPlatform(); static SendRoleInfo('r'); "
              "static Share(1, 's'); static QuitGame()");

    C_CrashHandler::GetInstance().S_test_crash01();
    // Getting the handler registers its proxy with Java, so S_Init has to come before the call
    // that was asked for.
    EXPECT_EQ(callsOn(host, "com.vobrik.common.C_CrashHandler"), "S_Init(proxy, ''); S_test_crash01()");
    // The same 42 that the table expects from getCurrentProcessMemory.
    EXPECT_EQ(C_DeviceInfo::GetInstance().use_memory(), 42);
}

TEST(JavaCalls, WithoutAHostStartUpIsQuietAndEachAgentNamesItself) {
    // Unlike in the tests above there is no JavaHost, and the recorder comes before the client so
    // that it also hears start-up.
    const LogRecorder log;
    // Start-up must stay free of errors even though an app ID for an SDK is configured.
    Client client({.config = "juliangSdk_appid=12345"});
    // The manager's methods simply return when there is no host, whereas fetching an agent raises
    // an error. That error has to begin with the agent's name, so that a script's author can tell
    // which of them was asked for.
    client.run(R"(
        SDKMgr.Instance:Login()
        SDKMgr.Instance:Pay("p", "n", "s")
        for _, name in ipairs { "C_UCSDKAgent", "C_JuLiangSDKAgent", "xiguSDKAgent", "Vobrik_WebViewAgent" } do
            fails(name .. ": there is no Java host", com.vobrik[name].GetInstance)
        end
        fails("Vobrik_Memory", Vobrik_Memory.getMemoryInfo)
        fails("TaiWanSDKAgent", TaiWanSDKAgent.S_Init, "a.B", "a.C")
    )");
    EXPECT_THAT(log.errors(), IsEmpty());
    // The login gets as far as the manager's own line. The similar line without "Mgr" must not
    // follow, which is why both texts are compared in full.
    EXPECT_THAT(log.messages(), Contains("Start SDKMgr WeiXin Login"));
    EXPECT_THAT(log.messages(), Not(Contains("Start SDK WeiXin Login")));
}

}  // namespace
}  // namespace hollin
