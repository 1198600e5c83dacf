/*
 * Answers lookups of texts, sprites, atlases and sounds across the registered packages, and
 * replaces, empties or removes packages. Texts, sprites and atlases go through firstAnswer, which
 * stops at the first package that knows the name, so the order of myPatches decides between
 * duplicates. For a sprite by path, uiMyPatch is asked before the list. Releasing a package takes
 * it off the list and destroys its contents, while Init and ReleaseAtlasOnly leave it listed.
 */
#include "patches/my_patch_manager.h"

#include "base/text.h"
#include "engine/scene/clone.h"
#include "patches/my_animator.h"
#include "patches/my_patch.h"
#include "patches/my_patch_video.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

/// The first answer that is not null or false.
template <class Question>
auto firstAnswer(const std::vector<std::shared_ptr<MyPatch>>& patches, Question ask) {
    using Answer = decltype(ask(*patches.front()));
    // An empty list is allowed: the front() above serves for its type and is not evaluated, and
    // the result is then an empty Answer.
    for (const std::shared_ptr<MyPatch>& patch : patches) {
        // For an optional the test is whether it holds a value, so an empty text is an answer too.
        if (Answer answer = ask(*patch)) {
            return answer;
        }
    }
    return Answer();
}

}  // namespace

void MyPatchManager::Init(bool containLogger) {
    curMyPatch = nullptr;
    uiMyPatch = nullptr;
    downloadUrl_1.reset();
    downloadUrl_2.reset();
    _errorMsg.clear();
    for (const std::shared_ptr<MyPatch>& patch : myPatches) {
        if (containLogger || patch->patchName != loggerName) {
            patch->Destroy();
        }
    }
}

std::shared_ptr<MyPatch> MyPatchManager::LoadMyPatchFromLocal(const std::string& patchName) {
    const auto patch = std::make_shared<MyPatch>(patchName);
    // The old package goes first, so the name stays unique in the list. The new one is appended,
    // which puts it last in list order. The release by pointer also replaces the resident package,
    // which the release by name would spare.
    if (const std::shared_ptr<MyPatch> old = GetMyPatch(patchName)) {
        patch->version = old->version;
        ReleaseMyPatch(old);
    }
    patch->LoadVersion();
    patch->LoadFromLocal();
    myPatches.push_back(patch);
    return patch;
}

std::shared_ptr<MyPatch> MyPatchManager::GetMyPatch(const std::string& patchName) {
    const auto found = std::ranges::find(myPatches, patchName, &MyPatch::patchName);
    return found == myPatches.end() ? nullptr : *found;
}

void MyPatchManager::LoadAllJsons() {
    uiMyPatch = nullptr;
    for (const std::shared_ptr<MyPatch>& patch : myPatches) {
        // LoadAllJsons stands first in the condition so that it runs for each package, also once
        // the interface package has been found.
        if (patch->LoadAllJsons() && !uiMyPatch && patch->patchName != loggerName) {
            uiMyPatch = patch;
        }
    }
}

std::optional<std::string> MyPatchManager::GetJson(const std::string& name) {
    return firstAnswer(myPatches, [&](MyPatch& patch) { return patch.GetJson(name); });
}

std::shared_ptr<Sprite> MyPatchManager::GetSprite(const std::string& imgPath) {
    // The packages' own lookup expects lower case and does not lower the path, so it is done here
    // for both questions.
    const std::string path = toLower(imgPath);
    if (const std::shared_ptr<Sprite> sprite = uiMyPatch ? uiMyPatch->GetSprite(path) : nullptr) {
        return sprite;
    }
    return firstAnswer(myPatches, [&](MyPatch& patch) { return patch.GetSprite(path); });
}

std::shared_ptr<Sprite> MyPatchManager::GetSpriteByName(const std::string& spriteName) {
    const std::string name = toLower(spriteName);
    return name.empty() ? nullptr : firstAnswer(myPatches, [&](MyPatch& patch) { return patch.GetSpriteByName(name); });
}

std::shared_ptr<MyAtlas> MyPatchManager::GetMyAtlas(const std::string& atlasName) {
    return firstAnswer(myPatches, [&](MyPatch& patch) { return patch.GetMyAtlas(atlasName); });
}

Handle<SceneObject> MyPatchManager::CreateAnimator(const std::string& templateName, const std::string& animatorName,
                                                   Handle<SceneObject> parent, bool isUILayer) {
    // Asked first, so that a missing atlas costs neither a template nor a copy.
    if (!GetMyAtlas(animatorName)) {
        return nullptr;
    }
    const Handle<SceneObject> original = ResourceManager::LoadGO(templateName, false, true);
    const Handle<SceneObject> object =
        instantiate(required(original, "the template"), parent ? &parent->transform() : nullptr);
    object->transform().resetLocal();
    const Handle<MyAnimator> animator = object->getComponentInChildren<MyAnimator>(Inactive::Include);
    if (!animator) {
        // The copy already exists here, so it is destroyed before the throw; otherwise it would
        // stay behind with no caller knowing of it.
        destroyNow(object);
        throw NullError(concat("the template ", excerptOf(templateName), " has no MyAnimator"));
    }
    animator->Init(animatorName, isUILayer);
    return object;
}

void MyPatchManager::ReleaseSprite(const std::shared_ptr<Sprite>& sprite) {
    // The answer is not needed; firstAnswer serves to stop at the first package that returns true.
    firstAnswer(myPatches, [&](MyPatch& patch) { return patch.ReleaseSprite(sprite); });
}

void MyPatchManager::ReleaseMyPatch(const std::string& patchName) {
    if (patchName != loggerName) {
        ReleaseMyPatch(GetMyPatch(patchName));
    }
}

void MyPatchManager::ReleaseMyPatch(std::shared_ptr<MyPatch> patch) {
    if (patch) {
        // The parameter holds its own share of the package, so erasing the list's share cannot
        // free it before Destroy runs.
        std::erase(myPatches, patch);
        patch->Destroy();
    }
}

void MyPatchManager::ReleaseAtlasOnly(const std::string& patchName) {
    if (const std::shared_ptr<MyPatch> patch = GetMyPatch(patchName)) {
        patch->ReleaseAtlas();
    }
}

void MyPatchManager::gcAtlas(const std::string& tag) {
    if (cullDelay > 0) {
        for (const std::shared_ptr<MyPatch>& patch : myPatches) {
            patch->gcAtlas(tag);
        }
    }
}

std::optional<std::string> MyPatchManager::getAudioPath(const std::string& audioName) {
    const auto audio = std::ranges::find_if(myPatches, &MyPatch::isAudio);
    return audio == myPatches.end() ? std::nullopt : (*audio)->getAudioPath(audioName);
}

std::shared_ptr<MyPatchVideo> MyPatchManager::getPatchVideo(const std::string& videoId) {
    const auto found = std::ranges::find(myPatcheVideos, videoId, &MyPatchVideo::id);
    return found == myPatcheVideos.end() ? nullptr : *found;
}

}  // namespace hollin
