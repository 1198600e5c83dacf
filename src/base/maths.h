#pragma once

#include <cmath>

namespace hollin {

inline constexpr float pi = 3.14159274f;
inline constexpr float degreesToRadians = 0.0174532924f;
inline constexpr float radiansToDegrees = 57.29578f;

/// Unlike std::clamp, this is defined when `low` exceeds `high`: the lower bound is tested first.
template <class Number>
constexpr Number clamp(Number value, Number low, Number high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

/// For numbers, vectors and colours.
template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
inline float repeat(float value, float length) {
    return clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn between two angles, in degrees from -180 to 180.
inline float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

inline float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

}  // namespace hollin
