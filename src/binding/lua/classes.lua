-- Makes the class table and the objects' metatable of a native class. Member lookup is written in Lua so that the
-- compiler can fold it into the caller.

local error, pairs, rawget, rawset, tostring, type = error, pairs, rawget, rawset, tostring, type

local memberKinds = { "functions", "getters", "setters", "staticGetters", "staticSetters", "operators", "constants" }

local function inherit(definition)
    for _, kind in ipairs(memberKinds) do
        local own = definition[kind]
        for name, member in pairs(definition.base[kind]) do
            if own[name] == nil and name ~= "New" then
                own[name] = member
            end
        end
    end
end

-- The table at a dotted path from the globals. It may be there already, as the namespace of a nested class.
local function tableAt(path)
    local found = _G
    for part in path:gmatch("[^.]+") do
        if rawget(found, part) == nil then
            rawset(found, part, {})
        end
        found = rawget(found, part)
    end
    return found
end

local function refuseWrite(className, key)
    error(className .. "." .. tostring(key) .. " does not exist or cannot be written", 3)
end

local function makeMetatable(definition)
    local name, functions, getters, setters = definition.name, definition.functions, definition.getters, definition.setters
    local readIndexed, writeIndexed = definition.operators["[]"], definition.operators["[]="]
    local isIndexedByText = name ~= "Array" and name ~= "List"
    local metatable = { __gc = definition.finalize, __metatable = name }

    for operator, body in pairs(definition.operators) do
        metatable[operator] = body
    end

    function metatable.__index(object, key)
        local method = functions[key]
        if method then
            return method
        end
        local getter = getters[key]
        if getter then
            return getter(object)
        end
        if readIndexed and (isIndexedByText or type(key) ~= "string") then
            return readIndexed(object, key)
        end
    end

    function metatable.__newindex(object, key, value)
        local setter = setters[key]
        if setter then
            setter(object, value)
        elseif writeIndexed and not getters[key] then
            writeIndexed(object, key, value)
        else
            refuseWrite(name, key)
        end
    end

    return metatable
end

local function makeClassTable(definition)
    local name, getters, setters = definition.name, definition.staticGetters, definition.staticSetters
    local class = definition.isNamed and tableAt(name) or {}
    for _, kind in ipairs({ "functions", "constants" }) do
        for key, member in pairs(definition[kind]) do
            rawset(class, key, member)
        end
    end
    if getmetatable(class) then
        return class -- A value type, whose module has set it up.
    end
    return setmetatable(class, {
        __index = function(_, key)
            local getter = getters[key]
            if getter then
                return getter()
            end
        end,
        __newindex = function(_, key, value)
            if setters[key] then
                setters[key](value)
            elseif getters[key] then
                refuseWrite(name, key)
            else
                rawset(class, key, value)
            end
        end,
        __tostring = function()
            return name
        end,
    })
end

return function(definition)
    if definition.base then
        inherit(definition)
    end
    definition.metatable = makeMetatable(definition)
    definition.class = makeClassTable(definition)
    return definition
end
