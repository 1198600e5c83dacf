#pragma once

#include <array>
#include <string>

#include "base/bytes.h"

namespace hollin {

/// The MD5 digest of RFC 1321, by which downloads are compared with what the servers list.
class SimpleMD5 {
public:
    static constexpr int BufShiftBits = 6;
    static constexpr int BufSize = 1 << BufShiftBits;
    static constexpr int BufSizeModuloMask = BufSize - 1;

    /// 32 lower-case hexadecimal digits. Any thread may call it.
    static std::string md5(ByteView bytes);

    SimpleMD5() { Initialize(); }

    void Initialize();
    void Update(ByteView bytes);
    void Update(ByteView bytes, int start, int count);

    /// The 16 bytes of the digest. A further message needs `Initialize` first.
    Bytes Final();

    Bytes Hash(ByteView bytes);
    Bytes Hash(ByteView bytes, int start, int count);

    int BytesInBuffer() const { return static_cast<int>(Count & BufSizeModuloMask); }

private:
    std::array<std::uint32_t, 4> State;
    std::uint64_t Count;
    std::array<std::uint8_t, BufSize> Buffer;
};

}  // namespace hollin
