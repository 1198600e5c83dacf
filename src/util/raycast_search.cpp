/*
 * Finds colliders around a point, either with one swept sphere or with a fan of lines. The fan
 * runs in rings of equal pitch and keeps at most one hit for each line, so a collider met by
 * several lines appears several times.
 */
#include "util/raycast_search.h"

#include <algorithm>

#include "base/quaternion.h"
#include "engine/host/log.h"

namespace hollin {

std::vector<Raycast> C_Raycast::S_SearchTarget(Vector3 corePoint, float searchRange) {
    return Physics::sphereCastAll({corePoint, Vector3::forward()}, searchRange, searchRange);
}

std::vector<Raycast> C_Raycast::S_SearchSphere(Vector3 corePoint, float interval, float searchRange) {
    std::vector<Raycast> hits;
    // This also refuses NaN, and a step too small to change an angle.
    if (!(180 + interval > 180)) {
        Log::error("S_SearchSphere needs a positive interval");
        return hits;
    }
    for (float pitch = interval * 0.5f - 90; pitch < 90; pitch += interval) {
        // Rings near the poles are shorter and get wider steps: with an interval of 10, the step
        // is 10.5 degrees at pitch 5 and 18.5 at pitch 85.
        for (float yaw = -180; yaw < 180; yaw += interval + std::abs(pitch) / interval) {
            const Vector3 direction = Quaternion::euler({pitch, yaw, 0}) * Vector3::forward();
            if (const std::optional<Raycast> hit = Physics::linecast(corePoint, corePoint + direction * searchRange)) {
                hits.push_back(*hit);
            }
        }
    }
    std::ranges::stable_sort(hits, {}, &Raycast::distance);
    return hits;
}

}  // namespace hollin
