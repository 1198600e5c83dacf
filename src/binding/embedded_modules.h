#pragma once

#include <span>
#include <string_view>

namespace hollin {

/// A Lua module of src/binding/lua, compiled into the program. Scripts know it as "hollin." and its name.
struct EmbeddedModule {
    std::string_view name;
    std::string_view source;
};

std::span<const EmbeddedModule> embeddedModules();

}  // namespace hollin
