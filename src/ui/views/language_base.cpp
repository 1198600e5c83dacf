/*
 * Settles which language is in use, and parses language data into a table that can be searched by
 * unit and key. The parsed table goes to the subclass through S_LcadLanguageData, and lookups ask
 * for it back through GetDataDicDic, so this class keeps no table itself.
 */
#include "ui/views/language_base.h"

#include "base/text.h"
#include "util/m4_data.h"

namespace hollin::UI00 {
namespace {

using Separators = KX_Util::C_M4Data;

OrderedMap<std::string, std::string> readGroup(std::string_view group) {
    OrderedMap<std::string, std::string> entries;
    for (const std::string& field : split(group, Separators::sSplitField)) {
        // A field without the key separator gives a single part and is skipped. Parts after the
        // second are not read.
        if (const std::vector<std::string> parts = split(field, Separators::sSplitKey2Value); parts.size() >= 2) {
            entries.set(std::string(trim(parts[0])), std::string(trim(parts[1])));
        }
    }
    return entries;
}

}  // namespace

SystemLanguage C_LanguageBase::S_GetSystemLanguageType() {
    // LanguageType starts at 1200, above the limit of 1000, so the device is asked on the first
    // call. A language set before that call is kept instead.
    if (LanguageType > lastLanguage) {
        const SystemLanguage language = systemLanguage();
        if (language == SystemLanguage::ChineseSimplified) {
            S_SetSystemLanguageType(SystemLanguage::Chinese);
        } else {
            S_SetSystemLanguageType(language == SystemLanguage::Unknown ? SystemLanguage::English : language);
        }
    }
    return static_cast<SystemLanguage>(LanguageType);
}

void C_LanguageBase::S_LcadData(SystemLanguage language, std::string_view data) {
    Table table;
    // Line breaks go before the splitting, so a group or value may run over several lines:
    // "ab\r\ncd" is read as "abcd".
    for (const std::string& group : split(replaceAll(replaceAll(data, "\r", ""), "\n", ""), Separators::sSplitGroup)) {
        // A group that names no unit cannot be found, and must not cost the groups around it.
        const auto entries = readGroup(group);
        if (const std::string* unit = entries.find(unitName)) {
            table.set(*unit, entries);
        }
    }
    S_LcadLanguageData(language, std::move(table));
}

std::string C_LanguageBase::FindLanguage(const std::vector<std::string>& tags) const {
    const Table* table = GetDataDicDic();
    // A missing table, a tag count other than two, an unknown unit and an unknown key all end as a
    // null pointer, and so as the text "null".
    const auto* unit = table && tags.size() == 2 ? table->find(tags[0]) : nullptr;
    const std::string* text = unit ? unit->find(tags[1]) : nullptr;
    return text ? *text : "null";
}

}  // namespace hollin::UI00
