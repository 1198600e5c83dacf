/*
 * Defines plain float vectors of two, three and four components with their arithmetic and
 * geometry. Most operators are written once over `AnyVector` and hand a lambda to the `combine`
 * overload for their type, which calls it for each component. `dot` is written out per type, and
 * lengths, distances, angles and the tolerant comparison are built on it. Nothing here keeps
 * state, and only the compound assignments change an argument.
 */
#pragma once

#include <concepts>
#include <string>

#include "base/maths.h"

// Space is left-handed, with y up and z forward. `==` is exact; `nearlyEqual` forgives rounding.

namespace hollin {

// The floats and their order are a contract: `Authoring` bit-casts a list of numbers straight into
// a vector, so an added or moved member changes how content is read.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector2 xz() const { return {x, z}; }

    bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
};

constexpr Vector3 withZ(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}

/// Applies `operation` to each pair of components.
constexpr Vector2 combine(Vector2 a, Vector2 b, auto operation) {
    return {operation(a.x, b.x), operation(a.y, b.y)};
}

constexpr Vector3 combine(Vector3 a, Vector3 b, auto operation) {
    return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z)};
}

constexpr Vector4 combine(Vector4 a, Vector4 b, auto operation) {
    return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z), operation(a.w, b.w)};
}

// Matches the three types exactly, so the operator templates below don't take in derived classes
// or other types.
template <class T>
concept AnyVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

template <AnyVector V>
constexpr V operator+(V a, V b) {
    return combine(a, b, [](float p, float q) { return p + q; });
}

template <AnyVector V>
constexpr V operator-(V a, V b) {
    return combine(a, b, [](float p, float q) { return p - q; });
}

// `combine` always works on pairs, so `v` is passed twice and the lambda ignores the second
// component.
template <AnyVector V>
constexpr V operator*(V v, float factor) {
    return combine(v, v, [factor](float p, float) { return p * factor; });
}

template <AnyVector V>
constexpr V operator/(V v, float divisor) {
    return combine(v, v, [divisor](float p, float) { return p / divisor; });
}

template <AnyVector V>
constexpr V operator*(float factor, V v) {
    return v * factor;
}

// A zero component comes out as -0, which `==` still treats as equal to 0.
template <AnyVector V>
constexpr V operator-(V v) {
    return v * -1.0f;
}

template <AnyVector V>
constexpr V& operator+=(V& a, V b) {
    return a = a + b;
}

template <AnyVector V>
constexpr V& operator-=(V& a, V b) {
    return a = a - b;
}

template <AnyVector V>
constexpr V& operator*=(V& v, float factor) {
    return v = v * factor;
}

/// The product, component by component.
template <AnyVector V>
constexpr V scaled(V a, V b) {
    return combine(a, b, [](float p, float q) { return p * q; });
}

// On a tie, or when either component is NaN, the one from `a` is kept, so the order of the
// arguments can matter.
template <AnyVector V>
constexpr V componentMin(V a, V b) {
    return combine(a, b, [](float p, float q) { return q < p ? q : p; });
}

template <AnyVector V>
constexpr V componentMax(V a, V b) {
    return combine(a, b, [](float p, float q) { return q > p ? q : p; });
}

constexpr float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr float dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Positive when `b` lies counter-clockwise of `a`.
constexpr float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The order of the arguments sets the sign: `cross(right(), up())` is (0, 0, 1), which is
// `forward()`, and swapping them gives (0, 0, -1).
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <AnyVector V>
constexpr float squaredLength(V v) {
    return dot(v, v);
}

template <AnyVector V>
float length(V v) {
    return std::sqrt(dot(v, v));
}

template <AnyVector V>
float distance(V a, V b) {
    return length(a - b);
}

/// The unit vector; zero for a vector no longer than 1e-5.
template <AnyVector V>
V normalized(V v) {
    const float size = length(v);
    // (3, 4) has size 5 and becomes (0.6, 0.8). A NaN length fails the comparison too and gives
    // zero.
    return size > 1e-5f ? v / size : V();
}

template <AnyVector V>
constexpr bool nearlyEqual(V a, V b) {
    // Compares squares to avoid the root, so the limit is a distance of about 1e-5: a gap of 5e-6
    // squares to 2.5e-11 and passes, while 2e-5 squares to 4e-10 and doesn't.
    return squaredLength(a - b) < 9.99999944e-11f;
}

/// The unsigned angle in degrees; 0 when either vector is zero.
template <AnyVector V>
float angleBetween(V a, V b) {
    // One root of the product replaces two. For (1, 0) and (0, 2) it is sqrt(1 * 4) = 2, the dot
    // product is 0, and the angle is 90.
    const float lengths = std::sqrt(squaredLength(a) * squaredLength(b));
    // Rounding can push the quotient just past 1 or -1, where `acos` would give NaN, hence the
    // clamp. Tiny vectors also count as zero here once their lengths multiply to less than 1e-15.
    return lengths < 1e-15f ? 0.0f : std::acos(clamp(dot(a, b) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

template <AnyVector V>
V moveTowards(V from, V to, float maxStep) {
    const float gap = distance(from, to);
    // Returning `to` itself prevents overshoot and lets callers test arrival with `==`. From (0,
    // 0) to (3, 4) with a step of 1, the gap is 5 and the result (0.6, 0.8). A negative step moves
    // away from `to`, and the separate test for 0 then prevents a division by zero.
    return gap == 0 || gap <= maxStep ? to : from + (to - from) / gap * maxStep;
}

/// "(1.00, 2.50)".
std::string toText(Vector2 v);
std::string toText(Vector3 v);
std::string toText(Vector4 v);

}  // namespace hollin
