#pragma once

#include <string>
#include <unordered_map>

namespace hollin {

/// A process-wide table of named texts. Replacing a text and missing one are both logged as warnings.
class RWGlobal {
public:
    static void setGlobalValue(const std::string& key, const std::string& value);

    /// "" for a missing key.
    static std::string getGlobalValue(const std::string& key);

private:
    static inline std::unordered_map<std::string, std::string> s_GlobalTable;
};

}  // namespace hollin
