/*
 * Rays and swept spheres are cast at shapes whose hits can be worked out by hand, first from C++
 * and then from a script. The first test goes through a table with one object in the scene at a
 * time and compares the distance and normal of the nearest hit. The second puts several walls in a
 * row to check the order of hits and what a cast leaves out.
 */
#include "engine/physics/physics.h"

#include "engine/physics/colliders.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(Physics, RaysAndSpheresMeetEachShapeWhereGeometrySays) {
    using enum PrimitiveType;
    // Real distances are not negative, so this value cannot be mistaken for a hit. Rows with a
    // miss leave out the normal, which is then zero, like the one compared when nothing was hit.
    constexpr float miss = -1;
    const Vector3 ahead = Vector3::forward();
    const Vector3 down = -Vector3::up();
    // Each shape stands at (0, 0, 10), twice its usual size.
    const struct {
        const char* what;
        PrimitiveType shape;
        // At 45 degrees the box turns an edge to the ray, at z = 10 - 1.4142. One unit to the side
        // its face lies one unit deeper: 9.5858.
        float yaw;
        Ray ray;
        // Zero casts a plain ray. A ray that starts inside a shape misses it, whereas a sphere
        // that starts inside a box hits at distance 0, with the normal against the ray.
        float radius;
        // How far the centre of the sphere travels. With radius 1 at x = 1.6 it is 0.6 beside the
        // box edge at x = 1, so it touches 0.8 before the face at z = 9: 8.2, with normal (0.6, 0,
        // -0.8).
        float distance;
        Vector3 normal;
    } cases[] = {
        {"box face", Cube, 0, {{0.9f, 0, 0}, ahead}, 0, 9, -ahead},
        {"beside box", Cube, 0, {{1.1f, 0, 0}, ahead}, 0, miss},
        {"inside box", Cube, 0, {{0, 0, 10}, ahead}, 0, miss},
        {"box behind", Cube, 0, {{0, 0, 20}, ahead}, 0, miss},
        {"turned box", Cube, 45, {{1, 0, 0}, ahead}, 0, 9.5858f, {0.7071f, 0, -0.7071f}},
        {"sphere on box edge", Cube, 0, {{1.6f, 0, 0}, ahead}, 1, 8.2f, {0.6f, 0, -0.8f}},
        {"sphere past box edge", Cube, 0, {{1.8f, 1.8f, 0}, ahead}, 1, miss},
        {"sphere in box", Cube, 0, {{0, 0, 10}, ahead}, 1, 0, -ahead},
        {"ball", Sphere, 0, {{0.6f, 0, 0}, ahead}, 0, 9.2f, {0.6f, 0, -0.8f}},
        {"inside ball", Sphere, 0, {{0, 0, 9.5f}, ahead}, 0, miss},
        {"sphere on ball", Sphere, 0, {{3, 0, 0}, ahead}, 4, 6, {0.6f, 0, -0.8f}},
        {"mesh, on a shared corner", Plane, 0, {{2, 5, 12}, down}, 0, 5, -down},
        {"back of mesh", Plane, 0, {{2, -5, 12}, -down}, 0, miss},
        {"sphere on mesh edge", Plane, 0, {{10.6f, 5, 10}, down}, 1, 4.2f, {0.6f, 0.8f, 0}},
        {"no direction", Cube, 0, {{NAN, 0, 0}, {}}, 0, miss},
    };
    for (const auto& c : cases) {
        const Handle<SceneObject> object = createPrimitive(c.shape);
        object->transform().setPosition({0, 0, 10});
        object->transform().setLocalScale({2, 2, 2});
        object->transform().setEulerAngles({0, c.yaw, 0});
        const std::vector<Raycast> hits = Physics::sphereCastAll(c.ray, c.radius);
        EXPECT_NEAR(hits.empty() ? miss : hits[0].distance, c.distance, 2e-3) << c.what;
        EXPECT_LT(distance(hits.empty() ? Vector3() : hits[0].normal, c.normal), 2e-3) << c.what;
        // The next shape takes the same place, so this one must be gone before the next cast.
        destroyNow(object);
    }
}

TEST(Physics, CastsGoNearestFirstAndHeedLayersDistanceAndSwitches) {
    // The walls are 2 thick, so their near faces lie at z 19, 9 and 4, and they are made out of
    // order to prove the sorting. Layer 2 is passed over unless a mask asks for it, as 4 = 1 << 2
    // does. The lines end just before and just behind the face at 9.
    Script().run(R"(
        local Physics = QuarlEngine.Physics
        local function wall(z, layer)
            local object = QuarlEngine.SceneObject.New()
            object.layer, object.transform.position = layer, Vector3.New(0, 0, z)
            local box = object:AddComponent(QuarlEngine.BoxCollider)
            box.size = Vector3.New(4, 4, 2)
            return box
        end
        local far, near, ignored = wall(20, 12), wall(10, 0), wall(5, 2)
        local ray = Ray.New(Vector3.New(1, 0, 0), Vector3.forward)

        local hits = Physics.RaycastAll(ray)
        expect(hits.Length, 2)
        expect(hits[0].collider, near)
        expect(hits[1].transform, far.transform)
        expect(hits[1].point.z, 19)
        expect(select(2, Physics.Raycast(ray, 100, 4)).collider, ignored)
        expect(Physics.Linecast(ray.origin, Vector3.New(1, 0, 8.9)), false)
        expect(Physics.Linecast(ray.origin, Vector3.New(1, 0, 9.1)), true)

        near.enabled = false
        far.gameObject:SetActive(false)
        local found, hit = Physics.Raycast(ray)
        assert(not found and not hit.collider)
    )");
}

}  // namespace
}  // namespace hollin
