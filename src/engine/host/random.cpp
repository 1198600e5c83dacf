/*
 * Draws play numbers from one shared, locked generator, and GUIDs from OpenSSL instead. The
 * generator starts from the system's random device, so runs differ until `seed` is called.
 */
#include "engine/host/random.h"

#include <openssl/rand.h>

#include <array>
#include <mutex>
#include <random>

#include "base/errors.h"
#include "base/process_wide.h"
#include "base/text.h"

namespace hollin {
namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device()()};
};

// The standard distributions differ between libraries, so the raw bits are scaled here.
std::uint64_t nextBits() {
    Generator& generator = processWide<Generator>();
    const std::lock_guard lock(generator.mutex);
    return generator.engine();
}

}  // namespace

void Random::seed(int value) {
    Generator& generator = processWide<Generator>();
    const std::lock_guard lock(generator.mutex);
    // The cast keeps a negative seed within 32 bits: -1 seeds with 4294967295.
    generator.engine.seed(static_cast<std::uint32_t>(value));
}

float Random::value() {
    // The top 24 bits fit a float exactly. The largest, 0xFFFFFF, gives 1, so both ends can occur.
    return static_cast<float>(nextBits() >> 40) / 0xFFFFFF;
}

int Random::range(int low, int high) {
    // In 64 bits the span cannot overflow. The shift keeps the draw from being negative, and a
    // span below zero counts downwards: `range(5, 2)` has span -3 and gives 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(high) - low;
    return span == 0 ? low
                     : static_cast<int>(low + static_cast<std::int64_t>(nextBits() >> 1) % span * (span < 0 ? -1 : 1));
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

std::string newGuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw IoError("the system has no random bytes to give");
    }
    // These two bytes carry the marks of a version 4 GUID; the other bits stay random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = toHex(bytes);
    // The positions count the hyphens already inserted, so they must go in ascending order.
    for (const int position : {8, 13, 18, 23}) {
        text.insert(position, "-");
    }
    return text;
}

}  // namespace hollin
