#include "engine/web/body_window.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr int wholeContent = 200;
constexpr int firstError = 400;
constexpr std::int64_t errorPageBytes = 4096;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

}  // namespace

BodyWindow::BodyWindow(const WebOptions& options) : url_(options.url), keepsErrorBody_(options.keepsErrorBody) {
    // The head of a resource says how large its body would be; that is what it was asked for.
    if (options.method != WebOptions::Method::Head) {
        asked_ = options.range;
        expectedSize_ = options.expectedSize;
    }
}

void BodyWindow::open(const WebReply& head) {
    const int status = head.responseCode;
    const std::optional<std::int64_t> declaredLength = tryParseInt64(head.header("Content-Length").value_or(""));
    declared_ = std::max<std::int64_t>(declaredLength.value_or(0), 0);
    position_ = 0;
    kept_ = 0;
    range_.reset();
    limit_.reset();
    pageLimit_.reset();
    if (status >= firstError && !keepsErrorBody_) {
        pageLimit_ = errorPageBytes;
    }
    if (!isSuccess(status)) {
        return;
    }
    limit_ = expectedSize_;
    if (asked_) {
        limit_ = std::min(limit_.value_or(asked_->length()), asked_->length());
    }
    // A server that ignores the range sends the whole resource, whose length is no fault.
    if (asked_ && status == wholeContent) {
        range_ = asked_;
        return;
    }
    // A part that starts elsewhere holds other bytes than those asked for, whatever its length.
    if (const std::optional<std::int64_t> first = ContentRange(head).first;
        asked_ && first && *first != asked_->first) {
        refuse(concat("The answer starts at byte ", *first, ", not at the ", asked_->first, " asked for"));
    }
    if (limit_ && declaredLength && *declaredLength > *limit_) {
        refuse(concat("The answer declares ", *declaredLength, " bytes, more than the ", *limit_, " expected"));
    }
}

ByteView BodyWindow::take(ByteView piece) {
    const auto size = static_cast<std::int64_t>(piece.size());
    const std::int64_t at = position_;
    position_ += size;
    if (range_) {
        const std::int64_t from = std::clamp(range_->first - at, std::int64_t{0}, size);
        const std::int64_t to = std::clamp(range_->last + 1 - at, from, size);
        piece = piece.subspan(from, to - from);
    }
    if (pageLimit_) {
        piece = piece.first(std::min(*pageLimit_ - kept_, static_cast<std::int64_t>(piece.size())));
    }
    if (limit_ && kept_ + static_cast<std::int64_t>(piece.size()) > *limit_) {
        refuse(concat("The answer grew past the ", *limit_, " bytes expected"));
    }
    kept_ += piece.size();
    return piece;
}

/// A server that sends more than its file can hold is worth a line of its own, since the downloaders report a
/// failed transfer without its cause.
void BodyWindow::refuse(const std::string& message) const {
    Log::warning(concat(message, ": ", excerptOf(url_)));
    throw IoError(message);
}

}  // namespace hollin
