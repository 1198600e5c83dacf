/*
 * Converts between bytes and Base64 text through OpenSSL's block functions, correcting for their
 * terminator and padding.
 */
#include "base/base64.h"

#include <openssl/evp.h>

#include "base/text.h"

namespace hollin {

std::string toBase64(ByteView bytes) {
    // The extra byte takes the terminating NUL that `EVP_EncodeBlock` writes: one byte of input
    // needs 4 + 1.
    std::vector<std::uint8_t> digits((bytes.size() + 2) / 3 * 4 + 1);
    digits.resize(EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(textOf(digits));
}

Bytes fromBase64(std::string_view text) {
    const std::string digits = join(splitAtAny(text, " \t\r\n"), "");
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool isPaddedWell = digits.size() % 4 == 0 && padding <= 2 && digits.ends_with(std::string(padding, '='));
    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    const int count = static_cast<int>(digits.size());
    if (!isPaddedWell || EVP_DecodeBlock(bytes.data(), viewOf(digits).data(), count) != std::ssize(bytes)) {
        throw FormatError("the text is not Base64");
    }
    // The decoder counts padding as zero bytes: "TQ==" decodes to three, of which two are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace hollin
