#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "util/flight_path.h"
#include "util/ui_relay.h"
#include "util/util_pic.h"

namespace hollin {

void describeUtilityLibrary(Registry& registry) {
    registry.object<WW::UtilPic>("WW.UtilPic")
        .constructor<>()
        .function<&WW::UtilPic::GetGUISpriteByAtlas>("GetGUISpriteByAtlas")
        .function<&WW::UtilPic::addPerfabByAllPathName>("addPerfabByAllPathName")
        .function<&WW::UtilPic::UnloadSprite>("UnloadSprite");

    registry.component<C_UIRelay, EventTrigger>("C_UIRelay").field<&C_UIRelay::index>("index");

    registry.component<C_路径动画>("C_路径动画")
        .field<&C_路径动画::o_飞行的小鸟>("o_飞行的小鸟")
        .field<&C_路径动画::o_目标点数组>("o_目标点数组")
        .field<&C_路径动画::o_飞行速度>("o_飞行速度");
}

}  // namespace hollin
