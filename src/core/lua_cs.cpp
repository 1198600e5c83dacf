/*
 * Splits a command at dots and spaces and lets the second part select a getter of C_DeviceInfo. An
 * Error thrown on the way is logged with the command and goes no further.
 */
#include "core/lua_cs.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "platform/device_bridges.h"

namespace hollin {

std::string LuaCS::cmd(const std::string& command) const {
    try {
        const std::vector<std::string> parts = splitAtAny(command, ". ", EmptyParts::Drop);
        // A command made of separators alone leaves no parts, so the emptiness test has to come
        // before front().
        return !parts.empty() && parts.front() == "deviceInfo" ? deviceInfo(parts) : "";
    } catch (const Error& error) {
        Log::error(concat("cmd..错误..", command, "____", error.what(), "____", error.stack()));
        return {};
    }
}

std::string LuaCS::deviceInfo(const std::vector<std::string>& parts) const {
    constexpr std::pair<std::string_view, std::string (C_DeviceInfo::*)() const> getters[] = {
        {"idfa", &C_DeviceInfo::idfa}, {"imei", &C_DeviceInfo::imei},
        {"oaid", &C_DeviceInfo::oaid}, {"android_id", &C_DeviceInfo::android_id},
        {"mac", &C_DeviceInfo::mac},
    };
    for (const auto& [name, get] : getters) {
        // A bare "deviceInfo" has one part and falls through to the empty result.
        if (parts.size() > 1 && parts[1] == name) {
            return (C_DeviceInfo::GetInstance().*get)();
        }
    }
    return {};
}

}  // namespace hollin
