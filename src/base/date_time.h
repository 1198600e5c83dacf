#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hollin {

/// A moment as a calendar shows it, in UTC or in the local time zone.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< From 1.
    int day = 1;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
    int weekday = 4;           ///< 0 is Sunday.
    int utcOffsetSeconds = 0;  ///< Positive east of Greenwich.

    /// Both throw an ArgumentError outside the years 1 to 9999.
    static DateTime utc(std::int64_t unixMicroseconds);
    static DateTime local(std::int64_t unixMicroseconds);

    std::int64_t unixMicroseconds() const;

    /// The Unix time at which the local clock reads `clockMicroseconds`, counted from 1970-01-01 00:00 on that clock.
    /// A reading that the clock shows twice, when it is set back, is the earlier moment; one that it skips, when it is
    /// set forward, is read with the offset in force before the change.
    static std::int64_t unixOfLocalClock(std::int64_t clockMicroseconds);

    /// Fills runs of the letters y, M, d, H, h, m, s and f (fractions of a second); a run's length is the least number
    /// of digits. Every other character stays.
    std::string format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
};

}  // namespace hollin
