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

void describePackage(ClassBuilder<MyPatch> type) {
    type.constructor<std::string>()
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
        .function<&MyPatch::LoadAllJsons>("LoadAllJsons")
        .function<&MyPatch::GetJson>("GetJson")
        .function<&MyPatch::getAudioPath>("getAudioPath")
        .function<[](MyPatch& self, Name imgPath) { return self.GetSprite(imgPath); }>("GetSprite")
        .function<[](MyPatch& self, Name atlasPath, Name name) { return self.GetSprite(atlasPath, name); }>("GetSprite")
        .function<&MyPatch::GetSpriteByName>("GetSpriteByName")
        .function<&MyPatch::LoadSpriteFromFile>("LoadSpriteFromFile")
        .function<&MyPatch::LoadAtlas>("LoadAtlas")
        .function<[](MyPatch& self, Name atlasName) { return self.GetMyAtlas(atlasName); }>("GetMyAtlas")
        .function<[](MyPatch& self, const Sprite& sprite) { return self.GetMyAtlas(sprite); }>("GetMyAtlas")
        .function<&MyPatch::hasSprite>("hasSprite")
        .function<&MyPatch::ReleaseSprite>("ReleaseSprite")
        .function<&MyPatch::Release>("Release")
        .function<&MyPatch::ReleaseAtlas>("ReleaseAtlas")
        .function<&MyPatch::Destroy>("Destroy")
        .function<&MyPatch::addRef>("addRef")
        .function<&MyPatch::gcAtlas>("gcAtlas");
}

void describeVideo(ClassBuilder<MyPatchVideo> type) {
    type.constructor<std::string, std::string, ServerUrl, bool>()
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

void describeManager(ClassBuilder<MyPatchManager> type) {
    using Manager = MyPatchManager;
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
        .staticProperty<&Manager::errorMsg>("errorMsg")
        .staticProperty<&Manager::sumSize>("sumSize")
        .staticProperty<&Manager::downloadSize>("downloadSize")
        .function<&Manager::Init>("Init")
        .function<&Manager::InitPatchVideos>("InitPatchVideos")
        .function<&Manager::CheckUpdate>("CheckUpdate")
        .function<&Manager::DoDownload>("DoDownload")
        .function<&Manager::LoadMyPatchFromLocal>("LoadMyPatchFromLocal")
        .function<&Manager::GetMyPatch>("GetMyPatch")
        .function<&Manager::GetAllMyPatchs>("GetAllMyPatchs")
        .function<&Manager::GetUIMyPatch>("GetUIMyPatch")
        .function<&Manager::SetUIMyPatch>("SetUIMyPatch")
        .function<&Manager::LoadAllJsons>("LoadAllJsons")
        .function<&Manager::GetJson>("GetJson")
        .function<&Manager::GetSprite>("GetSprite")
        .function<&Manager::GetSpriteByName>("GetSpriteByName")
        .function<&Manager::GetMyAtlas>("GetMyAtlas")
        .function<&Manager::CreateAnimator>("CreateAnimator")
        .function<&Manager::ReleaseSprite>("ReleaseSprite")
        .function<[](Name patchName) { Manager::ReleaseMyPatch(patchName); }>("ReleaseMyPatch")
        .function<[](std::shared_ptr<MyPatch> patch) { Manager::ReleaseMyPatch(std::move(patch)); }>("ReleaseMyPatch")
        .function<&Manager::ReleaseAtlasOnly>("ReleaseAtlasOnly")
        .function<&Manager::gcAtlas>("gcAtlas")
        .function<&Manager::getAudioPath>("getAudioPath")
        .function<&Manager::getPatchVideo>("getPatchVideo");
}

}  // namespace

void describePatchPackages(Registry& registry) {
    describePackage(registry.object<MyPatch>("MyPatch"));
    describeVideo(registry.object<MyPatchVideo>("MyPatchVideo"));
    describeManager(registry.object<MyPatchManager>("MyPatchManager"));
}

}  // namespace hollin
