local Touch = require("hollin.value_type")()
local Vector2 = require("hollin.vector2")

function Touch.New(fingerId, position, deltaPosition, phase)
    return setmetatable({
        fingerId = fingerId or 0,
        position = position or Vector2.zero,
        deltaPosition = deltaPosition or Vector2.zero,
        phase = phase,
    }, Touch)
end

return Touch
