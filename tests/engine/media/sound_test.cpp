/*
 * Tones of known pitch are synthesised or read from short media files, sent through clips, streams
 * and sources, and then measured by the strength of one frequency in the samples that come out. A
 * single figure thus shows whether decoding, seeking, volume, pitch and panning are right, even
 * with several tones mixed together. The decoding tests pull samples straight from a stream, the
 * device test reads them back from a file that SDL writes, and the last test looks at the state of
 * a source as a script sees it.
 */
#include <complex>
#include <cstdlib>
#include <cstring>

#include "base/files.h"
#include "engine/assets/resources.h"
#include "engine/host/application.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_source.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

/// One channel of 16 bits at 22050 Hz, at half the full level.
Bytes wavOf(double frequency, double seconds) {
    // The byte count of the samples must follow this header directly, and then the samples, so the
    // order of the appends below matters.
    std::string file(
        textOf(fromHex("52494646 ffffff7f 57415645 666d7420 10000000 0100 0100 22560000 44ac0000 0200 1000 64617461")));
    // Writes as many bytes as the argument's type has, so the type of each argument is part of the
    // file format.
    const auto append = [&](auto number) { file.append(reinterpret_cast<const char*>(&number), sizeof number); };
    // Half a second gives 11025 samples, announced as 22050 bytes.
    const int count = static_cast<int>(seconds * 22050);
    append(count * 2);
    for (int i = 0; i < count; ++i) {
        // Without the cast a double of eight bytes would be appended in place of a two-byte
        // sample.
        append(static_cast<std::int16_t>(16384 * std::sin(2 * M_PI * frequency * i / 22050)));
    }
    return bytesOf(file);
}

/// The level of a tone that sounds for `seconds`, anywhere in the samples.
double levelOf(std::span<const Sample> samples, float Sample::*side, double frequency, double seconds) {
    // Correlates the samples with a rotating unit vector. A sine of amplitude A over N samples
    // adds up to a length of about A * N / 2, hence the doubling and the division at the end.
    // Taking the length drops the phase, so it does not matter when the tone starts.
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, 2 * M_PI * frequency * i / sampleRate) * double(samples[i].*side);
    }
    return 2 * std::abs(sum) / (seconds * sampleRate);
}

std::vector<Sample> restOf(SoundStream& stream) {
    std::vector<Sample> samples;
    for (auto block = stream.read(); !block.empty(); block = stream.read()) {
        samples.insert(samples.end(), block.begin(), block.end());
    }
    return samples;
}

// No frame runs between play() and the return, so a caller can still set volume, pitch or mute
// before the next one.
Handle<AudioSource> playTone(double frequency, double seconds) {
    const auto source = SceneObject::create()->addComponent<AudioSource>();
    source->setClip(std::make_shared<AudioClip>(wavOf(frequency, seconds)));
    source->play();
    return source;
}

TEST(Sound, EveryFormatDecodesToItsToneAndAgainAfterARewind) {
    for (const std::string name : {"tone.mp3", "tone.ogg", "tone.aac", "tone.m4a"}) {
        const Bytes file = readFile(testsPath("engine/media/" + name));
        const AudioClip clip(file);
        // Lossy formats may pad the sound with silence, which the wide tolerance allows for.
        EXPECT_NEAR(clip.length(), 0.5, 0.07) << name;
        EXPECT_NEAR(levelOf(restOf(*clip.open()), &Sample::right, 660, 0.5), 0.5, 0.05) << name;

        const auto stream = SoundStream::decoding(file);
        // Reads to the end, so that the seek has to revive a stream that is exhausted.
        restOf(*stream);
        stream->seek(0);
        EXPECT_NEAR(levelOf(restOf(*stream), &Sample::left, 660, 0.5), 0.5, 0.05) << name;
    }
}

TEST(Sound, ALongClipSeeksToTheSample) {
    const AudioClip music(wavOf(440, 12));
    const auto stream = music.open();
    stream->seek(11.5);
    EXPECT_FLOAT_EQ(music.length(), 12);
    // 12 - 11.5 leaves half a second, which is half of sampleRate.
    EXPECT_NEAR(restOf(*stream).size(), sampleRate / 2, 2);
}

TEST(Sound, DamagedFilesAreRefusedOrPlayedAsFarAsTheyGo) {
    replaceFile(scratchPath("app/Resources/Audio/bad.mp3"), "#EXTM3U\n#EXTINF:1,\nother.mp3\n");
    EXPECT_THAT(errorOf([] { Resources::load("bad"); }), HasSubstr("Audio/bad.mp3"));

    for (const std::string name : {"tone.mp3", "tone.ogg", "tone.m4a"}) {
        const Bytes file = readFile(testsPath("engine/media/" + name));
        // The step is odd, so places alternate between even and odd. At 0 and 194 the file keeps
        // its length with one byte inverted; at 97 it is also cut to 98 bytes, the inverted one
        // being the last.
        for (int place = 0; place < file.size(); place += 97) {
            const Bytes damaged = copyOf(ByteView(file).first(place % 2 ? place + 1 : file.size()));
            damaged[place] ^= 0xFF;
            EXPECT_THAT(errorOf([&] { AudioClip{damaged}; }), testing::AnyOf("no error", HasSubstr("media file")));
        }
    }
}

TEST(Sound, TheDeviceGetsTheMixOfWhatIsPlayedThreaded) {
    // SDL looks these up when audio is opened, so they have to be set before that happens.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", scratchPath("mix.raw").c_str(), 1);
    Application::facts().headless = false;
    SceneObject::create()->addComponent<AudioListener>();
    playTone(440, 0.4)->volume = 0.5f;
    playTone(500, 0.4)->pitch = 2;
    playTone(1500, 0.4)->mute = true;
    playTone(1800, 0.4)->stop();
    AudioSource::playClipAtPoint(std::make_shared<AudioClip>(wavOf(2500, 0.4)), {4, 0, 0});
    runFramesUntil([] {
        return std::ranges::none_of(Scene::findComponents<AudioSource>(),
                                    [](auto source) { return source->isPlaying(); });
    });
    // The wait ends when no source plays; a further frame passes before the one-shot's object is
    // expected to be gone.
    runFrames(1);
    EXPECT_FALSE(Scene::find("One shot audio"));
    FrameLoop::shutDown();

    const Bytes written = readFile(scratchPath("mix.raw"));
    std::vector<Sample> mix(written.size() / sizeof(Sample));
    // The bytes are taken over unconverted, so this works only while the device's format matches
    // the layout of Sample.
    std::memcpy(static_cast<void*>(mix.data()), written.data(), mix.size() * sizeof(Sample));
    const struct {
        double frequency, seconds, left, right;
    } tones[] = {
        {440, 0.4, 0.25, 0.25}, {1000, 0.2, 0.5, 0.5}, {1500, 0.4, 0, 0}, {1800, 0.4, 0, 0}, {2500, 0.4, 0, 0.125},
    };
    // Volume 0.5 turns the level 0.5 into 0.25, pitch 2 turns 500 Hz for 0.4 s into 1000 Hz for
    // 0.2 s, and a distance of 4 to the right leaves 0.5 / 4 on that side. The frequencies lie
    // whole cycles apart over these durations, so other tones add almost nothing.
    for (const auto& tone : tones) {
        EXPECT_NEAR(levelOf(mix, &Sample::left, tone.frequency, tone.seconds), tone.left, 0.01) << tone.frequency;
        EXPECT_NEAR(levelOf(mix, &Sample::right, tone.frequency, tone.seconds), tone.right, 0.01) << tone.frequency;
    }
}

TEST(Sound, WithoutADeviceASourceStillKeepsItsState) {
    replaceFile(scratchPath("app/Resources/Audio/hit.wav"), wavOf(440, 1));
    // A frame lasts 1/60 s. After the pause at 0.5 s, 45 looped frames lead to 1.25 s, which wraps
    // to 0.25 in a clip of one second. Another 46 frames reach 1.02 s, just past the end, where a
    // source that no longer loops stops.
    Script().run(R"(
        local source = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.AudioSource)
        source.clip = QuarlEngine.Resources.Load("Audio/hit")
        source:Play()
        frames(30)
        expect(source.time, 0.5)

        source:Pause()
        frames(60)
        expect(source.isPlaying, false)
        source:Play()
        source.loop = true
        frames(45)
        expect(source.time, 0.25)

        source.loop = false
        frames(46)
        expect(source.isPlaying, false)

        source:PlayOneShot(source.clip)
        expect(source.isPlaying, true)
        source.enabled = false
        expect(source.isPlaying, false)

        source.enabled = true
        expect(source.isPlaying, true)
        QuarlEngine.Object.Destroy(source.clip)
        frames(2)
        expect(source.isPlaying, false)
    )");
}

}  // namespace
}  // namespace hollin
