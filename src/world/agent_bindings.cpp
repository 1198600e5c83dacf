#include "binding/registry.h"
#include "engine/scene/transform.h"
#include "world/agents/map_nav_agent.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

using Agent = MapNavAgent;

void describeStatics(ClassBuilder<Agent>& agent) {
    agent.constant("m_navMeshMapHigth", Agent::m_navMeshMapHigth)
        .staticProperty<&Agent::instance>("instance")
        .staticProperty<&Agent::m_navMeshMapRoot>("m_navMeshMapRoot")
        .staticProperty<&Agent::cameraProjRot, &Agent::setCameraProjRot>("cameraProjRot")
        .function<&Agent::setTestAngle>("setTestAngle")
        .function<&Agent::GetVector3>("GetVector3")
        .function<&Agent::GetVector3_45>("GetVector3_45")
        .function<&Agent::GetVector2>("GetVector2")
        .function<overload<Vector2>(&Agent::GetVector3_300)>("GetVector3_300")
        .function<overload<Vector3>(&Agent::GetVector3_300)>("GetVector3_300");
}

/// The active path is emptied and refilled, never dropped, so scripts neither get nil for it nor give it.
Required<List<Vector2>> activePath(const Agent& self) {
    return {self.activePath()};
}

void describeMovement(ClassBuilder<Agent>& agent) {
    agent.field<&Agent::maxSpeed>("maxSpeed")
        .field<&Agent::stoppingDistance>("stoppingDistance")
        .field<&Agent::closerPointOnInvalid>("closerPointOnInvalid")
        .field<&Agent::rotateTransform>("rotateTransform")
        .field<&Agent::rotateSpeed>("rotateSpeed")
        .field<&Agent::restrict>("restrict")
        .field<&Agent::pause>("pause")
        .property<&Agent::map>("map")
        .property<&Agent::position, &Agent::setPosition>("position")
        .property<&activePath, refusingNil<&Agent::setActivePath>>("activePath")
        .property<&Agent::activePath2>("activePath2")
        .property<&Agent::primeGoal>("primeGoal")
        .property<&Agent::pathPending>("pathPending")
        .property<&Agent::hasPath>("hasPath")
        .property<&Agent::nextPoint>("nextPoint")
        .property<&Agent::remainingDistance>("remainingDistance")
        .property<&Agent::movingDirection>("movingDirection")
        .property<&Agent::currentSpeed>("currentSpeed")
        .function<&Agent::SetDestination>("SetDestination")
        .defaults(nullptr, 0, false)
        .note(
            "True when the agent is on its way or already there. The callback gets true on arrival, also for a goal "
            "with no way to it, which arrives where the agent stands, and false when the path that it gets is "
            "empty. The integer counts the tries already spent, out of three; `true` after it steers towards the "
            "goal instead of searching a path.")
        .function<&Agent::Stop>("Stop")
        .function<&Agent::GetActivePath>("GetActivePath")
        .function<&Agent::PointIsValid>("PointIsValid")
        .function<&Agent::isInWall>("isInWall")
        .function<&Agent::SetPlayerAngle>("SetPlayerAngle")
        .note("The angle in degrees between straight up and the way to the target; positive towards +x.");
}

void describeEvents(ClassBuilder<Agent>& agent) {
    agent.event<&Agent::OnNavigationStarted>("OnNavigationStarted")
        .event<&Agent::OnDestinationReached>("OnDestinationReached")
        .event<&Agent::OnDestinationInvalid>("OnDestinationInvalid")
        .event<&Agent::OnNavigationPointReached>("OnNavigationPointReached")
        .function<&Agent::AddOnNavigationStarted>("AddOnNavigationStarted")
        .function<&Agent::RomenNavigationStarted>("RomenNavigationStarted")
        .function<&Agent::AddOnDestinationInvalid>("AddOnDestinationInvalid")
        .function<&Agent::RomoveOnDestinationInvalid>("RomoveOnDestinationInvalid")
        .function<&Agent::AddGAgentInvalidCallback>("AddGAgentInvalidCallback")
        .function<&Agent::RomoveGAgentInvalidCallback>("RomoveGAgentInvalidCallback");
}

void describeAvoidance(ClassBuilder<Agent>& agent) {
    agent.field<&Agent::ignoreGAgent>("ignoreGAgent")
        .function<&Agent::AddOpenGAgent>("AddOpenGAgent")
        .function<&Agent::RemoveOpenGAgent>("RemoveOpenGAgent")
        .function<&Agent::HaveGAgent>("HaveGAgent")
        .function<&Agent::GetInfluencedAgent>("GetInfluencedAgent")
        .note("The type itself when it is open, and otherwise -1.")
        .function<&Agent::AddGAgent>("AddGAgent")
        .function<&Agent::AddGAgentWithFactor>("AddGAgentWithFactor")
        .function<&Agent::RemoveGAgent>("RemoveGAgent")
        .function<&Agent::ClearGAgent>("ClearGAgent")
        .function<&Agent::isInGAgents>("isInGAgents");
}

}  // namespace

void describeAgents(Registry& registry) {
    // Scripts only hand walk data from the map view to an agent.
    describeUnnamed<GMapData>("GMapData");

    ClassBuilder<Agent> agent = registry.component<Agent>("MapNavAgent");
    describeStatics(agent);
    describeMovement(agent);
    describeEvents(agent);
    describeAvoidance(agent);
}

}  // namespace hollin
