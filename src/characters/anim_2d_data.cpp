/*
 * Looks up clips, frames and offsets of a role, and gives neutral results where data is missing: a
 * zero vector, an empty span or a null clip. A new clip starts with eight empty directions, which
 * `setFrames` fills one by one and `framesIn` reads back.
 */
#include "characters/anim_2d_data.h"

#include "base/text.h"

namespace hollin {

Array<Vector2> zeroOffsets() {
    return Array<Vector2>::ofLength(directionCount);
}

Vector2 offsetIn(const Array<Vector2>& offsets, int direction) {
    return offsets && direction < offsets.size() ? offsets[direction] : Vector2();
}

AnimClip2D::AnimClip2D(std::string_view clipName) : o_animName(toLower(clipName)) {
    for (int direction = 0; direction < directionCount; ++direction) {
        setFrames(direction, {});
    }
}

std::span<const std::string> AnimClip2D::framesIn(int direction) const {
    const AnimUnit2D* unit = o_uint2Ds && direction < o_uint2Ds.size() ? o_uint2Ds[direction].get() : nullptr;
    if (!unit || !unit->o_texNames) {
        return {};
    }
    return {unit->o_texNames.begin(), unit->o_texNames.end()};
}

void AnimClip2D::setFrames(int direction, std::vector<std::string> imageNames) {
    // Clip data may arrive with no units or too few. Three existing units are kept and five null
    // ones follow, each made when its direction is set.
    if (!o_uint2Ds || o_uint2Ds.size() < directionCount) {
        auto units = o_uint2Ds ? o_uint2Ds.snapshot() : std::vector<std::shared_ptr<AnimUnit2D>>();
        units.resize(directionCount);
        o_uint2Ds = std::move(units);
    }
    std::shared_ptr<AnimUnit2D>& unit = o_uint2Ds[direction];
    if (!unit) {
        unit = std::make_shared<AnimUnit2D>();
    }
    unit->o_texNames = std::move(imageNames);
}

std::shared_ptr<AnimClip2D> C_Anim2DData::findClip(const std::string& clipName) const {
    const std::shared_ptr<AnimClip2D>* clip = o_clipDic->find(clipName);
    return clip ? *clip : nullptr;
}

std::shared_ptr<AnimClip2D> C_Anim2DData::defaultClip() const {
    const std::shared_ptr<AnimClip2D> named = findClip(o_defAnimName);
    // With no clips at all this returns the null `named`, because there is no first entry to read.
    return named || o_clipDic->empty() ? named : o_clipDic->begin()->second;
}

}  // namespace hollin
