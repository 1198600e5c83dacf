/*
 * Ages, moves and emits particles in each late update, on game time scaled by the simulation
 * speed. Living particles move first and the expired are removed. New ones come after that, so
 * they show at age 0 in their starting place and can use the room just freed. Bursts and the
 * steady rate both go through `emit`, which holds the limit.
 */
#include "engine/particles/particle_system.h"

#include "base/numbers.h"
#include "engine/host/clock.h"
#include "engine/host/random.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

/// Spread evenly over the part of a sphere that lies within `angle` degrees of the z axis.
Vector3 randomDirection(float angle) {
    // The height along the axis is drawn evenly, not the angle, since slices of equal height cover
    // equal areas of a sphere. At 90 degrees the heights run from 1 to 0.
    const float forward = lerp(1.0f, std::cos(angle * degreesToRadians), Random::value());
    const float sideways = std::sqrt(std::max(1 - forward * forward, 0.0f));
    const float turn = Random::value() * 2 * pi;
    return {sideways * std::cos(turn), sideways * std::sin(turn), forward};
}

}  // namespace

void ParticleSystem::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void ParticleSystem::onDisable() {
    isPaused_ = false;
    stop();
    clear();
}

void ParticleSystem::play() {
    // The pause must be lifted before `isPlaying` is asked, as that is false during a pause.
    const bool goesOn = std::exchange(isPaused_, false) && isPlaying();
    if (!goesOn && !isEmitting_) {
        isEmitting_ = true;
        isBurstDue_ = true;
        cycleTime_ = 0;
        owed_ = 0;
    }
}

void ParticleSystem::emit(int count) {
    const int room = clamp(maxParticles, 0, mostParticles) - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        particles_.push_back(newParticle());
    }
}

void ParticleSystem::onLateUpdate() {
    const float elapsed = Time::deltaTime() * simulationSpeed;
    if (isPaused_ || !std::isfinite(elapsed) || elapsed <= 0) {
        return;
    }
    move(elapsed);
    if (isEmitting_) {
        emitOver(elapsed);
    }
}

void ParticleSystem::move(float elapsed) {
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity += gravity * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // The negated comparison also removes a particle whose age or lifetime is not a number.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::emitOver(float elapsed) {
    if (std::exchange(isBurstDue_, false)) {
        emit(burstCount);
    }
    const float due = owed_ + rateOverTime * elapsed;
    // At 10 a second, a step of 0.25 makes 2.5 due: two are emitted and 0.5 is carried over.
    owed_ = std::isfinite(due) ? due - std::floor(due) : 0;
    emit(floorToInt(due));

    cycleTime_ += elapsed;
    if (cycleTime_ >= duration) {
        // The overshoot counts towards the next cycle: with a duration of 5, a time of 5.2 becomes
        // 0.2.
        cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
        isBurstDue_ = loop;
        isEmitting_ = loop;
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const Vector3 direction = randomDirection(spreadAngle);
    Particle particle{direction * radius, direction * startSpeed, startSize, startColor, 0, startLifetime};
    if (worldSpace) {
        particle.position = transform().transformPoint(particle.position);
        particle.velocity = transform().localToWorld().transformVector(particle.velocity);
    }
    return particle;
}

}  // namespace hollin
