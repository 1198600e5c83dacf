-- What a ray cast hit.
local Raycast, getters = require("hollin.value_type")()
local Vector3 = require("hollin.vector3")

function Raycast.New(collider, distance, normal, point)
    local hit = { collider = collider, distance = distance or 0, normal = normal or Vector3.zero, point = point or Vector3.zero }
    return setmetatable(hit, Raycast)
end

function getters.transform(hit)
    return hit.collider and hit.collider.transform
end

return Raycast
