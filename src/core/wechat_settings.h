#pragma once

#include <string>

namespace hollin {

/// The WeChat keys of "config.txt". Only that file sets them: a launcher can write any pair into the configuration
/// table, and must not be able to send the secret to a host of its own.
struct WeChatSettings {
    static inline std::string appId;
    static inline std::string appSecret;
    static inline std::string partnerId;
    static inline std::string signKey;
    static inline std::string apiHost;
};

}  // namespace hollin
