/*
 * Checks from Lua where a bullet's line is stopped and where a shot is aimed. Walk maps are
 * installed by name and shown one by one while a single Lua function answers for each line; aiming
 * uses no map, only a path written straight into the agent.
 */
#include "support/map_fixture.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {
namespace {

using MapQueries = MapFixture;

TEST_F(MapQueries, TellFreeLinesFromBlockedOnes) {
    install("walled", walkMapAround(10, 5, {{30, 10, 4, 4}, {10, 10, 4, 4}}));
    install("open", walkMapAround(10, 5));
    client.run(R"(
        function line(ax, ay, bx, by)
            local start, target = Vector2.New(ax, ay), Vector2.New(bx, by)
            local stop = LuaHelper.GetBlockedLine2DPoint(start, target)
            return ("%s %g %g"):format(tostring(LuaHelper.CheckForBullet(start, target)), stop.x, stop.y)
        end
        expect(pcall(line, 1, 1, 2, 2), false)
        expect(LuaHelper.inScreen, nil)
    )");
    // The answer ends with the stopping point: along y 12 a line going right halts at 10, and one
    // going left halts at 34, the far side of the block 4 wide that begins at 30. A line that ends
    // exactly on the edge at 10 is still free. On the open map the point is the start, not the
    // target.
    const struct {
        const char* map;
        const char* line;
        const char* answer;
    } cases[] = {
        {"walled", "2, 12, 42, 12", "false 10 12"},  {"walled", "42, 12, 2, 12", "false 34 12"},
        {"walled", "2, 5, 42, 5", "true 42 5"},      {"walled", "2, 12, 10, 12", "true 10 12"},
        {"walled", "10, 33, 10, 20", "false 10 33"}, {"walled", "10, 20, 10, 40", "false 10 20"},
        {"walled", "-5, 40, -5, -5", "true -5 -5"},  {"open", "2, 12, 42, 12", "true 2 12"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(show(c.map));
        EXPECT_EQ(client.run(concat("return line(", c.line, ")")).text(), c.answer) << c.line;
    }
}

TEST_F(MapQueries, AimAlongTheLastLegOfAPath) {
    const Handle<MapNavAgent> agent = SceneObject::create()->addComponent<MapNavAgent>();
    agent->transform().setPosition({1, -2, 2});
    client.set("agent", agent);
    // The aim lies on the last leg, chase units back from its end: 15 - 3 = 12. Chases of 10 and
    // 20 would reach the leg's start or beyond and are held at 5.5. A leg of half a unit, or a
    // lone point, gives the agent's own position.
    const struct {
        std::vector<Vector2> path;
        int chase;
        const char* aim;
    } cases[] = {
        {{{0, 0}, {5, 5}, {5, 15}}, 3, "5 0 12"},
        {{{5, 5}, {5, 15}}, 20, "5 0 5.5"},
        {{{5, 5}, {5, 15}}, 10, "5 0 5.5"},
        {{{5, 5}, {5, 5.5f}}, 3, "1 -2 2"},
        {{{5, 5}}, 3, "1 -2 2"},
    };
    for (const auto& c : cases) {
        agent->gpath.pathList.items() = c.path;
        const auto ask = concat("return ('%g %g %g'):format(LuaHelper.SetNewPosForBullet(agent, ", c.chase, "):Get())");
        EXPECT_EQ(client.run(ask).text(), c.aim);
    }
}

}  // namespace
}  // namespace hollin
