-- Makes the module of a value type, which is also the metatable of its values. Gives the module, a table for the
-- computed fields of a value, and a table for constants such as Vector3.zero, which are made anew on every read
-- because values can be changed.

local rawget = rawget

return function()
    local module, getters, constants = {}, {}, {}

    function module.__index(value, key)
        local getter = getters[key]
        if getter then
            return getter(value)
        end
        return rawget(module, key)
    end

    setmetatable(module, {
        __index = function(_, key)
            local make = constants[key]
            return make and make()
        end,
        __call = function(_, ...)
            return module.New(...)
        end,
    })
    return module, getters, constants
end
