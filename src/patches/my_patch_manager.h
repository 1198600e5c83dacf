#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "patches/patch_request.h"
#include "patches/patch_run.h"

namespace hollin {

class MyAtlas;
class MyPatch;
class MyPatchVideo;
class SceneObject;
class Sprite;

/// The registry of the art patch packages and videos. The scripts name them, start a check walk and then a download
/// walk, and poll `updateStatus`. Lookups ask the packages in list order, and give null when none knows the name.
class MyPatchManager final : public AnyObject {
public:
    /// Between the fields of an atlas header, between lines, and between the fields of a list line or a border.
    static constexpr const char* splitChar = "|";
    static constexpr const char* retSplitChar = "\n";
    static constexpr const char* splitChar2 = ",";

    /// Names the resident package, which outlives every list and which the walks skip.
    static inline std::string loggerName;

    /// While it is set, it holds every atlas that is loaded or used.
    static inline std::optional<std::string> gcTag;

    /// Seconds that an atlas stays after its last tag is gone. 0 or less keeps all.
    static inline float cullDelay = 10;

    static inline int _updateStatus = PatchStatus::Failed;
    static inline std::string _errorMsg;

    /// The package that the running or last walk has reached.
    static inline std::shared_ptr<MyPatch> curMyPatch;

    /// The interface package.
    static inline std::shared_ptr<MyPatch> uiMyPatch;

    /// For the packages whose lines name no servers.
    static inline ServerUrl downloadUrl_1;
    static inline ServerUrl downloadUrl_2;

    // my_patch_manager_walks.cpp

    /// Takes a line for each package, "name[,password[,url[,second url]]]", releases the others, and starts the check.
    static void CheckUpdate(const std::string& resNames);
    static void DoDownload();

    /// Takes a line for each video, "id url[,second url] preload".
    static void InitPatchVideos(const std::string& videoRes);

    static int updateStatus() { return _updateStatus; }

    /// Also sets the status of the package that the walk has reached.
    static void setUpdateStatus(int status);
    static std::string errorMsg();
    static int sumSize();
    static int downloadSize();

    // my_patch_manager.cpp

    /// Forgets the servers and drops what the packages have loaded. They stay in the list.
    static void Init(bool containLogger);

    static std::shared_ptr<MyPatch> LoadMyPatchFromLocal(const std::string& patchName);
    static std::shared_ptr<MyPatch> GetMyPatch(const std::string& patchName);
    static Array<std::shared_ptr<MyPatch>> GetAllMyPatchs() { return myPatches; }
    static std::shared_ptr<MyPatch> GetUIMyPatch() { return uiMyPatch; }
    static void SetUIMyPatch(const std::string& patchName) { uiMyPatch = GetMyPatch(patchName); }

    /// The first package with interface texts, other than the resident one, becomes the interface package.
    static void LoadAllJsons();
    static std::optional<std::string> GetJson(const std::string& name);

    /// Both take any letter case. The first takes "<atlas path>/<file name>", and asks the interface package first.
    static std::shared_ptr<Sprite> GetSprite(const std::string& imgPath);
    static std::shared_ptr<Sprite> GetSpriteByName(const std::string& spriteName);
    static std::shared_ptr<MyAtlas> GetMyAtlas(const std::string& atlasName);

    /// A copy of a template whose `MyAnimator` plays the atlas; none when there is no such atlas.
    static Handle<SceneObject> CreateAnimator(const std::string& templateName, const std::string& animatorName,
                                              Handle<SceneObject> parent, bool isUILayer);

    static void ReleaseSprite(const std::shared_ptr<Sprite>& sprite);

    /// Only the second form releases the resident package.
    static void ReleaseMyPatch(const std::string& patchName);
    static void ReleaseMyPatch(std::shared_ptr<MyPatch> patch);
    static void ReleaseAtlasOnly(const std::string& patchName);

    static bool hasTag() { return gcTag && !gcTag->empty(); }
    static void gcAtlas(const std::string& tag);

    /// Asks only the first audio package.
    static std::optional<std::string> getAudioPath(const std::string& audioName);
    static std::shared_ptr<MyPatchVideo> getPatchVideo(const std::string& videoId);
    static Array<std::shared_ptr<MyPatchVideo>> allVideos() { return myPatcheVideos; }

private:
    using Patches = std::vector<std::shared_ptr<MyPatch>>;
    enum class Walk { Check, Download };

    static Patches patchesOf(const std::string& resNames, const std::shared_ptr<MyPatch>& resident);
    static Routine walk(Walk kind);

    static inline Patches myPatches;
    static inline std::vector<std::shared_ptr<MyPatchVideo>> myPatcheVideos;
};

}  // namespace hollin
