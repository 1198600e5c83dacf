#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/ordered_map.h"
#include "patches/patch_request.h"
#include "patches/patch_run.h"

namespace hollin {

class LooseTexturePacker;
class SceneObject;

/// One loose texture.
struct PatchStruct {
    /// An entry without a tag is its own tag and short name.
    static PatchStruct of(const std::string& entry, const std::string& md5);

    std::string name;  ///< "tag/file".
    std::string tag;
    std::string shortName;  ///< The file's name without its extension.
    std::string md5;
};

/// Keeps single textures current, and has them packed on the device. Its steps are `CheckUpdate`, `DoDownload` and
/// `doBuildAtlas`; poll `updateStatus` after each.
class PatchResUpdator2 {
public:
    static inline int updateStatus = PatchStatus::Failed;
    static inline std::string errorMsg;
    static inline std::string downloadUrl_1;
    static inline std::string downloadUrl_2;
    static inline std::string versionName;  ///< Of the server's list and of the local record.
    static inline int sumSize = 0;          ///< Stays 0, since the list has no sizes.
    static inline int downloadSize = 0;
    static inline Handle<LooseTexturePacker> packer;

    static void init();
    static void loadVersion();
    static void saveVersion();

    static void CheckUpdate(const std::string& downloadUrl);

    /// Goes on after a failed file, and ends with the first failure.
    static void DoDownload();

    static void doBuildAtlas(SceneObject& atlasGo);
    static void completeBuildAlas() { updateStatus = PatchStatus::Done; }

private:
    static Routine CheckUpdate2(std::string downloadUrl);
    static Routine DoDownload2(std::string downloadUrl);
    static Routine buildAtlas(Handle<SceneObject> atlasGo);
    static PatchOutcome select(const std::string& list);
    static PatchOutcome store(const PatchStruct& file, const Bytes& content);

    static inline OrderedMap<std::string, PatchStruct> localVersions;
    static inline std::vector<PatchStruct> downloadFiles;
};

}  // namespace hollin
