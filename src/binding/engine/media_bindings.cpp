/*
 * Registers audio clips, the listener and sources, then video clips and the video player.
 * describeMedia is the entry point and runs the sound half before the video half; neither uses a
 * type that the other registers. Both halves follow one pattern: settings are bound as fields, the
 * state of playback as properties, and the controls as functions. The video player also has events
 * that scripts can listen to.
 */
#include "binding/registry.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace hollin {
namespace {

void describeSound(Registry& registry) {
    registry.object<AudioClip, Asset>("QuarlEngine.AudioClip").property<&AudioClip::length>("length");
    // `volume` and `pause` are static, so scripts reach them on the class and not on one listener.
    registry.component<AudioListener>("QuarlEngine.AudioListener")
        .staticProperty<&AudioListener::volume>("volume")
        .staticProperty<&AudioListener::pause>("pause");
    // Assigning `clip` goes through setClip, while the other fields are bound straight to their
    // members. Both `defaults(1)` calls fill the last parameter of the function before them, so
    // PlayOneShot(clip) runs with a volume scale of 1 and PlayClipAtPoint(clip, position) with a
    // volume of 1.
    registry.component<AudioSource>("QuarlEngine.AudioSource")
        .field<&AudioSource::clip, &AudioSource::setClip>("clip")
        .field<&AudioSource::volume>("volume")
        .field<&AudioSource::pitch>("pitch")
        .field<&AudioSource::loop>("loop")
        .field<&AudioSource::mute>("mute")
        .field<&AudioSource::playOnAwake>("playOnAwake")
        .field<&AudioSource::spatialBlend>("spatialBlend")
        .field<&AudioSource::minDistance>("minDistance")
        .field<&AudioSource::maxDistance>("maxDistance")
        .property<&AudioSource::isPlaying>("isPlaying")
        .property<&AudioSource::time, &AudioSource::setTime>("time")
        .function<&AudioSource::play>("Play")
        .function<&AudioSource::pause>("Pause")
        .function<&AudioSource::unPause>("UnPause")
        .function<&AudioSource::stop>("Stop")
        .function<&AudioSource::playOneShot>("PlayOneShot", "clip, volumeScale")
        .defaults(1)
        .function<&AudioSource::playClipAtPoint>("PlayClipAtPoint", "clip, position, volume")
        .defaults(1);
}

void describeVideo(Registry& registry) {
    // The enumerators are written with their scope since RenderTexture is also the name of a
    // class; a `using enum` would hide that class within this function.
    registry.enumeration<VideoRenderMode>("QuarlEngine.VideoRenderMode",
                                          {{"CameraFarPlane", VideoRenderMode::CameraFarPlane},
                                           {"CameraNearPlane", VideoRenderMode::CameraNearPlane},
                                           {"RenderTexture", VideoRenderMode::RenderTexture},
                                           {"TextureOnly", VideoRenderMode::TextureOnly}});
    // No members are added here; the entry makes the type known under its script name, with Asset
    // as its base.
    registry.object<VideoClip, Asset>("QuarlEngine.VideoClip");
    // `clip` and `url` have setters, so assigning either runs code in the player. Each calledWith
    // describes the event just before it and names what the listeners receive: the player as
    // `source`, and for errorReceived a message as well. Moving an event without its calledWith
    // would attach the names to the wrong one.
    registry.component<VideoPlayer>("QuarlEngine.VideoPlayer")
        .field<&VideoPlayer::clip, &VideoPlayer::setClip>("clip")
        .field<&VideoPlayer::url, &VideoPlayer::setUrl>("url")
        .field<&VideoPlayer::playOnAwake>("playOnAwake")
        .field<&VideoPlayer::isLooping>("isLooping")
        .field<&VideoPlayer::volume>("volume")
        .field<&VideoPlayer::renderMode>("renderMode")
        .field<&VideoPlayer::targetCamera>("targetCamera")
        .field<&VideoPlayer::targetTexture>("targetTexture")
        .property<&VideoPlayer::isPrepared>("isPrepared")
        .property<&VideoPlayer::isPlaying>("isPlaying")
        .property<&VideoPlayer::time>("time")
        .property<&VideoPlayer::length>("length")
        .property<&VideoPlayer::texture>("texture")
        .event<&VideoPlayer::prepareCompleted>("prepareCompleted")
        .calledWith("source")
        .event<&VideoPlayer::loopPointReached>("loopPointReached")
        .calledWith("source")
        .event<&VideoPlayer::errorReceived>("errorReceived")
        .calledWith("source, message")
        .note("Its listeners get the player and the error's message.")
        .function<&VideoPlayer::prepare>("Prepare")
        .function<&VideoPlayer::play>("Play")
        .function<&VideoPlayer::pause>("Pause")
        .function<&VideoPlayer::stop>("Stop");
}

}  // namespace

void describeMedia(Registry& registry) {
    describeSound(registry);
    describeVideo(registry);
}

}  // namespace hollin
