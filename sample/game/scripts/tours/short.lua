-- Meets the villagers, and crosses the square, around the well.

local Tour = require "game/tour"
local World = require "game/world"

local GOAL = Vector2.New(22.8, 15.6)
local BLOCKS_AROUND_THE_GOAL = { 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27 }

Tour.waitFor("the villagers", function() return next(World.others) end)

local agent = World.player.agent
World.walkTo(GOAL)
print(("tour: the way is %.1f long"):format(agent.remainingDistance))
Tour.waitFor("the arrival", function() return not agent.hasPath end)
print(("tour: arrived at %.1f, %.1f"):format(agent.position.x, agent.position.y))

for _, number in ipairs(BLOCKS_AROUND_THE_GOAL) do
    Tour.waitFor("the map", function() return ResourceManager.ReadFileFromCachePath("maps/meadow/meadow_" .. number) end)
end
Tour.waitFor("the mini-map", function() return MapCreateMgr.Instance.miniMap end)
Tour.waitFor("a villager's walk", function()
    for _, role in pairs(World.others) do
        if role.agent.hasPath then
            return true
        end
    end
end)
print("tour: over")
