#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "engine/web/web_request.h"

namespace hollin {

/// The part of an answer's body that a request asked for: its range, and no more than its expected size. Those bound
/// the body of a successful answer alone. An error page is cut short, and ends the transfer, where the request does
/// not keep error bodies; redirects pass as they are.
class BodyWindow {
public:
    explicit BodyWindow(const WebOptions& options);

    /// Takes the status and the headers of an answer. Throws an IoError when it declares more than the request
    /// expects, or a part other than the one asked for.
    void open(const WebReply& head);

    /// The part of the next piece of the body that the request wants. Throws an IoError when the body grows past
    /// what it expects.
    ByteView take(ByteView piece);

    /// Whether the rest of the body is of no use: the asked range of a whole resource, or as much of an error page as
    /// the request keeps, has all arrived.
    bool isFull() const { return (range_ && kept_ == range_->length()) || (pageLimit_ && kept_ == *pageLimit_); }

    /// What the body should come to, for progress; 0 when that is unknown.
    std::int64_t expectedLength() const { return range_ ? range_->length() : declared_; }

private:
    [[noreturn]] void refuse(const std::string& message) const;

    std::string url_;
    std::optional<ByteRange> asked_;
    std::optional<std::int64_t> expectedSize_;
    bool keepsErrorBody_ = true;
    std::optional<ByteRange> range_;  ///< What to cut out of a whole resource.
    std::optional<std::int64_t> limit_;
    std::optional<std::int64_t> pageLimit_;  ///< How much of an error page to keep before the transfer ends.
    std::int64_t declared_ = 0;
    std::int64_t position_ = 0;  ///< How much of the body has arrived.
    std::int64_t kept_ = 0;
};

}  // namespace hollin
