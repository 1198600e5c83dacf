/*
 * Turns script functions into native callbacks, either run later or attached to an event of a
 * tween or video player. The delayed ones pass through `schedule`, which starts a routine on
 * `GameMain::instance`, so that object must exist first.
 */
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "engine/anim/tween.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// Takes both parameters by value, because a coroutine keeps its own copies across the wait, while
// references to the caller's temporaries would dangle.
Routine callAfterWait(Wait wait, Action action) {
    co_await wait;
    action();
}

void schedule(Wait wait, Action action) {
    GameMain::instance->startRoutine(callAfterWait(wait, std::move(action)));
}

// The event is a member pointer fixed at compile time. The listener accepts whatever arguments
// that event sends and drops them, so the script function is called with none.
template <auto event>
void listenToVideo(SceneObject& object, LuaFunction function) {
    if (const Handle<VideoPlayer> player = object.getComponent<VideoPlayer>()) {
        (*player.*event).add([function](const auto&...) { function(); });
    }
}

}  // namespace

void LuaHelper::ClientReset() {
    required(LuaScriptMgr::Instance, "the script host").Clear();
    schedule(nextFrame(), [] { GameMain::instance->LoadView(GameMain::startView); });
}

void LuaHelper::StartCoroutine(Any self, LuaFunction function) {
    schedule(nextFrame(), adaptMethod<>(std::move(self), std::move(function)));
}

void LuaHelper::StartCoroutine2(Any self, float delay, LuaFunction function) {
    schedule(seconds(delay), adaptMethod<>(std::move(self), std::move(function)));
}

void LuaHelper::TweeneronComplete(Tween& tween, LuaFunction function) {
    tween.onComplete(adapt<>(std::move(function)));
}

void LuaHelper::SetOnMovieOver(SceneObject& object, LuaFunction function) {
    if (const Handle<VideoPlayer> player = object.getComponent<VideoPlayer>()) {
        player->targetCamera = Camera::main();
    }
    // The end of a movie is reported through the player's loop point event.
    VideoloopPointReached(object, std::move(function));
}

void LuaHelper::VideoloopPointReached(SceneObject& object, LuaFunction function) {
    listenToVideo<&VideoPlayer::loopPointReached>(object, std::move(function));
}

void LuaHelper::VideoPrepareCompleted(SceneObject& object, LuaFunction function) {
    listenToVideo<&VideoPlayer::prepareCompleted>(object, std::move(function));
}

}  // namespace hollin
