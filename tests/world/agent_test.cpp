#include "core/game_main.h"
#include "engine/host/clock.h"
#include "engine/scene/transform.h"
#include "support/helpers.h"
#include "support/script.h"
#include "support/walk_maps.h"
#include "world/agents/map_nav_agent.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

/// A mover covers 0.1 in a frame. `events` spells out its callbacks in order.
constexpr const char* prelude = R"(
    V, SceneObject = Vector2.New, QuarlEngine.SceneObject
    function at(point, x, y)
        if not ((point - V(x, y)).magnitude < 1e-3) then error("at " .. point.x .. ", " .. point.y, 2) end
    end
    function note(text) return function(value) events = events .. text .. (value == false and "- " or " ") end end
    function mover(x, y)
        local agent = SceneObject.New("mover"):AddComponent(MapNavAgent)
        agent.maxSpeed, agent.position, events = 5, V(x, y), ""
        agent:AddOnNavigationStarted(note("start"))
        agent:AddGAgentInvalidCallback(note("avoid"))
        agent.OnNavigationPointReached = agent.OnNavigationPointReached + note("point")
        agent.OnDestinationReached = agent.OnDestinationReached + note("reached")
        agent.OnDestinationInvalid = agent.OnDestinationInvalid + note("invalid")
        frames(1)
        return agent
    end
    function finish(agent, watch)
        for _ = 1, 1000 do
            if not agent.hasPath then return end
            frames(1)
            assert(agent:PointIsValid(agent.position))
            if watch then watch(agent.position) end
        end
        error("the agent is stuck")
    end
    function zone(agent, type, x, y, radius, factor)
        local anchor = SceneObject.New("zone").transform
        anchor.position = MapNavAgent.GetVector3(V(x, y))
        agent:AddGAgentWithFactor(anchor, anchor:GetInstanceID(), radius, type, factor or 0)
        MapNavAgent.AddOpenGAgent(type)
        return anchor
    end
)";

/// A house at (10, 10), and a walled-in yard about (25, 25).
class MapAgent : public testing::Test {
protected:
    MapAgent() {
        Time::setStep(0.02);
        const std::vector<Rect> walls = {
            {10, 10, 4, 4}, {22, 22, 6, 1}, {22, 27, 6, 1}, {22, 23, 1, 4}, {27, 23, 1, 4}};
        GMapData::load("town", walkMapAround(5, 5, walls).write());
        script.run(prelude);
    }

    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    Script script;
    LogRecorder log;
};

TEST_F(MapAgent, EndsWhereEachKindOfGoalLeads) {
    script.run(R"(
        local goals = {
            { "in sight",          5, 12,    5, 20, false, true,  5, 20,     "^start done reached $" },
            { "behind the house",  5, 12,   18, 12, false, true,  18, 12,    "^start point .*done reached $" },
            { "already there",     5, 12, 5.05, 12, false, true,  5, 12,     "^done reached $" },
            { "in a wall",         5, 12,   12, 12, false, true,  9, 12,     "^start done reached $" },
            { "on an island",     15, 25,   25, 25, false, true,  21, 25,    "^start done reached $" },
            { "off the map",       5, 12,   -5, 12, false, false, 5, 12,     "^done reached done reached done reached $" },
            { "stick, free",       5, 12,    5, 14, true,  true,  5, 14,     "^start done reached $" },
            { "stick at a wall", 9.7, 12,   18, 13, true,  true,  9.7, 12.5, "^start done reached $" },
            { "stick in a wall",  12, 12,    5, 12, true,  false, 12, 12,    "^$" },
        }
        for _, row in ipairs(goals) do
            local name, x, y, goalX, goalY, stick, accepted, endX, endY, story = unpack(row)
            local agent = mover(x, y)
            assert(agent:SetDestination(V(goalX, goalY), note("done"), 0, stick) == accepted, name)
            assert(not agent.pathPending, name)
            finish(agent)
            assert(events:find(story), name .. ": " .. events)
            at(agent.position, endX, endY)
            expect(agent.transform.position.y, -endY)
        end
    )");
}

TEST_F(MapAgent, PassesASlitNarrowerThanItself) {
    // The slit between the blocks is 0.3 wide, and the line of the third block's side cuts it in two.
    GMapData::load("slit", walkMapAround(4, 2, {{10, 2, 2, 4}, {10, 6.3f, 2, 4}, {5, 12, 6, 1}}).write());
    script.run(R"(
        for _, ends in ipairs({ { 9, 4, 13, 8 }, { 8, 5, 14, 7 }, { 9, 7, 13, 5 }, { 10.5, 6.1, 14, 9 } }) do
            local agent = mover(ends[1], ends[2])
            expect(agent:SetDestination(V(ends[3], ends[4])), true)
            finish(agent)
            at(agent.position, ends[3], ends[4])
        end
    )");
}

TEST_F(MapAgent, HeadsForThePointBesideAWallThatIsItselfBlocked) {
    // The way from (16, 18) into the yard meets its wall at (22, 24). The point beside the wall, drawn back along the
    // way, falls in a post, so the agent walks to 0.5 short of that point.
    const std::vector<Rect> walls = {
        {22, 22, 6, 1}, {22, 27, 6, 1}, {22, 23, 1, 4}, {27, 23, 1, 4}, {20.9f, 23.5f, 0.4f, 0.4f}};
    GMapData::load("post", walkMapAround(5, 5, walls).write());
    script.run(R"(
        local agent = mover(16, 18)
        assert(not agent:PointIsValid(V(21.5 - math.sqrt(0.125), 24 - math.sqrt(0.125))))
        expect(agent:SetDestination(V(24, 26), note("done")), true)
        finish(agent)
        expect(events, "start done reached ")
        at(agent.position, 20.8096, 23.2769)
    )");
}

TEST_F(MapAgent, SharesItsPathAndIgnoresTheSameGoal) {
    script.run(R"(
        local agent = mover(5, 12)
        expect(agent:SetDestination(V(18, 12), nil, 3), false)
        expect(agent:SetDestination(V(18, 12), note("first")), true)
        expect(agent:SetDestination(V(18, 12), note("second")), false)
        local path, copy = agent.activePath, agent:GetActivePath()
        at(agent.activePath2[0], 5, 12)
        expect(agent.activePath2.Count, copy.Length + 1)

        agent.pause = true
        frames(3)
        at(agent.position, 5, 12)
        agent.pause = false
        finish(agent)
        assert(events:find("first reached $") and path.Count == 0 and copy.Length > 1)
        expect(agent.currentSpeed, 0)

        -- A list that starts where the agent stands loses that point, and is then the path itself.
        local route = agent.activePath2
        agent.position = route[0]
        agent.activePath = route
        expect(route.Count, copy.Length)
        expect(agent.activePath, route)

        agent.position = V(1, 1)
        agent.activePath = { V(1, 1), V(4, 5), V(4, 11) }
        expect(agent.remainingDistance, 11)
        frames(1)
        at(agent.movingDirection, 0.6, 0.8)

        agent.position, agent.activePath = V(9.95, 12), { V(18, 12) }
        frames(5)
        at(agent.position, 9.95, 12)
        expect(agent.currentSpeed, 5)

        expect(MapNavAgent.GetVector3_300(Vector3.New(1, 2, 3)).z, 3)
        fails("invalid arguments to method: MapNavAgent.SetDestination", agent.SetDestination, agent)
        fails("invalid arguments to method: MapNavAgent.GetVector3_300", MapNavAgent.GetVector3_300, 1)
        fails("The event 'MapNavAgent.OnDestinationReached' can only appear on the left hand side of += or -= " ..
              "when used outside of the type 'MapNavAgent'", function() agent.OnDestinationReached = print end)
    )");
}

TEST_F(MapAgent, CallbacksMayRedirectOrDestroyIt) {
    script.run(R"(
        local agent = mover(5, 5)
        agent:SetDestination(V(6, 5), function() agent:SetDestination(V(6, 7), note("second")) end)
        finish(agent)
        at(agent.position, 6, 7)
        expect(events, "start start reached second reached ")

        local function again() agent:SetDestination(V(-5, 5), again) end
        fails("stack overflow", again)

        local function doom() QuarlEngine.Object.DestroyImmediate(agent.sceneObject) end
        agent:SetDestination(V(6, 8), doom)
        frames(20)
        expect(MapNavAgent.instance, nil)

        agent = mover(5, 5)
        expect(agent:SetDestination(V(-5, 5), doom), false)
        expect(MapNavAgent.instance, nil)

        agent = mover(5, 5)
        agent:AddGAgentInvalidCallback(doom)
        zone(agent, 25, 6, 5, 5, 2)
        frames(2)
        expect(MapNavAgent.instance, nil)
    )");
}

TEST_F(MapAgent, IsPutBackOnlyOnWalkableGround) {
    script.run(R"(
        agent = mover(10.2, 12)
        agent.restrict = true
        frames(1)
        at(agent.position, 9.9, 12)
    )");
    GMapData::load("field", walkMapAround(1, 1).write());
    script.run(R"(
        agent.map = nil
        frames(3)
        at(agent.position, 9.9, 12)
    )");
}

TEST_F(MapAgent, ReportsAMapWithoutAMeshAsInvalid) {
    GMapData::curMapData->navMesh = nullptr;
    script.run(R"(
        expect(mover(5, 5):SetDestination(V(6, 6), note("done")), true)
        expect(events, "done- invalid ")
    )");
}

TEST_F(MapAgent, TurnsTheModelTheShortWayRound) {
    script.run(R"(
        agent, model = mover(5, 5), SceneObject.New("model").transform
        model.parent, model.localEulerAngles = agent.transform, Vector3.New(0, 350, 0)
        agent.rotateTransform = true
    )");
    GameMain::roleTrans = &MapNavAgent::instance->transform();
    script.run(R"(
        agent:SetDestination(V(5 + 4 * math.sin(math.rad(10)), 5 + 4 * math.cos(math.rad(10))))
        frames(1)
        at(V(model.localEulerAngles.y, agent.transform.eulerAngles.x), 353.6, 52)
        expect(agent:SetPlayerAngle(agent.transform.position + Vector3.New(-1, 1, 0)), -45)
    )");
}

TEST_F(MapAgent, StepsRoundBlockersOrWaitsOrCountsAsArrived) {
    script.run(R"(
        local agent, highest = mover(2, 5), 0
        zone(agent, 1, 5, 5, 0.5)
        agent:SetDestination(V(9, 5))
        finish(agent, function(p)
            assert((p - V(5, 5)).magnitude >= 0.999 and p.y >= 5)
            highest = math.max(highest, p.y)
        end)
        assert(highest > 5.9)
        at(agent.position, 9, 5)

        events = ""
        agent:SetDestination(V(5.5, 5), note("done"))
        finish(agent)
        expect(events, "start done reached avoid- ")
        assert(math.abs(agent.position.x - 6.05) < 0.06)

        local second = zone(agent, 1, 5, 5.2, 0.6)
        agent.position = V(3.95, 5)
        agent:SetDestination(V(9, 5))
        frames(5)
        at(agent.position, 3.95, 5)
        QuarlEngine.Object.DestroyImmediate(second.sceneObject)
        frames(1)
        at(agent.position, 3.95, 5.1)
    )");
}

TEST_F(MapAgent, StaysWithinRingsSquaresAndOvals) {
    script.run(R"(
        local zones = {
            { 15, 3,  9, 5,  7.5, 5 },
            { 15, 3,  1, 2,  3, 3.5 },
            { 18, 4,  9, 9,  6.5, 6.5 },
            { 18, 4,  1, 5,  3.5, 5 },
            { 19, 3,  9, 5,  7.5, 5 },
            { 19, 3,  5, 9,  5, 5 + 2.5 * math.sqrt(0.5) },
        }
        for _, row in ipairs(zones) do
            local type, radius, goalX, goalY, endX, endY = unpack(row)
            local agent = mover(5, 5)
            agent:ClearGAgent()
            zone(agent, type, 5, 5, radius)
            agent:SetDestination(V(goalX, goalY))
            frames(60)
            assert((agent.position - V(endX, endY)).magnitude < 0.03, type .. " ends at " .. tostring(agent.position))
            agent.ignoreGAgent = true
            finish(agent)
        end
    )");
}

TEST_F(MapAgent, SlidesRoundAKeepOutOvalAndStopsBetweenTwo) {
    script.run(R"(
        local agent = mover(2, 5.2)
        zone(agent, 19, 5, 5, -1)
        agent:SetDestination(V(9, 5.2))
        finish(agent, function(p) assert((p.x - 5) ^ 2 + 2 * (p.y - 5) ^ 2 > 1.4 ^ 2 and p.y > 5) end)

        agent.position = V(2.03, 5)
        agent:SetDestination(V(9, 5))
        frames(30)
        at(agent.position, 3.5, 5)

        agent.position = V(3.45, 5)
        zone(agent, 19, 4.98, 5, -1)
        frames(3)
        at(agent.position, 3.45, 5)
    )");
}

TEST_F(MapAgent, AStepAlongARingsTangentStaysANumber) {
    script.run(R"(
        local agent = mover(5, 5)
        zone(agent, 15, 5, 5, 3)
        for degrees = 1, 90 do
            local out = V(math.cos(math.rad(degrees)), math.sin(math.rad(degrees)))
            local start = V(5, 5) + out * 2.5
            agent.position = start
            agent.activePath = { start + V(-out.y, out.x) * 0.1 }
            agent.stoppingDistance = 0.02
            frames(1)
            -- A candidate that is no number would be refused, and the way-point never be checked.
            assert(not agent.hasPath, degrees)
        end
    )");
}

TEST_F(MapAgent, IsPulledWhenIdleAndWhenMoving) {
    script.run(R"(
        local agent = mover(8.01, 5)
        local puller = zone(agent, 25, 5, 5, 5, 2)
        frames(2)
        at(agent.position, 7.93, 5)
        expect(events, "avoid avoid ")
        frames(100)
        at(agent.position, 5.01, 5)

        agent:SetDestination(V(9, 5))
        frames(10)
        at(agent.position, 5.61, 5)

        MapNavAgent.RemoveOpenGAgent(25)
        frames(1)
        at(agent.position, 5.71, 5)
        assert(not MapNavAgent.HaveGAgent() and MapNavAgent.GetInfluencedAgent(25) == -1)

        agent:AddGAgent(puller, puller:GetInstanceID(), 1, 2)
        assert(agent:isInGAgents(V(10.4, 5)))
        agent:RemoveGAgent(puller:GetInstanceID())
        assert(not agent:isInGAgents(V(6.6, 5)) and agent:isInGAgents(V(6.4, 5)))
    )");
}

}  // namespace
}  // namespace hollin
