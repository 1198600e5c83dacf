/*
 * Walks a Lua thread's call stack through the debug interface and turns it into text, looking no
 * further than level 31.
 */
#include "binding/traceback.h"

#include <lua.hpp>

#include "base/format.h"

namespace hollin {

std::string tracebackOf(lua_State* lua, int firstLevel) {
    constexpr int mostLevels = 32;
    std::string lines;
    lua_Debug frame;
    for (int level = firstLevel; level < mostLevels && lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sln", &frame);
        // C functions report -1 here, so they add no line.
        if (frame.currentline > 0) {
            lines += concat("\n\t", +frame.short_src, ":", frame.currentline);
            lines += frame.name ? concat(": in function '", frame.name, "'") : "";
        }
    }
    return lines.empty() ? lines : "stack traceback:" + lines;
}

}  // namespace hollin
