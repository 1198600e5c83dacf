#pragma once

#include <string>
#include <string_view>

namespace hollin {

/// The game's code for the language of a system locale: "de_DE" for "de_AT", and "en_US" for any that it lacks.
std::string localeCodeOf(std::string_view systemLocale);

}  // namespace hollin
