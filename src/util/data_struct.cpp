/*
 * Binds typed values to the C_PlayerPrefs store. Kind picks the store functions and messages for a
 * type, StoredValue reads and writes through them and raises the change event, and StoredNumber
 * puts a check for negative values in front.
 */
#include "util/data_struct.h"

#include "engine/host/log.h"
#include "util/player_prefs.h"

namespace hollin::KX_Util {
namespace {

// Left undefined, so a type without a specialization does not compile.
template <class T>
struct Kind;

template <>
struct Kind<double> {
    static constexpr auto get = C_PlayerPrefs::GetDouble;
    static constexpr auto set = C_PlayerPrefs::SetDouble;
    static constexpr const char* refusal = "floatData数据存储出错____{0}___{1}";
    static constexpr const char* listenerError = "floatData改变事件出错____";
};

template <>
struct Kind<std::int64_t> {
    static constexpr auto get = C_PlayerPrefs::GetLong;
    static constexpr auto set = C_PlayerPrefs::SetLong;
    static constexpr const char* refusal = "LongData数据存储出错____{0}___{1}";
    static constexpr const char* listenerError = "LongData改变事件出错___";
};

// There is no refusal text, since only StoredNumber uses one.
template <>
struct Kind<std::string> {
    static constexpr auto get = C_PlayerPrefs::GetString;
    static constexpr auto set = C_PlayerPrefs::SetString;
    static constexpr const char* listenerError = "StringData改变事件出错____";
};

}  // namespace

template <class T>
StoredValue<T>::StoredValue(std::string key, T fallback)
    : C_DataStruct{std::move(key)}, defaultValue(std::move(fallback)) {
    if (!tag.empty() && !C_PlayerPrefs::HasKey(tag)) {
        Kind<T>::set(tag, defaultValue);
    }
}

template <class T>
T StoredValue<T>::Value() const {
    return tag.empty() ? defaultValue : Kind<T>::get(tag, defaultValue);
}

template <class T>
void StoredValue<T>::setValue(T value) {
    if (tag.empty()) {
        // Without a key, defaultValue is itself the storage, so the initial default is not kept.
        defaultValue = value;
    } else {
        Kind<T>::set(tag, value);
    }
    try {
        // Raised after storing, so a listener that calls Value gets the new value. It is raised
        // even when the value is unchanged.
        d_ChangleEvent(value);
    } catch (const std::exception& error) {
        Log::error(concat(Kind<T>::listenerError, error.what()));
    }
}

template <class T>
void StoredNumber<T>::setValue(T value) {
    if (value < 0 && !isCanLessThanZero) {
        Log::error(formatText(Kind<T>::refusal, this->tag, value));
    } else {
        StoredValue<T>::setValue(value);
    }
}

// The template bodies are visible only here, so a new type needs its own line.
template class StoredValue<double>;
template class StoredValue<std::int64_t>;
template class StoredValue<std::string>;
template class StoredNumber<double>;
template class StoredNumber<std::int64_t>;

}  // namespace hollin::KX_Util
