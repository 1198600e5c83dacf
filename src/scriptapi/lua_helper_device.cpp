#include "core/ip_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

std::string LuaHelper::getIpAddress() {
    return IPManager::GetIP(ADDRESSFAM::IPv4).value_or("");
}

}  // namespace hollin
