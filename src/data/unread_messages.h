#pragma once

#include <deque>
#include <memory>
#include <mutex>

namespace hollin {

class UASegment;

/// The messages that have come from the game server and that the scripts have not taken yet, in their order, with what
/// they hold. Past a bound the link stops reading, so that TCP holds a server that outruns the scripts back: memory
/// stays bounded however far they fall behind, and no message is lost. Any thread may use it.
class UnreadMessages {
public:
    using Segment = std::shared_ptr<UASegment>;

    /// Seconds of the busiest traffic, which a script that reads every frame never comes near.
    static constexpr std::size_t defaultBound = 16 << 20;

    /// What a message holds besides its body: the segment, its stream, their shared blocks and a place in the queue.
    /// Without it, a flood of empty messages would count for nothing.
    static constexpr std::size_t messageOverhead = 256;

    explicit UnreadMessages(std::size_t bound = defaultBound) : bound_(bound) {}

    void push(Segment message);

    /// Whether reading should pause: it should while the messages hold more than the bound. Then the pop that brings
    /// them within it says so.
    bool shouldPause();

    struct Taken {
        Segment message;  ///< Null when there was none.
        bool resumesReading = false;
    };

    /// The oldest message.
    Taken pop();

    /// What the messages hold, as the bound counts it.
    std::size_t bytes() const;

private:
    struct Unread {
        Segment message;
        std::size_t cost;
    };

    const std::size_t bound_;
    mutable std::mutex mutex_;
    std::deque<Unread> messages_;
    std::size_t bytes_ = 0;
    bool isPaused_ = false;
};

}  // namespace hollin
