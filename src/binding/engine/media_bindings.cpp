#include "binding/registry.h"
#include "engine/media/audio_listener.h"

namespace hollin {

void describeMedia(Registry& registry) {
    registry.component<AudioListener>("QuarlEngine.AudioListener")
        .staticProperty<&AudioListener::volume>("volume")
        .staticProperty<&AudioListener::pause>("pause");
}

}  // namespace hollin
