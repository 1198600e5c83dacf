-- The link to the game server. It connects again when an attempt fails or the link is closed (events 2 and 3); a
-- server that only goes silent is not noticed, since the server owes no reply to a heartbeat. game_server.py is the
-- other end.

local Time = QuarlEngine.Time
local CONNECTED = 1
local HEARTBEAT_SECONDS, RETRY_SECONDS = 1, 3

local Net = {
    HEARTBEAT = 1, ENTER = 2, WALK = 3, ARRIVE = 4, -- To the server.
    NOTICE = 101, ROLE_APPEARS = 102, ROLE_WALKS = 103, -- From it.
    on = {}, -- Handlers: "connected", "lost", and one for each opcode.
}

local link = UAConnection.New()
local nextHeartbeat, nextAttempt = 0, math.huge

function Net.connect()
    -- A new object, because an old one would mask its first messages with the last session's key.
    link, nextAttempt = UAConnection.New(), math.huge
    link:connect("socket://" .. GameConfig.getConfig("game_server") .. "#")
end

function Net.disconnect()
    link:disconnect()
end

-- Sends texts and points. Without a connection the message is dropped.
function Net.send(opcode, ...)
    local message = UASegment.New(opcode)
    for _, value in ipairs { ... } do
        if type(value) == "string" then
            message:writeString(value)
        else
            message:writeFloat(value.x)
            message:writeFloat(value.y)
        end
    end
    link:sendRequest(message)
end

function Net.readPoint(message)
    return Vector2.New(message:readFloat(), message:readFloat())
end

function Net.update()
    for message in function() return link:getNextPacket() end do
        Net.on[message:getOpCode()](message)
    end

    local event = link:getNextEvent()
    if event == CONNECTED then
        Net.on.connected()
    elseif event ~= 0 then
        nextAttempt = Time.time + RETRY_SECONDS
        Net.on.lost()
    end

    if Time.time >= nextAttempt then
        Net.connect()
    elseif Time.time >= nextHeartbeat then
        nextHeartbeat = Time.time + HEARTBEAT_SECONDS
        Net.send(Net.HEARTBEAT)
    end
end

return Net
