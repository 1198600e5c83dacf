-- The main script: defines the globals that the client calls, and joins the game's modules.

local Hud = require "game/hud"
local Net = require "game/net"
local Tour = require "game/tour"
local World = require "game/world"

local CLICK_OBJ = -30

local function travel()
    World.show(World.map.next)
    Hud.showMap(World.map)
end

function LuaEntry(uiRoot)
    Net.on.connected = World.announce
    Net.on.lost = function()
        World.removeOthers()
        Hud.say("<color=#ff9d8a>连接已断开 The game server is gone. Trying again…</color>")
    end
    Net.on[Net.NOTICE] = function(message) Hud.say(message:readString()) end

    Hud.open(uiRoot, travel)
    World.show("meadow")
    Hud.showMap(World.map)
    Net.connect()
    Tour.start(GameConfig.getConfig("tour"))
end

function LuaUpdate()
    Net.update()
    World.update()
    Hud.update(World.player)
    Tour.update()
end

EventManager = {}

function EventManager.SendEvent(event, ...)
    if event == CLICK_OBJ then
        local _, point = ... -- Only the ground has a collider, so there always is a point.
        World.walkTo(Vector2.New(point.x, point.z))
    end
end

function LuaError(text)
    QuarlEngine.Debug.LogError(text)
end

-- The client looks for these too, and logs an error for each one that it misses.
for _, name in ipairs {
    "LuaLog", "LuaLateUpdate", "LuaFixedUpdate", "LuaLateOverUpdate", "ApplicationQuit",
    "LuaCompAwake", "LuaCompStart", "LuaCompOnEnable", "LuaCompOnDisable", "LuaCompOnDestroy",
    "LuaCompOnPressed", "LuaCompOnVisible", "LuaCompCall", "LuaCompDragReceive",
} do
    _G[name] = function() end
end
