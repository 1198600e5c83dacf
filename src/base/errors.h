#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hollin {

/// The root of the errors that callers and scripts can see.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    virtual std::string_view typeName() const { return "Error"; }

    /// The script stack at the point of failure; empty for an error of native code.
    virtual std::string_view stack() const { return {}; }
};

#define HOLLIN_ERROR_TYPE(Name, Base)                                \
    class Name : public Base {                                       \
    public:                                                          \
        using Base::Base;                                            \
        std::string_view typeName() const override { return #Name; } \
    }

HOLLIN_ERROR_TYPE(NullError, Error);      ///< An absent or destroyed value was used.
HOLLIN_ERROR_TYPE(IndexError, Error);     ///< An index or a range lies outside its sequence.
HOLLIN_ERROR_TYPE(FormatError, Error);    ///< A text or a file is not what it should be.
HOLLIN_ERROR_TYPE(KeyError, Error);       ///< A table does not hold the key.
HOLLIN_ERROR_TYPE(CastError, Error);      ///< A value is of another type.
HOLLIN_ERROR_TYPE(ArgumentError, Error);  ///< An argument of the right type has a value that cannot serve.
HOLLIN_ERROR_TYPE(StateError, Error);     ///< The operation is not possible now.
HOLLIN_ERROR_TYPE(IoError, Error);        ///< The operating system refused.
HOLLIN_ERROR_TYPE(EndOfDataError, IoError);

/// "Type: message".
std::string summaryOf(const std::exception& error);

/// The script stack that an error carries, if any.
std::string_view stackOf(const std::exception& error);

/// The summary and, on the following lines, the stack.
std::string fullTextOf(const std::exception& error);

[[noreturn]] void throwAbsent(std::string_view what);
[[noreturn]] void throwBadIndex(std::int64_t index, std::size_t size);

/// What `pointer` points to. Throws a NullError that names `what` when it is empty.
template <class Pointer>
auto& required(const Pointer& pointer, std::string_view what = "a value") {
    if (!pointer) {
        throwAbsent(what);
    }
    return *pointer;
}

/// `index`, once it is known to lie in 0..size-1.
inline std::size_t checkedIndex(std::int64_t index, std::size_t size) {
    if (static_cast<std::uint64_t>(index) >= size) {
        throwBadIndex(index, size);
    }
    return static_cast<std::size_t>(index);
}

/// Throws an IndexError unless `count` elements from `offset` lie within `size`.
void checkRange(std::int64_t offset, std::int64_t count, std::size_t size);

}  // namespace hollin
