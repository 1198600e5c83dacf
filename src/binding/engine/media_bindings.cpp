#include "binding/registry.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_source.h"

namespace hollin {
namespace {

void describeSound(Registry& registry) {
    registry.object<AudioClip, Asset>("QuarlEngine.AudioClip").property<&AudioClip::length>("length");
    registry.component<AudioListener>("QuarlEngine.AudioListener")
        .staticProperty<&AudioListener::volume>("volume")
        .staticProperty<&AudioListener::pause>("pause");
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
        .function<&AudioSource::playOneShot>("PlayOneShot")
        .defaults(1)
        .function<&AudioSource::playClipAtPoint>("PlayClipAtPoint")
        .defaults(1);
}

}  // namespace

void describeMedia(Registry& registry) {
    describeSound(registry);
}

}  // namespace hollin
