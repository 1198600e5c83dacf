/*
 * Runs one Lua script that looks up a fixed list of class names, grouped by namespace prefix, and
 * gathers those that are not bound under their full path. The test passes when nothing was
 * gathered.
 */
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

// The lookup walks the path part by part from _G: WW.UtilPic reads WW there and then UtilPic in
// it. Once a part is nil, `class and class[part]` keeps it nil, so a missing namespace counts as a
// miss and raises no Lua error.
TEST(ScriptInterface, HasEveryClassThatGamesRelyOn) {
    // Names are split at white space and may hold dots themselves. All misses are gathered before
    // the one check, so a failure names them together.
    Script().run(R"(
        local namespaces = {
            [""] = [[
                AnchorEnum AssetBundleManager AssetBundleUpdator AtlasName BitOp ByteArray ByteStream CSLuaComponent
                CSUIBase C_Animator2D DragItem DynamicAtlas EventTriggerListener FloatArray GameConfig GameMain
                GifTexture GUIButton GUIDropdown GUIEmojiText GUIImage GUIToggle GUIToggleGroup GUITweenAlpha
                GUITweenColor GUITweenPosition GUITweenRotation GUITweenScale GUITweener InlineManager InlineText
                IntArray LuaCS LuaHelper LuaProfiler MapCreateMgr MyAnimator MyAtlas MyPatch MyPatchManager
                ObjectFactory OptResUpdator OrbAnimator OrbFill PackageFile PackageFileItem PatchAtlas PatchResUpdator
                MapNavAgent QrcodeUtil ResourceManager ScreenCaptureToPhoto SDKMgr ShihuaEffect ShortArray StringArray
                StringBuffer TaiWanSDKAgent TouchManager TweenExt UAConnection UASegment UIDepth UnitlClickBtn UserPrefs
                Util UtilTime Vobrik_Memory ]],
            ["WW."] = "UtilPic",
            ["com.vobrik."] = [[
                C_BaiDuSDKAgent C_GuangDianTongSDKAgent C_JuLiangSDKAgent C_KuaiShouSDKAgent C_LeYouYouGame87SDK
                C_LeYouYouSDKAgent C_ReYunAgent C_ShengShiLeYouSDKAgent C_UCSDKAgent C_XiaoMiSDKAgent
                C_YouMaLianYunSDKAgent C_YouMaSDKAgent xiguSDKAgent C_DevicesAgent Vobrik_WebViewAgent
                common.C_PhotoAlbumActivity ]],
            ["QuarlEngine."] = "ListView GridView Tween",
        }
        local missing = {}
        for namespace, names in pairs(namespaces) do
            for name in names:gmatch("%S+") do
                local path, class = namespace .. name, _G
                for part in path:gmatch("[^.]+") do class = class and class[part] end
                -- Only a bound class prints as its own name.
                if tostring(class) ~= path then missing[#missing + 1] = path end
            end
        end
        expect(table.concat(missing, " "), "")
    )");
}

}  // namespace
}  // namespace hollin
