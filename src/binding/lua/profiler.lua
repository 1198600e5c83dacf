-- A sampling profiler: every thousand instructions it notes which function runs. Compiled code takes no samples, so
-- the compiler rests while it is on.
local profiler = { samples = {}, total = 0 }

function profiler:start()
    self.samples, self.total = {}, 0
    jit.off()
    jit.flush()
    debug.sethook(function()
        local frame = debug.getinfo(2, "S")
        local place = frame.short_src .. ":" .. frame.linedefined
        self.samples[place] = (self.samples[place] or 0) + 1
        self.total = self.total + 1
    end, "", 1000)
end

function profiler:stop()
    debug.sethook()
    jit.on()
end

-- Logs the twenty busiest functions.
function profiler:print()
    local samples, places = {}, {}
    for place, count in pairs(self.samples) do
        samples[place] = count
        places[#places + 1] = place
    end
    table.sort(places, function(a, b) return samples[a] > samples[b] end)

    local lines = { ("script profile, %d samples"):format(self.total) }
    for rank = 1, math.min(#places, 20) do
        lines[rank + 1] = ("%5.1f%%  %s"):format(100 * samples[places[rank]] / self.total, places[rank])
    end
    print(table.concat(lines, "\n"))
end

return profiler
