/*
 * Reduces a system locale to a game code by its language part alone, except for Chinese, where a
 * script or region part chooses between two codes.
 */
#include "core/locale_codes.h"

#include <algorithm>

#include "base/text.h"

namespace hollin {
namespace {

// The first two letters are the search key in localeCodeOf, so a second entry with the same
// letters would never be found.
constexpr std::string_view codes[] = {
    "af_ZA", "ar_SA", "be_BY", "bg_BG", "ca_ES", "cs_CZ", "da_DK", "de_DE", "el_GR", "es_ES", "et_EE", "eu_ES", "fi_FI",
    "fo_FO", "fr_FR", "he_IL", "hr_HR", "hu_HU", "id_ID", "is_IS", "it_IT", "ja_JP", "ko_KR", "lt_LT", "lv_LV", "nl_NL",
    "no_NO", "pl_PL", "pt_PT", "ro_RO", "ru_RU", "sk_SK", "sl_SI", "sv_SE", "th_TH", "tr_TR", "uk_UA", "vi_VN",
};

/// Languages that systems name otherwise than the game's message files do.
constexpr std::pair<std::string_view, std::string_view> otherNames[] = {
    {"nb", "no"}, {"nn", "no"}, {"sr", "hr"}, {"bs", "hr"}, {"iw", "he"}, {"in", "id"},
};

bool marksTraditionalChinese(const std::string& part) {
    return part == "hant" || part == "tw" || part == "hk" || part == "mo";
}

}  // namespace

std::string localeCodeOf(std::string_view systemLocale) {
    const std::vector<std::string> parts = splitAtAny(toLower(systemLocale), "_-");
    std::string_view language = parts.front();
    if (language == "zh") {
        return std::ranges::any_of(parts, marksTraditionalChinese) ? "zh_TW" : "zh_CN";
    }
    for (const auto& [otherName, name] : otherNames) {
        language = language == otherName ? name : language;
    }
    // "nb-NO" gives the language "nb", which has become "no" and finds "no_NO". "en_GB" matches no
    // entry, nor does a three-letter language such as "fil", so both end as "en_US".
    const auto code = std::ranges::find(codes, language, [](std::string_view each) { return each.substr(0, 2); });
    return std::string(code == std::end(codes) ? "en_US" : *code);
}

}  // namespace hollin
