#pragma once

#include <array>
#include <string_view>

#include "base/bytes.h"

namespace hollin {

/// AES in ECB mode with PKCS7 padding, under a text key of 16, 24 or 32 bytes. An empty key gives null; a key of any
/// other length is an ArgumentError, and ciphertext that does not decrypt a FormatError.
class AESUtils {
public:
    static constexpr std::uint8_t version = 0;

    /// What precedes the ciphertext in the configuration file.
    static constexpr std::array<std::uint8_t, 6> HEAD = {'Q', 'V', 'P', 'K', 'G', version};

    static Bytes Encrypt(ByteView src, std::string_view strKey);
    static Bytes Decrypt(ByteView src, std::string_view strKey);

    /// Decrypts a configuration file with the key of the build. Its header is dropped unread.
    static Bytes Decrypt(ByteView file);
};

}  // namespace hollin
