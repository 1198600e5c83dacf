/*
 * Guards the surface that LuaHelper shows to Lua: which functions exist, which values can be read
 * or written, and which names must stay hidden. A single string of names is handed to a script,
 * which looks each of them up in the binding. The functions are only looked up there, not called,
 * so a name that passes says nothing about its behaviour. Renaming or dropping a bound function
 * breaks this test even when no C++ caller notices.
 */
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

/// Shipped scripts call these by name, so none may ever go missing.
constexpr const char* functions = R"(
    ClientReset StartCoroutine StartCoroutine2 Load LoadGo Instantiate LoadMap ClearAllChildren
    ClearAllChildrenImmediate SetActiveRecursively showChildren AddMissingComponent FindObject FindObjectRecursively
    NameToLayer GetStreamingAssetsFileInfo getAudioClip LoadAudioClip WebRequestAudioClip DestroyAllPool DestroyPool
    Effect_PlayInParent Effect_delayHide removeBattleEffectCallback clearBattleEffectRange
    clearBattleEffectRangeCount SetsimulationSpeed StartColor hasAnimation getAnimationTime AddAnimEffectEvent
    SetCameraVignette AddComponentMeshCollider AddComponentBoxCollider AddComponentSphereCollider GetMeshBoundSize
    httpRequest httpRequest2 httpRequest3 HttpPost httpPost LoadPackageFileAsync getNetType GetNetWorkType
    setCurNetworkType internetReachability getIpAddress getWifiSignalStrength getBatteryLevel getAvailMemory
    getTotalMemory getStorgePath getTimeZoneOffset GetSystemMemorySize GetOperatingSystem getSprite getAtlas
    SetSprite GetSpriteByLocalFile GetSpriteFromBytes LoadSpriteFromFile SpriteClone S_init_spriteAtlas2Texture
    S_GetSpriteAtlasToTexture2D loadMyAtlasForAnimator emojiText getEmojiText SetRenderTexture ChangeCloth
    GetSkinnedMeshRendererRootBoneTran GetVideoClipPath SetAchorPos GetSizeFitter listOptionDataAdd
    listOptionDataRemove clearUINavgation setenabled setSendNavigationEvents setIntensity setLight S_SetPiaoZhi
    S_GetTextStringLength S_TextStringLinefeed GetStringCharArr SpriteRendererAlphaGradual floatGradual doPingPongX
    doPingPongY doPingPongZ doLocalPingPongX doLocalPingPongY doLocalPingPongZ SetEase SetPos GetPos
    SetLocalEulerAngles GetLocalEulerAngles SetRot GetRot SetLocalScaleOne SetRotOne SetLocalRotOne Xor genLong
    IntToObject defineColor CopyStrToClip Encrypt deleteCache clearDir FileExist S_getFilePaths StartUpdateGame
    sendClientLog Print error errorFormat drawLine getWinName getWinNameCount CheckForBullet GetBlockedLine2DPoint
    SetNewPosForBullet DispatchEvent GetTransformsByScreenPoint AddIrregularImageComp SwoopCallback
    TweeneronComplete Action MapNavAgentAction ActionBool ActionTouchDirType ActionGameObject
    ActionGameObjectVector2 ActionTransformInt ActionObject ActionDragItem ActionMsg QuarlAction QuarlActionInt
    QuarlActionBool QuarlActionFloat QuarlActionString QuarlAction2Obj QuarlActionDictionary QuarlActionStringInt
    QuarlActionIntBool CommonEventHandler SetOnMovieOver VideoloopPointReached VideoPrepareCompleted SetOnClick New)";

// The list is split at whitespace, so a new name needs no other change, and the missing ones are
// gathered first so that one failure shows them all. The two battle effect numbers must be read
// before they are overwritten, since 2500 and 30 are their starting values. A plain Lua table is
// accepted for emojitextDic and comes back as an empty collection with a Count, while writing to
// IsWifi must raise an error. The names in the last loop must read as nil instead of raising, so a
// script can test for them.
TEST(LuaHelper, ShowsScriptsItsMembersAndNoOthers) {
    Script script;
    script.set("functions", functions);
    script.run(R"(
        local missing = {}
        for name in functions:gmatch("%S+") do
            if type(LuaHelper[name]) ~= "function" then table.insert(missing, name) end
        end
        expect(table.concat(missing, " "), "")

        expect(LuaHelper.battleEffectRaduis .. " " .. LuaHelper.battleEffectCount, "2500 30")
        LuaHelper.battleEffectRaduis, LuaHelper.battleEffectCount = 1, 2
        LuaHelper.emojitextDic, LuaHelper.dynamicAtlas = {}, nil
        expect(LuaHelper.getEmojiText().Count, 0)
        assert(not pcall(function() LuaHelper.IsWifi = true end))

        for name in ("canAddBattleEffect inScreen localscale battleEffectRangeList mCurNetworkType"):gmatch("%S+") do
            expect(LuaHelper[name], nil)
        end
    )");
}

}  // namespace
}  // namespace hollin
