/*
 * Gets sounds in two ways: as clips in bundles from the audio server, and as plain sound files
 * from the web, the cache folder or an art patch. The public methods return a cached clip at once;
 * otherwise they usually start a routine that calls back later and return null. `loadAudioClip`
 * can also answer directly from a stored bundle. Loaded clips go into `prefabCache`, downloads are
 * stored under the audio folder, and `requestAudioClipPending` keeps a second download of the same
 * sound from starting.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/assets/bundle.h"
#include "engine/host/log.h"
#include "engine/media/audio_clip.h"
#include "resources/fetch.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

/// Where a sound file comes from, and so what becomes of it.
enum class Origin { Web, Cache, Patch };

struct SoundRequest {
    std::string location;  ///< A path for a patch's file, and otherwise the URL on the web.
    std::string key;
    Origin origin;
    LuaFunction callback;
};

std::string storedPathOf(const std::string& fileName) {
    return concat(GameConfig::cachePath(), "/audio/", fileName);
}

// The lower-cased part after the last slash: "sounds/Click.MP3" gives "click.mp3". Without a
// slash, or with the only one in front, the key is empty.
std::string keyOf(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    return slash == std::string::npos || slash == 0 ? "" : toLower(url.substr(slash + 1));
}

void reportFailure(const std::string& url, const std::string& error, const LuaFunction& callback) {
    Log::info(concat("RequestAudioClip url=", excerptOf(url), ",error=", excerptOf(error)));
    callback(error);
}

bool refusesName(const std::string& name, const LuaFunction& callback) {
    const bool isRefused = !isSafeName(name);
    if (isRefused) {
        reportFailure(name, "unsafe name", callback);
    }
    return isRefused;
}

/// Caches the clip, whose bundle stays loaded. Without such a clip it unloads the bundle and gives null.
std::shared_ptr<AudioClip> takeClip(Bundle& bundle, const std::string& name) {
    std::shared_ptr<AudioClip> clip;
    runGuarded([&] { clip = bundle.load<AudioClip>(name); });
    if (clip) {
        ResourceManager::prefabCache.set(name, clip);
    } else {
        bundle.unload(true);
    }
    return clip;
}

Routine fetchClipBundle(std::string name, Fetched& fetched, std::shared_ptr<Bundle>& bundle) {
    // Frees the name however this routine ends, by an exception too. A name left in the set would
    // block further downloads of that clip until `ClearCache`.
    const ScopeExit release([&name] { ResourceManager::requestAudioClipPending.erase(name); });
    const std::string path = concat(GameConfig::Platform(), "/", name, ".unz");
    const std::vector<std::string> urls = {GameConfig::getConfig("audio_url_1") + path,
                                           GameConfig::getConfig("audio_url_2") + path};
    co_await fetchFirst(urls, fetched);
    if (fetched.ok()) {
        const auto request = Bundle::loadFromMemoryAsync(fetched.reply.data, name);
        co_await request;
        bundle = request->bundle();
    }
}

Routine RequestAudioClip(std::string name, LuaFunction callback) {
    // Both are filled by reference while this routine waits. As locals of the suspended routine
    // they outlive the one that fills them.
    Fetched fetched;
    std::shared_ptr<Bundle> bundle;
    co_await fetchClipBundle(name, fetched, bundle);
    if (!fetched.ok()) {
        reportFailure(fetched.url, fetched.reply.error, callback);
        co_return;
    }
    if (!bundle) {
        Log::error(excerptOf(name) + ".unz aab == null");
        co_return;
    }
    try {
        // The clip is taken before the file is written, so a bundle that lacks it is not stored.
        const std::shared_ptr<AudioClip> clip = takeClip(*bundle, name);
        required(clip, "the clip");
        replaceFile(storedPathOf(name + ".unz"), fetched.reply.data);
        callback("", clip);
    } catch (const Error& error) {
        Log::error(concat(excerptOf(name), ".unz,", error.what()));
    }
}

Routine fetchSoundFile(std::string url, std::string key, Fetched& fetched) {
    const ScopeExit release([&key] { ResourceManager::requestAudioClipPending.erase(key); });
    // Two attempts at most, and the second only when the first failed.
    for (int attempt = 0; attempt < 2 && !fetched.ok(); ++attempt) {
        Log::info("WebRequestAudioClip url=" + url);
        co_await fetch(url, fetched);
    }
}

std::string urlOf(const SoundRequest& request) {
    if (request.origin == Origin::Web) {
        return request.location;
    }
    // Local files are turned into URLs as well, so one fetch serves all three origins. For the
    // cache the path is built from the key, because `location` still holds the web address.
    return ResourceManager::GetPlatFilePath(request.origin == Origin::Cache ? storedPathOf(request.key)
                                                                            : request.location);
}

Routine loadSoundFile(SoundRequest request) {
    const std::string url = urlOf(request);
    Fetched fetched;
    co_await fetchSoundFile(url, request.key, fetched);
    if (!fetched.ok()) {
        reportFailure(url, fetched.reply.error, request.callback);
        co_return;
    }
    std::shared_ptr<AudioClip> clip;
    try {
        clip = std::make_shared<AudioClip>(fetched.reply.data);
        clip->setName(withoutExtension(request.key));
        ResourceManager::prefabCache.set(request.key, clip);
        // Only a web download is stored. A cached sound already lies there, and a patch's file is
        // not copied.
        if (request.origin == Origin::Web && !fileExists(storedPathOf(request.key))) {
            replaceFile(storedPathOf(request.key), fetched.reply.data);
        }
        request.callback("", clip);
    } catch (const Error& error) {
        Log::error(excerptOf(url) + error.what());
    }
    // The clip is null only when making it from the data threw. A later error, such as a failed
    // write, leaves it set, and then the stored file is not deleted.
    if (!clip && request.origin == Origin::Cache) {
        // Has to go before the new request, since `WebRequestAudioClip` prefers a stored file and
        // would read the same content again.
        removeFile(storedPathOf(request.key));
        // A clip comes back here only when another request cached it in the meantime. That path
        // does not use the callback, so it is called here.
        if (const auto meanwhileLoaded = ResourceManager::WebRequestAudioClip(request.location, request.callback)) {
            request.callback("", meanwhileLoaded);
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> ResourceManager::loadAudioClip(const std::string& name, LuaFunction callback) {
    // The name is the key as it stands, without lower-casing, just as `takeClip` stores it.
    if (const auto cached = findCached(name)) {
        return std::dynamic_pointer_cast<AudioClip>(cached);
    }
    if (refusesName(name, callback)) {
        return nullptr;
    }
    const std::string stored = storedPathOf(name + ".unz");
    if (fileExists(stored)) {
        const auto bundle = Bundle::loadFromMemory(readFile(stored), stored);
        if (auto clip = bundle ? takeClip(*bundle, name) : nullptr) {
            return clip;
        }
        // A stored bundle that does not yield the clip is deleted, and the call goes on to the
        // download as if there had been none.
        removeFile(stored);
    }
    GameMain& host = *GameMain::instance;
    // `insert` tells whether the name is new, so a clip already on its way starts no second
    // routine.
    if (requestAudioClipPending.insert(name).second) {
        host.startRoutine(RequestAudioClip(name, callback));
    }
    return nullptr;
}

std::shared_ptr<AudioClip> ResourceManager::getAudioClip(const std::string& path, LuaFunction callback) {
    // The key leaves out the folder: "a/Hit.ogg" and "b/hit.ogg" share one cache entry, and the
    // clip loaded first answers for both.
    const std::string key = keyOf(path);
    if (const auto cached = findCached(key)) {
        return std::dynamic_pointer_cast<AudioClip>(cached);
    }
    if (fileExists(path)) {
        GameMain::instance->startRoutine(loadSoundFile({path, key, Origin::Patch, callback}));
    }
    return nullptr;
}

std::shared_ptr<AudioClip> ResourceManager::WebRequestAudioClip(const std::string& url, LuaFunction callback) {
    const std::string key = keyOf(url);
    if (const auto cached = findCached(key)) {
        return std::dynamic_pointer_cast<AudioClip>(cached);
    }
    // The key becomes a file name in the audio folder, so it is checked before any path is built
    // from it.
    if (refusesName(key, callback)) {
        return nullptr;
    }
    GameMain& host = *GameMain::instance;
    // A stored copy is preferred to the web. The URL goes along with it, so that `loadSoundFile`
    // can download the sound after all if the copy cannot be decoded.
    if (fileExists(storedPathOf(key))) {
        host.startRoutine(loadSoundFile({url, key, Origin::Cache, callback}));
    } else if (requestAudioClipPending.insert(key).second) {
        host.startRoutine(loadSoundFile({url, key, Origin::Web, callback}));
    }
    return nullptr;
}

AudioType ResourceManager::GuessAudioTypeFromUrl(const std::string& url) {
    constexpr std::pair<std::string_view, AudioType> endings[] = {
        {".wav", AudioType::WAV}, {".mp3", AudioType::MPEG}, {".ogg", AudioType::OGGVORBIS},
        {".aac", AudioType::AAC}, {".m4a", AudioType::AAC},
    };
    for (const auto& [ending, type] : endings) {
        // Letter case does not matter, but the ending must come last: "hit.MP3" gives MPEG, while
        // "hit.mp3?v=2" gives UNKNOWN.
        if (toLower(url).ends_with(ending)) {
            return type;
        }
    }
    return AudioType::UNKNOWN;
}

}  // namespace hollin
