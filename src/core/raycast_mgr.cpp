/*
 * Turns a new touch on the world into ray casts, one for each listener in list order, through the
 * camera of that listener's type. A hit goes to all listeners of the type, and the first consumed
 * hit ends the update.
 */
#include "core/raycast_mgr.h"

#include "core/game_main.h"
#include "core/touch_casts.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace hollin {

void RaycastMgr::addListener(std::shared_ptr<INoticeRaycast> callback, CAMERA_TYPE cameraType) {
    required(callback, "the listener");
    if (std::ranges::find(mListeners, callback, &RaycastListenerData::callback) == mListeners.end()) {
        // MAIN listeners go to the front, the newest first: adding A as MAIN, B as MAP and C as
        // MAIN gives C, A, B.
        const auto place = cameraType == CAMERA_TYPE::MAIN ? mListeners.begin() : mListeners.end();
        mListeners.insert(place, {std::move(callback), cameraType});
    }
}

void RaycastMgr::removeListener(const std::shared_ptr<INoticeRaycast>& callback) {
    std::erase_if(mListeners, [&](const RaycastListenerData& listener) { return listener.callback == callback; });
}

void RaycastMgr::update() {
    if (!isWorldTouched()) {
        return;
    }
    const Vector2 position = newTouchPosition().value_or(Vector2());
    // Walks a copy, so a listener may add or remove listeners from its callback.
    for (const RaycastListenerData& listener : std::vector(mListeners)) {
        const bool isMap = listener.cameraType == CAMERA_TYPE::MAP;
        const Handle<Camera> camera = isMap ? GameMain::instance->mainCamera : Camera::main();
        const std::optional<Raycast> hit = Physics::raycast(camera->screenPointToRay(position));
        if (hit && notify(listener.cameraType, *hit)) {
            return;
        }
    }
}

bool RaycastMgr::notify(CAMERA_TYPE cameraType, const Raycast& hit) const {
    bool isConsumed = false;
    for (const RaycastListenerData& listener : std::vector(mListeners)) {
        if (listener.cameraType == cameraType) {
            // The operator does not short-circuit: later listeners hear of the hit even after one
            // has consumed it.
            isConsumed |= listener.callback->onRaycastHit(hit);
        }
    }
    return isConsumed;
}

}  // namespace hollin
