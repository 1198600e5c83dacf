-- Plays the game where there is nobody to click. A tour is a script in tours/, run as a coroutine.

local Tour = {}
local PATIENCE_SECONDS = 60
local running

function Tour.start(name)
    if name ~= "" and not running then
        running = coroutine.create(function() dofile("tours/" .. name .. ".lua") end)
    end
end

-- The limit is on the wall clock, os.time(), because under --step game time runs many times faster than the servers.
function Tour.waitFor(what, condition)
    local deadline = os.time() + PATIENCE_SECONDS
    while not condition() do
        assert(os.time() < deadline, "the tour waited in vain for " .. what)
        coroutine.yield()
    end
end

function Tour.update()
    if running then
        local ok, message = coroutine.resume(running)
        if not ok then
            QuarlEngine.Debug.LogError(debug.traceback(running, message))
        end
        if coroutine.status(running) == "dead" then
            running = nil
            QuarlEngine.Application.Quit()
        end
    end
end

return Tour
