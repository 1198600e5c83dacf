/*
 * Moves and turns transforms by plain numbers, reads them back, and converts script values to a
 * 64-bit number or a colour. The functions that take a target accept null: setters then do
 * nothing, and getters return a fixed value. None of them keeps state between calls.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void LuaHelper::SetPos(Transform* target, float x, float y, float z) {
    if (target) {
        target->setPosition({x, y, z});
    }
}

void LuaHelper::SetLocalEulerAngles(Transform* target, float x, float y, float z) {
    if (target) {
        target->setLocalEulerAngles({x, y, z});
    }
}

void LuaHelper::SetRot(Transform* target, float x, float y, float z, float w) {
    if (target) {
        target->setRotation({x, y, z, w});
    }
}

void LuaHelper::SetRotOne(Transform* target) {
    if (target) {
        target->setRotation({});
    }
}

void LuaHelper::SetLocalRotOne(Transform* target) {
    if (target) {
        target->setLocalRotation({});
    }
}

void LuaHelper::SetLocalScaleOne(SceneObject* target) {
    if (target) {
        target->transform().setLocalScale(Vector3::one());
    }
}

void LuaHelper::SetLocalScaleOne(Transform* target) {
    if (target) {
        target->setLocalScale(Vector3());
    }
}

Vector3 LuaHelper::GetPos(const Transform* target) {
    return target ? target->position() : Vector3();
}

Vector3 LuaHelper::GetLocalEulerAngles(const Transform* target) {
    return target ? target->localEulerAngles() : Vector3();
}

// The result for null has four zeros. A rotation's quaternion has length 1, so a caller can tell
// this value from a real rotation.
Quaternion LuaHelper::GetRot(const Transform* target) {
    return target ? target->rotation() : Quaternion{0, 0, 0, 0};
}

// The cast keeps a negative `low` from spreading its sign over the upper half: high 1 and low -1
// give 8589934591, not -1.
std::int64_t LuaHelper::genLong(int high, int low) {
    return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

Color LuaHelper::defineColor(const std::string& text) {
    const std::optional<std::uint32_t> argb = tryParseHex(text);
    if (!argb) {
        throw FormatError(quotedExcerptOf(text) + " is not a colour of the form AARRGGBB");
    }
    // Alpha is the top byte of the number but the last argument of Color32: "80FF0000" gives red
    // 255, green 0, blue 0 and alpha 128.
    const auto byteAt = [&](int bit) { return static_cast<std::uint8_t>(*argb >> bit); };
    return Color32{byteAt(16), byteAt(8), byteAt(0), byteAt(24)}.toColor();
}

}  // namespace hollin
