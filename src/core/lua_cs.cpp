#include "core/lua_cs.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/host/log.h"

namespace hollin {

std::string LuaCS::cmd(const std::string& command) const {
    try {
        const std::vector<std::string> parts = splitAtAny(command, ". ", EmptyParts::Drop);
        return !parts.empty() && parts.front() == "deviceInfo" ? deviceInfo(parts) : "";
    } catch (const Error& error) {
        Log::error(concat("cmd..错误..", command, "____", error.what(), "____", error.stack()));
        return {};
    }
}

std::string LuaCS::deviceInfo(const std::vector<std::string>&) const {
    return {};
}

}  // namespace hollin
