/*
 * Supplies the time stamp, the random text and the MD5 signature that a payment request is built
 * from. The functions keep no state; GetSign alone reads something shared, the signing key of the
 * current SDK manager.
 */
#include "platform/sdk_for_ios.h"

#include <cmath>
#include <random>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/simple_md5.h"
#include "engine/host/clock.h"
#include "platform/sdk_mgr.h"

namespace hollin {

std::int64_t SDKForIOS::GetTimeStamp(bool bflag) {
    // With `bflag` set, 1,500,000 microseconds are 1.5 and give 2, and 2,500,000 are 2.5 and give
    // 2 as well. Without it the first gives 1500.
    return truncateToInt64(std::nearbyint(static_cast<double>(Time::unixMicroseconds()) / (bflag ? 1e6 : 1e3)));
}

std::string SDKForIOS::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, Text custom) {
    // Working in code points keeps a multi-byte character of `custom` whole. A character that
    // occurs twice in the alphabet is drawn twice as often.
    std::u32string alphabet = toCodePoints(custom);
    alphabet += useNum ? U"0123456789" : U"";
    alphabet += useLow ? U"abcdefghijklmnopqrstuvwxyz" : U"";
    alphabet += useUpp ? U"ABCDEFGHIJKLMNOPQRSTUVWXYZ" : U"";
    alphabet += useSpe ? UR"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)" : U"";
    if (length > 0 && alphabet.empty()) {
        throw ArgumentError("a random text needs at least one character to choose from");
    }
    std::mt19937 generator(std::random_device("/dev/urandom")());
    // With an empty alphabet the upper bound wraps round to the largest size, but then `length` is
    // at most 0 and nothing is drawn.
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) {
        appendCodePoint(text, alphabet[position(generator)]);
    }
    return text;
}

// The signing key comes last, outside the sorted pairs, and the digest is returned in capitals.
std::string SDKForIOS::GetSign(Text appid, Text partnerid, Text prepayid, Text package, Text noncestr, Text timestamp) {
    // The pairs are signed in the order of their keys.
    return toUpper(GetStrMd5(concat("appid=", appid, "&noncestr=", noncestr, "&package=", package,
                                    "&partnerid=", partnerid, "&prepayid=", prepayid, "&timestamp=", timestamp,
                                    "&key=", required(SDKMgr::Instance(), "the SDK manager").SIGNKEY)));
}

std::string SDKForIOS::GetStrMd5(Text tempStr) {
    return SimpleMD5::md5(viewOf(tempStr));
}

}  // namespace hollin
