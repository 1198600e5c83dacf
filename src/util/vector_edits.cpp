#include "util/vector_edits.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "engine/scene/transform.h"
#include "util/vector_geometry.h"

namespace hollin::KX_Util {
namespace {

constexpr float smallestDistance = 0.001f;

template <class Number>
bool holdsVector(const Array<Number>& array) {
    return array && array.size() > 2;
}

template <class Number>
Vector3 fromFixedPoint(const Array<Number>& array, float ratio) {
    return holdsVector(array) ? Vector3{array[0] / ratio, array[1] / ratio, array[2] / ratio} : Vector3();
}

template <class Number>
Array<Number> toFixedPoint(Vector3 vector, Number ratio) {
    const auto steps = [ratio](float value) { return static_cast<Number>(truncateToInt(value * ratio)); };
    return {steps(vector.x), steps(vector.y), steps(vector.z)};
}

/// Rounds the 7 digits that a float shows, so that 0.135f counts as a tie although it is a little more.
float roundToHundredths(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const std::string digits = fmt::format("{:.6e}", value);
    const std::size_t mark = digits.find('e');
    const int exponent = parseInt(digits.substr(mark + 1));
    const double hundredths = parseDouble(fmt::format("{}e{}", digits.substr(0, mark), exponent + 2));
    return static_cast<float>(std::nearbyint(hundredths) / 100);
}

}  // namespace

Vector3 C_Vector3_Extend::S_ToVector3(const Array<float>& array) {
    return fromFixedPoint(array, 1);
}

Vector3Int C_Vector3_Extend::S_ToVector3(const Array<int>& array) {
    return holdsVector(array) ? Vector3Int{array[0], array[1], array[2]} : Vector3Int();
}

Array<float> C_Vector3_Extend::S_ToArray(Vector3 fff) {
    return {roundToHundredths(fff.x), roundToHundredths(fff.y), roundToHundredths(fff.z)};
}

Vector3 C_Vector3_Extend::S_ToVector3(const Array<std::int16_t>& array, std::int16_t ratio) {
    return fromFixedPoint(array, ratio);
}

Vector3 C_Vector3_Extend::S_ToVector3(const Bytes& array, std::uint8_t ratio) {
    return fromFixedPoint(array, ratio);
}

Array<std::int16_t> C_Vector3_Extend::S_ToArray(Vector3 originPosi, std::int16_t ratio) {
    return toFixedPoint(originPosi, ratio);
}

Bytes C_Vector3_Extend::S_ToArray(Vector3 originPosi, std::uint8_t ratio) {
    return toFixedPoint(originPosi, ratio);
}

Vector3 C_Vector3_44::S_AroundPoint(Vector3 vv, float radius) {
    return C_Vector3::S_顶点的周围点(vv, radius);
}

float C_Vector3_44::S_小距离修正(float distance, Transform& fixObj) {
    if (distance < smallestDistance) {
        fixObj.setPosition(S_AroundPoint(fixObj.position(), smallestDistance));
    }
    return std::max(distance, smallestDistance);
}

float C_Vector3_44::S_小距离修正(float distance, Vector3& fixObj) {
    if (distance < smallestDistance) {
        fixObj = S_AroundPoint(fixObj, smallestDistance);
    }
    return std::max(distance, smallestDistance);
}

}  // namespace hollin::KX_Util
