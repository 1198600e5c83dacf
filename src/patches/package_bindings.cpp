/*
 * Describes the packages, the videos and their registry to the scripts. describePatchPackages
 * registers the three types and passes each builder to a describe function, which chains the
 * constructor, constants, fields and functions. The names that scripts use are the string
 * literals, separate from the C++ names: renaming a member leaves its script name as it was, while
 * changing a literal breaks the scripts that use it. The package and video types expose the state
 * of single objects, the registry type exposes static members.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "patches/my_atlas.h"
#include "patches/my_patch.h"
#include "patches/my_patch_manager.h"
#include "patches/my_patch_video.h"

namespace hollin {
namespace {

using Name = const std::string&;

// GetSprite and GetMyAtlas are overloaded, so a plain member pointer would not tell which one is
// meant; a lambda without captures picks one by its parameters. Both forms then share one script
// name and differ by their arguments. A note describes what stands just before it in the chain, so
// a new entry must not come between a function and its note.
void describePackage(ClassBuilder<MyPatch> type) {
    // The constructor takes the name alone; the servers come from assignment to the properties or
    // from a list line given to the registry. updateStatus, errorMsg and the two sizes are plain
    // fields that the package's own routines write as well, so a value assigned during a run can
    // be overwritten by it, and the registry's totals add up whatever the sizes hold. CheckUpdate2
    // comes before DoDownload2, which ends at once while nothing is queued.
    type.constructor<std::string>("name")
        .constant("AUDIO_PATCH_NAME", MyPatch::AUDIO_PATCH_NAME)
        .property<&MyPatch::patchName>("patchName")
        .property<&MyPatch::downloadUrl_1>("downloadUrl_1")
        .property<&MyPatch::downloadUrl_2>("downloadUrl_2")
        .property<&MyPatch::version>("version")
        .property<&MyPatch::updateStatus>("updateStatus")
        .property<&MyPatch::errorMsg>("errorMsg")
        .property<&MyPatch::sumSize>("sumSize")
        .property<&MyPatch::downloadSize>("downloadSize")
        .property<&MyPatch::isAudio>("isAudio")
        .function<&MyPatch::CheckUpdate2>("CheckUpdate2")
        .function<&MyPatch::DoDownload2>("DoDownload2")
        .function<&MyPatch::LoadVersion>("LoadVersion")
        .function<&MyPatch::SaveVersion>("SaveVersion")
        .function<&MyPatch::LoadFromLocal>("LoadFromLocal")
        .note("Loads the stored interface texts, the sprite table and every stored atlas.")
        .function<&MyPatch::LoadAllJsons>("LoadAllJsons")
        .function<&MyPatch::GetJson>("GetJson", "name")
        .function<&MyPatch::getAudioPath>("getAudioPath", "name")
        .function<[](MyPatch& self, Name imgPath) { return self.GetSprite(imgPath); }>("GetSprite", "imgPath")
        .function<[](MyPatch& self, Name atlasPath, Name name) { return self.GetSprite(atlasPath, name); }>(
            "GetSprite", "atlasPath, spriteName")
        .note(
            "Takes \"atlas path/sprite name\" (\"ui/shop/buy\"; an extension is dropped), or the two apart, in lower "
            "case: unlike `MyPatchManager.GetSprite` it does not lower them. It finds only the sprites of the "
            "package's "
            "sprite table, which a check or `LoadFromLocal` fills, and `LoadVersion` and `LoadAtlas` do not: a package "
            "made with `New`, or one that `LoadMyPatchFromLocal` has replaced, gives nil.")
        .function<&MyPatch::GetSpriteByName>("GetSpriteByName", "spriteName")
        .note("Takes the bare sprite name in lower case; the same table as `GetSprite`.")
        .function<&MyPatch::LoadSpriteFromFile>("LoadSpriteFromFile", "atlasPath, spriteName")
        .note("(atlas path, sprite name): loads the stored page of the sprite table that holds it.")
        .function<&MyPatch::LoadAtlas>("LoadAtlas", "atlasPath")
        .note("Takes the atlas path or its last part, and loads every stored page; nil when none is stored.")
        .function<[](MyPatch& self, Name atlasName) { return self.GetMyAtlas(atlasName); }>("GetMyAtlas", "atlasName")
        .note(
            "By the last part of the atlas path (\"shop\" for \"ui/shop\"), loading it when it is not loaded; or the "
            "loaded atlas that made a sprite.")
        .function<[](MyPatch& self, const Sprite& sprite) { return self.GetMyAtlas(sprite); }>("GetMyAtlas", "sprite")
        .function<&MyPatch::hasSprite>("hasSprite", "sprite")
        .function<&MyPatch::ReleaseSprite>("ReleaseSprite", "sprite")
        .function<&MyPatch::Release>("Release", "key")
        .function<&MyPatch::ReleaseAtlas>("ReleaseAtlas")
        .function<&MyPatch::Destroy>("Destroy")
        .function<&MyPatch::addRef>("addRef", "atlas")
        .function<&MyPatch::gcAtlas>("gcAtlas", "tag");
}

// The fields are bound directly, so assigning one recalculates no other. patchName is worked out
// once, in the constructor: assigning downloadUrl_1 later changes the address but not the name of
// the cached file. localPath is read-only; together with patchName it forms the path that a check
// may delete and a download replaces.
void describeVideo(ClassBuilder<MyPatchVideo> type) {
    // The arguments follow the C++ constructor. For example "v1", "media/a.mp4", no second address
    // and true give a preloaded video with the patchName "a.mp4". An object made this way is not
    // in the registry's list, so the walks and getPatchVideo do not meet it.
    type.constructor<std::string, std::string, ServerUrl, bool>("videoId, primaryUrl, secondaryUrl, isPreloaded")
        .property<&MyPatchVideo::id>("id")
        .property<&MyPatchVideo::downloadUrl_1>("downloadUrl_1")
        .property<&MyPatchVideo::downloadUrl_2>("downloadUrl_2")
        .property<&MyPatchVideo::preLoad>("preLoad")
        .property<&MyPatchVideo::patchName>("patchName")
        .readOnly<&MyPatchVideo::localPath>("localPath")
        .property<&MyPatchVideo::updateStatus>("updateStatus")
        .property<&MyPatchVideo::errorMsg>("errorMsg")
        .property<&MyPatchVideo::sumSize>("sumSize")
        .property<&MyPatchVideo::downloadSize>("downloadSize")
        .function<&MyPatchVideo::CheckUpdate>("CheckUpdate")
        .function<&MyPatchVideo::DoDownload>("DoDownload");
}

// Some values are offered twice, with a difference that matters. Assigning _updateStatus changes
// that field alone, while updateStatus goes through setUpdateStatus and also marks curMyPatch.
// _errorMsg is the registry's own text, while errorMsg falls back to the message of curMyPatch
// when that text is empty. myPatches and myPatcheVideos are bound to getters that return an Array
// by value, so the lists themselves are changed through functions such as CheckUpdate,
// InitPatchVideos and ReleaseMyPatch.
void describeManager(ClassBuilder<MyPatchManager> type) {
    using Manager = MyPatchManager;
    // The members are static, so an instance made by the constructor has no state of its own and
    // shares the one registry. sumSize and downloadSize have a getter and no setter, as they are
    // added up on each reading: packages with 300 and 200 and a video with 500 give 1000.
    // SetUIMyPatch with an unknown name leaves no interface package, because GetMyPatch then gives
    // null.
    type.constructor<>()
        .constant("splitChar", Manager::splitChar)
        .constant("retSplitChar", Manager::retSplitChar)
        .constant("splitChar2", Manager::splitChar2)
        .staticProperty<&Manager::GetAllMyPatchs>("myPatches")
        .staticProperty<&Manager::allVideos>("myPatcheVideos")
        .staticProperty<&Manager::curMyPatch>("curMyPatch")
        .staticProperty<&Manager::uiMyPatch>("uiMyPatch")
        .staticProperty<&Manager::_errorMsg>("_errorMsg")
        .staticProperty<&Manager::loggerName>("loggerName")
        .staticProperty<&Manager::gcTag>("gcTag")
        .staticProperty<&Manager::cullDelay>("cullDelay")
        .staticProperty<&Manager::_updateStatus>("_updateStatus")
        .staticProperty<&Manager::downloadUrl_1>("downloadUrl_1")
        .staticProperty<&Manager::downloadUrl_2>("downloadUrl_2")
        .staticProperty<&Manager::updateStatus, &Manager::setUpdateStatus>("updateStatus")
        .note("0 while a walk runs, 100 when it ended well, else a package's failure: see scripting.md.")
        .staticProperty<&Manager::errorMsg>("errorMsg")
        .staticProperty<&Manager::sumSize>("sumSize")
        .staticProperty<&Manager::downloadSize>("downloadSize")
        .function<&Manager::Init>("Init", "containLogger")
        .note("Empties every package, the resident one too when given true; the packages stay listed.")
        .function<&Manager::InitPatchVideos>("InitPatchVideos", "videoRes")
        .note("Takes a line `id url[,second url] 1` for each video; the 1 fetches it in advance.")
        .function<&Manager::CheckUpdate>("CheckUpdate", "resNames")
        .note(
            "Takes a line `name[,password[,url[,second url]]]` for each package, and returns at once: poll "
            "`updateStatus`.")
        .function<&Manager::DoDownload>("DoDownload")
        .note("Fetches what the last check found, and returns at once: poll `updateStatus`.")
        .function<&Manager::LoadMyPatchFromLocal>("LoadMyPatchFromLocal", "patchName")
        .note(
            "A new package from the stored files alone, in place of the listed one of that name, which is emptied: "
            "keep the new one.")
        .function<&Manager::GetMyPatch>("GetMyPatch", "patchName")
        .function<&Manager::GetAllMyPatchs>("GetAllMyPatchs")
        .function<&Manager::GetUIMyPatch>("GetUIMyPatch")
        .function<&Manager::SetUIMyPatch>("SetUIMyPatch", "patchName")
        .function<&Manager::LoadAllJsons>("LoadAllJsons")
        .function<&Manager::GetJson>("GetJson", "name")
        .function<&Manager::GetSprite>("GetSprite", "imgPath")
        .note(
            "Takes \"atlas path/sprite name\" in any letter case (\"rogue/rogue_sheet\", \"UI/Shop/Buy.png\"); a bare "
            "sprite name gives nil. Asks the interface package first, then each package in turn.")
        .function<&Manager::GetSpriteByName>("GetSpriteByName", "spriteName")
        .note("Takes the bare sprite name, in any letter case.")
        .function<&Manager::GetMyAtlas>("GetMyAtlas", "atlasName")
        .note("By the last part of the atlas path, from the first package that has it, loaded whole.")
        .function<&Manager::CreateAnimator>("CreateAnimator", "templateName, animatorName, parent, isUILayer")
        .note(
            "(template, atlas name, parent, on the UI layer): a copy of the template under the parent, whose first "
            "`MyAnimator` plays the atlas's sprites in name order; nil, and no copy, when no package has the atlas.")
        .function<&Manager::ReleaseSprite>("ReleaseSprite", "sprite")
        .function<[](Name patchName) { Manager::ReleaseMyPatch(patchName); }>("ReleaseMyPatch", "patchName")
        .function<[](std::shared_ptr<MyPatch> patch) { Manager::ReleaseMyPatch(std::move(patch)); }>("ReleaseMyPatch",
                                                                                                     "patch")
        .function<&Manager::ReleaseAtlasOnly>("ReleaseAtlasOnly", "patchName")
        .note("Frees the loaded atlases of the package of that name, which stays listed.")
        .function<&Manager::gcAtlas>("gcAtlas", "gcTag")
        .note("Takes the tag of a screen that closes: frees the atlases that no tag has held for `cullDelay` seconds.")
        .function<&Manager::getAudioPath>("getAudioPath", "audioName")
        .note("The file of a sound by its bare name, from the first audio package only.")
        .function<&Manager::getPatchVideo>("getPatchVideo", "videoId")
        .note("By the video's id.");
}

}  // namespace

// The way in from outside, since the describe functions sit in an unnamed namespace. A further
// type needs a describe function above and its call here before the scripts can see it.
void describePatchPackages(Registry& registry) {
    // The template argument fixes the C++ type that the builder describes, and the string is the
    // name under which the scripts know it. The type has to match the parameter of the describe
    // function.
    describePackage(registry.object<MyPatch>("MyPatch"));
    describeVideo(registry.object<MyPatchVideo>("MyPatchVideo"));
    describeManager(registry.object<MyPatchManager>("MyPatchManager"));
}

}  // namespace hollin
