/*
 * Registers the navigation types: mesh data, the surface that builds a mesh, obstacles and agents.
 * A single function does it all, with the two enumerations ahead of the surface whose fields use
 * them.
 */
#include "binding/registry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"

namespace hollin {

void describeNav(Registry& registry) {
    using enum NavMeshCollectGeometry;
    // The short names come from the `using enum` above, which covers this enumeration alone;
    // CollectObjects therefore spells its values out in full.
    registry.enumeration<NavMeshCollectGeometry>(
        "QuarlEngine.NavMeshCollectGeometry", {{"RenderMeshes", RenderMeshes}, {"PhysicsColliders", PhysicsColliders}});
    registry.enumeration<CollectObjects>("QuarlEngine.CollectObjects",
                                         {{"All", CollectObjects::All}, {"Volume", CollectObjects::Volume}});

    // Constructor parameters are given as types because a constructor has no address to bind.
    // Scripts pass the vertices first and then the triangles as one flat list of integers.
    registry.object<NavMeshData, Asset>("QuarlEngine.NavMeshData")
        .constructor<std::vector<Vector3>, std::vector<int>>("vertices, triangles");
    // The build takes no arguments, so a script sets the fields it needs before it calls
    // BuildNavMesh.
    registry.component<NavMeshSurface>("QuarlEngine.NavMeshSurface")
        .field<&NavMeshSurface::navMeshData>("navMeshData")
        .field<&NavMeshSurface::overrideVoxelSize>("overrideVoxelSize")
        .field<&NavMeshSurface::voxelSize>("voxelSize")
        .field<&NavMeshSurface::useGeometry>("useGeometry")
        .field<&NavMeshSurface::collectObjects>("collectObjects")
        .field<&NavMeshSurface::center>("center")
        .field<&NavMeshSurface::size>("size")
        .function<&NavMeshSurface::buildNavMesh>("BuildNavMesh");
    registry.component<NavMeshObstacle>("QuarlEngine.NavMeshObstacle")
        .field<&NavMeshObstacle::center>("center")
        .field<&NavMeshObstacle::size>("size")
        .field<&NavMeshObstacle::carving>("carving");
    // CalculatePath is a member of the agent and takes just the target.
    registry.component<NavMeshAgent>("QuarlEngine.NavMeshAgent")
        .field<&NavMeshAgent::radius>("radius")
        .function<&NavMeshAgent::calculatePath>("CalculatePath", "target");
}

}  // namespace hollin
