#include <algorithm>

#include "data/ua_connection.h"
#include "data/ua_segment.h"
#include "engine/host/memory.h"
#include "support/game_files.h"
#include "support/script.h"

namespace hollin {
namespace {

constexpr int payloadBytes = 20 << 20;

/// A script that takes a large native payload again and again and drops it, and never calls the collector: its own
/// heap barely grows, so only what it is told of the payloads makes the collector free them.
class PayloadCollection : public GameFiles {
protected:
    struct Figures {
        std::int64_t startBytes = Memory::totalReservedBytes();
        std::int64_t peakBytes = startBytes;
        int mostHeld = 0;
    };

    Figures dropRepeatedly(std::string_view take, const Action& beforeEach = {}) {
        script.set("taking", take);
        script.run(R"(
            take = load("return " .. taking)
            held = setmetatable({}, { __mode = "k" })
            function countHeld()
                local count = 0
                for _ in pairs(held) do count = count + 1 end
                return count
            end
        )");
        Figures figures;
        for (int round = 0; round < 30; ++round) {
            if (beforeEach) {
                beforeEach();
            }
            const Any held = script.run("held[take()] = true return countHeld()");
            figures.mostHeld = std::max(figures.mostHeld, static_cast<int>(held.number().value_or(0)));
            figures.peakBytes = std::max(figures.peakBytes, Memory::totalReservedBytes());
        }
        return figures;
    }

    Script script;
};

TEST_F(PayloadCollection, DroppedPayloadsAreFreedAsNewOnesArrive) {
    ship("big.bin", std::string(payloadBytes, 'x'));
    const auto connection = std::make_shared<UAConnection>();
    script.set("connection", connection);
    const auto receive = [&] {
        connection->addSegment(*std::make_shared<UASegment>(1, Bytes::ofLength(payloadBytes)));
    };
    const struct {
        const char* payload;
        const char* take;
        Action beforeEach;
    } cases[] = {
        {"a received message", "connection:getNextPacket()", receive},
        {"a file's bytes", "ResourceManager.ReadFileFromApp('big.bin')", {}},
    };
    for (const auto& c : cases) {
        const Figures figures = dropRepeatedly(c.take, c.beforeEach);
        // A cycle that is under way when a payload is dropped may still keep it, and the next one frees it.
        EXPECT_LE(figures.mostHeld, 3) << c.payload;
#ifndef HOLLIN_SANITIZED
        // The address sanitizer keeps up to 256 MB of freed memory from reuse, so there this figure is its own.
        EXPECT_LT(figures.peakBytes - figures.startBytes, 300 << 20) << c.payload;
#endif
    }
}

TEST_F(PayloadCollection, ACollectorThatTheScriptStoppedStaysStoppedUntilItRestarts) {
    script.run(R"(
        local held = setmetatable({}, { __mode = "k" })
        local function takeEight()
            for _ = 1, 8 do held[ByteArray.New(1048576)] = true end
            local count = 0
            for _ in pairs(held) do count = count + 1 end
            return count
        end
        collectgarbage("stop")
        expect(takeEight(), 8)
        collectgarbage("restart")
        assert(takeEight() <= 3)
    )");
}

}  // namespace
}  // namespace hollin
