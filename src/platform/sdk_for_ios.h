#pragma once

#include <cstdint>

#include "platform/sdk_base.h"

namespace hollin {

/// The helpers of the iOS payment path. It carries out none of the platform's operations.
class SDKForIOS final : public SDKBase {
public:
    /// Since 1970 in UTC: seconds when `bflag` is set, and otherwise milliseconds. Halves round to the even number.
    static std::int64_t GetTimeStamp(bool bflag);

    /// Draws from `custom` and the chosen classes of characters. Throws an ArgumentError when there is nothing to draw
    /// from.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, Text custom);

    /// The WeChat Pay signature, under the signing key of the SDK manager.
    static std::string GetSign(Text appid, Text partnerid, Text prepayid, Text package, Text noncestr, Text timestamp);

    static std::string GetStrMd5(Text tempStr);
};

}  // namespace hollin
