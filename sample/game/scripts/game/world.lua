-- The map, the player, and the other roles, which the server moves.

local Net = require "game/net"
local Role = require "game/role"

local Object = QuarlEngine.Object
local PLAYER_SPEED, STROLL_SPEED = 4.5, 2

local MAPS = {
    meadow = { name = "meadow", title = "青溪村 Greenbrook", start = Vector2.New(14.5, 15.6), next = "highland" },
    highland = { name = "highland", title = "红叶岭 Maple Ridge", start = Vector2.New(17, 12), next = "meadow" },
}

local World = { others = {} }
local marker -- Shows where the player is going.

local function onArrival()
    marker:SetActive(false)
    Net.send(Net.ARRIVE, World.player.agent.position)
end

function World.removeOthers()
    for _, role in pairs(World.others) do
        role:destroy()
    end
    World.others = {}
end

function World.clear()
    World.removeOthers()
    if World.player then
        World.player:destroy()
        Object.Destroy(marker)
        World.player = nil
    end
end

-- Tells the server where the player is. It answers with the roles that live there.
function World.announce()
    Net.send(Net.ENTER, World.map.name)
end

function World.show(name)
    World.clear()
    World.map = MAPS[name]
    World.player = Role.new("traveller", "旅人 You", World.map.start, PLAYER_SPEED)
    marker = Object.Instantiate(ResourceManager.Load("Marker", false))

    GameMain.mapRes = name
    GameMain.roleTrans = World.player.object.transform -- The camera follows it.
    assert(MapCreateMgr.Instance:ShowMap())
    World.player.agent.map = MapCreateMgr.Instance.mapNav
    World.announce()
end

function World.walkTo(goal)
    local agent = World.player.agent
    if agent:SetDestination(goal, onArrival) and agent.hasPath then
        -- For a click on an obstacle, the agent has chosen a goal beside it.
        marker.transform.position = MapNavAgent.GetVector3_300(agent.primeGoal)
        marker:SetActive(true)
        Net.send(Net.WALK, agent.primeGoal)
    end
end

function World.update()
    World.player:update()
    for _, role in pairs(World.others) do
        role:update()
    end
end

Net.on[Net.ROLE_APPEARS] = function(message)
    local map, id = message:readString(), message:readInt()
    -- The player may have travelled on while this was on its way.
    if map == World.map.name and not World.others[id] then
        World.others[id] = Role.new(message:readString(), message:readString(), Net.readPoint(message), STROLL_SPEED)
    end
end

Net.on[Net.ROLE_WALKS] = function(message)
    local role = World.others[message:readInt()]
    if role then
        role.agent:SetDestination(Net.readPoint(message))
    end
end

return World
