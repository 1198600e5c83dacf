#pragma once

#include <string>
#include <string_view>

#include "binding/lua_machine.h"

namespace hollin {

// What `Script` does, for any machine.
void addTestGlobals(LuaMachine& machine);
Any runOrFail(LuaMachine& machine, std::string_view chunk);
void setGlobal(LuaMachine& machine, const std::string& global, const Any& value);

/// A Lua machine with every class bound, which takes plain text. Its scripts have these globals:
/// `frames(n)` runs frames; `expect(actual, expected)` compares, numbers within 1e-4; `fails(text, fn, ...)` wants
/// an error that contains the text.
class Script : public LuaMachine {
public:
    Script();

    /// Fails the test when the chunk raises an error. Gives its first result.
    Any run(std::string_view chunk) { return runOrFail(*this, chunk); }

    void set(const std::string& global, const Any& value) { setGlobal(*this, global, value); }
};

}  // namespace hollin
