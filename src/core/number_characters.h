#pragma once

namespace hollin {

/// True for the digits of any script, Roman numerals, fractions and the like.
bool isNumberCharacter(char32_t codePoint);

}  // namespace hollin
