-- A tour of an hour. Each minute it walks both maps, loses its connection and resets the client, and then says what
-- the process holds.

local ffi = require "ffi"
local Hud = require "game/hud"
local Net = require "game/net"
local Tour = require "game/tour"
local World = require "game/world"

ffi.cdef "unsigned char glIsTexture(unsigned name); int fcntl(int file, int command, ...);"
local F_GETFD, MOST_FILES, MOST_TEXTURE_NAMES = 1, 1024, 20000
local Time = QuarlEngine.Time

local function count(limit, exists)
    local found = 0
    for number = 0, limit do
        found = found + (exists(number) and 1 or 0)
    end
    return found
end

local function census()
    collectgarbage()
    coroutine.yield() -- Dropped references are released once a frame.
    collectgarbage()
    local file = io.open("/proc/self/status")
    local status = file:read("*a")
    file:close()
    local registry = debug.getregistry()
    for name, value in pairs {
        ["memory in KiB"] = status:match("VmRSS:%s*(%d+)"),
        ["Lua memory in KiB"] = math.floor(collectgarbage("count")),
        -- A free slot holds a number.
        ["Lua references"] = count(table.maxn(registry), function(slot) return registry[slot] and not tonumber(registry[slot]) end),
        ["textures"] = count(MOST_TEXTURE_NAMES, function(name) return ffi.C.glIsTexture(name) ~= 0 end),
        ["scene objects"] = QuarlEngine.Object.FindObjectsOfType(QuarlEngine.Transform).Length,
        ["threads"] = status:match("Threads:%s*(%d+)"),
        ["open files"] = count(MOST_FILES, function(number) return ffi.C.fcntl(number, F_GETFD) >= 0 end),
    } do
        print(("census: %s=%s"):format(name, value))
    end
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
