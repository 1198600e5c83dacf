/*
 * Creation fills a dictionary of clips by name and a list of the audio sources found below this
 * object. The channel methods pick a source by its position in that list and hand it to playOn, so
 * a new sound replaces the one before it on that channel. The positions must match the Channel
 * enum, which means that reordering the child objects changes which source plays what.
 */
#include "characters/sound_manager.h"

#include "base/text.h"
#include "diagnostics/slog.h"
#include "engine/assets/resources.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

constexpr float hearingDistance = 12;

void stopIfPresent(const Handle<AudioSource>& source) {
    if (source) {
        source->stop();
    }
}

}  // namespace

void D_SoundManager::onCreate() {
    Instance = this;
    for (const std::shared_ptr<AudioClip>& clip : Resources::loadAll<AudioClip>("Audio")) {
        // If two clips share a name, the first one loaded is kept.
        mSoundDictionary.tryAdd(clip->name(), clip);
    }
    mAudioSources = sceneObject().getComponentsInChildren<AudioSource>();
    // Needs the list from the line above; without any source it stays null, and background calls
    // then do nothing.
    mBgAudioSource = findChannel(Background);
    for (const Handle<AudioSource>& source : mAudioSources) {
        source->maxDistance = hearingDistance;
    }
}

// Stops the sources gathered at creation. Sounds from AddAudioEffect or PlayPointEffect started
// later are not in that list and play on.
void D_SoundManager::onDisable() {
    StopPlayBg();
    StopPlayEffect();
}

void D_SoundManager::PlayBGAudio(const std::string& clipName, bool loop, float volume) {
    playOn(mBgAudioSource, clipName, volume, loop);
}

void D_SoundManager::PlayAudioEffect(const std::string& clipName, float volume, bool loop) {
    if (findClip(clipName)) {
        playOn(findChannel(Effects), clipName, volume, loop);
    } else {
        // The other play methods pass over an unknown clip without a message.
        SLog::error("找不到该音效" + excerptOf(clipName));
    }
}

void D_SoundManager::PlayAudioUI(const std::string& clipName, float volume, bool loop) {
    playOn(findChannel(Interface), clipName, volume, loop);
}

void D_SoundManager::PlayAudioRole(const std::string& clipName, float volume, bool loop) {
    playOn(findChannel(Role), clipName, volume, loop);
}

void D_SoundManager::PlayAudioMon(const std::string& clipName, float volume, bool loop) {
    playOn(findChannel(Monsters), clipName, volume, loop);
}

void D_SoundManager::AddAudioEffect(const std::string& clipName, const std::string& objectName, float volume,
                                    bool loop) {
    // Checked before the object is made, so an unknown name does not leave a silent object behind.
    if (findClip(clipName)) {
        playOn(SceneObject::create(objectName)->addComponent<AudioSource>(), clipName, volume, loop);
    }
}

void D_SoundManager::PlayPointEffect(const std::string& clipName, Vector3 position, float volume) {
    if (const std::shared_ptr<AudioClip> clip = findClip(clipName)) {
        AudioSource::playClipAtPoint(clip, position, volume);
    }
}

void D_SoundManager::StopPlayEffect() {
    // Begins at 1 to spare the background at 0, and runs to the end of the list, so sources beyond
    // the named channels stop too.
    for (int index = Effects; index < std::ssize(mAudioSources); ++index) {
        StopPlayEffect(index);
    }
}

void D_SoundManager::StopPlayEffect(const std::string& childName) {
    if (const Handle<SceneObject> child = sceneObject().find(childName)) {
        stopIfPresent(child->getComponent<AudioSource>());
    }
}

void D_SoundManager::StopPlayEffect(int index) {
    stopIfPresent(findChannel(index));
}

void D_SoundManager::PlayAudio(int id, Handle<AudioSource> source, float /*volume*/, bool loop) {
    const std::string clipName = GetSoundClipName(id);
    // A source that is already playing this clip is left to go on and not restarted. Otherwise its
    // present volume is passed along, so playOn leaves it unchanged.
    if (source && !(source->isPlaying() && source->clip() == findClip(clipName))) {
        playOn(source, clipName, source->volume, loop);
    }
}

std::shared_ptr<AudioClip> D_SoundManager::findClip(const std::string& clipName) const {
    const std::shared_ptr<AudioClip>* clip = mSoundDictionary.find(clipName);
    return clip ? *clip : nullptr;
}

Handle<AudioSource> D_SoundManager::findChannel(int index) const {
    // An index outside the list gives null, which the callers treat as nothing to do.
    return index >= 0 && index < std::ssize(mAudioSources) ? mAudioSources[index] : nullptr;
}

void D_SoundManager::playOn(Handle<AudioSource> source, const std::string& clipName, float volume, bool loop) const {
    const std::shared_ptr<AudioClip> clip = findClip(clipName);
    // Unless both are there, the source keeps its clip and settings.
    if (source && clip) {
        source->setClip(clip);
        source->volume = volume;
        source->loop = loop;
        source->play();
    }
}

}  // namespace hollin
