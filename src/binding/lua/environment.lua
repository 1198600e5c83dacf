-- The first chunk of every machine: sets up what scripts see, and gives the binding the helpers it needs.
local loadEmbedded, writeToLog, loadScript = ...

local ffi = require("ffi")
local findNativeLibrary = package.loaders[3]

-- Native libraries come from fixed folders alone: a relative entry would take whatever lies in the folder that the
-- client was started from. An absolute path, or on Windows one that starts at the program's own folder ("!"), stays.
local systemFolders = {}
for entry in package.cpath:gmatch("[^;]+") do
    if entry:find("^/") or entry:find("^%a:[/\\]") or entry:find("^![/\\]") then
        systemFolders[#systemFolders + 1] = entry
    end
end
package.cpath = table.concat(systemFolders, ";")

-- Every script comes through the client's loader, which checks it. Raw memory and native code are out of reach.
package.loaders = {
    package.loaders[1],
    loadEmbedded,
    function(name)
        return loadScript(name:gsub("%.lua$", ""):gsub("%.", "/") .. ".lua")
    end,
}
package.loadlib = nil
for _, name in ipairs({ "ffi", "string.buffer" }) do
    package.preload[name] = nil
    package.loaded[name] = nil
end

function dofile(name)
    return loadScript(name)()
end

function loadfile(name)
    local loaded, result = pcall(loadScript, name)
    if loaded then
        return result
    end
    return nil, result
end

-- Each coroutine that runs inside another one takes a native frame that the machine does not count, so coroutines
-- that resume one another without end would overflow the native stack. Past this depth, resuming is an error. A
-- coroutine's depth is that of whoever resumed it last, so an error on the way leaves nothing to undo.
local deepestCoroutine = 200
local create, resume, running, status = coroutine.create, coroutine.resume, coroutine.running, coroutine.status
local depths = setmetatable({}, { __mode = "k" })

local function enter(co)
    local depth = (depths[running()] or 0) + 1
    if depth > deepestCoroutine then
        error("stack overflow in coroutines that resume one another", 3)
    end
    -- Only a suspended coroutine starts to run. One that runs already, in this chain, keeps the depth it has there.
    if type(co) == "thread" and status(co) == "suspended" then
        depths[co] = depth
    end
end

function coroutine.resume(co, ...)
    enter(co)
    return resume(co, ...)
end

local function passOn(resumed, ...)
    if not resumed then
        error((...), 2)
    end
    return ...
end

function coroutine.wrap(body)
    if type(body) ~= "function" then
        error("bad argument #1 to 'wrap' (function expected, got " .. type(body) .. ")", 2)
    end
    local co = create(body)
    return function(...)
        enter(co)
        return passOn(resume(co, ...))
    end
end

function print(...)
    local texts = {}
    for i = 1, select("#", ...) do
        texts[i] = tostring((select(i, ...)))
    end
    writeToLog(table.concat(texts, "\t"))
end

local exports = { valueTypes = {}, objectCache = setmetatable({}, { __mode = "v" }) }

QuarlEngine = {}
for _, name in ipairs({ "Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Ray", "Bounds", "Rect", "Raycast", "Touch" }) do
    local valueType = require("hollin." .. name:lower())
    _G[name] = valueType
    QuarlEngine[name] = valueType
    exports[name] = valueType
    exports.valueTypes[name] = valueType
end

exports.defineClass = require("hollin.classes")

-- These functions also keep the ffi module alive, whose tables the machine needs until it closes.
local int64, tonumber, band, arshift = ffi.typeof("int64_t"), tonumber, bit.band, bit.arshift

function exports.joinInt64(high, low)
    return int64(high) * 0x100000000 + low
end

function exports.splitInt64(value)
    value = ffi.cast(int64, value)
    return tonumber(arshift(value, 32)), tonumber(band(value, 0xFFFFFFFFLL))
end

function exports.openNativeLibrary(name)
    if package.loaded[name] == nil then
        local open = findNativeLibrary(name)
        if type(open) ~= "function" then
            return false
        end
        package.loaded[name] = open(name) or true
    end
    return true
end

return exports
