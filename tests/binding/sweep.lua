-- Calls members with everything that a careless script could pass. Errors are expected; only a crash or a hang fails.
-- The test supplies classes() and membersOf(class), fits(member, position, value), note(text) and frames(count).

local Object, SceneObject = QuarlEngine.Object, QuarlEngine.SceneObject

-- Calls whose job is to quit or to start a program.
local neverCalled = {
    ["QuarlEngine.Application.Quit"] = true,
}

-- Calls that allocate as much as they are asked to. They get no large numbers.
local allocating = {
}

local routineHost = SceneObject.New("routine host").transform

local none = {} -- Stands for nil in lists.
local inf, nan = math.huge, 0 / 0

local function destroyed(make)
    local object = SceneObject.New("destroyed")
    local value = make(object)
    Object.DestroyImmediate(object)
    return value
end

-- The first value that fits a parameter is its harmless one, used while another parameter is under attack.
local plainValues = {
    1, "a", true, Vector2.one, Vector3.one, Vector4.one, Quaternion.identity, Color.white, Rect.New(0, 0, 1, 1),
    function() end, { 1, 2, 3 }, { "a", "" }, { Vector2.zero, Vector2.up, Vector2.one },
    { Vector3.zero, Vector3.up, Vector3.one }, QuarlEngine.Transform, {}, none, false,
    0, -1, 0.5, 3, 300, 1e-40, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, 1e30, -1e30, inf, nan, 0x7FFFFFFFFFFFFFFFLL,
    "", "中/\255%{0}<\0", ("long "):rep(1000), "-1",
    Vector3.zero, Vector3.New(nan, nan, nan), Vector3.New(1e30, -1e30, inf), Vector3.New(-1, -1, -1),
    Quaternion.New(0, 0, 0, 0), Color.New(nan, inf, -1, nan), Rect.New(-1e30, nan, inf, -1), { nan, -1, 2 ^ 31 - 1 },
    function() error("a script's own error") end, QuarlEngine.Object, io.stdout,
    destroyed(function(object) return object end), destroyed(function(object) return object.transform end),
}

local function plain(value)
    if not rawequal(value, none) then
        return value
    end
end

local function isAlive(object)
    return tostring(object) ~= "null"
end

-- One living object of each class that has turned up, and for each component class one on an inactive object.
local specimens, specimenIndex = {}, {}

local function collect(value)
    local class = type(value) == "userdata" and getmetatable(value)
    if class == "Routine" then
        routineHost:StartCoroutine(value)
    elseif class and class ~= "GameMain" then
        local index = specimenIndex[class] or #specimens + 1
        if not specimens[index] or not isAlive(specimens[index]) then
            specimenIndex[class], specimens[index] = index, value
        end
    end
end

local function isComponent(value)
    return type(value) == "userdata" and value.GetComponent ~= nil
end

local made = {}

-- A specimen may be spoilt by the call that it serves, so a component or scene object is made anew each time.
local function fresh(specimen)
    if not isComponent(specimen) then
        return specimen
    end
    local object = SceneObject.New("a")
    made[#made + 1] = object
    if specimen:GetType() == SceneObject then
        return object
    end
    return object:AddComponent(specimen:GetType())
end

local function harmlessValue(member, position)
    local best, bestFit = none, 0
    for _, list in ipairs({ plainValues, specimens }) do
        for _, value in ipairs(list) do
            local usable = type(value) ~= "userdata" or isAlive(value)
            local fit = usable and fits(member, position, plain(value)) or 0
            if fit > bestFit then
                best, bestFit = value, fit
            end
        end
    end
    return best
end

local function harmlessValues(member)
    local values = {}
    for position = 1, member.arity do
        values[position] = harmlessValue(member, position)
    end
    return values
end

local function prepared(values)
    local arguments = {}
    for position, value in ipairs(values) do
        local ok, prepared = pcall(fresh, plain(value))
        arguments[position] = ok and prepared or plain(value)
    end
    return arguments
end

local function call(member, arguments)
    local texts = {}
    for position = 1, member.arity do
        texts[position] = tostring(arguments[position]):sub(1, 40)
    end
    note(member.name .. "(" .. table.concat(texts, ", ") .. ")")
    local ok, result = pcall(member.call, unpack(arguments, 1, member.arity))
    if ok then
        collect(result)
    end
    return ok
end

local function clearUp()
    for _, object in ipairs(made) do
        Object.DestroyImmediate(object)
    end
    made = {}
end

local function isOutOfBounds(member, position, value)
    local isNumber = type(value) == "number" or type(value) == "cdata"
    local isLarge = isNumber and (value > 1000 or value < -1000)
    -- Where a text is wanted, a number might be taken for a network address.
    return (isLarge and allocating[member.name]) or (isNumber and fits(member, position, "a") == 3)
end

local function attack(member)
    local harmless = harmlessValues(member)
    local hadValue, before = pcall(member.staticGetter or error)
    call(member, prepared(harmless))
    frames(2)
    for position = 1, member.arity do
        for _, value in ipairs(plainValues) do
            if not isOutOfBounds(member, position, value) then
                -- Building objects for a call that is bound to be refused would only cost time.
                local arguments = fits(member, position, plain(value)) > 0 and prepared(harmless) or { unpack(harmless) }
                arguments[position] = plain(value)
                if call(member, arguments) then
                    frames(2)
                end
                clearUp()
            end
        end
    end
    if hadValue then
        pcall(member.call, before)
    end
end

local function gatherSpecimens()
    local shelf = SceneObject.New("shelf")
    shelf:SetActive(false)
    collect(SceneObject.New("a"))
    for _, class in ipairs(classes()) do
        local holder = SceneObject.New("specimen")
        holder.transform:SetParent(shelf.transform)
        local isAdded, component = pcall(holder.AddComponent, holder, class)
        collect(isAdded and component)
        for _, constant in pairs(class) do
            collect(constant)
        end
    end
    for _, class in ipairs(classes()) do
        for _, member in ipairs(membersOf(class)) do
            if member.name:find("%.New$") then
                call(member, prepared(harmlessValues(member)))
            end
        end
    end
    clearUp()
end

return function(class)
    gatherSpecimens()
    for _, member in ipairs(membersOf(class)) do
        if not neverCalled[member.name] then
            attack(member)
        end
    end
end
