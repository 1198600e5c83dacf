/*
 * Measures what updating animated 2D roles costs as their number grows, and whether the updates
 * allocate. A template built in code is instantiated until the wanted number of roles exists, and
 * the same 60 updates are then timed and checked for allocations.
 */
#include "characters/animator_2d.h"
#include "engine/host/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/clone.h"
#include "figures.h"
#include "support/helpers.h"

namespace hollin {
namespace {

/// A role whose one clip loops through eight images in each direction, ten a second.
Handle<SceneObject> roleTemplate() {
    const Handle<SceneObject> role = SceneObject::createTemplate("Role");
    role->createChild("anim2d")->addComponent<MeshRenderer>();
    C_Anim2DData& data = *role->addComponent<C_Animator2D>()->o_animator;
    data.o_textureDic->set("sheet", std::make_shared<Texture2D>(64, 64));
    const auto clip = std::make_shared<AnimClip2D>("idle");
    clip->o_nextAnimName = "idle";
    clip->o_speed = 10;
    for (int direction = 0; direction < directionCount; ++direction) {
        std::vector<std::string> images;
        for (int frame = 0; frame < 8; ++frame) {
            const std::string& image = images.emplace_back(concat("100", direction, frame));
            // Each image has its own 8 by 8 cell: direction 2, frame 3 is named "10023" and starts
            // at x 24, y 16.
            data.o_spriteDataDic->set(image, {"sheet", image, {8.0f * frame, 8.0f * direction, 8, 8}});
            data.o_offectDic->set(image, {1, 2});
        }
        clip->setFrames(direction, images);
    }
    data.o_clip2Ds.add(clip);
    return role;
}

void updateForASecond() {
    for (int frame = 0; frame < 60; ++frame) {
        Time::beginFrame();
        C_2dRoleMono::updateAll();
    }
}

/// Adds roles until there are that many.
double secondsPerRole(SceneObject& role, int count) {
    // Roles from an earlier call stay and count: after 500, a call for 5,000 adds 4,500. Counts
    // must therefore be asked for in rising order.
    for (auto present = std::ssize(C_2dRoleMono::o_list); present < count; ++present) {
        instantiate(role)->getComponent<C_Animator2D>()->SetAnimCallback([](const std::string&, int) {});
    }
    runFrames(2);
    return secondsPerCall(updateForASecond) / count;
}

void measureRoles() {
    const Handle<SceneObject> role = roleTemplate();
    const double amongFew = secondsPerRole(*role, 500);
    const double amongMany = secondsPerRole(*role, 5000);
    report("2D roles: cost of one among 5,000 / among 500", amongMany / amongFew, Goal::atMost(1.5));
    // Runs with the 5,000 roles of the last timing still present.
    report("2D roles: allocations in 60 updates", static_cast<double>(allocationsOf(updateForASecond)),
           Goal::atMost(0));
}

const Benchmark roles("roles", measureRoles);

}  // namespace
}  // namespace hollin
