#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "patches/package_head.h"
#include "patches/patch_request.h"
#include "patches/patch_run.h"
#include "resources/version_record.h"

namespace hollin {

class MyAtlas;
class Sprite;

/// One art patch package: its files in the cache, the routines that keep them current, and what is loaded from them.
/// A lookup gives null for what is missing, and throws for a damaged file.
class MyPatch final : public AnyObject {
public:
    static constexpr const char* AUDIO_PATCH_NAME = "__audio";

    // my_patch.cpp: the package and its stored records

    /// Throws an ArgumentError for a name that cannot be a folder of the cache.
    explicit MyPatch(std::string name);

    /// An audio package is a version text and a zip of sounds, instead of a packed file.
    bool isAudio() const { return patchName.ends_with(AUDIO_PATCH_NAME); }

    void LoadVersion();
    void SaveVersion() const;

    /// Reads the interface texts again, and says whether the package has any.
    bool LoadAllJsons();
    std::optional<std::string> GetJson(const std::string& name) const;

    /// Loads all that is stored, without asking a server. A damaged page is logged and skipped.
    void LoadFromLocal();

    /// Drops all that is loaded. The files stay.
    void Destroy();

    // my_patch_download.cpp

    /// Fetches the head, queues the files that differ, and deletes those that it no longer lists.
    Routine CheckUpdate2();

    /// Fetches the queued files in turn, up to the first failure.
    Routine DoDownload2();

    // my_patch_audio.cpp

    std::optional<std::string> getAudioPath(const std::string& name) const;

    // my_patch_atlases.cpp

    /// By "<atlas path>/<sprite file name>".
    std::shared_ptr<Sprite> GetSprite(const std::string& imgPath);

    /// A loaded sprite of that name answers whatever its atlas.
    std::shared_ptr<Sprite> GetSprite(const std::string& atlasPath, const std::string& spriteName);
    std::shared_ptr<Sprite> GetSpriteByName(const std::string& spriteName);
    std::shared_ptr<Sprite> LoadSpriteFromFile(const std::string& atlasPath, const std::string& spriteName);

    /// Loads every stored page.
    std::shared_ptr<MyAtlas> LoadAtlas(const std::string& atlasPath);

    /// By the last part of its path. An atlas that is loaded answers with the pages that it has.
    std::shared_ptr<MyAtlas> GetMyAtlas(const std::string& atlasName);
    std::shared_ptr<MyAtlas> GetMyAtlas(const Sprite& sprite);
    bool hasSprite(const Sprite& sprite) const { return atlasOf(sprite) != nullptr; }

    bool ReleaseSprite(const std::shared_ptr<Sprite>& sprite);

    /// By an atlas's path, or by the last part of it.
    void Release(const std::string& key);
    void ReleaseAtlas();

    /// Lets the registry's current tag hold the atlas.
    void addRef(const std::shared_ptr<MyAtlas>& atlas) const;

    /// Takes the tag off its atlases, and frees those that have had no tag for longer than the registry's delay.
    void gcAtlas(const std::string& tag);

    std::string patchName;
    std::string password;
    ServerUrl downloadUrl_1;
    ServerUrl downloadUrl_2;
    int version = 0;  ///< Of the head. Above 0, the atlas files are masked.

    int updateStatus = PatchStatus::Failed;
    std::string errorMsg;
    int sumSize = 0;
    int downloadSize = 0;

private:
    /// Empty for a name that could lead out of the package's folder.
    std::string pathOf(const std::string& fileName) const;
    void loadSpriteTable();
    Bytes encodeSpriteTable() const;

    std::string packedFile() const;
    Routine checkHead(PatchRun& run);
    PatchOutcome applyHead(const Fetched& fetched);
    void queueChangedFiles(const PackageHead& head);
    void removeUnlistedFiles(const PackageHead& head);
    Routine downloadQueue(PatchRun& run);
    PatchOutcome store(const PackageHead::File& file, const Fetched& fetched);

    Routine CheckUpdateAudio(PatchRun& run);
    PatchOutcome applyAudioVersion(const std::string& text);
    Routine DoDownloadAudio(PatchRun& run);
    PatchOutcome unpackAudio(const Bytes& archive);

    /// Adds a stored page to its atlas. Null without such a file, and when it belongs to another atlas than `wanted`.
    std::shared_ptr<MyAtlas> loadPage(const std::string& fileName, const std::optional<std::string>& wanted);
    void loadStoredPages();
    void keep(const std::string& path, const std::shared_ptr<MyAtlas>& atlas);
    std::vector<std::string> pagesOf(const std::string& spriteName) const;
    std::shared_ptr<MyAtlas> atlasAt(const std::string& path) const;
    std::shared_ptr<MyAtlas> atlasOf(const Sprite& sprite) const;
    std::optional<std::string> pathOfLoaded(const std::string& atlasName) const;

    std::string localPath;
    VersionTable localVersions;  ///< For an audio package, the path of each sound by its name.
    std::string audioVersion;
    std::vector<PackageHead::File> downloadFiles;
    int headOffset = 0;

    OrderedMap<std::string, std::shared_ptr<MyAtlas>> atlasList;  ///< By the path in their headers.
    std::vector<std::string> gcAtlasList;                         ///< Those that were loaded under a tag.
    SpriteTable sprite2Atlas;
    OrderedMap<std::string, std::string> jsonFiles;
};

}  // namespace hollin
