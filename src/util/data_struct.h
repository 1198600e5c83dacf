#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"

namespace hollin::KX_Util {

/// A value that is bound to one key of `C_PlayerPrefs`.
class C_DataStruct {
public:
    /// The key. Without one, the value lives in this object alone.
    std::string tag;
};

/// Making one writes the default into the store when the store lacks the key.
template <class T>
class StoredValue : public C_DataStruct {
public:
    virtual ~StoredValue() = default;

    T Value() const;

    /// Stores the value and raises the change event; an error of a listener is logged.
    virtual void setValue(T value);

    T defaultValue;
    Event<T> d_ChangleEvent;

protected:
    StoredValue(std::string tag, T defaultValue);
};

template <class T>
class StoredNumber final : public StoredValue<T> {
public:
    StoredNumber(std::string tag, T defaultValue, bool isCanLessThanZero)
        : StoredValue<T>(std::move(tag), defaultValue), isCanLessThanZero(isCanLessThanZero) {}

    /// A negative value that is not allowed is logged and changes nothing.
    void setValue(T value) override;

    bool isCanLessThanZero;
};

using DoubleData = StoredNumber<double>;
using LongData = StoredNumber<std::int64_t>;

class StringData final : public StoredValue<std::string> {
public:
    StringData(std::string tag, std::string defaultValue) : StoredValue(std::move(tag), std::move(defaultValue)) {}
};

}  // namespace hollin::KX_Util
