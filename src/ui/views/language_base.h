#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/host/system_language.h"

namespace hollin {
class Transform;
}  // namespace hollin

namespace hollin::UI00 {

/// Reads a table of texts, by unit and key. A subclass says where it comes from and keeps it.
class C_LanguageBase {
public:
    using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

    /// The key under which a group names its unit.
    static constexpr const char* unitName = "#unit*#";
    static constexpr int lastLanguage = 1000;

    static inline std::optional<std::string> languagePath;
    static inline int LanguageType = 1200;  ///< A `SystemLanguage`; undecided above `lastLanguage`.

    virtual ~C_LanguageBase() = default;

    /// Decided from the device at first: simplified Chinese counts as Chinese, and an unknown language as English.
    static SystemLanguage S_GetSystemLanguageType();
    static void S_SetSystemLanguageType(SystemLanguage language) { LanguageType = static_cast<int>(language); }

    /// Parses the text, which has the separators of a settings file, and hands the table to the subclass.
    void S_LcadData(SystemLanguage language, std::string_view data);

    /// These load nothing. Without a language they settle the system's.
    void S_LcadData() { S_GetSystemLanguageType(); }
    void S_LcadData(std::string_view /*path*/) { S_GetSystemLanguageType(); }
    void S_LcadData(SystemLanguage /*language*/) {}
    void S_LcadData(std::string_view /*path*/, SystemLanguage /*language*/) {}

    /// The text under {unit, key}; "null" for anything else.
    std::string FindLanguage(const std::vector<std::string>& tags) const;

    virtual std::string GetLanguageDataPath() const = 0;
    /// Null while there is none.
    virtual const Table* GetDataDicDic() const = 0;
    virtual void S_LcadLanguageData(SystemLanguage language, Table table) = 0;
    virtual void S_SettingDefaultLanguage(Transform& root) = 0;
};

}  // namespace hollin::UI00
