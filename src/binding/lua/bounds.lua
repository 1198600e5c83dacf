local Bounds, getters = require("hollin.value_type")()
local Vector3 = require("hollin.vector3")

function Bounds.New(center, size)
    return setmetatable({ center = Vector3.Clone(center), extents = Vector3.Clone(size) / 2 }, Bounds)
end

function Bounds.Get(bounds)
    return bounds.center, bounds.size
end

function Bounds.Contains(bounds, point)
    local offset, extents = bounds.center - point, bounds.extents
    return math.abs(offset.x) <= extents.x and math.abs(offset.y) <= extents.y and math.abs(offset.z) <= extents.z
end

getters.size = function(bounds) return bounds.extents * 2 end
getters.min = function(bounds) return bounds.center - bounds.extents end
getters.max = function(bounds) return bounds.center + bounds.extents end

return Bounds
