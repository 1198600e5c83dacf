/*
 * Builds the texts that describe errors and throws those for absent values and bad indexes or
 * ranges. Exceptions from outside the `Error` family are accepted too: they are named "Error" and
 * have no stack.
 */
#include "base/errors.h"

#include "base/format.h"

namespace hollin {

std::string summaryOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return concat(own ? own->typeName() : "Error", ": ", error.what());
}

std::string_view stackOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own ? own->stack() : std::string_view();
}

std::string fullTextOf(const std::exception& error) {
    const std::string_view stack = stackOf(error);
    return stack.empty() ? summaryOf(error) : concat(summaryOf(error), "\n", stack);
}

void throwAbsent(std::string_view what) {
    throw NullError(concat(what, " is absent or destroyed"));
}

void throwBadIndex(std::int64_t index, std::size_t size) {
    throw IndexError(concat("index ", index, " is out of range (length ", size, ")"));
}

void checkRange(std::int64_t offset, std::int64_t count, std::size_t size) {
    const auto length = static_cast<std::int64_t>(size);
    // Comparing with `length - offset` avoids a sum that could overflow, and the earlier tests
    // keep it from being negative. With size 5, offset 5 allows a count of 0.
    if (offset < 0 || count < 0 || offset > length || count > length - offset) {
        throw IndexError(concat(count, " elements from ", offset, " are out of range (length ", size, ")"));
    }
}

}  // namespace hollin
