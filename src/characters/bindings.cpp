#include "binding/registry.h"
#include "characters/sound_manager.h"
#include "engine/media/audio_source.h"

namespace hollin {

// Each is defined in the *_bindings.cpp of its family.
void describeRoles(Registry& registry);
void describeEffects(Registry& registry);
void describeModels(Registry& registry);
void describeArtHelpers(Registry& registry);
void describeEffectPools(Registry& registry);

namespace {

void describeSoundChannels(Registry& registry) {
    using Sounds = D_SoundManager;
    registry.component<Sounds>("D_SoundManager")
        .staticProperty<&Sounds::Instance>("Instance")
        .readOnly<&Sounds::mBgAudioSource>("mBgAudioSource")
        .function<&Sounds::PlayBGAudio>("PlayBGAudio")
        .function<&Sounds::PlayAudioEffect>("PlayAudioEffect")
        .function<&Sounds::PlayAudioUI>("PlayAudioUI")
        .function<&Sounds::PlayAudioRole>("PlayAudioRole")
        .function<&Sounds::PlayAudioMon>("PlayAudioMon")
        .function<&Sounds::AddAudioEffect>("AddAudioEffect")
        .function<&Sounds::PlayPointEffect>("PlayPointEffect")
        .function<&Sounds::StopPlayBg>("StopPlayBg")
        .function<static_cast<void (Sounds::*)()>(&Sounds::StopPlayEffect)>("StopPlayEffect")
        .function<static_cast<void (Sounds::*)(int)>(&Sounds::StopPlayEffect)>("StopPlayEffect")
        .function<static_cast<void (Sounds::*)(const std::string&)>(&Sounds::StopPlayEffect)>("StopPlayEffect")
        .function<&Sounds::PlayAudio>("PlayAudio")
        .function<&Sounds::GetSoundClipName>("GetSoundClipName")
        .function<&Sounds::GetSoundClipType>("GetSoundClipType")
        .function<&Sounds::IsReplaceClipType>("IsReplaceClipType")
        .function<&Sounds::PlayAudioByGameSetting>("PlayAudioByGameSetting")
        .defaults(nullptr);
}

}  // namespace

void describeCharacters(Registry& registry) {
    describeRoles(registry);
    describeEffects(registry);
    describeModels(registry);
    describeArtHelpers(registry);
    describeEffectPools(registry);
    describeSoundChannels(registry);
}

}  // namespace hollin
