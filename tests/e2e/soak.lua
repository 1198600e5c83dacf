-- A tour of an hour. Each minute it walks both maps, loses its connection and resets the client, and then says what
-- it holds and stands still while the test looks at the process.

local Hud = require "game/hud"
local Net = require "game/net"
local Tour = require "game/tour"
local World = require "game/world"

local Time = QuarlEngine.Time

local function countReferences()
    local count = 0
    for slot, value in pairs(debug.getregistry()) do
        -- A free slot holds a number.
        count = count + (type(slot) == "number" and type(value) ~= "number" and 1 or 0)
    end
    return count
end

local function census()
    collectgarbage()
    coroutine.yield() -- Dropped references are released once a frame.
    collectgarbage()
    print("census: Lua memory in KiB=" .. math.floor(collectgarbage("count")))
    print("census: Lua references=" .. countReferences())
    print("census: scene objects=" .. QuarlEngine.Object.FindObjectsOfType(QuarlEngine.Transform).Length)
    print("standing still")
    io.read()
end

local function meetVillagers()
    Tour.waitFor("the villagers", function() return next(World.others) end)
end

-- A goal may lie in the lake or in the woods.
local function wander(seconds)
    local view, last = MapCreateMgr.Instance, Time.time + seconds
    meetVillagers()
    while Time.time < last do
        World.walkTo(Vector2.New(math.random() * view.mapWidth, math.random() * view.mapHeight))
        coroutine.yield()
        Tour.waitFor("the arrival", function() return not World.player.agent.hasPath or Time.time >= last end)
    end
end

local function reconnect()
    Net.disconnect()
    Tour.waitFor("the loss", function() return not next(World.others) end)
    meetVillagers()
end

-- The tour goes on when the game has started again.
local function reset()
    Net.disconnect()
    World.clear()
    Hud.close()
    LuaHelper.ClientReset()
    coroutine.yield()
    meetVillagers()
end

for _ = 1, 60 do
    wander(30)
    World.show("highland")
    reconnect()
    wander(30)
    reset()
    census()
end
print("game time: " .. math.floor(Time.time))
