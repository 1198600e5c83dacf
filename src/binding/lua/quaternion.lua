-- Euler, ToEulerAngles, AngleAxis, LookRotation, Angle, Lerp and Slerp are native, and join this module when it is bound.
local Quaternion, getters, constants = require("hollin.value_type")()
local Vector3 = require("hollin.vector3")

local function new(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion)
end

Quaternion.New = new

function Quaternion.Get(q)
    return q.x, q.y, q.z, q.w
end

function Quaternion.Dot(a, b)
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w
end

function Quaternion.Inverse(q)
    return new(-q.x, -q.y, -q.z, q.w)
end

local function turn(q, v)
    local axis = Vector3.New(q.x, q.y, q.z)
    local twist = Vector3.Cross(axis, v) * 2
    return twist * q.w + Vector3.Cross(axis, twist) + v
end

-- By a quaternion: first that rotation, then this one. By a vector: the turned vector.
function Quaternion.__mul(a, b)
    if b.w == nil then
        return turn(a, b)
    end
    return new(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
               a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
               a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
               a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end

function Quaternion.__eq(a, b)
    return Quaternion.Dot(a, b) > 0.999999
end

function Quaternion.__tostring(q)
    return ("(%g, %g, %g, %g)"):format(q:Get())
end

function getters.eulerAngles(q)
    return Quaternion.ToEulerAngles(q)
end

constants.identity = new

return Quaternion
