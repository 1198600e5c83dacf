#pragma once

#include "data/json_graph.h"

namespace hollin {

/// Turns JSON text into a graph and back, and keeps one process-wide map of values.
class Jsontext {
public:
    static inline const JsonMap data;

    /// Absent for a text that is not JSON. The sequence backslash-n counts as a line feed, outside strings too.
    static Any ReadeData(std::string_view text);

    /// The type's empty value when the text is not such a value: `ReadeData<JsonMap>(text)` is null then.
    template <class T>
    static T ReadeData(std::string_view text) {
        const Any graph = ReadeData(text);
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(graph.number().value_or(0));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return jsonAs<T>(graph).value_or(jsonAs<int>(graph).value_or(0));
        } else {
            return jsonAs<T>(graph).value_or(emptyValueOf<T>());
        }
    }

    static std::string WriteData(const Any& value = data) { return writeJson(value); }

    static void SaveDictionary(const std::string& key, Any value) { data->set(key, std::move(value)); }
    static void RemoveDictionary(const std::string& key, const Any& /*ignored*/ = {}) { data->remove(key); }
    static bool FindData(const std::string& key) { return data->contains(key); }
    static void ClearData() { data->clear(); }
    static bool IsData() { return true; }
};

}  // namespace hollin
