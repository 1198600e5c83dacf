#pragma once

#include "base/any_object.h"

namespace hollin {

/// Bit operations on signed 32-bit values, for scripts. Shifts count modulo 32.
class BitOp final : public AnyObject {
public:
    static int lshift(int value, int shift) { return value << (shift & 31); }

    /// The sign bit is copied in.
    static int rshift(int value, int shift) { return value >> (shift & 31); }

    static int band(int a, int b) { return a & b; }
    static int bor(int a, int b) { return a | b; }
    static int bnot(int value) { return ~value; }
};

}  // namespace hollin
