/*
 * Converts text to UTF-8 through iconv, one small buffer at a time; UTF-8 and code page 0 skip
 * iconv and go to toValidUtf8. Each pass of the loop takes at least one input byte, so it ends on
 * any input.
 */
#include "data/code_page.h"

#include <iconv.h>

#include "base/errors.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr int systemCodePage = 0;

std::string charsetOf(int codePage) {
    switch (codePage) {
        case utf16CodePage:
            return "UTF-16LE";
        case 1201:
            return "UTF-16BE";
        case 20127:
            return "ASCII";
        case 28591:
            return "ISO-8859-1";
        case 54936:
            return "GB18030";
        // Other pages go by number, so 1252 becomes "CP1252".
        default:
            return concat("CP", codePage);
    }
}

}  // namespace

std::string decodeCodePage(std::string_view text, int codePage) {
    if (codePage == utf8CodePage || codePage == systemCodePage) {
        return toValidUtf8(text);
    }
    const iconv_t converter = iconv_open("UTF-8", charsetOf(codePage).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw FormatError(concat("unknown code page ", codePage));
    }
    const ScopeExit release([&] { iconv_close(converter); });

    std::string decoded;
    char* input = const_cast<char*>(text.data());
    for (std::size_t inputLeft = text.size(); inputLeft > 0;) {
        char piece[256];
        char* output = piece;
        std::size_t outputLeft = sizeof piece;
        const std::size_t before = inputLeft;
        // The result is not looked at, because a full piece makes iconv fail just as a bad byte
        // does. Only input that has not moved counts as bad.
        iconv(converter, &input, &inputLeft, &output, &outputLeft);
        decoded.append(piece, output);
        if (inputLeft == before) {
            appendCodePoint(decoded, U'\uFFFD');
            ++input;
            --inputLeft;
        }
    }
    return decoded;
}

}  // namespace hollin
