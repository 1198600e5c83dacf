/*
 * Registers MapNavAgent for scripts, which can then give it destinations, read its state and
 * listen to its events. describeAgents makes one class builder and passes it by reference through
 * four helpers, which add the statics, the movement, the events and the avoidance. The quoted
 * names are the ones that scripts see, so a member can be renamed in C++ as long as its string
 * stays.
 */
#include "binding/registry.h"
#include "engine/scene/transform.h"
#include "world/agents/map_nav_agent.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

using Agent = MapNavAgent;

// The members that need no particular agent. The conversions go between map points and world
// points: GetVector3 turns (2, 3) into (2, -3, 3), and GetVector3_300 turns it into (2, -300, 3).
// GetVector3_300 is registered twice under one name, so each entry has to pick its overload by the
// parameter type.
void describeStatics(ClassBuilder<Agent>& agent) {
    agent.constant("m_navMeshMapHigth", Agent::m_navMeshMapHigth)
        .staticProperty<&Agent::instance>("instance")
        .staticProperty<&Agent::m_navMeshMapRoot>("m_navMeshMapRoot")
        .staticProperty<&Agent::cameraProjRot, &Agent::setCameraProjRot>("cameraProjRot")
        .function<&Agent::setTestAngle>("setTestAngle", "angle")
        .function<&Agent::GetVector3>("GetVector3", "v")
        .function<&Agent::GetVector3_45>("GetVector3_45", "w")
        .function<&Agent::GetVector2>("GetVector2", "w")
        .function<overload<Vector2>(&Agent::GetVector3_300)>("GetVector3_300", "v")
        .function<overload<Vector3>(&Agent::GetVector3_300)>("GetVector3_300", "w");
}

/// The active path is emptied and refilled, never dropped, so scripts neither get nil for it nor give it.
Required<List<Vector2>> activePath(const Agent& self) {
    // The list is a shared handle and not a copy: a script that holds it sees way-points vanish as
    // the agent passes them, until a new path puts another list in its place. GetActivePath gives
    // a snapshot instead.
    return {self.activePath()};
}

// The defaults of SetDestination repeat those of its C++ declaration, because a member pointer
// carries none; change the two together. Fields are bound directly to the members, so their units
// matter to scripts: stoppingDistance is squared, and a reach of 0.5 units is written as 0.25.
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
        .function<&Agent::SetDestination>("SetDestination", "goal, callback(arrived), depth, isRocker")
        .defaults(nullptr, 0, false)
        .note(
            "True when the agent is on its way or already there. The callback gets true on arrival, also for a goal "
            "with no way to it, which arrives where the agent stands, and false when the path that it gets is "
            "empty. The integer counts the tries already spent, out of three; `true` after it steers towards the "
            "goal instead of searching a path.")
        .function<&Agent::Stop>("Stop")
        .function<&Agent::GetActivePath>("GetActivePath")
        .function<&Agent::PointIsValid>("PointIsValid", "pos")
        .function<&Agent::isInWall>("isInWall", "pos")
        .function<&Agent::SetPlayerAngle>("SetPlayerAngle", "target")
        .note("The angle in degrees between straight up and the way to the target; positive towards +x.");
}

// The functions for adding and removing handlers work on the same OnNavigationStarted and
// OnDestinationInvalid that are bound as events. The callback of the avoidance agents is a private
// event, so those two functions are the only way to it from here. calledWith belongs to the event
// just before it, the one of the four that carries a value.
void describeEvents(ClassBuilder<Agent>& agent) {
    agent.event<&Agent::OnNavigationStarted>("OnNavigationStarted")
        .event<&Agent::OnDestinationReached>("OnDestinationReached")
        .event<&Agent::OnDestinationInvalid>("OnDestinationInvalid")
        .event<&Agent::OnNavigationPointReached>("OnNavigationPointReached")
        .calledWith("point")
        .function<&Agent::AddOnNavigationStarted>("AddOnNavigationStarted", "handler")
        .function<&Agent::RomenNavigationStarted>("RomenNavigationStarted", "handler")
        .function<&Agent::AddOnDestinationInvalid>("AddOnDestinationInvalid", "handler")
        .function<&Agent::RomoveOnDestinationInvalid>("RomoveOnDestinationInvalid", "handler")
        .function<&Agent::AddGAgentInvalidCallback>("AddGAgentInvalidCallback", "handler(pushed)")
        .function<&Agent::RomoveGAgentInvalidCallback>("RomoveGAgentInvalidCallback", "handler(pushed)");
}

// Two tables lie behind these, one of open types and one of registered agents, and both are shared
// by all movers. Closing a type leaves its agents registered, so opening it again brings them
// back. HaveGAgent tells whether a type is open, not whether an agent is registered, and
// ClearGAgent empties the registry for every mover.
void describeAvoidance(ClassBuilder<Agent>& agent) {
    agent.field<&Agent::ignoreGAgent>("ignoreGAgent")
        .function<&Agent::AddOpenGAgent>("AddOpenGAgent", "type")
        .function<&Agent::RemoveOpenGAgent>("RemoveOpenGAgent", "type")
        .function<&Agent::HaveGAgent>("HaveGAgent")
        .function<&Agent::GetInfluencedAgent>("GetInfluencedAgent", "type")
        .note("The type itself when it is open, and otherwise -1.")
        .function<&Agent::AddGAgent>("AddGAgent", "mono, instId, radius, type")
        .function<&Agent::AddGAgentWithFactor>("AddGAgentWithFactor", "mono, instId, radius, type, factor")
        .function<&Agent::RemoveGAgent>("RemoveGAgent", "instId")
        .function<&Agent::ClearGAgent>("ClearGAgent")
        .function<&Agent::isInGAgents>("isInGAgents", "point");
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
