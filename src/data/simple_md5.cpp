/*
 * Computes MD5 over a message that may arrive in pieces: Initialize sets the state, Update absorbs
 * bytes and Final pads the message and gives the digest; Hash runs all three. Count is the number
 * of bytes so far, and its low six bits tell how full Buffer is, so there is no separate fill
 * level to keep in step. A full block that meets an empty buffer is hashed where it lies, and
 * other input is gathered in Buffer first.
 */
#include "data/simple_md5.h"

#include <bit>
#include <cstring>
#include <utility>

#include "base/text.h"

namespace hollin {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

using Words = std::array<std::uint32_t, 4>;

/// The whole part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
// Step i takes word (firstWord + wordStride * i) % 16 of the block. In round 1, step 16 takes word
// 81 % 16 = 1 and step 17 word 86 % 16 = 6. The strides are odd, so each round uses all 16 words
// once.
constexpr int firstWord[4] = {0, 1, 5, 0};
constexpr int wordStride[4] = {1, 5, 3, 7};

// The remaining bytes are zero. One block is enough, since Final needs 64 bytes at most.
constexpr std::array<std::uint8_t, SimpleMD5::BufSize> Padding = {0x80};

/// One of the 64 steps. `b` is the result of the step before, so the mixing functions are written to need it as late
/// as they can: that chain of dependencies is what bounds the speed.
template <int i>
[[gnu::always_inline]] inline void step(std::uint32_t (&words)[4], const std::uint32_t (&block)[16]) {
    constexpr int round = i / 16;
    // The variables change roles instead of moving: step 0 writes words[0], which step 1 reads as
    // b while it writes words[3].
    std::uint32_t& a = words[(64 - i) % 4];
    const std::uint32_t b = words[(65 - i) % 4];
    const std::uint32_t c = words[(66 - i) % 4];
    const std::uint32_t d = words[(67 - i) % 4];
    a += block[(firstWord[round] + wordStride[round] * i) % 16] + sines[i];
    if constexpr (round == 0) {
        a += d ^ (b & (c ^ d));
    } else if constexpr (round == 1) {
        // The two terms have no bit in common, so adding them one by one equals adding their OR,
        // and this one need not wait for b.
        a += c & ~d;
        a += b & d;
    } else if constexpr (round == 2) {
        a += b ^ (c ^ d);
    } else {
        a += c ^ (b | ~d);
    }
    a = b + std::rotl(a, rotations[round][i % 4]);
}

template <int... steps>
void transform(Words& state, const std::uint8_t* bytes, std::integer_sequence<int, steps...>) {
    std::uint32_t block[16];
    std::memcpy(block, bytes, sizeof block);
    std::uint32_t words[4] = {state[0], state[1], state[2], state[3]};
    (step<steps>(words, block), ...);
    state = {state[0] + words[0], state[1] + words[1], state[2] + words[2], state[3] + words[3]};
}

void transform(Words& state, const std::uint8_t* block) {
    transform(state, block, std::make_integer_sequence<int, 64>());
}

}  // namespace

std::string SimpleMD5::md5(ByteView bytes) {
    return toHex(SimpleMD5().Hash(bytes));
}

void SimpleMD5::Initialize() {
    State = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    Count = 0;
}

void SimpleMD5::Update(ByteView bytes) {
    while (!bytes.empty()) {
        const int held = BytesInBuffer();
        // A piece ends at the block boundary at the latest, so it has 64 bytes only when the
        // buffer is empty.
        const ByteView piece = bytes.first(std::min<std::size_t>(bytes.size(), BufSize - held));
        Count += piece.size();
        bytes = bytes.subspan(piece.size());
        if (piece.size() == BufSize) {
            transform(State, piece.data());
            continue;
        }
        std::ranges::copy(piece, Buffer.begin() + held);
        // Count already includes the piece, so zero means that the buffer has just become full.
        if (BytesInBuffer() == 0) {
            transform(State, Buffer.data());
        }
    }
}

void SimpleMD5::Update(ByteView bytes, int start, int count) {
    checkRange(start, count, bytes.size());
    Update(bytes.subspan(start, count));
}

Bytes SimpleMD5::Final() {
    // Taken before the padding, which passes through Update and so raises Count.
    const auto bitLength = std::bit_cast<std::array<std::uint8_t, 8>>(Count * 8);
    // Leaves 56 bytes in the buffer, so that the eight of the length complete a block. With 3 held
    // it is 1 + 52 = 53; with 56 held it is 64, which runs into a further block.
    const int padding = 1 + ((BufSize - 9 - BytesInBuffer()) & BufSizeModuloMask);
    Update(Padding, 0, padding);
    Update(bitLength);
    return copyOf(std::bit_cast<std::array<std::uint8_t, 16>>(State));
}

Bytes SimpleMD5::Hash(ByteView bytes) {
    Initialize();
    Update(bytes);
    return Final();
}

Bytes SimpleMD5::Hash(ByteView bytes, int start, int count) {
    Initialize();
    Update(bytes, start, count);
    return Final();
}

}  // namespace hollin
