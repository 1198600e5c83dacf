/*
 * Stores and looks up texts in one static map, with a warning for a replaced or missing key.
 */
#include "core/rw_global.h"

#include "diagnostics/slog.h"

namespace hollin {

void RWGlobal::setGlobalValue(const std::string& key, const std::string& value) {
    if (const auto old = s_GlobalTable.find(key); old != s_GlobalTable.end()) {
        // Logged before the assignment below, which overwrites the old text. Setting an equal
        // value warns too.
        SLog::warn("GlobalTable has contanis key ...." + key);
        SLog::warn(key + ".==.." + old->second);
        SLog::warn(key + ".==.." + value);
    }
    s_GlobalTable[key] = value;
}

std::string RWGlobal::getGlobalValue(const std::string& key) {
    const auto found = s_GlobalTable.find(key);
    if (found == s_GlobalTable.end()) {
        SLog::warn("GlobalTable not contains key..." + key);
        return {};
    }
    return found->second;
}

}  // namespace hollin
