#pragma once

#include <string>
#include <vector>

#include "base/any_object.h"

namespace hollin {

/// Answers the scripts' text commands. Whatever it does not know, and any failure, gives "".
class LuaCS final : public AnyObject {
public:
    /// Such as "deviceInfo.imei" or "deviceInfo imei".
    std::string cmd(const std::string& command) const;

    /// The device identifier that the second part names.
    std::string deviceInfo(const std::vector<std::string>& parts) const;
};

}  // namespace hollin
