#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/color.h"
#include "base/ordered_map.h"
#include "base/quaternion.h"
#include "base/sequences.h"
#include "base/vectors.h"
#include "binding/lua_reference.h"
#include "engine/scene/component.h"

namespace hollin {

class Animator;
class AudioClip;
class ContentSizeFitter;
class DynamicAtlas;
class Font;
class Image;
class MyAtlas;
class RawImage;
class RectTransform;
class MapNavAgent;
class ParticleSystem;
class Sprite;
class SpriteAtlas;
class Text;
class TextMesh;
class Texture2D;
class Tween;
enum class FontStyle;
enum class NetWorkType;
struct EmojiText;
enum class DestroyType;
struct TypeInfo;

/// The scripts' one-call access to the client's services. It holds no game rules: each family forwards to the owner of
/// its service. Its routines run on the main object, and its state outlives a client reset. Main thread only.
class LuaHelper final : public AnyObject {
public:
    /// The run-time icon atlas, once the scripts have set one.
    static inline std::shared_ptr<DynamicAtlas> dynamicAtlas;

    // lua_helper_callbacks.cpp

    /// Lets go of the scripts' globals now, and shows the start view again in the next frame.
    static void ClientReset();

    /// Call `function(self)` in the next frame, and after seconds of game time.
    static void StartCoroutine(Any self, LuaFunction function);
    static void StartCoroutine2(Any self, float delay, LuaFunction function);

    /// A native callback that hands its arguments to a script function, and one that puts `self` in front of them.
    /// Without a function it does nothing. Scripts know these two by a name for each list of arguments.
    template <class... Arguments>
    static Callback<void(Arguments...)> adapt(LuaFunction function) {
        return [function](Arguments... arguments) { function(scriptValueOf(arguments)...); };
    }

    template <class... Arguments>
    static Callback<void(Arguments...)> adaptMethod(Any self, LuaFunction function) {
        return [self, function](Arguments... arguments) { function(self, scriptValueOf(arguments)...); };
    }

    static void TweeneronComplete(Tween& tween, LuaFunction function);

    /// These do nothing for an object without a video player. The first also aims the player at the main camera.
    static void SetOnMovieOver(SceneObject& object, LuaFunction function);
    static void VideoloopPointReached(SceneObject& object, LuaFunction function);
    static void VideoPrepareCompleted(SceneObject& object, LuaFunction function);

    static void SetOnClick(Handle<SceneObject> /*object*/, double /*instanceId*/) {}

    // lua_helper_objects.cpp

    static std::shared_ptr<Object> Load(const std::string& path, bool cachePrefab = true);
    static Handle<SceneObject> LoadGo(const std::string& path, bool autoUnloadBundle, bool cachePrefab = false);

    /// A copy at its parent's origin. By path, the copy's script components are enabled and its sprites bound, and
    /// anything but a template gives none.
    static Handle<SceneObject> Instantiate(const std::string& path, Handle<SceneObject> parent);
    static Handle<SceneObject> Instantiate(SceneObject& original, Handle<SceneObject> parent);

    static void LoadMap(std::string sceneName);

    /// The text of the file that the scripts' `ResourceManager.FindResource` finds for the name, with LF line ends; ""
    /// when there is none.
    static std::string GetStreamingAssetsFileInfo(const std::string& name);

    /// `function` gets ("", clip) when the clip is ready. One that is at hand is also the result.
    static std::shared_ptr<AudioClip> getAudioClip(const std::string& path, LuaFunction function);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, LuaFunction function);
    static std::shared_ptr<AudioClip> WebRequestAudioClip(const std::string& url, LuaFunction function);

    /// The pools of list rows.
    static void DestroyAllPool();
    static void DestroyPool(const std::string& poolName);

    static void ClearAllChildren(SceneObject& object);
    static void ClearAllChildrenImmediate(SceneObject& object);
    static void SetActiveRecursively(SceneObject& object, bool active);
    static void showChildren(Transform& parent, bool show);
    static Handle<Component> AddMissingComponent(SceneObject& object, const TypeInfo& type);
    static int NameToLayer(const std::string& name);

    /// The descendants with one of the names, once for each time that the name is given; null without a root.
    static List<Handle<Transform>> FindObject(Handle<Transform> root, const std::vector<std::string>& names);

    /// All descendants, except those with one of the names and what lies below them; null without a root.
    static List<Handle<Transform>> FindObjectRecursively(Handle<Transform> root, const std::vector<std::string>& names);

    // lua_helper_map.cpp

    /// Whether the line crosses no obstacle of the map that is shown. One with an end beyond the map's top is blocked.
    static bool CheckForBullet(Vector2 start, Vector2 target);

    /// Where that line is first blocked; the target when it is free.
    static Vector2 GetBlockedLine2DPoint(Vector2 start, Vector2 target);

    /// The point of the agent's last leg that lies `chaseDistance` before its end, or else just past its start. Without
    /// such a leg, the agent's own position.
    static Vector3 SetNewPosForBullet(MapNavAgent& agent, float chaseDistance);

    // lua_helper_effects.cpp

    /// The effects that are shown around one place.
    struct BattleEffectRange {
        Vector3 centerPos;
        std::vector<Handle<SceneObject>> effects;
    };

    /// As the scale of an effect, this stands for the template's own.
    static constexpr Vector3 localscale{10000, 10000, 10000};
    static inline int battleEffectRaduis = 2500;  ///< Squared.
    static inline int battleEffectCount = 30;
    static inline std::vector<std::shared_ptr<BattleEffectRange>> battleEffectRangeList;

    /// Shows a pooled effect, which returns after `effectTime` seconds; -1 takes the delay of its template. Given -1,
    /// `Effect_delayHide` keeps the delay that the object has.
    static void Effect_PlayInParent(Handle<Transform> parent, const std::string& path, Vector3 position,
                                    Quaternion rotation, Vector3 scale, float effectTime);
    static void Effect_delayHide(Handle<Transform> effect, float effectTime, DestroyType destroyType);

    /// The range for an effect at that place, made when there is none; null when one there is overfull.
    static std::shared_ptr<BattleEffectRange> canAddBattleEffect(Vector3 position);
    static void removeBattleEffectCallback(Handle<SceneObject> effect);
    static void clearBattleEffectRange() { battleEffectRangeList.clear(); }
    /// Only counts.
    static int clearBattleEffectRangeCount() { return static_cast<int>(battleEffectRangeList.size()); }

    static void SetsimulationSpeed(ParticleSystem& system, float speed);
    static void StartColor(ParticleSystem& system, Color color);
    static void SetCameraVignette(bool show, float softness);

    static bool hasAnimation(Animator& animator, const std::string& clipName);
    /// -1 when there is no such clip.
    static float getAnimationTime(Animator& animator, const std::string& clipName);
    /// `event` is "clip|fraction of its length,parameter". The model's clips are named "<clip>_Runtime" from then on,
    /// and its animator begins anew.
    static void AddAnimEffectEvent(Handle<SceneObject> model, const std::string& functionName,
                                   const std::string& event);

    /// Each fits the object's own mesh or skin, and does nothing without one. The scale widens the box in x and z.
    static void AddComponentMeshCollider(SceneObject& object);
    static void AddComponentBoxCollider(SceneObject& object, float scale);
    static void AddComponentSphereCollider(SceneObject& object);
    /// Along each axis, the largest size of a single mesh or skin in the object's active hierarchy.
    static Vector3 GetMeshBoundSize(SceneObject& object);

    // lua_helper_http.cpp

    static constexpr int usualTimeOut = 3;

    /// GETs the comma-separated URLs in turn, each after `time` seconds of game time, until one answers; `function`
    /// then gets ("", body). Failures are only logged, and without a function only the first URL is tried. A time-out
    /// that is not positive sets no limit.
    static void httpRequest3(const std::string& urls, LuaFunction function, float time, int timeOut);
    static void httpRequest2(const std::string& urls, LuaFunction function, float time);
    static void httpRequest(const std::string& urls, LuaFunction function, float time = 0);

    /// Posts a form and ignores the answer: at once, or as a routine for the caller to start.
    static void HttpPost(std::string url, std::string postText);
    static Routine httpPost(std::string url, std::string postText);

    /// `function` gets the package, or nothing when there is no such file.
    static void LoadPackageFileAsync(std::string path, LuaFunction function);

    // lua_helper_device.cpp

    /// The local IPv4 address; "" when the device has none.
    static std::string getIpAddress();

    /// The network in three numberings. Without one, on mobile data and on a local network they give 0, 1 and 2;
    /// -1, 1 and 0; and the `NetWorkType`s 3, 1 and 2.
    static int internetReachability();
    static int getNetType();
    static int GetNetWorkType();
    static bool IsWifi();

    /// Only stored: the answers above always come from the device.
    static NetWorkType mCurNetworkType;
    static void setCurNetworkType(NetWorkType type) { mCurNetworkType = type; }

    /// Whole hours east of UTC.
    static int getTimeZoneOffset();
    static int GetSystemMemorySize();
    static std::string GetOperatingSystem();

    /// Asked of the Java host. When that fails they warn, and give the full level, 100, 0, 0 and the persistent folder.
    static int getWifiSignalStrength(int levelCount);
    static int getBatteryLevel();
    static int getAvailMemory();
    static int getTotalMemory();
    static std::string getStorgePath();

    // lua_helper_sprites.cpp

    static std::shared_ptr<Sprite> getSprite(const std::string& atlasName, const std::string& spriteName);

    /// A sprite of a whole loose picture, which has its own size whatever is asked for; null when it cannot be loaded.
    static std::shared_ptr<Sprite> GetSpriteByLocalFile(const std::string& fileName, int width, int height);

    /// Shows that sprite. Without one the image stays as it is.
    static void SetSprite(Image& image, const std::string& fileName, int width, int height, bool useOriSize);

    /// A sprite of the picture's lower left `width` by `height` pixels; null without bytes.
    static std::shared_ptr<Sprite> GetSpriteFromBytes(const Bytes& bytes, int width, int height);

    /// The pivot is the lower left corner, and a ".meta" file beside the picture may hold "left|bottom|right|top".
    /// Null for an empty file; a missing one is an IoError.
    static std::shared_ptr<Sprite> LoadSpriteFromFile(const std::string& path);

    /// The same rectangle and border, with the pivot at the centre.
    static std::shared_ptr<Sprite> SpriteClone(const Sprite& sprite);

    static std::shared_ptr<SpriteAtlas> getAtlas(const std::string& name, bool cachePrefab = false);

    /// Cuts each sprite of the atlas into a texture that is kept for good. False when there is no such atlas.
    static bool S_init_spriteAtlas2Texture(const std::string& atlasName);

    /// One of those textures; the atlas is cut on first use.
    static std::shared_ptr<Texture2D> S_GetSpriteAtlasToTexture2D(const std::string& atlasName,
                                                                  const std::string& spriteName);

    /// The PNG and JPEG files of a folder as the frames of an animation, sorted by name; null when there is no such
    /// folder. Two files of one name are an error.
    static std::shared_ptr<MyAtlas> loadMyAtlasForAnimator(const std::string& folder);

    // lua_helper_models.cpp

    /// Shows in `image` what the child "modelCamera" of `modelRoot` sees, and moves the panels' picture behind the
    /// model. When something is missing it logs an error and changes nothing.
    static void SetRenderTexture(RawImage* image, Transform* modelRoot, Transform* leftPanel, Transform* rightPanel);

    /// Dresses `myCloth` in the skinned mesh and the materials of `target`, on its own bones of the same names. Those
    /// come from its script component tagged "Cloth", or else from its descendants outside any "Wing". When one is
    /// missing, that is logged and nothing changes.
    static void ChangeCloth(Handle<Transform> myCloth, Handle<Transform> target);

    /// Of the first skinned mesh in or below the object.
    static Handle<Transform> GetSkinnedMeshRendererRootBoneTran(const SceneObject& object);

    /// Both do nothing unless an object named "Directional Light" has a light.
    static void setIntensity(float intensity);
    static void setLight(Vector3 position, Vector3 angles, float intensity);

    // lua_helper_ui.cpp

    /// Anchors the rectangle: 1 to 9 are the corners, edges and centre from the top left, 10 covers the UI root, and 11
    /// spans the lower half. Any other mode changes nothing.
    static void SetAchorPos(RectTransform& rect, int mode);

    /// The fit mode of axis 0 or 1; -1 for any other axis, and for an absent or disabled fitter.
    static int GetSizeFitter(Handle<ContentSizeFitter> fitter, int axis);

    /// Takes the active controls in and below the object out of keyboard navigation, and gives their number.
    static int clearUINavgation(Handle<SceneObject> object);

    template <class Option>
    static List<Option> listOptionDataAdd(List<Option> options, Option option) {
        options.add(std::move(option));
        return options;
    }

    /// Removes every option, whichever is named.
    template <class Option>
    static List<Option> listOptionDataRemove(List<Option> options, Option /*option*/) {
        options.clear();
        return options;
    }

    static void setenabled(Component& component, bool enabled) { component.setEnabled(enabled); }
    static void setSendNavigationEvents(bool send);

    /// Calls `function(self, objects)` with a slot for each UI object under the point, the front-most first; type 1
    /// fills only the first slot. Without a hit it calls nothing.
    static void GetTransformsByScreenPoint(Any self, Vector2 point, int type, LuaFunction function);

    /// Shows dialogue mark-up through `SayOKTool`. A failure is logged, and does not reach the caller.
    static void DispatchEvent(int componentType, const std::string& markUp, Handle<SceneObject> view,
                              Handle<Transform> listParent, int serialId);

    /// Limits the hits on the object's image to its sprite's shape, from API version 120 on.
    static void AddIrregularImageComp(Handle<SceneObject> object);

    /// Whether the main camera shows the point on the screen, or less than 500 pixels beside it.
    static bool inScreen(Vector3 worldPoint);

    // lua_helper_text.cpp

    using EmojiTable = Map<int, std::shared_ptr<EmojiText>>;
    static inline EmojiTable emojitextDic = nullptr;

    /// Reads rows of "key,frames,x,y,size;" behind two heading rows. A bad table leaves the old one in place.
    static EmojiTable emojiText(const std::string& table);
    static EmojiTable getEmojiText() { return emojitextDic; }

    static int S_GetTextStringLength(const Text& text, const std::string& message);
    static int S_GetTextStringLength(Font& font, int fontSize, FontStyle style, const std::string& message);

    /// Replaces the message's own line breaks and tabs by a CR LF wherever a line is full. In a message with tags,
    /// only what lies between two of them is measured. The second form also sizes the mesh's layout element.
    static std::string S_TextStringLinefeed(Font& font, int fontSize, FontStyle style, const std::string& message,
                                            float lineLength, int& lineCount);
    static std::string S_TextStringLinefeed(TextMesh& mesh, const std::string& message, float lineLength);

    /// Each character on a line of its own; absent for an empty text.
    static std::optional<std::string> GetStringCharArr(const std::string& text);

    // lua_helper_tweens.cpp

    /// `callback` gets a value once a frame, the first inside this call and the last exactly `end`.
    static void floatGradual(float start, float end, float duration, Callback<void(float)> callback);

    /// Fades the sprite renderers that are active in and below `parent`.
    static void SpriteRendererAlphaGradual(Handle<SceneObject> parent, float start, float end, float duration);

    /// Moves one coordinate to `to`, then to `from`, and so on until the transform or its tweens end. Scripts know
    /// these two by a name for each axis.
    static void doPingPong(float Vector3::*axis, Transform& transform, float from, float to, float duration);
    static void doLocalPingPong(float Vector3::*axis, Transform& transform, float from, float to, float duration);

    static void SetEase(Tween& tween, int ease);

    // lua_helper_values.cpp

    /// For scripts that would rather not make vectors. Without a target the setters do nothing and the getters give
    /// zeros.
    static void SetPos(Transform* target, float x, float y, float z);
    static void SetLocalEulerAngles(Transform* target, float x, float y, float z);
    static void SetRot(Transform* target, float x, float y, float z, float w);
    static void SetRotOne(Transform* target);
    static void SetLocalRotOne(Transform* target);
    /// Given a scene object, its scale becomes 1. Given a transform, its scale becomes 0, which scripts rely on to hide
    /// an object.
    static void SetLocalScaleOne(SceneObject* target);
    static void SetLocalScaleOne(Transform* target);
    static Vector3 GetPos(const Transform* target);
    static Vector3 GetLocalEulerAngles(const Transform* target);
    static Quaternion GetRot(const Transform* target);

    static int Xor(int a, int b) { return a ^ b; }
    static std::int64_t genLong(int high, int low);
    static int IntToObject(int value) { return value; }

    /// Reads "AARRGGBB"; anything but hexadecimal digits is a FormatError.
    static Color defineColor(const std::string& text);

    // lua_helper_files.cpp

    /// Makes the next update download everything again. Files of the cache root that are not the update's stay.
    static void deleteCache();

    /// Empties a folder of the cache. A name that leaves the cache, or leads through a link, is an ArgumentError.
    static void clearDir(const std::string& name);

    /// Whether the cache holds the file.
    static bool FileExist(const std::string& name);

    /// The full paths of the files in and below the folder that match a pattern with "*" and "?", one a line.
    static std::string S_getFilePaths(const std::string& folder, const std::string& pattern);

    /// The URL of a patch video: its stored copy, or the server's when it is streamed. Otherwise "", and `onFailure`
    /// is told what is missing.
    static std::string GetVideoClipPath(const std::string& videoId, LuaFunction onFailure);

    // lua_helper_system.cpp

    /// Base64 of the head and the AES cipher. An empty head is "QVBOX", and a key that does not have 16 characters is
    /// replaced by that of the build.
    static std::string Encrypt(const std::string& source, const std::string& head, const std::string& key);
    static void CopyStrToClip(const std::string& text, bool needEncrypt, const std::string& head,
                              const std::string& key);

    /// Downloads and installs a new application package.
    static void StartUpdateGame(const std::string& url);

    static void sendClientLog(std::string text);
    static void Print(const std::string& text);
    static void error(const std::string& text);
    static void errorFormat(const std::string& format, const std::vector<Any>& arguments);

    /// Debug lines belong to editor views, and the client has none.
    static void drawLine(Vector3 /*start*/, Vector3 /*end*/, Color /*color*/, float /*duration*/) {}

    static std::string getWinName() { return "unkown"; }
    static int getWinNameCount() { return 0; }

private:
    template <class T>
    static Any scriptValueOf(const T& value) {
        if constexpr (AnyVector<T>) {
            return Any::boxed(value);
        } else {
            return value;
        }
    }
};

}  // namespace hollin
