#pragma once

#include <climits>
#include <unordered_set>

#include "base/event.h"
#include "base/quaternion.h"
#include "characters/anim_2d_data.h"
#include "engine/scene/component.h"

namespace hollin {

class Material;
class SpriteAtlas;
class TextAsset;

/// Plays a 2D role: shows one frame image after another on a child quad, in the direction that a heading object
/// faces. It runs on game time, and has no update of its own: `C_2dRoleMono` steps all animators.
///
/// A listener may request a clip or destroy the role. Every clip that was told as started is told as ended once,
/// unless the role is enabled again first: enabling forgets the clip without a word and starts "idle".
class C_Animator2D final : public Component {
public:
    /// Gets a clip's name, and a `ClipState` or a direction.
    using Listener = Callback<void(std::string, int)>;
    using Clip = std::shared_ptr<AnimClip2D>;
    enum ClipState { Started = 0, Ended = 1 };

    static constexpr float scaleRatio = 0.028f;  ///< Units per pixel.
    static constexpr const char* e_anim2d = "anim2d";
    static constexpr const char* e_2dAngles = "o_2dAngles";

    /// The art tool's preview: every request restarts its clip, the mouse turns the role, and scripts hear nothing.
    static inline bool o_isEditor = false;

    // The art, in one of the three forms that docs/content.md describes.
    std::shared_ptr<C_Anim2DData> o_animator = std::make_shared<C_Anim2DData>();
    std::shared_ptr<TextAsset> offectTxt;
    std::shared_ptr<SpriteAtlas> spriteAtlas;
    Array<std::shared_ptr<TextAsset>> o_spriteDatas;
    Array<std::shared_ptr<Texture2D>> o_texture2Ds;
    List<std::string> offectDatasKeys;
    List<Vector2> offectDatasValues;
    List<std::string> o_spriteDatasTexNames;
    List<std::string> o_spriteDatasAnimNames;
    List<std::string> o_spriteDatasImageNames;
    List<int> o_spriteDatasValues;  ///< For each frame: direction, x, y, width, height.

    // The art tool's own.
    std::shared_ptr<TextAsset> dataTxt;
    std::string spriteRootDir;

    Handle<Transform> anim2d;      ///< The quad.
    Handle<Transform> o_2dAngles;  ///< The heading: its local yaw chooses the direction.
    std::shared_ptr<Material> material;
    bool isOnEnable = false;  ///< The next update is the first since it was enabled.
    Event<std::string, int> d_AnimCallback;
    Event<std::string, int> d_DirectionTypeCallback;

    std::optional<std::string> lastKey;
    int lastKeyTime = never;  ///< The frame of the last request.
    Clip lastClip2D;          ///< None while it holds the last frame of a clip that has ended.
    int last_directionType = 0;
    int palyAnimIndex = 0;
    float lastRefreshTime = 0;  ///< When the next frame is due.
    std::optional<std::string> spriteName;
    std::optional<std::string> currentAnimName;

    /// Requests the clip `key`, in any letter case; a value other than 1 does nothing. The request is dropped when it
    /// repeats the last one within three frames, when the clip is playing, or when that one does not give way.
    void SetInteger(const std::string& key, int value);

    float speed() const { return speed_; }
    /// A factor below 0.01 is logged and counts as 1.
    void setSpeed(float speed);

    void SetAnimCallback(Listener listener) { d_AnimCallback.add(std::move(listener)); }
    void SetAnimCallbackRemove(const Listener& listener) { d_AnimCallback.remove(listener); }
    void SetDirectionTypeCallback(Listener listener) { d_DirectionTypeCallback.add(std::move(listener)); }
    void SetDirectionTypeCallbackRemove(const Listener& listener) { d_DirectionTypeCallback.remove(listener); }

    /// These two let scripts treat a role as they treat a model. `IsName` says whether it has the clip at all.
    C_Animator2D& GetCurrentAnimatorStateInfo(int /*layer*/) { return *this; }
    bool IsName(const std::string& clipName) const;

    void S_Update();
    void S_Clear();

    /// Scripts run these again after they have assigned other art.
    void onCreate() override;
    void onEnable() override;

private:
    static constexpr int never = INT_MIN;

    void onStart() override;
    void onDestroy() override;

    C_Anim2DData& data() const { return required(o_animator, "the animation data"); }
    bool isRepeat(const std::string& key);
    AnimClip2D* playingClip() const;
    bool givesWayTo(const AnimClip2D& clip) const;
    float frameDuration(const AnimClip2D& clip) const { return 1 / (clip.o_speed * speed_); }

    void beginPlaying();
    void turnWithMouse();
    int headingDirection();
    void turnTo(int direction);

    void S_RefreshAnim(Clip clip);
    bool changeClip(const Clip& clip);
    void S_PlayNextAnim(const std::optional<std::string>& nextName);
    bool announce(const Clip& clip, ClipState state);
    void tell(const Event<std::string, int>& event, const std::string& clipName, int value, const char* failure);

    // animator_2d_quad.cpp
    void setUpQuad();
    void setUpMaterial();
    void S_RefreshAnimSetTex(const AnimClip2D& clip, int index);
    void showImage(const C_SpriteData& image, const std::shared_ptr<Texture2D>& texture);
    void placeQuad(const AnimClip2D& clip, const C_SpriteData& image);

    float speed_ = 1;

    /// While listeners hear of a start or an end: what plays by then, although `lastClip2D` does not say so yet.
    std::optional<Clip> announced_;
    unsigned clipChanges_ = 0;
    int listenerDepth_ = 0;

    Handle<SceneObject> ownHeading_;
    Quaternion knownHeading_;
    int knownDirection_ = 0;

    // The quad as it was before any frame was shown on it.
    Handle<Transform> measuredQuad_;
    Vector3 restPosition_;
    Vector3 restScale_;
    std::unordered_set<std::string> missingImages_;
};

/// Steps every started animator once a frame, in the order in which they started.
class C_2dRoleMono final : public Component {
public:
    static inline Handle<C_2dRoleMono> mono;
    static inline std::vector<Handle<C_Animator2D>> o_list;

    static void createIfMissing();
    static void updateAll();

private:
    void onUpdate() override { updateAll(); }
};

}  // namespace hollin
