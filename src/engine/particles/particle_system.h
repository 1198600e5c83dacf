#pragma once

#include <span>
#include <vector>

#include "base/color.h"
#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

/// Emits and moves particles on game time; the `ParticleSystemRenderer` of its object draws them. Disabling it
/// removes them. Its operations leave the systems of its children alone.
class ParticleSystem final : public Component {
public:
    static constexpr int mostParticles = 10'000;

    struct Particle {
        Vector3 position;  ///< In the world or in the object's space, as `worldSpace` says.
        Vector3 velocity;
        float size = 0;
        Color color;
        float age = 0;
        float lifetime = 0;
    };

    // When it emits: `burstCount` particles at the beginning of each cycle, and `rateOverTime` a second during it.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    int burstCount = 0;
    float rateOverTime = 10;
    int maxParticles = 1000;

    // What a particle starts with. It flies along the object's z axis, give or take `spreadAngle` degrees.
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float spreadAngle = 25;
    float radius = 0;  ///< How far from the origin it starts.

    // What becomes of it. The two factors multiply its size and its colour by the end of its life.
    Vector3 gravity;
    float endSizeFactor = 1;
    Color endColorFactor = Color::white();
    bool worldSpace = false;  ///< Particles stay behind when the object moves.
    float simulationSpeed = 1;

    /// Goes on after a pause, and otherwise begins a cycle.
    void play();
    /// Ends the emitting; the particles live on.
    void stop() { isEmitting_ = false; }
    void pause() { isPaused_ = true; }
    void clear() { particles_.clear(); }
    void emit(int count);

    bool isPlaying() const { return !isPaused_ && (isEmitting_ || !particles_.empty()); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

private:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    void move(float elapsed);
    void emitOver(float elapsed);
    Particle newParticle() const;

    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has not yet given.
    bool isBurstDue_ = false;
    bool isEmitting_ = false;
    bool isPaused_ = false;
};

}  // namespace hollin
