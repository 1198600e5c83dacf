/*
 * Registers the path seeking types with the script binding under the names that scripts use.
 * `describeSeekPath` is the way in and registers the adapters, then the seeker with its settings,
 * then the short way in for one map and one role. The strings are the scripts' interface: renaming
 * a C++ member leaves scripts working as long as its string stays.
 */
#include "binding/registry.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "world/seek_path/nav_mesh_seeking.h"

namespace hollin {
namespace {

using namespace Module::SeekPath;
using Seeker = Path_RoleSeekPathAdapter;

void describeAdapters(Registry& registry) {
    using enum E_ObcType;
    registry.enumeration<E_ObcType>("Module.SeekPath.E_ObcType",
                                    {{"Rectangle", Rectangle}, {"Circle", Circle}, {"CustomMesh", CustomMesh}});
    // `S_SetBounde` is registered twice under one name, and `overload` picks the C++ function by
    // its parameter types, since the bare name would be ambiguous.
    registry.statics<Path_SeekPathMapAdapter>("Module.SeekPath.Path_SeekPathMapAdapter")
        .function<&Path_SeekPathMapAdapter::S_CreateGrid>("S_CreateGrid", "type")
        .function<overload<Vector3, Vector3>(&Path_SeekPathMapAdapter::S_SetBounde)>("S_SetBounde", "core, size")
        .function<overload<Bounds>(&Path_SeekPathMapAdapter::S_SetBounde)>("S_SetBounde", "bounds");
    registry.statics<Path_SeekPathObstacle>("Module.SeekPath.Path_SeekPathObstacle")
        .function<&Path_SeekPathObstacle::S_GetNewObj>("S_GetNewObj", "object, type, centreOffset, areaScale");
    // Scripts receive such objects from `S_GetNewObj` above, and `S_SetCorePosi` is the one
    // operation described for them here.
    describeUnnamed<I_SeekPathObstacle>("I_SeekPathObstacle")
        .function<&I_SeekPathObstacle::S_SetCorePosi>("S_SetCorePosi", "position");
}

void describeSeeker(Registry& registry) {
    // `employer` is a weak pointer, so its getter locks it and gives null once the seeker is gone;
    // it has no setter. `moveSpeed` goes through `setMoveSpeed`, which checks the value and
    // rescales the leg under way, whereas the other settings are plain fields that take effect
    // when the seeker next reads them.
    registry.object<C_Parameter>("Module.SeekPath.C_Parameter")
        .property<[](C_Parameter& self) { return self.employer.lock(); }>("employer")
        .property<&C_Parameter::moveSpeed, &C_Parameter::setMoveSpeed>("moveSpeed")
        .property<&C_Parameter::rotationSpeed>("rotationSpeed")
        .property<&C_Parameter::isCanMove>("isCanMove")
        .property<&C_Parameter::stopDistance>("stopDistance")
        .event<&C_Parameter::d_ReachedTarget>("d_ReachedTarget")
        .event<&C_Parameter::d_PathCalculationComplate>("d_PathCalculationComplate")
        .calledWith("path, legIndex")
        .event<&C_Parameter::d_RuningUpdateEvent>("d_RuningUpdateEvent");
    // Scripts make seekers with `S_GetNewObj`, which links the settings and the agent, and then
    // have to call `S_Update` themselves in each frame. `S_GetPathCallback` is left out, as the
    // agent's callback is what calls it. `parameter` is a const pointer: its fields can change,
    // but the object stays the same for the seeker's life.
    registry.object<Seeker>("Module.SeekPath.Path_RoleSeekPathAdapter")
        .function<&Seeker::S_GetNewObj>("S_GetNewObj")
        .property<&Seeker::parameter>("parameter")
        .property<&Seeker::pathPending>("pathPending")
        .property<&Seeker::IsRuning>("IsRuning")
        .property<&Seeker::remainingDistance>("remainingDistance")
        .property<&Seeker::TargetPoint>("TargetPoint")
        .function<&Seeker::S_SetRoleRoot>("S_SetRoleRoot", "role")
        .function<&Seeker::S_StartSeekPath>("S_StartSeekPath", "target, isCanRun")
        .function<&Seeker::S_StartRun>("S_StartRun", "path")
        .function<&Seeker::S_StopRun>("S_StopRun")
        .function<&Seeker::S_Update>("S_Update")
        .function<&Seeker::S_SetSpeedRatio>("S_SetSpeedRatio", "r")
        .function<&Seeker::S_GetWallReboundOffect>("S_GetWallReboundOffect", "start, target, safetyDistance, speed")
        .function<&Seeker::S_Romove>("S_Romove");
}

}  // namespace

void describeSeekPath(Registry& registry) {
    describeAdapters(registry);
    describeSeeker(registry);
    // `S_Init` belongs before `S_SetFistRole`, which needs the installed prototype, and that
    // before `S_StartSeekPath`, which needs the seeker. Scripts reach that seeker through
    // `seekPathAdapter`, for instance to update it.
    registry.statics<C_NavMeshAgent>("C_NavMeshAgent")
        .staticProperty<&C_NavMeshAgent::m_navMeshMap>("m_navMeshMap")
        .staticProperty<&C_NavMeshAgent::seekPathAdapter>("seekPathAdapter")
        .function<&C_NavMeshAgent::S_Init>("S_Init")
        .function<&C_NavMeshAgent::S_LoadMap>("S_LoadMap", "data")
        .function<&C_NavMeshAgent::S_SetFistRole>("S_SetFistRole", "role")
        .function<&C_NavMeshAgent::S_StartSeekPath>("S_StartSeekPath", "target");
}

}  // namespace hollin
