#pragma once

#include <memory>
#include <vector>

#include "base/any_object.h"

namespace hollin {

struct Raycast;

/// `MAIN` is the engine's main camera, and `MAP` that of the main object.
enum class CAMERA_TYPE { MAIN = 1, MAP = 2 };

class INoticeRaycast {
public:
    virtual ~INoticeRaycast() = default;

    /// Says whether the hit was consumed.
    virtual bool onRaycastHit(const Raycast& hit) = 0;
};

/// Hands what a touch hits to listeners in the client, those of the `MAIN` camera first. Its owner calls `update`.
class RaycastMgr final : public AnyObject {
public:
    /// A listener that is there already stays as it is.
    void addListener(std::shared_ptr<INoticeRaycast> callback, CAMERA_TYPE cameraType);
    void removeListener(const std::shared_ptr<INoticeRaycast>& callback);

    void update();

private:
    struct RaycastListenerData {
        std::shared_ptr<INoticeRaycast> callback;
        CAMERA_TYPE cameraType;
    };

    bool notify(CAMERA_TYPE cameraType, const Raycast& hit) const;

    std::vector<RaycastListenerData> mListeners;
};

}  // namespace hollin
