#pragma once

#include <string>

#include "base/any.h"
#include "base/sequences.h"

namespace hollin {

/// A text builder for scripts, with the format routine of message texts.
class StringBuffer final : public AnyObject {
public:
    explicit StringBuffer(int initCap);

    StringBuffer& append(std::string_view text);
    StringBuffer& appendInt(int value);
    const std::string& toString() const { return sb; }

    /// Fills "{0}", "{1}" and so on. The first placeholder that is followed by "%.2f" gets two decimals, and its
    /// element of `args` is replaced by that text; further markers are only removed.
    static std::string format(std::string str, const Array<Any>& args);

private:
    std::string sb;
};

}  // namespace hollin
