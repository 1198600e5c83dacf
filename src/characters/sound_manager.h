#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

class AudioClip;
class AudioSource;

/// Plays the built-in clips of the folder "Audio" by name. The audio sources below it are its channels, in order:
/// background, effects, interface, role, monsters. An unknown clip or a missing channel plays nothing.
class D_SoundManager final : public Component {
public:
    /// The last one that was created.
    static inline Handle<D_SoundManager> Instance;

    void PlayBGAudio(const std::string& clipName, bool loop, float volume);
    void PlayAudioEffect(const std::string& clipName, float volume, bool loop);
    void PlayAudioUI(const std::string& clipName, float volume, bool loop);
    void PlayAudioRole(const std::string& clipName, float volume, bool loop);
    void PlayAudioMon(const std::string& clipName, float volume, bool loop);

    /// Plays on a new object, which is the caller's to remove.
    void AddAudioEffect(const std::string& clipName, const std::string& objectName, float volume, bool loop);
    void PlayPointEffect(const std::string& clipName, Vector3 position, float volume);

    void StopPlayBg() { StopPlayEffect(Background); }
    /// Every channel but the background.
    void StopPlayEffect();
    void StopPlayEffect(const std::string& childName);
    void StopPlayEffect(int index);

    // Sounds by id. The client has no table of ids, so these find nothing to play.
    void PlayAudio(int id, Handle<AudioSource> source, float volume, bool loop);
    std::string GetSoundClipName(int /*id*/) const { return {}; }
    int GetSoundClipType(int /*id*/) const { return 0; }
    bool IsReplaceClipType(int /*id*/) const { return false; }
    void PlayAudioByGameSetting(int /*id*/, Handle<AudioSource> /*source*/ = nullptr) {}

    OrderedMap<std::string, std::shared_ptr<AudioClip>> mSoundDictionary;
    std::vector<Handle<AudioSource>> mAudioSources;
    Handle<AudioSource> mBgAudioSource;

private:
    enum Channel { Background, Effects, Interface, Role, Monsters };

    void onCreate() override;
    void onDisable() override;

    std::shared_ptr<AudioClip> findClip(const std::string& clipName) const;
    Handle<AudioSource> findChannel(int index) const;
    void playOn(Handle<AudioSource> source, const std::string& clipName, float volume, bool loop) const;
};

}  // namespace hollin
