#pragma once

#include <string>

namespace hollin {

/// Small typed values that outlive the process, kept in one file in the persistent data folder. They are written by
/// `save`, at a pause and at quit. A key holds one value; reading it as another type gives the fallback.
class StoredSettings {
public:
    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = {});

    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);

    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    static void save();
};

}  // namespace hollin
