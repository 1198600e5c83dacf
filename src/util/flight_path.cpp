#include "util/flight_path.h"

#include "base/numbers.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr int pointsPerLeg = 10;
constexpr float highestSpeed = 10;

/// Turns the direction at an even rate and blends the length.
Vector3 sphericalLerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = normalized(from);
    const Vector3 end = normalized(to);
    Vector3 axis = normalized(cross(start, end));
    if (axis == Vector3()) {
        if (dot(start, end) >= 0) {
            return lerp(from, to, t);
        }
        // Between opposite directions any way round will do.
        axis = Quaternion::lookRotation(start) * Vector3::up();
    }
    return Quaternion::angleAxis(angleBetween(from, to) * t, axis) * start * lerp(length(from), length(to), t);
}

}  // namespace

void C_路径动画::onStart() {
    if (!o_飞行的小鸟 || !o_目标点数组 || o_目标点数组.size() < 3 || o_目标点数组.contains(nullptr)) {
        Log::error("C_路径动画 on \"" + name() + "\" needs an object to fly and at least three markers");
        return;
    }
    startRoutine(fly(buildPath()));
}

std::vector<Vector3> C_路径动画::buildPath() const {
    const auto marker = [this](int index) { return o_目标点数组[index]->transform().position(); };
    std::vector<Vector3> path;
    for (int leg = 0; leg + 1 < o_目标点数组.size(); ++leg) {
        const Vector3 centre = leg == 0 ? marker(2) : path.back();
        for (int k = 0; k < pointsPerLeg; ++k) {
            const float t = (k + 0.9f) / pointsPerLeg;
            path.push_back(centre + sphericalLerp(marker(leg) - centre, marker(leg + 1) - centre, t));
        }
    }
    return path;
}

Routine C_路径动画::fly(std::vector<Vector3> path) {
    for (;;) {
        bool hasMoved = false;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            while (!(o_飞行速度 > 0)) {
                o_飞行速度 = 0;
                co_await nextFrame();
            }
            o_飞行速度 = std::min(o_飞行速度, highestSpeed);
            const int steps = floorToInt(distance(path[i], path[i + 1]) / (o_飞行速度 * 0.1f));
            for (int step = 0; step < steps; ++step) {
                Transform& bird = o_飞行的小鸟->transform();
                bird.lookAt(path[i + 1]);
                bird.setPosition(lerp(path[i], path[i + 1], (step + 0.01f) / steps));
                hasMoved = true;
                co_await seconds(Time::deltaTime());
            }
        }
        if (!hasMoved) {
            // Every stretch is shorter than a step, so the lap took no time at all.
            co_await nextFrame();
        }
    }
}

}  // namespace hollin
