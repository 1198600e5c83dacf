/*
 * Runs the clip state of a 2D role and steps all roles from one shared component. Requests enter
 * through `SetInteger`, which filters repeats and priorities; `S_Update` follows the heading and
 * then advances the current clip. Both end in `S_RefreshAnim`, which switches clips, shows due
 * frames and passes on to the next clip at the end. Listeners are called in the middle of these
 * steps and may request clips, disable or destroy the role, so the code checks its state again
 * after each announcement.
 */
#include "characters/animator_2d.h"

#include <cfloat>

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "characters/anim_2d_loader.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

// A due time that the clock does not reach, so the last frame stays up.
constexpr float holdTime = FLT_MAX;
constexpr float lowestSpeed = 0.01f;
constexpr int repeatFrames = 3;

/// Listeners that answer each clip by requesting another would never return.
constexpr int deepestListener = 16;

// Adding half a sector centres each direction on its angle: yaw 350 becomes 12.5 and gives 0, yaw
// 30 becomes 52.5 and gives 1. The added 360 keeps small negative yaws positive.
int directionOf(float yaw) {
    return truncateToInt(std::fmod(yaw + 360 + 22.5f, 360.0f) / 45) % directionCount;
}

}  // namespace

void C_Animator2D::onCreate() {
    C_2dRoleMono::createIfMissing();
    loadAnim2DData(*this);
    setUpQuad();
}

void C_Animator2D::onEnable() {
    // Clearing first keeps the idle request below from being dropped as a repeat or as already
    // playing. If there is no such clip, the next update falls back on the default one.
    S_Clear();
    isOnEnable = true;
    SetInteger("Idle", 1);
}

void C_Animator2D::onStart() {
    C_2dRoleMono::o_list.emplace_back(this);
}

void C_Animator2D::onDestroy() {
    destroy(ownHeading_);
}

void C_Animator2D::S_Clear() {
    lastClip2D = nullptr;
    lastKeyTime = never;
    palyAnimIndex = 0;
    lastRefreshTime = 0;
    announced_.reset();
    // Tells an `announce` further up the call stack that its clip is no longer current.
    ++clipChanges_;
}

bool C_Animator2D::IsName(const std::string& clipName) const {
    return data().findClip(toLower(clipName)) != nullptr;
}

void C_Animator2D::setSpeed(float speed) {
    speed_ = speed;
    // NaN fails every comparison, so it needs a test of its own.
    if (speed < lowestSpeed || std::isnan(speed)) {
        speed_ = 1;
        Log::warning(concat(name(), ".....设置的播放速度无效......速度太小了......speed=", speed));
    }
    lastRefreshTime = Time::time() + (lastClip2D ? frameDuration(*lastClip2D) : 1);
}

void C_Animator2D::SetInteger(const std::string& key, int value) {
    if (!isActiveAndEnabled() || value != 1 || listenerDepth_ >= deepestListener) {
        return;
    }
    if (o_isEditor) {
        // Forgetting the playing clip lets a request for that same clip start it again.
        S_Clear();
    } else if (isRepeat(key)) {
        return;
    }
    const Clip clip = data().findClip(toLower(key));
    if (!clip || clip.get() == playingClip()) {
        return;
    }
    if (lastRefreshTime == holdTime) {
        lastRefreshTime = Time::time() + frameDuration(*clip);
    }
    if (givesWayTo(*clip)) {
        S_RefreshAnim(clip);
    } else {
        // A refused request is not remembered as the last one, so the same key is judged afresh in
        // the next frame, when the playing clip may have ended.
        lastKeyTime = never;
    }
}

/// A repeat counts as the last request too, so that a key which is held down never passes.
bool C_Animator2D::isRepeat(const std::string& key) {
    // After a request in frame 100 the same key is a repeat in frame 102, as 99 < 100, but passes
    // in 103. With `never` stored, no frame counts as a repeat.
    const bool repeats = key == lastKey && Time::frameCount() - repeatFrames < lastKeyTime;
    lastKey = key;
    lastKeyTime = Time::frameCount();
    return repeats;
}

AnimClip2D* C_Animator2D::playingClip() const {
    // `announced_` may be set and still hold null: while an end is being told, nothing plays,
    // although `lastClip2D` is still the old clip.
    return (announced_ ? *announced_ : lastClip2D).get();
}

bool C_Animator2D::givesWayTo(const AnimClip2D& clip) const {
    const AnimClip2D* playing = playingClip();
    // An unbreakable clip of priority 2 yields to priority 3, but not to another 2.
    return !playing || playing->o_animIsBreak || playing->o_animBreakPriority < clip.o_animBreakPriority;
}

void C_Animator2D::S_Update() {
    // A listener that causes an update must not advance the clip whose step is still under way.
    if (listenerDepth_ > 0) {
        return;
    }
    if (std::exchange(isOnEnable, false)) {
        beginPlaying();
    }
    if (!isActiveAndEnabled()) {
        return;
    }
    if (o_isEditor) {
        turnWithMouse();
    }
    turnTo(headingDirection());
    // Turning calls listeners, which may have disabled or destroyed the role.
    if (isActiveAndEnabled()) {
        S_RefreshAnim(lastClip2D);
    }
}

void C_Animator2D::beginPlaying() {
    if (!o_2dAngles) {
        ownHeading_ = SceneObject::create(e_2dAngles);
        o_2dAngles = &ownHeading_->transform();
    }
    if (!lastClip2D) {
        lastClip2D = data().defaultClip();
    }
}

void C_Animator2D::turnWithMouse() {
    if (o_2dAngles && Input::getMouseButton(0)) {
        o_2dAngles->setLocalEulerAngles({0, o_2dAngles->localEulerAngles().y - 10 * Input::getAxis("Mouse X"), 0});
    }
}

/// Most roles do not turn in most frames, and finding the yaw is the dearest part of their step.
int C_Animator2D::headingDirection() {
    if (o_2dAngles && o_2dAngles->localRotation() != knownHeading_) {
        knownHeading_ = o_2dAngles->localRotation();
        knownDirection_ = directionOf(o_2dAngles->localEulerAngles().y);
    }
    return knownDirection_;
}

void C_Animator2D::turnTo(int direction) {
    if (direction == last_directionType || !lastClip2D) {
        return;
    }
    last_directionType = direction;
    // This copy keeps the clip alive if a listener clears `lastClip2D`.
    const Clip clip = lastClip2D;
    S_RefreshAnimSetTex(*clip, palyAnimIndex);
    tell(d_DirectionTypeCallback, clip->name(), direction, "动画方向.回调错误..Message=");
}

/// Starts the clip unless it is playing, and shows its next frame when that is due.
void C_Animator2D::S_RefreshAnim(Clip clip) {
    if (!clip) {
        return;
    }
    if (clip->framesIn(last_directionType).empty()) {
        Log::error(formatText("{0}__{1}__{2}_______动画序列长度==0.....无法播放", data().o_name, clip->name(),
                              last_directionType));
        return;
    }
    const AnimClip2D* playing = playingClip();
    // Another clip object with the same name goes on from the current frame instead of starting
    // over.
    const bool isNew = playing != clip.get() && (!playing || playing->name() != clip->name());
    // `changeClip` has to run before the time test: it sets the due time to 0, so the first frame
    // of a new clip shows at once.
    if ((isNew && !changeClip(clip)) || Time::time() < lastRefreshTime) {
        return;
    }
    lastRefreshTime = Time::time() + frameDuration(*clip);
    palyAnimIndex += clip->o_isPlayback ? -1 : 1;
    if (isNew || (palyAnimIndex >= 0 && palyAnimIndex < std::ssize(clip->framesIn(last_directionType)))) {
        S_RefreshAnimSetTex(*clip, palyAnimIndex);
    } else if (announce(clip, Ended)) {
        S_PlayNextAnim(clip->o_nextAnimName);
    }
}

/// False when the listeners have put something else in its place, or have destroyed the role.
bool C_Animator2D::changeClip(const Clip& clip) {
    // What a listener starts on hearing of the interruption is interrupted in turn, if it gives way.
    for (int round = 0; playingClip() && !announce(sharedOf(*playingClip()), Ended); ++round) {
        if (!isActiveAndEnabled() || playingClip() == clip.get() || !givesWayTo(*clip) || round == deepestListener) {
            return false;
        }
    }
    // Listeners hear of the start before `lastClip2D` changes; until then `announced_` stands for
    // the new clip.
    if (!announce(clip, Started)) {
        return false;
    }
    // One step outside the range, because the caller moves the index before showing: with six
    // frames, -1 becomes 0 and 6 becomes 5.
    palyAnimIndex = clip->o_isPlayback ? static_cast<int>(clip->framesIn(last_directionType).size()) : -1;
    lastClip2D = clip;
    lastRefreshTime = 0;
    return true;
}

void C_Animator2D::S_PlayNextAnim(const std::optional<std::string>& nextName) {
    // With nothing playing, the next clip counts as new even when it is the same one, which makes
    // loops work, and the end is not told twice.
    S_Clear();
    if (Clip next = nextName ? data().findClip(*nextName) : nullptr) {
        S_RefreshAnim(std::move(next));
    } else {
        lastRefreshTime = holdTime;
    }
}

/// Says whether the step can go on: the listeners have neither changed the clip nor destroyed the role.
bool C_Animator2D::announce(const Clip& clip, ClipState state) {
    announced_ = state == Started ? clip : nullptr;
    const unsigned change = ++clipChanges_;
    tell(d_AnimCallback, clip->name(), state, "回调错误..Message=");
    // A changed number means that a listener began another announcement or cleared the role.
    // `announced_` then belongs to that later change and must not be reset here.
    if (clipChanges_ != change) {
        return false;
    }
    announced_.reset();
    return isAlive();
}

void C_Animator2D::tell(const Event<std::string, int>& event, const std::string& clipName, int value,
                        const char* failure) {
    // The snapshot lets listeners add or remove listeners during the loop.
    const auto listeners = event.snapshot();
    if (!listeners) {
        return;
    }
    ++listenerDepth_;
    // The depth is restored on the early return too; otherwise `S_Update` would stay blocked.
    const ScopeExit leave([&] { --listenerDepth_; });
    for (const Listener& listener : *listeners) {
        try {
            listener(clipName, value);
        } catch (const std::exception& error) {
            Log::error(concat(failure, error.what(), "\nStackTrace=", stackOf(error)));
        }
        if (!isAlive()) {
            return;
        }
    }
}

void C_2dRoleMono::createIfMissing() {
    if (!mono) {
        mono = SceneObject::create("2dRoleMono")->addComponent<C_2dRoleMono>();
        mono->sceneObject().keepAcrossScenes();
    }
}

void C_2dRoleMono::updateAll() {
    bool hasGaps = false;
    // The index and the size read anew each round allow a step to start further animators, which
    // append to this list and could invalidate iterators.
    for (std::size_t i = 0; i < o_list.size(); ++i) {
        C_Animator2D* animator = o_list[i].get();
        hasGaps |= !animator;
        if (animator && animator->sceneObject().activeSelf()) {
            runGuarded([&] { animator->S_Update(); });
        }
    }
    // Destroyed animators leave only here, so that a listener which destroys a role makes no other miss its turn.
    if (hasGaps) {
        std::erase_if(o_list, [](const Handle<C_Animator2D>& animator) { return !animator; });
    }
}

}  // namespace hollin
