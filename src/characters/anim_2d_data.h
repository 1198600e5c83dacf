#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/ordered_map.h"
#include "base/sequences.h"
#include "base/shapes.h"

namespace hollin {

class Mesh;
class Texture2D;

/// A role is drawn in eight directions, one for each 45 degrees of yaw.
inline constexpr int directionCount = 8;

/// One vector for each direction.
Array<Vector2> zeroOffsets();
/// Zero for a direction that the array does not reach.
Vector2 offsetIn(const Array<Vector2>& offsets, int direction);

/// One frame image.
struct C_SpriteData {
    std::string parentName;  ///< Of its texture.
    std::string name;
    Rect rect;  ///< In pixels from the texture's lower left corner.
};

/// The frames of one clip in one direction.
struct AnimUnit2D final : AnyObject {
    Array<std::string> o_texNames;
};

class AnimClip2D final : public AnyObject {
public:
    explicit AnimClip2D(std::string_view clipName = {});

    const std::string& name() const { return o_animName; }
    std::string displayText() const override { return o_animName; }

    /// The image names in playing order; none for a direction that is not filled in. Valid until a script runs.
    std::span<const std::string> framesIn(int direction) const;
    void setFrames(int direction, std::vector<std::string> imageNames);

    // The art tool's own.
    std::optional<std::string> w_showName0;
    std::optional<std::string> w_showName;
    bool w_isShow = true;
    int w_nextAnimNameIndex = 0;

    std::string o_animName;
    /// Its own name makes it loop; none, or an unknown one, holds the last frame.
    std::optional<std::string> o_nextAnimName;
    float o_speed = 5;          ///< Frames per second.
    bool o_isPlayback = false;  ///< Plays from the last frame to the first.
    Vector2 o_offect;
    Array<std::shared_ptr<AnimUnit2D>> o_uint2Ds;
    Array<Vector2> o_posiOffects = zeroOffsets();
    /// A clip that is not breakable gives way only to one of a higher priority.
    bool o_animIsBreak = true;
    int o_animBreakPriority = 0;
};

/// All animation data of one role.
class C_Anim2DData final : public AnyObject {
public:
    /// Null when there is none of exactly that name.
    std::shared_ptr<AnimClip2D> findClip(const std::string& clipName) const;
    /// The clip `o_defAnimName`, or else the first; null for a role without clips.
    std::shared_ptr<AnimClip2D> defaultClip() const;

    List<std::shared_ptr<AnimClip2D>> o_clip2Ds;
    Map<std::string, std::shared_ptr<AnimClip2D>> o_clipDic;
    Map<std::string, Vector2> o_offectDic;  ///< In pixels, by image name.
    std::string o_name;
    /// For both, zero stands for what the quad has in the template.
    Vector3 anim2d_originScale = Vector3::one();
    Vector3 anim2d_originPosi;
    bool o_isClearBlackBack = false;
    float o_clearBlackBackValue = 0.05f;
    int anim2dUseId = 0;
    std::shared_ptr<Mesh> anim2dPlane0;
    std::shared_ptr<Mesh> anim2dPlane1;
    std::string o_defAnimName = "idle";
    Map<std::string, std::shared_ptr<Texture2D>> o_textureDic;
    Map<std::string, C_SpriteData> o_spriteDataDic;

    // The art tool's own.
    int o_defAnimNameIndex = 3;
    std::string templatePath;
};

}  // namespace hollin
