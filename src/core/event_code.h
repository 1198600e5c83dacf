#pragma once

/// The ids of the events that the client and the scripts share; see `LuaScriptMgr::SendEventToLua`. Many of them are
/// sent only from script to script.
namespace hollin::EventCode {

inline constexpr int EVENT_TEST_TEST = 0;
inline constexpr int EVENT_SOCKET_CONNECTED = -1;
inline constexpr int EVENT_SOCKET_DISCONNECT = -2;
inline constexpr int EVENT_CLICK_OBJ = -30;
inline constexpr int EVENT_CLICK_OBJ_ARRAY = -31;
inline constexpr int EVENT_RightCLICK_OBJ_ARRAY = -32;
inline constexpr int EVENT_RightCLICK_OBJ = -33;

inline constexpr int EVENT_INVOKE_RESULT = -101;
inline constexpr int EVENT_DRAG_START = -102;
inline constexpr int EVENT_DRAG_END = -103;
inline constexpr int EVENT_REQUEST_RES_OK = -110;
inline constexpr int EVENT_REQUEST_RES_FAILED = -111;
inline constexpr int EVENT_REQUEST_OPT_DESC = -112;

inline constexpr int EVENT_SCREENORIENTATION_CHANGED = -201;
inline constexpr int EVENT_XIAOMIBACKTOLOGIN = -202;
inline constexpr int EVENT_IOSPAYCALLBACK = -203;
inline constexpr int EVENT_RECEIVEAPPSTOREORDER = -204;
inline constexpr int EVENT_RECEIVEALLAPPSTOREORDER = -205;
inline constexpr int EVENT_YOUMALOGINSTATE = -206;
inline constexpr int EVENT_YOUMAPAYSTATE = -207;
inline constexpr int EVENT_YOUMABACKTOLOGIN = -208;
inline constexpr int EVENT_SHENGSHILEYOUBACKTOLOGIN = -209;
inline constexpr int EVENT_SAVEOK = -210;
inline constexpr int EVENT_CHECK_UPDATE_CALLBACK = -211;
inline constexpr int EVENT_XIAOMIPAYINFO = -212;
inline constexpr int EVENT_ALILOGIN_RESULT = -213;
inline constexpr int EVENT_COMMONCALLBACK_RESULT = -214;

inline constexpr int EVENT_HP_CHANGED = 1001;
inline constexpr int EVENT_MP_CHANGED = 1002;
inline constexpr int EVENT_UPDATE_FAST_ITEM = 1011;
inline constexpr int EVENT_CHAT_CHANGED = 1012;
inline constexpr int EVENT_CHAT_SEND = 1013;
inline constexpr int EVENT_CHAT_PRIVATE = 1014;
inline constexpr int EVENT_CHAT_ROLE = 1015;
inline constexpr int EVENT_System_Notice = 1016;
inline constexpr int EVENT_ROLE_LOGINED = 1020;
inline constexpr int EVENT_PRE_GOMAP = 1021;
inline constexpr int EVENT_POST_GOMAP = 1022;
inline constexpr int EVENT_ANNOUCE_CHANGED = 1030;
inline constexpr int EVENT_BOSS_REFRESH = 1031;

inline constexpr int EVENT_Animator_OnStateEnter = 1110;
inline constexpr int EVENT_Animator_OnStateExit = 1111;

inline constexpr int EVENT_Animator_DeadEvent = 1204;
inline constexpr int EVENT_Animator_MoveSoundFromAni = 1208;
inline constexpr int EVENT_Animator_MoveSoundFromAni2 = 1209;
inline constexpr int EVENT_Animator_AnimEffect = 1211;
inline constexpr int EVENT_OnApplicationPause = 1230;

inline constexpr int EVENT_Circle_REFRESH = 3001;

inline constexpr int EVENT_UIEditor_OpenUIEditor = 4009;
inline constexpr int EVENT_UIEditor_CreateComponent = 4010;
inline constexpr int EVENT_UIEditor_ChangeCurrentSelect = 4011;
inline constexpr int EVENT_UIEditor_CreateNewPanel = 4012;
inline constexpr int EVENT_UIEditor_CloseEditor = 4013;
inline constexpr int EVENT_UIEditor_DeleteNode = 4014;
inline constexpr int EVENT_UIEditor_SetActive = 4015;
inline constexpr int EVENT_UIEditor_RefreshTree = 4016;
inline constexpr int EVENT_UIEditor_Change_Pos_X = 4020;
inline constexpr int EVENT_UIEditor_Change_Pos_Y = 4021;
inline constexpr int EVENT_UIEditor_Change_Pos_Width = 4022;
inline constexpr int EVENT_UIEditor_Change_Pos_Height = 4023;
inline constexpr int EVENT_UIEditor_Change_Text_Color = 4030;
inline constexpr int EVENT_UIEditor_Change_Text_FontSize = 4031;
inline constexpr int EVENT_UIEditor_Change_Text_Content = 4032;
inline constexpr int EVENT_UIEditor_Change_Image_Color = 4040;
inline constexpr int EVENT_UIEditor_Change_Image_Path = 4041;
inline constexpr int EVENT_UIEditor_Change_Button_Color = 4050;
inline constexpr int EVENT_UIEditor_Refresh_TabData = 4060;
inline constexpr int EVENT_UIEditor_Refresh_TabListData = 4061;
inline constexpr int EVENT_UIEditor_Add_Currency_Item = 4070;
inline constexpr int EVENT_UIEditor_Remove_Currency_Item = 4071;
inline constexpr int EVENT_UIEditor_Currency_Item_Width = 4072;
inline constexpr int EVENT_UIEditor_Currency_Item_Height = 4073;
inline constexpr int EVENT_UIEditor_InputData_Change = 4074;
inline constexpr int EVENT_UIEditor_EditorMode_Change = 4075;
inline constexpr int EVENT_UIEditor_DropdownData_Change = 4076;

inline constexpr int EVENT_SayOk_SendToServer = 5001;
inline constexpr int EVENT_SayOk_SendSetRedpoint = 5003;

}  // namespace hollin::EventCode
