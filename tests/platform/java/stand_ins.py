"""Writes and compiles stand-ins for the host's classes: stand_ins.py FOLDER JAVAC [OPTION...]

Each method records its call with test.Recorder. A declaration is "[static] [result] name(types) [{ more code }]", where
S stands for String and the arguments are a0, a1 and so on. A getter answers with its own name, or with 42. Every class
has "GetInstance", and keeps the last proxy that it was given in its field "proxy".
"""

import re
import subprocess
import sys
from pathlib import Path

MESSAGES = "com.vobrik.common.Tools.I_Callback_Msgs"
CRASHES = "com.vobrik.common.Tools.I_Callback_Msg005"
LISTENER = "test.Recorder.Listener"

INTERFACES = {MESSAGES: "int type, String name, String[] texts", CRASHES: "String message, int state, String stack"}

REPORTS = "static SendCreateRole(S); static SendUpLevel(int)"
FINISHED = "static SendRegisterFinish(S); static SendLoginFinish(S)"
SIMPLE = f"Init(); {REPORTS}; static SendRegister(S); static SendLogin(S); AliLogin()"
DETAILED = f"""Init(); {REPORTS}; {FINISHED}; static SendRegister(S); static SendPayWay(S); static SendPay(S,S,S,int);
    AliLogin()"""

CLASSES = {
    "com.sdk.API": """static Init(); static UpdateGame(S); static SetOpenLog(); static GetPlatform(); static Login();
        static GetVersion() { send("GetVersionCallBack", "9.8.7") }; static SendRoleInfo(S); static Pay(S,S,S);
        static ZhiFuBaoPay(S); static Share(int,S); static OnProfileSignIn(S,S); static OnProfileSignOff();
        static UmengPay(double,double); static LogOut(); static QuitGame(); static UMEventReport(S,S);
        static SaveQGRoleInfo(S,S,S,S,S); static SaveQGOrderInfo(S,S,S,double,S,S); static CreteRoleFinish(S)""",
    "com.talmo.pingtai.MainActivity": 'static HideSplash() { send("HideSplashCallBack", null) }',
    "com.talmo.BaiDuSDK.C_BaiDuSDKAgent": f"{SIMPLE}; static SendPay(int); Share(S)",
    "com.talmo.kuaishou.KuaiShouAgent": f"{SIMPLE}; static SendPay(float)",
    "com.talmo.guangdiantong.GuangDianTongAgent": DETAILED,
    "com.talmo.uc.UCAgent": DETAILED,
    "com.talmo.reyun.ReYunAgent": f"Init(S); {REPORTS}; {FINISHED}; static SendPay(S,S,float); static SendEvent(S,S)",
    "com.talmo.leyouyougame87.LeYouYouGame87": """Init(); SendCreateRole(S); SendUpdateRole(S); SendPay(S,S);
        LoginOut(); SwitchAccount()""",
    "com.talmo.leyouyou.LeYouYouSDKAgent": "Init(); SendCreateRole(S); SendUpdateRole(S); SendPay(S); LoginOut()",
    "com.talmo.shengshileyou.ShengShiLeYouSDKAgent": "Init(); SendRoleData(S); SendPay(S,S); Logout(); SwitchAccount()",
    "com.talmo.xiaomi.XiaoMiSDKAgent": "Init(); SendPay(S)",
    "com.talmo.youmalianyun.YouMaLianYunAgent": "Init(); SendRoleData(int,S); SendPay(S); Logout(); SwitchAccount()",
    "com.talmo.youma.YouMaAgent": """Init(); SendAccountLogin(); SendRoleLogin(S); SendCreateRole(S); SendUpLevel(S);
        SendPay(S); LoginOut()""",
    "com.juliangSDK.C_JuLiangSDKAgent": """S_Init(S,S); S_Register(S,boolean); S_Login(S,boolean); static S_Pay2(S);
        onEventPurchase(S,S,S,int,S,S,boolean,int); S_CustomEvent(S,S[],int[],S[]); AliLogin(); Share(S);
        GetChannel() { send("RecChannel", "ad-7") }""",
    "com.bytedance.applog.GameReportHelper": """static onEvent(S,boolean,int,double); static onLevel(double);
        static onLevel(int); static onLevel(long); static onRate(float)""",
    "com.XiGuSDK.C_XiGuAgent": f"""S_Init({MESSAGES}); S_login(); S_CancelLogin(); S_UploadRole(S,S,S,S,S,S);
        S_Pay(S,S,int,S,S,S,S,S,S,S)""",
    "test.AnySdk": f"S_Init({LISTENER}); go(); go(S); go(S,S,S); go(S,S,S,S,S,S,S,S,S,S)",
    "com.vobrik.common.C_CrashHandler": f"S_Init({CRASHES},S); S_test_crash01()",
    "com.vobrik.common.devices.C_DeviceInfo": """static S get_imei(); static S get_oaid(); static S get_android_id();
        static S get_mac(); static int use_memory()""",
    "com.talmo.deviceutils.DevicesUtils": """S getPhoneOaid(); S getPhoneIMEI(); S getAndroidId(); S getUserAgent();
        S getIP(); S getIMSI(); S getMacAddress(); Return2Box(); AliLogin(); Share(S)""",
    "com.vobrik.common.devices.C_Memory": """static S S_GetMemoryInfo(); static S getMemoryInfo();
        static float getCurrentProcessMemory(); static float getSystemTotalMemory()""",
    "com.vobrik.common.PhotoAlbum.C_PhotoTools": f"""static S_init({MESSAGES}); static S_refreshImagePath(S);
        static S S_getAlbumStorageDir() {{ if (true) return System.getProperty("album") }}""",
    "com.vobrik.common.PhotoAlbum.C_PhotoAlbumActivity": "S_Open()",
    "com.vobrik.common.webview.C_WebViewActivity": "static S_OpenWebJs(S)",
}

DECLARATION = re.compile(r"\s*(static )?(?:(\w+) )?(\w+)\((.*?)\)(?: \{(.*)\})?\s*")


def method_source(class_name, declaration):
    static, result, name, types, code = DECLARATION.fullmatch(re.sub(r"\bS\b", "String", declaration)).groups("")
    types = types.split(",") if types else []
    parameters = ", ".join(f"{kind} a{i}" for i, kind in enumerate(types))
    arguments = "".join(f", (Object) a{i}" for i in range(len(types)))
    keep = "proxy = a0;" if types[:1] in ([MESSAGES], [CRASHES], [LISTENER]) else ""
    answer = {"": "", "String": f'return "{name}";'}.get(result, "return 42;")
    return f"""public {static}{result or "void"} {name}({parameters}) {{
        test.Recorder.record("{static}{class_name}.{name}"{arguments}); {keep} {code}; {answer} }}"""


def class_source(full_name, declarations):
    name = full_name.rpartition(".")[2]
    methods = "\n".join(method_source(full_name, each) for each in declarations.split(";"))
    return f"""public class {name} {{
        public static Object proxy;
        public static {name} GetInstance() {{ return new {name}(); }}
        static void send(String method, String text) {{ com.hollin.host.HostLink.sendMessage("SDKMgr", method, text); }}
        {methods} }}"""


def write_source(folder, full_name, source):
    path = folder / "sources" / (full_name.replace(".", "/") + ".java")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"package {full_name.rpartition('.')[0]};\n{source}\n", encoding="utf-8")
    return path


def main(folder, javac):
    sources = {name: class_source(name, declarations) for name, declarations in CLASSES.items()}
    for name, parameters in INTERFACES.items():
        sources[name] = f"public interface {name.rpartition('.')[2]} {{ void onCallback({parameters}); }}"
    paths = [write_source(folder, name, source) for name, source in sources.items()]
    subprocess.run([*javac, "-d", folder, Path(__file__).with_name("Recorder.java"), *paths], check=True)


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2:])
