local Color, _, constants = require("hollin.value_type")()

local function new(r, g, b, a)
    return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color)
end

Color.New = new

function Color.Get(c)
    return c.r, c.g, c.b, c.a
end

function Color.Lerp(from, to, t)
    return from + (to - from) * math.max(0, math.min(1, t))
end

function Color.__add(c, d)
    return new(c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a)
end

function Color.__sub(c, d)
    return new(c.r - d.r, c.g - d.g, c.b - d.b, c.a - d.a)
end

function Color.__mul(c, d)
    if type(c) == "number" then
        c, d = d, c
    end
    if type(d) == "number" then
        d = new(d, d, d, d)
    end
    return new(c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a)
end

-- Native colours are floats, so a colour that was there and back differs in its last digits.
function Color.__eq(c, d)
    return (c.r - d.r) ^ 2 + (c.g - d.g) ^ 2 + (c.b - d.b) ^ 2 + (c.a - d.a) ^ 2 < 1e-10
end

function Color.__tostring(c)
    return ("RGBA(%g, %g, %g, %g)"):format(c:Get())
end

constants.white = function() return new(1, 1, 1) end
constants.black = function() return new(0, 0, 0) end
constants.gray = function() return new(0.5, 0.5, 0.5) end
constants.red = function() return new(1, 0, 0) end
constants.green = function() return new(0, 1, 0) end
constants.blue = function() return new(0, 0, 1) end
constants.yellow = function() return new(1, 0.92156863, 0.015686275) end
constants.clear = function() return new(0, 0, 0, 0) end

return Color
