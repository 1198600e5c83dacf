/*
 * Converts between Unix microseconds and calendar fields, and formats those fields by pattern. The
 * C library supplies the calendar and zone rules in whole seconds, so microseconds are split off
 * before each call and added back afterwards. Finding the moment for a local clock reading takes a
 * search, because the offset depends on the moment that is sought.
 */
#include "base/date_time.h"

#include <algorithm>
#include <ctime>

#include "base/errors.h"
#include "base/format.h"

namespace hollin {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;
constexpr std::int64_t firstSecond = -62'135'596'800;
constexpr std::int64_t lastSecond = 253'402'300'799;

DateTime breakDown(std::int64_t unixMicroseconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::int64_t rest = unixMicroseconds % microsecondsPerSecond;
    // Division rounds towards zero, so a negative time with a remainder goes down one more second:
    // -1 becomes second -1 and microsecond 999999.
    const std::time_t seconds = unixMicroseconds / microsecondsPerSecond - (rest < 0 ? 1 : 0);
    if (seconds < firstSecond || seconds > lastSecond) {
        throw ArgumentError("the time lies outside the years 1 to 9999");
    }
    std::tm parts{};
    convert(&seconds, &parts);
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .microsecond = static_cast<int>(unixMicroseconds - seconds * microsecondsPerSecond),
            .weekday = parts.tm_wday,
            .utcOffsetSeconds = static_cast<int>(parts.tm_gmtoff)};
}

/// The local zone's offset at a moment, which is moved into the calendar when it lies outside.
std::int64_t localOffsetMicroseconds(std::int64_t unixMicroseconds) {
    const std::int64_t whole =
        unixMicroseconds / microsecondsPerSecond - (unixMicroseconds % microsecondsPerSecond < 0);
    // The search in `unixOfLocalClock` probes a day to either side, which may leave the calendar,
    // so this clamps instead of throwing.
    const std::time_t seconds = std::clamp(whole, firstSecond, lastSecond);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts.tm_gmtoff * microsecondsPerSecond;
}

std::string fillRun(const DateTime& time, char letter, std::size_t length) {
    const std::string digits(length, '0');
    switch (letter) {
        case 'y':
            return formatNumber(length <= 2 ? time.year % 100 : time.year, digits);
        case 'M':
            return formatNumber(time.month, digits);
        case 'd':
            return formatNumber(time.day, digits);
        case 'H':
            return formatNumber(time.hour, digits);
        case 'h':
            // Hour 0 gives 12, and hour 13 gives 1.
            return formatNumber((time.hour + 11) % 12 + 1, digits);
        case 'm':
            return formatNumber(time.minute, digits);
        case 's':
            return formatNumber(time.second, digits);
        case 'f':
            // Fractions are cut, not rounded: 123456 with "fff" gives "123". Runs longer than six
            // are filled up with zeros.
            return (formatNumber(time.microsecond, "000000") + digits).substr(0, length);
        default:
            return std::string(length, letter);
    }
}

}  // namespace

DateTime DateTime::utc(std::int64_t unixMicroseconds) {
    return breakDown(unixMicroseconds, gmtime_r);
}

DateTime DateTime::local(std::int64_t unixMicroseconds) {
    return breakDown(unixMicroseconds, localtime_r);
}

std::int64_t DateTime::unixMicroseconds() const {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // `timegm` reads the fields as UTC, so the offset is taken off: 02:00 at +3600 is 01:00 UTC.
    return (timegm(&parts) - utcOffsetSeconds) * microsecondsPerSecond + microsecond;
}

std::int64_t DateTime::unixOfLocalClock(std::int64_t clockMicroseconds) {
    // A day either side lies beyond any change of the offset that the reading could fall into.
    constexpr std::int64_t day = 86'400 * microsecondsPerSecond;
    const std::int64_t before = localOffsetMicroseconds(clockMicroseconds - day);
    const std::int64_t after = localOffsetMicroseconds(clockMicroseconds + day);
    for (const std::int64_t offset : {before, after}) {
        // An offset fits when it is in force at the moment it yields. Trying the earlier one first
        // settles a repeated reading: if 03:00 goes back to 02:00, 02:30 is taken at the old
        // offset.
        if (localOffsetMicroseconds(clockMicroseconds - offset) == offset) {
            return clockMicroseconds - offset;
        }
    }
    // No offset fits a skipped reading. If 02:00 jumps to 03:00, 02:30 becomes the moment that the
    // clock shows as 03:30.
    return clockMicroseconds - before;
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += fillRun(*this, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace hollin
