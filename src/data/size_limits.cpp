/*
 * Checks counts and texts before they are used as lengths, and reports the offending number.
 */
#include "data/size_limits.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

namespace hollin {

void throwCodecError(std::string_view prefix, std::int64_t number) {
    throw Error(concat(prefix, number));
}

int checkedShortCount(std::size_t count) {
    if (count > INT16_MAX) {
        throwCodecError("len=", count);
    }
    return static_cast<int>(count);
}

std::string checkedShortText(std::string_view text) {
    std::string valid = toValidUtf8(text);
    // The repaired text is measured, since that is what the caller gets.
    if (valid.size() > UINT16_MAX) {
        throwCodecError("len=", valid.size());
    }
    return valid;
}

int checkedLength(std::int64_t count, std::size_t elementSize) {
    // Dividing the limit avoids an overflowing product: elements of 4 bytes may number 52,428,800.
    // The element size must not be zero.
    if (count < 0 || static_cast<std::uint64_t>(count) > largestPayload / elementSize) {
        throwCodecError("len=", count);
    }
    return static_cast<int>(count);
}

}  // namespace hollin
