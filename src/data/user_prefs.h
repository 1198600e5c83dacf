#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/sequences.h"

namespace hollin {

/// A small store of texts by key, kept as one file under the cache root. Nothing is read until `Load` or written until
/// `Save`; both log their failures and throw nothing. Native code may keep one on the stack.
class UserPrefs final : public AnyObject {
public:
    using Text = std::optional<std::string>;

    UserPrefs() = default;
    explicit UserPrefs(const std::string& fileName);

    bool Exist() const { return file && Exist(*file); }
    bool Exist(const std::string& path) const;

    /// A missing file changes nothing; a damaged one loads as far as it can be read.
    void Load();
    void Save() const;

    bool HasKey(const std::string& key) const { return data.contains(key); }
    void DeleteKey(const std::string& key) { data.remove(key); }
    void DeleteAll() { data.clear(); }

    Text GetString(const Text& key, Text fallback = std::nullopt) const;

    /// A stored text that is not such a number is a FormatError.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    Array<int> GetIntArr(const std::string& key, Array<int> fallback) const;

    void SetString(const std::string& key, Text value) { data.set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { SetString(key, toText(value)); }
    void SetFloat(const std::string& key, float value) { SetString(key, toText(value)); }

    /// The count goes under the key, and the elements under "key_0", "key_1" and so on. Null changes nothing.
    void SetIntArray(const std::string& key, const Array<int>& values);
    void SetFloatArray(const std::string& key, const Array<float>& values);

private:
    template <class T>
    void setArray(const std::string& key, const Array<T>& values);

    Text file;
    OrderedMap<std::string, Text> data;
};

}  // namespace hollin
