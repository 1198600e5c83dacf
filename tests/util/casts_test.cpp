/*
 * Places boxes, models and a camera at round coordinates and compares casts, ground points and
 * bounds with results that can be worked out by hand. The cast tests depend on colliders, while
 * the bounds and layer test depends on renderers. Pointer positions reach the ground search
 * through the input feed, so a frame must run after a move.
 */
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "util/mesh_helpers.h"
#include "util/near.h"
#include "util/point_markers.h"
#include "util/raycast_search.h"
#include "util/vector_geometry.h"

namespace hollin::KX_Util {
namespace {

// The cube primitive has sides of 1, so its scale is its size and position is its centre: the wall
// below, centred at z 1.5 and 1 deep, has its near face at z = 1.
Handle<SceneObject> addBox(Vector3 position, Vector3 size) {
    const Handle<SceneObject> box = createPrimitive(PrimitiveType::Cube);
    box->transform().setPosition(position);
    box->transform().setLocalScale(size);
    return box;
}

TEST(UtilCasts, ARoleBouncesOffAWallOrSlidesAlongIt) {
    addBox({0, 0, 1.5f}, {20, 2, 1});
    Transform& role = SceneObject::create()->transform();
    role.setEulerAngles({0, 45, 0});

    // Straight on, the wall is met at (1, 0, 1); the left feeler meets it sooner, at (0, 0, 1).
    EXPECT_THAT(C_Vector3::S_碰撞反弹点(role, -1), IsAt(1.7889, 0, -0.8944));
    EXPECT_THAT(C_Vector3::S_碰撞反弹点_三线(role, -1), IsAt(0, 0, -2));
    // The wall is not on layer 9, so nothing is hit and the result is simply 2 units forward: 2 *
    // 0.7071 on x and z.
    EXPECT_THAT(C_Vector3::S_碰撞反弹点_三线(role, 1 << 9), IsAt(1.4142, 0, 1.4142));
    role.setEulerAngles({0, 10, 0});
    // At 10 degrees the wall is met at (0.1763, 0, 1); the result lies 3 further along it and 1.5
    // in front.
    EXPECT_THAT(C_Vector3::S_碰撞反弹点_三线2(role, -1), IsAt(3.1763, 0, -0.5));
    EXPECT_TRUE(C_Vector3::S_射线检测是否碰撞({}, {0, 0, 1.1f}));
    EXPECT_FALSE(C_Vector3::S_射线检测是否碰撞({}, {0, 0, 0.9f}));
}

TEST(UtilCasts, SearchesGiveTheNearestHitsFirst) {
    const Handle<SceneObject> ceiling = addBox({0, 3.5f, 0}, {20, 1, 20});
    const Handle<SceneObject> floor = addBox({0, -1.5f, 0}, {20, 1, 20});
    const std::vector<Raycast> hits = C_Raycast::S_SearchSphere({}, 90, 5);
    ASSERT_EQ(hits.size(), 8u);
    // The floor's top is 1 below the origin and the ceiling's underside 3 above, so rays at 45
    // degrees travel 1.414 and 4.243, both within the reach of 5.
    EXPECT_NEAR(hits[3].distance, std::sqrt(2), 1e-3);
    EXPECT_NEAR(hits[4].distance, 3 * std::sqrt(2), 1e-3);
    EXPECT_THAT(C_Raycast::S_SearchSphere({}, 0, 5), IsEmpty());

    // The start lies 3 short of the boxes' near edge at z = -10. A sphere of radius 2.5 moving in
    // at height 0 touches the floor at -1 but passes under the ceiling at 3.
    const std::vector<Raycast> swept = C_Raycast::S_SearchTarget({0, 0, -13}, 2.5f);
    ASSERT_EQ(swept.size(), 1u);
    EXPECT_EQ(swept[0].transform(), &floor->transform());
}

TEST(UtilCasts, TheGroundPointLiesUnderThePointer) {
    const Handle<Camera> camera = SceneObject::create()->addComponent<Camera>();
    camera->transform().setPosition({1, 10, 2});
    camera->transform().setEulerAngles({60, 90, 0});
    const auto groundAt = [&](Vector2 pointer) {
        InputFeed::moveMouse(pointer);
        runFrames(1);
        return C_Vector3::S_CameraGroundCollsionPoint(*camera);
    };
    // From a height of 10 at 60 degrees down, the ray lands 10 / tan 60 = 5.7735 along x. Passing
    // false leaves out the camera's own x and z.
    EXPECT_THAT(groundAt({640, 360}), IsAt(6.7735, 0, 2));
    EXPECT_THAT(C_Vector3::S_CameraGroundCollsionPoint(*camera, false), IsAt(5.7735, 0, 0));
    for (const Vector2 pointer : {Vector2{640, 100}, Vector2{900, 360}}) {
        EXPECT_LT(distance(camera->worldToScreenPoint(groundAt(pointer)).xy(), pointer), 0.1f);
    }
    camera->transform().setEulerAngles({4, 0, 0});
    // At a pitch of 4 the result is not a point on the ground, which the ray would meet about 143
    // ahead, so callers cannot rely on y being 0.
    EXPECT_THAT(groundAt({640, 360}), IsAt(0, 1440, 0));
}

TEST(UtilMeshes, BoundsAndLayersCoverTheActiveRenderers) {
    const Handle<SceneObject> parent = SceneObject::create();
    parent->transform().setPosition({7, 0, 0});
    EXPECT_EQ(C_Mesh::S_GetBoundsSise(parent->transform()), (Bounds{{7, 0, 0}, {}}));

    C_Vector3_Test::S_ModelArray({1, 0, 0, 1}, std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {50, 0, 0}});
    EXPECT_FALSE(C_Vector3::S_射线检测是否碰撞({-5, 0, 0}, {5, 0, 0}));
    for (const char* name : {"dddd_0", "dddd_1", "dddd_2"}) {
        Scene::find(name)->transform().setParent(&parent->transform());
    }
    parent->find("dddd_2")->setActive(false);
    const Bounds bounds = C_Mesh::S_GetBoundsSise(parent->transform());
    EXPECT_THAT(bounds.center, IsAt(1, 0, 0));
    // Models 0.5 wide at x 0 and 2 span -0.25 to 2.25. The inactive one at 50 is left out, and
    // reparenting has kept world positions, so the parent's 7 adds nothing.
    EXPECT_THAT(bounds.size(), IsAt(2.5, 2, 0.6));

    C_Mesh::S_SetLayer(*parent, 9);
    EXPECT_EQ(parent->find("dddd_1")->layer(), 9);
    // The inactive model and the parent, which has no renderer, both keep their layer.
    EXPECT_EQ(parent->find("dddd_2")->layer(), 0);
    EXPECT_EQ(parent->layer(), 0);
}

}  // namespace
}  // namespace hollin::KX_Util
