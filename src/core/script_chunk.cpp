/*
 * Packs script sources into chunks and turns chunks back into sources. Packing masks the body and
 * then digests it; checking unwraps the container, compares the digest and only then removes the
 * mask.
 */
#include "core/script_chunk.h"

#include "base/text.h"
#include "build_settings.h"
#include "data/simple_md5.h"
#include "data/zip_util.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr std::size_t digestLength = 16;
constexpr std::size_t maskedBodyLength = 128;

/// A copy whose first `count` bytes are XORed with the repeated key.
Bytes masked(ByteView bytes, std::size_t count, std::string_view key) {
    // Works on a copy, so the caller's bytes keep their values.
    const Bytes result = copyOf(bytes);
    for (std::size_t at = 0; at < std::min(count, bytes.size()); ++at) {
        result[at] ^= key[at % key.size()];
    }
    return result;
}

Bytes digestOf(ByteView body) {
    return masked(SimpleMD5().Hash(body), digestLength, BuildSettings::chunkDigestKey);
}

// XOR with the same key undoes itself, so this one function both masks and unmasks.
Bytes toggleBodyMask(ByteView body) {
    return masked(body, maskedBodyLength, BuildSettings::chunkBodyKey);
}

}  // namespace

Bytes makeScriptChunk(ByteView source) {
    const Bytes body = toggleBodyMask(source);
    // The digest covers the masked body, which lets checkScriptChunk compare before unmasking.
    std::vector<std::uint8_t> chunk = digestOf(body).snapshot();
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes checkScriptChunk(Bytes chunk, const std::string& name) {
    const Bytes unwrapped = ZipUtil::UnCompress(chunk, name);
    const ByteView all = unwrapped ? ByteView(unwrapped) : ByteView();
    // The length test guards first() and subspan(), and also rejects the empty view of a failed
    // unwrapping.
    if (all.size() < digestLength ||
        !std::ranges::equal(all.first(digestLength), digestOf(all.subspan(digestLength)))) {
        Log::error("luaL_loadbuffer verify lua error fileName == " + excerptOf(name));
        return nullptr;
    }
    return toggleBodyMask(all.subspan(digestLength));
}

}  // namespace hollin
