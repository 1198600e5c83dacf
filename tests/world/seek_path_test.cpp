/*
 * Moves a role over a small navigation mesh from Lua, builds another mesh from scene geometry, and
 * compares positions, arrivals and logged errors with known values. The fixture writes the floor
 * file and then runs the prelude, which leaves globals such as role, seeker, wall and reached for
 * the script of a test. The script's walk function lets a frame pass and then calls
 * seeker:S_Update itself, so a test that does not call it sets the pace. The surface test needs
 * neither script nor fixture and queries NavMesh directly.
 */
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

/// A floor of 10 by 10 at the maps' height, with a wall from (4, 0) to (6, 8) carved out of it.
constexpr const char* prelude = R"(
    local SceneObject = QuarlEngine.SceneObject
    function P(x, z) return Vector3.New(x, -300, z) end
    function near(point, x, z, slack)
        if not ((point - P(x, z)).magnitude < slack) then error("at " .. tostring(point), 2) end
    end
    function walk(watch)
        for frame = 1, 1000 do
            if not seeker.IsRuning then return frame end
            frames(1)
            seeker:S_Update()
            if watch then watch(role.position) end
        end
        error("the role never arrives")
    end

    C_NavMeshAgent.S_Init()
    C_NavMeshAgent.S_LoadMap(QuarlEngine.Resources.Load("floor"))
    wall = SceneObject.New("wall")
    wall.transform.position = P(5, 0)
    Module.SeekPath.Path_SeekPathObstacle.S_GetNewObj(wall, Module.SeekPath.E_ObcType.Circle, { 0, 3 }, { 2, 10 })

    role, reached = SceneObject.New("hero").transform, 0
    role.position = P(1, 1)
    C_NavMeshAgent.S_SetFistRole(role)
    seeker = C_NavMeshAgent.seekPathAdapter
    seeker.parameter.d_ReachedTarget = seeker.parameter.d_ReachedTarget + function() reached = reached + 1 end
)";

class SeekPath : public testing::Test {
protected:
    SeekPath() {
        // A fixed step keeps frame counts the same from run to run; the second walk of the first
        // test has to end at a count from 95 to 99.
        Time::setStep(0.02);
        // Has to be written before the prelude loads "floor". Triangles 0 1 2 and 0 2 3 share the
        // diagonal from (0, 0) to (10, 10) and together fill the square.
        replaceFile(Application::facts().dataPath + "/Resources/floor.navmesh", viewOf(R"({
            "vertices": [[0, 0, 0], [0, 0, 10], [10, 0, 10], [10, 0, 0]], "triangles": [0, 1, 2, 0, 2, 3] })"));
        script.run(prelude);
    }

    Script script;
    // Built before the constructor's body runs, so errors logged by the prelude are recorded too
    // and have to be in the list that a test expects.
    LogRecorder log;
};

TEST_F(SeekPath, WalksRoundACarvedWallAndStraightOnceItIsGone) {
    script.run(R"(
        C_NavMeshAgent.S_StartSeekPath(P(9, 1))
        near(seeker.TargetPoint, 9, 1, 0.01)
        walk(function(p) assert(p.x < 4.05 or p.x > 5.95 or p.z > 7.95) end)
        near(role.position, 9, 1, 0.2)
        expect(reached, 1)
        assert(role.forward.z < -0.9)

        local push = seeker:S_GetWallReboundOffect(P(6.2, 4), P(5, 4), 0.5, 0.1)
        assert((push - Vector3.New(0.3, 0, 0)).magnitude < 0.02, tostring(push))

        wall:SetActive(false)
        role.position = P(9, 1)
        C_NavMeshAgent.S_StartSeekPath(P(1, 1))
        frames(50)
        seeker.parameter.moveSpeed = 2
        seeker:S_Update()
        near(role.position, 5, 1, 0.01)
        assert(math.abs(walk() - 97) <= 2)
    )");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("S_UseInit")));
}

TEST_F(SeekPath, ReplacesATargetOffTheMeshOrGivesUpAndStaysReady) {
    script.run(R"(
        C_NavMeshAgent.S_StartSeekPath(P(5, 1))
        near(seeker.TargetPoint, 3.3, 1, 0.01)

        seeker:S_StopRun()
        role.position = P(9.95, 5)
        C_NavMeshAgent.S_StartSeekPath(P(1e30, 5))
        assert(not seeker.pathPending and not seeker.IsRuning and reached == 0)

        C_NavMeshAgent.S_StartSeekPath(P(8, 5))
        assert(seeker.IsRuning)
        seeker:S_Romove()
        fails("path", C_NavMeshAgent.S_StartSeekPath, P(8, 6))
    )");
    // The list is matched whole and in order, so an extra, absent or displaced error fails the
    // test.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("S_UseInit"), HasSubstr(".555_"), HasSubstr(".555_"),
                                          HasSubstr(".222_"), HasSubstr(".5588_")));
}

TEST(NavMeshSurface, BuildsFromTheMeshesOrCollidersInItsVolume) {
    createPrimitive(PrimitiveType::Plane)->transform().setPosition({0, 1, 0});
    Transform& pillar = createPrimitive(PrimitiveType::Cube)->transform();
    pillar.setPosition({0, 1.5f, 0});
    pillar.setLocalScale({2, 1, 2});
    const Handle<NavMeshSurface> surface = SceneObject::create("ground")->addComponent<NavMeshSurface>();
    // With a width of 8 about x = 1 the volume spans x from -3 to 5, and z from -3 to 3. The
    // pillar fills -1 to 1 both ways, which leaves a way past it on either side.
    surface->transform().setPosition({1, 0, 0});
    surface->collectObjects = CollectObjects::Volume;
    surface->size = {8, 8, 6};

    for (const auto geometry : {NavMeshCollectGeometry::RenderMeshes, NavMeshCollectGeometry::PhysicsColliders}) {
        surface->useGeometry = geometry;
        surface->buildNavMesh();
        // Start, two corners of the pillar and end make four points; a straight line through the
        // pillar would have two.
        EXPECT_EQ(NavMesh::calculatePath({-2, 1, 0}, {4, 1, 0}).size(), 4u);
        // The target at x = -4 lies outside the volume, which ends at -3.
        EXPECT_THAT(NavMesh::calculatePath({-2, 1, 0}, {-4, 1, 0}), IsEmpty());
        EXPECT_NEAR(NavMesh::findClosestEdge({4.5f, 1, 0}).value().distance, 0.5f, 0.15f);
        const NavMeshHit hit = NavMesh::raycast({4, 1, 0}, {0, 1, 0}).value();
        EXPECT_LT(distance(hit.position, Vector3{1, 1, 0}), 0.2f);
        EXPECT_GT(hit.normal.x, 0.99f);
    }
}

}  // namespace
}  // namespace hollin
