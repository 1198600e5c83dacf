#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "base/quaternion.h"
#include "engine/scene/component.h"
#include "world/agents/g_agent.h"
#include "world/navigation/g_path.h"

namespace hollin {

class GMapData;
struct Steering;

/// Moves an entity over the walk data of a map: along a searched path, or in joystick mode straight at a target.
///
/// A point (x, y) of the map is the point (x, -y, y) of the world. Any callback may give a new destination, or
/// destroy the agent.
class MapNavAgent : public Component {
public:
    using ResultCallback = Callback<void(bool)>;

    /// The height at which the engine's navigation mesh lies.
    static constexpr float m_navMeshMapHigth = -300;

    /// The agent that was created last.
    static inline Handle<MapNavAgent> instance;

    static Vector3 GetVector3(Vector2 v) { return {v.x, -v.y, v.y}; }
    static Vector3 GetVector3_45(Vector3 w) { return GetVector3(w.xz()); }
    static Vector2 GetVector2(Vector3 w) { return w.xz(); }
    static Vector3 GetVector3_300(Vector2 v) { return {v.x, m_navMeshMapHigth, v.y}; }
    static Vector3 GetVector3_300(Vector3 w) { return GetVector3_300(w.xz()); }

    /// The parent of the engine's navigation meshes, made on first use.
    static Transform& m_navMeshMapRoot();

    /// The rotation that the role's transform keeps while its model turns.
    static Quaternion cameraProjRot();
    static void setCameraProjRot(Quaternion rotation);
    static void setTestAngle(float angle) { setCameraProjRot(Quaternion::euler({angle, 0, 0})); }

    Vector2 position() const;
    void setPosition(Vector2 point);

    /// The remaining way-points. The setter adopts the very list, and drops a first point on which the agent stands.
    List<Vector2> activePath() const { return _activePath; }
    void setActivePath(List<Vector2> path);
    Array<Vector2> GetActivePath() const { return _activePath.snapshot(); }

    bool pathPending() const { return requests > 0; }
    bool hasPath() const { return !_activePath.empty(); }
    Vector2 nextPoint() const { return hasPath() ? _activePath[0] : position(); }
    float remainingDistance() const;
    Vector2 movingDirection() const { return hasPath() ? normalized(velocity) : Vector2(); }
    float currentSpeed() const { return length(velocity); }

    /// True when the agent is on its way or already there. The goal that was asked for last is ignored. A goal that
    /// cannot be reached is replaced by a point beside the obstacle; when there is none, the agent counts as arrived.
    /// `depth` is the number of tries already spent, out of three.
    bool SetDestination(Vector2 goal, ResultCallback callback = {}, int depth = 0, bool rocker = false);
    void Stop();

    /// Despite its name, `isInWall` is true for a walkable point too. Both throw a NullError without a map.
    bool PointIsValid(Vector2 pos) const;
    bool isInWall(Vector2 pos) const { return PointIsValid(pos); }

    /// The angle in degrees between straight up and the way to `target`; positive when that leads towards +x.
    float SetPlayerAngle(Vector3 target) const;

    /// The change of velocity that would head the agent for the target at full speed.
    Vector2 Seek(Vector2 target) const { return normalized(target - position()) * maxSpeed - velocity; }

    void AddOnNavigationStarted(Action handler) { OnNavigationStarted.add(std::move(handler)); }
    void RomenNavigationStarted(Action handler) { OnNavigationStarted.remove(handler); }
    void AddOnDestinationInvalid(Action handler) { OnDestinationInvalid.add(std::move(handler)); }
    void RomoveOnDestinationInvalid(Action handler) { OnDestinationInvalid.remove(handler); }

    /// The handlers get true in each frame of an idle pull, and false when a blocker stands on the destination.
    void AddGAgentInvalidCallback(ResultCallback handler) { GAgentInvalidCallback.add(std::move(handler)); }
    void RomoveGAgentInvalidCallback(ResultCallback handler) { GAgentInvalidCallback.remove(handler); }

    /// The registry of avoidance agents, which all movers share. Only the types that are open steer them.
    static void AddOpenGAgent(int type);
    static void RemoveOpenGAgent(int type) { agentTypeDic.remove(type); }
    static bool HaveGAgent() { return !agentTypeDic.empty(); }
    static int GetInfluencedAgent(int type) { return agentTypeDic.contains(type) ? type : -1; }

    /// Registers an agent that pulls at half this mover's speed.
    void AddGAgent(Handle<Component> mono, int instId, float radius, int type);
    void AddGAgentWithFactor(Handle<Component> mono, int instId, float radius, int type, float factor);

    /// Only from the first type that holds the id.
    void RemoveGAgent(int instId);
    void ClearGAgent() { agentListDic.clear(); }

    /// Whether a mover at the point would touch a living agent of any type, open or not.
    bool isInGAgents(Vector2 point) const;

    float maxSpeed = 3.5f;
    float stoppingDistance = 0.01f;  ///< Squared.
    bool closerPointOnInvalid = false;
    bool rotateTransform = false;  ///< Turns the model of the controlled role, whichever agent has it set.
    float rotateSpeed = 9;
    bool restrict = false;  ///< Puts an idle agent that stands in an obstacle back on its edge.
    bool pause = false;
    bool ignoreGAgent = false;

    /// While this is absent, a frame takes the current map and does nothing else.
    std::shared_ptr<GMapData> map;
    GPath gpath;
    Vector2 primeGoal;
    List<Vector2> activePath2;  ///< The whole route of the last search, from its start.

    Event<> OnNavigationStarted;
    Event<> OnDestinationReached;
    Event<> OnDestinationInvalid;
    Event<Vector2> OnNavigationPointReached;

private:
    static constexpr float deviation45 = 0.7071067f;

    static inline OrderedMap<int, int> agentTypeDic;
    static inline OrderedMap<int, GAgents> agentListDic;
    static inline Handle<Transform> _navMeshMapRoot;

    // map_nav_agent.cpp
    void onCreate() override;
    bool steerTowards(Vector2 goal);
    bool searchTowards(Vector2 goal);
    /// The walkable point beside the obstacle edge that the way to the goal crosses, nearest the goal, else the one
    /// nearest the agent, which need not be walkable.
    Vector2 substituteFor(Vector2 goal) const;
    void _EndSearchPath(Vector2 target);
    void SetPath(List<Vector2> path);
    void OnArrived() { finish(true, OnDestinationReached); }
    void OnInvalid() { finish(false, OnDestinationInvalid); }
    void finish(bool reached, const Event<>& event);

    // map_nav_agent_step.cpp
    void onUpdate() override;
    Steering beginStep(const GMapData& ground);
    bool pullWhileIdle(Steering& steering);
    bool arrivesAtBlocker(Steering& steering) const;
    void Restrict();
    void turnModel(Vector2 approach);
    void checkWaypoint();

    ResultCallback reachedCallback;
    Event<bool> GAgentInvalidCallback;
    Vector2 velocity;
    int requests = 0;
    List<Vector2> _activePath;
    bool isRocker = false;
    Handle<Transform> modelTrans;
};

}  // namespace hollin
