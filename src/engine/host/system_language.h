#pragma once

namespace hollin {

/// The languages that the client tells apart.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

/// By the device's locale.
SystemLanguage systemLanguage();

}  // namespace hollin
