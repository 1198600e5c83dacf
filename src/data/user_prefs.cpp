/*
 * Keeps texts in an ordered map in memory and moves them to and from one binary file as a whole.
 * Load and Save share a layout, a count and then that many pairs of key and value, so the two must
 * change together. Numbers and arrays have no form of their own there: they pass through GetString
 * and SetString as text, an array as one entry for its count and one for each element.
 */
#include "data/user_prefs.h"

#include "base/files.h"
#include "base/numbers.h"
#include "data/my_binary_reader.h"
#include "data/my_binary_writer.h"
#include "data/size_limits.h"
#include "data/tool_utils.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

std::string elementKey(const std::string& key, int index) {
    return concat(key, "_", index);
}

}  // namespace

UserPrefs::UserPrefs(const std::string& fileName) : file(ToolUtils::GetWXSavePath() + "/" + fileName) {}

bool UserPrefs::Exist(const std::string& path) const {
    return ToolUtils::Exists(path);
}

void UserPrefs::Load() {
    if (!Exist()) {
        Log::info("UserPrefs not find " + file.value_or(""));
        return;
    }
    try {
        MyBinaryReader reader(readFile(*file));
        // Comes after the file is read, so a file that cannot be read leaves the old entries in
        // place.
        data.clear();
        for (int left = reader.readInt(); left > 0; --left) {
            // Read in a statement of its own: C++ sets no order for the arguments of one call, and
            // the key comes first in the file.
            const std::string key = reader.readUTF();
            data.add(key, reader.readUTF());
        }
    } catch (const Error& error) {
        SLog::error(error);
    }
}

void UserPrefs::Save() const {
    try {
        MemoryStream content;
        MyBinaryWriter writer(content);
        writer.WriteInt(data.size());
        for (const auto& [key, value] : data) {
            writer.WriteUTF(key);
            // The file has no null, so a null value comes back from Load as an empty text.
            writer.WriteUTF(value.value_or(""));
        }
        ToolUtils::WriteAllBytes(required(file, "the store's file name"), content.toArray());
    } catch (const Error& error) {
        SLog::error(error);
    }
}

UserPrefs::Text UserPrefs::GetString(const Text& key, Text fallback) const {
    const Text* value = key ? data.find(*key) : nullptr;
    // The fallback serves missing and null keys only. A key stored with null gives null, for which
    // GetInt and GetFloat then use their own fallback.
    return value ? *value : fallback;
}

int UserPrefs::GetInt(const std::string& key, int fallback) const {
    const Text value = GetString(key);
    return value ? parseInt(*value) : fallback;
}

float UserPrefs::GetFloat(const std::string& key, float fallback) const {
    const Text value = GetString(key);
    return value ? parseFloat(*value) : fallback;
}

Array<int> UserPrefs::GetIntArr(const std::string& key, Array<int> fallback) const {
    const std::optional<int> count = tryParseInt(GetString(key).value_or(""));
    if (!count) {
        return fallback;
    }
    // Missing elements read as 0, so nothing but this limit stops a wild count from holding up the frame for minutes.
    const auto values = Array<int>::ofLength(checkedLength(*count, sizeof(decltype(data)::Entry)));
    for (int i = 0; i < *count; ++i) {
        values[i] = GetInt(elementKey(key, i));
    }
    return values;
}

template <class T>
void UserPrefs::setArray(const std::string& key, const Array<T>& values) {
    if (!values) {
        return;
    }
    // The array {7, 9} under "hp" becomes "hp" = "2", "hp_0" = "7" and "hp_1" = "9".
    SetInt(key, values.size());
    for (int i = 0; i < values.size(); ++i) {
        SetString(elementKey(key, i), toText(values[i]));
    }
}

void UserPrefs::SetIntArray(const std::string& key, const Array<int>& values) {
    setArray(key, values);
}

void UserPrefs::SetFloatArray(const std::string& key, const Array<float>& values) {
    setArray(key, values);
}

}  // namespace hollin
