#include "data/aes_utils.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/format.h"
#include "build_settings.h"

namespace hollin {
namespace {

enum class Direction { Decrypt, Encrypt };

constexpr std::size_t blockSize = 16;

const EVP_CIPHER* cipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            throw ArgumentError(concat("an AES key has 16, 24 or 32 bytes, not ", key.size()));
    }
}

Bytes transform(ByteView input, std::string_view key, Direction direction) {
    if (key.empty()) {
        return nullptr;
    }
    const EVP_CIPHER* cipher = cipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    std::vector<std::uint8_t> output(input.size() + blockSize);
    int body = 0;
    int tail = 0;
    const bool succeeded =
        context && EVP_CipherInit(context, cipher, viewOf(key).data(), nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(context, output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context, output.data() + body, &tail);
    if (!succeeded) {
        ERR_clear_error();
        throw FormatError("AES failed: the data is damaged or the key is wrong");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes AESUtils::Encrypt(ByteView src, std::string_view strKey) {
    return transform(src, strKey, Direction::Encrypt);
}

Bytes AESUtils::Decrypt(ByteView src, std::string_view strKey) {
    return transform(src, strKey, Direction::Decrypt);
}

Bytes AESUtils::Decrypt(ByteView file) {
    if (file.size() < HEAD.size()) {
        throw FormatError("the encrypted file is shorter than its header");
    }
    return Decrypt(file.subspan(HEAD.size()), BuildSettings::configKey);
}

}  // namespace hollin
