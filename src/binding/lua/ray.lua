local Ray = require("hollin.value_type")()
local Vector3 = require("hollin.vector3")

function Ray.New(origin, direction)
    return setmetatable({ origin = Vector3.Clone(origin), direction = Vector3.Normalize(direction) }, Ray)
end

function Ray.Get(ray)
    return ray.origin, ray.direction
end

function Ray.GetPoint(ray, distance)
    return ray.origin + ray.direction * distance
end

return Ray
