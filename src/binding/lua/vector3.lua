local Vector3, getters, constants = require("hollin.value_type")()

local setmetatable, type = setmetatable, type

local function new(x, y, z)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3)
end

Vector3.New = new

function Vector3.Get(v)
    return v.x, v.y, v.z
end

function Vector3.Set(v, x, y, z)
    v.x, v.y, v.z = x or 0, y or 0, z or 0
end

function Vector3.Dot(a, b)
    return a.x * b.x + a.y * b.y + a.z * b.z
end

function Vector3.Scale(a, b)
    return new(a.x * b.x, a.y * b.y, a.z * b.z)
end

function Vector3.Cross(a, b)
    return new(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end

function Vector3.__add(a, b)
    return new(a.x + b.x, a.y + b.y, a.z + (b.z or 0))
end

function Vector3.__sub(a, b)
    return new(a.x - b.x, a.y - b.y, a.z - (b.z or 0))
end

function Vector3.__mul(v, factor)
    if type(v) == "number" then
        v, factor = factor, v
    end
    return new(v.x * factor, v.y * factor, v.z * factor)
end

function Vector3.__div(v, divisor)
    return new(v.x / divisor, v.y / divisor, v.z / divisor)
end

function Vector3.__tostring(v)
    return ("(%g, %g, %g)"):format(v.x, v.y, v.z)
end

constants.one = function() return new(1, 1, 1) end
constants.right = function() return new(1, 0, 0) end
constants.left = function() return new(-1, 0, 0) end
constants.up = function() return new(0, 1, 0) end
constants.down = function() return new(0, -1, 0) end
constants.forward = function() return new(0, 0, 1) end
constants.back = function() return new(0, 0, -1) end

require("hollin.vector_algebra")(Vector3, getters, constants)

return Vector3
