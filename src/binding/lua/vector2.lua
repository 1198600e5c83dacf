local Vector2, getters, constants = require("hollin.value_type")()

local setmetatable, type = setmetatable, type

local function new(x, y)
    return setmetatable({ x = x or 0, y = y or 0 }, Vector2)
end

Vector2.New = new

function Vector2.Get(v)
    return v.x, v.y
end

function Vector2.Set(v, x, y)
    v.x, v.y = x or 0, y or 0
end

function Vector2.Dot(a, b)
    return a.x * b.x + a.y * b.y
end

function Vector2.Scale(a, b)
    return new(a.x * b.x, a.y * b.y)
end

function Vector2.__add(a, b)
    return new(a.x + b.x, a.y + b.y)
end

function Vector2.__sub(a, b)
    return new(a.x - b.x, a.y - b.y)
end

function Vector2.__mul(v, factor)
    if type(v) == "number" then
        v, factor = factor, v
    end
    return new(v.x * factor, v.y * factor)
end

function Vector2.__div(v, divisor)
    return new(v.x / divisor, v.y / divisor)
end

function Vector2.__tostring(v)
    return ("(%g, %g)"):format(v.x, v.y)
end

constants.one = function() return new(1, 1) end
constants.right = function() return new(1, 0) end
constants.left = function() return new(-1, 0) end
constants.up = function() return new(0, 1) end
constants.down = function() return new(0, -1) end

require("hollin.vector_algebra")(Vector2, getters, constants)

return Vector2
