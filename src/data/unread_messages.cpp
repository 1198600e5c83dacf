#include "data/unread_messages.h"

#include "data/ua_segment.h"

namespace hollin {
namespace {

/// A script may hand over a message of its own, without a body or with spare room; that room is held too.
std::size_t costOf(const UASegment& message) {
    const std::size_t body = message.data ? message.data->getBuf().size() : 0;
    return body + UnreadMessages::messageOverhead;
}

}  // namespace

void UnreadMessages::push(Segment message) {
    const std::size_t cost = costOf(*message);
    const std::lock_guard lock(mutex_);
    messages_.push_back({std::move(message), cost});
    bytes_ += cost;
}

bool UnreadMessages::shouldPause() {
    const std::lock_guard lock(mutex_);
    isPaused_ = bytes_ > bound_;
    return isPaused_;
}

UnreadMessages::Taken UnreadMessages::pop() {
    const std::lock_guard lock(mutex_);
    if (messages_.empty()) {
        return {};
    }
    Unread unread = std::move(messages_.front());
    messages_.pop_front();
    bytes_ -= unread.cost;
    if (!isPaused_ || bytes_ > bound_) {
        return {std::move(unread.message)};
    }
    isPaused_ = false;
    return {std::move(unread.message), true};
}

std::size_t UnreadMessages::bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

}  // namespace hollin
