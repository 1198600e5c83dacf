/*
 * Gathers the bindings of all character families behind one entry point. describeCharacters hands
 * the same registry to each family in turn and finishes with the sound channels, which are
 * described here. The family functions are declared by hand and not through a header, so a
 * parameter list that differs from its definition shows up only at link time.
 */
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
    // The text after a function's name lists its parameters in order, and that order varies:
    // PlayBGAudio takes loop before volume, PlayAudioEffect volume before loop. StopPlayEffect is
    // overloaded, so each registration needs a cast to pick one; its bare address would be
    // ambiguous.
    registry.component<Sounds>("D_SoundManager")
        .staticProperty<&Sounds::Instance>("Instance")
        .readOnly<&Sounds::mBgAudioSource>("mBgAudioSource")
        .function<&Sounds::PlayBGAudio>("PlayBGAudio", "clipName, loop, volume")
        .function<&Sounds::PlayAudioEffect>("PlayAudioEffect", "clipName, volume, loop")
        .function<&Sounds::PlayAudioUI>("PlayAudioUI", "clipName, volume, loop")
        .function<&Sounds::PlayAudioRole>("PlayAudioRole", "clipName, volume, loop")
        .function<&Sounds::PlayAudioMon>("PlayAudioMon", "clipName, volume, loop")
        .function<&Sounds::AddAudioEffect>("AddAudioEffect", "clipName, objectName, volume, loop")
        .function<&Sounds::PlayPointEffect>("PlayPointEffect", "clipName, position, volume")
        .function<&Sounds::StopPlayBg>("StopPlayBg")
        .function<static_cast<void (Sounds::*)()>(&Sounds::StopPlayEffect)>("StopPlayEffect")
        .function<static_cast<void (Sounds::*)(int)>(&Sounds::StopPlayEffect)>("StopPlayEffect", "index")
        .function<static_cast<void (Sounds::*)(const std::string&)>(&Sounds::StopPlayEffect)>("StopPlayEffect",
                                                                                              "childName")
        .function<&Sounds::PlayAudio>("PlayAudio", "id, source, volume, loop")
        .function<&Sounds::GetSoundClipName>("GetSoundClipName", "id")
        .function<&Sounds::GetSoundClipType>("GetSoundClipType", "id")
        .function<&Sounds::IsReplaceClipType>("IsReplaceClipType", "id")
        .function<&Sounds::PlayAudioByGameSetting>("PlayAudioByGameSetting", "id, source")
        .defaults(nullptr);
}

}  // namespace

// A new family needs a declaration above and a call here. With the declaration alone the program
// still links, but the family is not registered.
void describeCharacters(Registry& registry) {
    describeRoles(registry);
    describeEffects(registry);
    describeModels(registry);
    describeArtHelpers(registry);
    describeEffectPools(registry);
    describeSoundChannels(registry);
}

}  // namespace hollin
