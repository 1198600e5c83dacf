-- Adds what all vectors share to a module that has Dot, __add, __sub and __mul.

local acos, deg, max, min, sqrt = math.acos, math.deg, math.max, math.min, math.sqrt

return function(Vector, getters, constants)
    local dot = Vector.Dot

    function Vector.SqrMagnitude(v)
        return dot(v, v)
    end

    function Vector.Magnitude(v)
        return sqrt(dot(v, v))
    end

    function Vector.Normalize(v)
        local length = sqrt(dot(v, v))
        return length > 1e-5 and v * (1 / length) or Vector.New()
    end

    function Vector.Distance(a, b)
        return Vector.Magnitude(Vector.__sub(a, b))
    end

    function Vector.Angle(a, b)
        local lengths = sqrt(dot(a, a) * dot(b, b))
        return lengths < 1e-15 and 0 or deg(acos(max(-1, min(1, dot(a, b) / lengths))))
    end

    function Vector.Lerp(from, to, t)
        return from + (to - from) * max(0, min(1, t))
    end

    function Vector.MoveTowards(from, to, maxStep)
        local gap = Vector.Distance(from, to)
        if gap == 0 or gap <= maxStep then
            return to:Clone()
        end
        return from + (to - from) * (maxStep / gap)
    end

    function Vector.Clone(v)
        return Vector.New(Vector.Get(v))
    end

    function Vector.__unm(v)
        return v * -1
    end

    function Vector.__eq(a, b)
        return Vector.SqrMagnitude(a - b) < 1e-10
    end

    getters.magnitude = Vector.Magnitude
    getters.sqrMagnitude = Vector.SqrMagnitude
    getters.normalized = Vector.Normalize
    constants.zero = Vector.New
end
