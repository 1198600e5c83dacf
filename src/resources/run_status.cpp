#include "resources/run_status.h"

#include "core/game_config.h"

namespace hollin {

std::string failureText(const std::string& key) {
    try {
        return GameConfig::getScriptText(key);
    } catch (const KeyError&) {
        return key;
    }
}

}  // namespace hollin
