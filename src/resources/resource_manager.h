#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "binding/lua_reference.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "resources/version_record.h"

namespace hollin {

class AtlasQV;
class AudioClip;
class Font;
class FontList;
class Material;
class SceneObject;
class Shader;
class ShaderList;
class Sprite;
class Texture2D;

enum class AudioType { UNKNOWN, WAV, MPEG, OGGVORBIS, AAC };

/// The front end through which scripts and the client get assets, cache files, script files, sounds, web images and
/// optional resources. Asset paths count in any letter case, and what is missing is null.
class ResourceManager {
public:
    struct OptResRequest {
        std::string resName;
        std::string fileName;
    };

    // resource_manager.cpp: assets

    /// By lower-cased path; sounds are here too. An entry whose object was destroyed counts as a miss.
    static inline OrderedMap<std::string, std::shared_ptr<Object>> prefabCache;

    /// The paths that `RemovePrefabCache2` unloads.
    static inline std::unordered_set<std::string> prefabCache2;

    static inline OrderedMap<std::string, std::shared_ptr<AtlasQV>> atlasDic;
    static inline Handle<ShaderList> customShaders;
    static inline Handle<SceneObject> customShadersOwner;
    static inline Handle<FontList> customFonts;
    static inline Handle<SceneObject> customFontsOwner;

    static std::shared_ptr<Object> Load(const std::string& path, bool cachePrefab);

    /// A template. A missing one is logged, and a cached object of another kind is a CastError.
    static Handle<SceneObject> LoadGO(const std::string& path, bool autoUnloadBundle = false, bool cachePrefab = false);

    /// Answers a cached path at once, and a path that no table lists never.
    static void LoadAsync(const std::string& path, LuaFunction callback, bool cachePrefab, bool willRemove = false);

    /// Only the call that loads the atlas falls back to the sprite-atlas patches.
    static std::shared_ptr<Sprite> getSprite(const std::string& atlasPath, const std::string& spriteName);
    static std::shared_ptr<Sprite> getResSprite(const std::string& spriteName);

    /// Both give a new copy; the first looks below "Prefab/".
    static Handle<SceneObject> getPrefab(const std::string& name);
    static Handle<SceneObject> getPrefab(const std::string& path, Handle<SceneObject> parent);

    static std::shared_ptr<Material> loadMaterial(const std::string& path);

    static int GetPrefabCacheSize();

    /// Gives the number of entries left.
    static int RemovePrefabCache(const std::string& key);

    /// Gives the number of entries removed.
    static int RemovePrefabCache2(bool unloadAllLoadedObjects);
    static void ClearCache();

    // resource_manager_art.cpp

    /// Binds each sprite that an `AtlasName` marks again, by its name.
    static void initTexture(SceneObject& object);

    static std::shared_ptr<Shader> FindCustomShader(const std::string& name);
    static std::shared_ptr<Font> FindCustomFont(const std::string& name);

    // resource_manager_files.cpp

    /// With "/" for "\", and one in front.
    static std::string DealFileName(const std::string& name);

    // The rest read, write and delete below the folders only. A name that would leave them, once normalised, is
    // logged and taken for a missing file: it gives null, writes and deletes nothing, and a missing script is an error.

    static Bytes ReadFileFromCachePath(const std::string& name);
    static void SaveFileToCachePath(const std::string& name, const Bytes& data);
    static void RemoveFileFromCachePath(const std::string& name);
    /// The application's file, else, as a last resort, the normalised name taken as a path of its own.
    static Bytes ReadFileFromApp(const std::string& name);

    /// The cache's copy, else the application's.
    static Bytes FindResource(const std::string& name);

    /// `FindResource` and `ReadFileFromApp` for a name from outside: the last resort reads only a path that lies in the
    /// cache root, the persistent data folder or the application data folder, once resolved, and logs and refuses
    /// any other file. Scripts reach these two under the names of the others.
    static Bytes FindResourceInFolders(const std::string& name);
    static Bytes ReadFileFromAppInFolders(const std::string& name);

    /// Unwrapped. A missing script is an error.
    static Bytes LoadLuaFileContent(const std::string& name);

    /// A local path as a URL.
    static std::string GetPlatFilePath(const std::string& path);

    // resource_manager_audio.cpp: a clip that is not at hand reaches the callback as ("", clip), a failure as (text).

    static inline std::unordered_set<std::string> requestAudioClipPending;

    /// A clip in a bundle of its own on the audio server.
    static std::shared_ptr<AudioClip> loadAudioClip(const std::string& name, LuaFunction callback);

    /// A sound file of an art patch, which is neither copied nor ever deleted.
    static std::shared_ptr<AudioClip> getAudioClip(const std::string& path, LuaFunction callback);

    static std::shared_ptr<AudioClip> WebRequestAudioClip(const std::string& url, LuaFunction callback);

    /// By the ending alone. Decoding goes by the content, and needs no such hint.
    static AudioType GuessAudioTypeFromUrl(const std::string& url);

    // resource_manager_images.cpp

    static inline std::vector<std::shared_ptr<Texture2D>> requestImages;

    /// Calls back ("ok", tag, sprite), for a new download after ("updateok", tag, sprite); or "error".
    static void RequestImage(const std::string& tag, const std::string& fileName, const std::string& extension,
                             const std::string& savePath, const std::string& url1, const std::string& url2,
                             LuaFunction callback);
    static void DestroyAllRequestImage();

    // resource_manager_optional.cpp

    /// The MD5 text of each stored optional resource, by its bare name; none until it is loaded.
    static inline std::optional<VersionTable> optResVersion;

    static inline std::deque<OptResRequest> optResRequests;
    static inline std::unordered_set<std::string> optResRequestSet;

    static void LoadOptResVersion();
    static void SaveOptResVersion();

    /// Takes the name's entry out of the record, and out of the record on the disk alone, before its stored file is
    /// replaced. What the memory holds beyond the disk, such as a running batch's entries, is saved only when it is
    /// due. False, with the error logged and both records unchanged, when the record could not be stored.
    static bool unlistStoredOptRes(const std::string& name);

    /// For "optionalres/NAME": 2 when the server does not list it, 1 when the stored copy is current, else 0.
    static int checkOptionalFile(const std::string& name);

    /// Each request ends with exactly one event, -110 or -111.
    static void doRequestRes(std::string resName, std::string fileName, int retryCount);
    static Routine requestRes(std::string resName, std::string fileName, int retryCount);

    /// Serves `optResRequests` for ever.
    static Routine optResRequest();

private:
    static std::shared_ptr<Object> findCached(const std::string& key);
};

}  // namespace hollin
