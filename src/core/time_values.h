#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/any_object.h"
#include "base/date_time.h"

namespace hollin {

/// A length of time, as scripts hold it.
struct TimeSpan final : AnyObject {
    static constexpr std::int64_t perSecond = 1'000'000;
    static constexpr std::int64_t perDay = 86'400 * perSecond;

    explicit TimeSpan(std::int64_t length) : microseconds(length) {}

    /// Truncated toward zero.
    std::int64_t wholeSeconds() const { return microseconds / perSecond; }

    /// "[-][d.]HH:mm:ss[.fffffff]".
    std::string displayText() const override;

    const std::int64_t microseconds;
};

/// What a calendar and a clock show, in no particular time zone, as scripts hold it.
struct CalendarTime final : AnyObject {
    /// Counts from 1970-01-01 00:00 on the same clock. Throws an ArgumentError outside the years 1 to 9999.
    explicit CalendarTime(std::int64_t sinceEpoch, std::optional<std::int64_t> unixMoment = std::nullopt)
        : microseconds(sinceEpoch), parts(DateTime::utc(sinceEpoch)), moment(unixMoment) {}

    /// What the local clock shows at a moment, and the moment itself.
    static std::shared_ptr<CalendarTime> localAt(std::int64_t unixMicroseconds);

    /// Reads a date, a time of today, or both: "2024-03-09 8:05", "2024/3/9", "3/9/2024 8:05:30 PM", "2024年3月9日",
    /// "2024-03-09T08:05:30.5Z". A time with a zone is turned into local time. Anything else is a FormatError.
    static std::shared_ptr<CalendarTime> parse(std::string_view text);

    std::shared_ptr<CalendarTime> plusSeconds(double seconds) const;

    std::string displayText() const override { return parts.format(); }

    const std::int64_t microseconds;
    const DateTime parts;

    /// The Unix time in microseconds that the reading was made from, where it was: the local clock shows the same
    /// reading twice when it is set back, and only the moment tells the two apart.
    const std::optional<std::int64_t> moment;
};

}  // namespace hollin
