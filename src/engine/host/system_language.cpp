/*
 * Maps the device's locale to a language, trying the full Chinese locales before the bare language
 * code.
 */
#include "engine/host/system_language.h"

#include "engine/host/device.h"

namespace hollin {

SystemLanguage systemLanguage() {
    const std::string& locale = Device::facts().locale;
    if (locale == "zh_CN" || locale == "zh_SG") {
        return SystemLanguage::ChineseSimplified;
    }
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") {
        return SystemLanguage::ChineseTraditional;
    }
    // "en_US" gives "en". Without an underscore, `find` returns npos and the whole text is kept.
    // Chinese of a region not listed above ends as plain Chinese.
    const std::string language = locale.substr(0, locale.find('_'));
    if (language == "zh") {
        return SystemLanguage::Chinese;
    }
    return language == "en" ? SystemLanguage::English : SystemLanguage::Unknown;
}

}  // namespace hollin
