local Vector4, getters, constants = require("hollin.value_type")()

local setmetatable, type = setmetatable, type

local function new(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, Vector4)
end

Vector4.New = new

function Vector4.Get(v)
    return v.x, v.y, v.z, v.w
end

function Vector4.Set(v, x, y, z, w)
    v.x, v.y, v.z, v.w = x or 0, y or 0, z or 0, w or 0
end

function Vector4.Dot(a, b)
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w
end

function Vector4.Scale(a, b)
    return new(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w)
end

function Vector4.__add(a, b)
    return new(a.x + b.x, a.y + b.y, a.z + (b.z or 0), a.w + (b.w or 0))
end

function Vector4.__sub(a, b)
    return new(a.x - b.x, a.y - b.y, a.z - (b.z or 0), a.w - (b.w or 0))
end

function Vector4.__mul(v, factor)
    if type(v) == "number" then
        v, factor = factor, v
    end
    return new(v.x * factor, v.y * factor, v.z * factor, v.w * factor)
end

function Vector4.__div(v, divisor)
    return new(v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor)
end

function Vector4.__tostring(v)
    return ("(%g, %g, %g, %g)"):format(v.x, v.y, v.z, v.w)
end

constants.one = function() return new(1, 1, 1, 1) end

require("hollin.vector_algebra")(Vector4, getters, constants)

return Vector4
