#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/callback.h"
#include "base/sequences.h"
#include "base/vectors.h"
#include "binding/lua_reference.h"
#include "engine/scene/component.h"

namespace hollin {

class AudioClip;
class DynamicAtlas;
class Image;
class Sprite;
class Tween;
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

    /// The text of a shipped or cached file, with LF line ends; "" when there is none.
    static std::string GetStreamingAssetsFileInfo(const std::string& name);

    /// `function` gets ("", clip) when the clip is ready. One that is at hand is also the result.
    static std::shared_ptr<AudioClip> getAudioClip(const std::string& path, LuaFunction function);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, LuaFunction function);
    static std::shared_ptr<AudioClip> WebRequestAudioClip(const std::string& url, LuaFunction function);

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

    // lua_helper_sprites.cpp

    static std::shared_ptr<Sprite> getSprite(const std::string& atlasName, const std::string& spriteName);

    /// A sprite of a whole loose picture, which has its own size whatever is asked for; null when it cannot be loaded.
    static std::shared_ptr<Sprite> GetSpriteByLocalFile(const std::string& fileName, int width, int height);

    /// Shows that sprite. Without one the image stays as it is.
    static void SetSprite(Image& image, const std::string& fileName, int width, int height, bool useOriSize);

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
