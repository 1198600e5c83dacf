#pragma once

#include <optional>
#include <string>

#include "base/sequences.h"
#include "data/size_limits.h"

namespace hollin {

/// Lets a script keep a typed array, and index it, without turning it into a table. It refers to `data`, which is null
/// until one is given.
template <class T>
class ArrayHolder final : public AnyObject {
public:
    ArrayHolder() = default;
    explicit ArrayHolder(int count) : data(Array<T>::ofLength(checkedLength(count, sizeof(T)))) {}
    explicit ArrayHolder(Array<T> array) : data(std::move(array)) {}

    int length() const { return data.size(); }
    T get(std::int64_t index) const { return data[index]; }
    void set(std::int64_t index, T value) { data[index] = std::move(value); }
    std::size_t payloadBytes() const override { return data ? data.sharedObject()->payloadBytes() : 0; }

    Array<T> data;
};

using ByteArray = ArrayHolder<std::int8_t>;
using ShortArray = ArrayHolder<std::int16_t>;
using IntArray = ArrayHolder<int>;
using FloatArray = ArrayHolder<float>;
using StringArray = ArrayHolder<std::optional<std::string>>;

}  // namespace hollin
