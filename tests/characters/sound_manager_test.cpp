/*
 * Calls the sound manager from script and notes after each call which audio sources are playing. A
 * prefab with the manager and three child sources is placed in the scene, then a table of calls
 * runs from top to bottom. Each row starts from what the row before it left playing, so the order
 * of the rows matters.
 */
#include "characters/sound_manager.h"

#include "engine/media/audio_source.h"
#include "engine/scene/scene.h"
#include "stage.h"

namespace hollin {
namespace {

TEST(SoundChannels, PlayAndStopOnTheChannelsThatExist) {
    const Bytes header = fromHex(
        "52494646 24100000 57415645 666d7420 10000000 0100 0100 401f0000 401f0000 0100 0800"
        "64617461 00100000");
    addResource("Audio/bell.wav", concat(textOf(header), std::string(4096, '\x80')));
    addResource("sounds.prefab", R"({"name": "Sounds", "components": [{"type": "D_SoundManager"}], "children": [
        {"name": "Music", "components": [{"type": "AudioSource"}]},
        {"name": "Effects", "components": [{"type": "AudioSource"}]},
        {"name": "Clicks", "components": [{"type": "AudioSource"}]}]})");
    // The prefab brings the manager component along, so it has to be placed before Instance is
    // dereferenced.
    place("sounds");
    D_SoundManager& sounds = *D_SoundManager::Instance;
    const LogRecorder log;
    Script script;

    // One digit stands for each source, in the order Music, Effects, Clicks. The UI call gives
    // 001, the background call adds the first digit for 101, and the effect call fills the middle
    // for 111. An index or a name that matches no source changes nothing.
    const std::pair<const char*, const char*> steps[] = {
        {"PlayAudioRole('bell', 1, true)", "000"},
        {"PlayAudioEffect('gong', 1, true)", "000"},
        {"PlayAudioUI('bell', 0.5, true)", "001"},
        {"PlayBGAudio('bell', true, 0.25)", "101"},
        {"PlayAudioEffect('bell', 1, true)", "111"},
        {"StopPlayEffect(7)", "111"},
        {"StopPlayEffect('Nobody')", "111"},
        {"StopPlayEffect('Clicks')", "110"},
        {"StopPlayEffect()", "100"},
        {"AddAudioEffect('bell', 'Extra', 1, true)", "100"},
    };
    for (const auto& [call, expected] : steps) {
        script.run(concat("D_SoundManager.Instance:", call));
        std::string playing;
        for (const Handle<AudioSource>& source : sounds.mAudioSources) {
            playing += source->isPlaying() ? '1' : '0';
        }
        EXPECT_EQ(playing, expected) << call;
    }
    sounds.setEnabled(false);
    EXPECT_FALSE(sounds.mBgAudioSource->isPlaying());
    EXPECT_EQ(sounds.mBgAudioSource->volume, 0.25f);
    EXPECT_EQ(sounds.mBgAudioSource->maxDistance, 12);
    // "Extra" plays on a source outside mAudioSources, which is why its row still reads 100 and
    // why disabling the manager does not silence it.
    EXPECT_TRUE(Scene::find("Extra")->getComponent<AudioSource>()->isPlaying());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("找不到该音效gong")));
}

}  // namespace
}  // namespace hollin
