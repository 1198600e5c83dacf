#include "core/util_time.h"

#include "base/format.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;

/// Throws an ArgumentError for a timestamp outside the years 1 to 9999.
std::int64_t unixMicrosecondsOf(std::int64_t seconds) {
    return CalendarTime(0).plusSeconds(static_cast<double>(seconds))->microseconds;
}

/// The time that passes between two moments, whatever the local clock does meanwhile: one set back for the winter
/// would otherwise add an hour to a countdown that runs across the change.
UtilTime::Span between(std::int64_t earlierMicroseconds, std::int64_t laterMicroseconds) {
    return std::make_shared<TimeSpan>(laterMicroseconds - earlierMicroseconds);
}

}  // namespace

UtilTime::Moment UtilTime::ConvertIntDatetimeBySec(std::int64_t seconds) {
    return CalendarTime::localAt(unixMicrosecondsOf(seconds));
}

UtilTime::Moment UtilTime::ConvertIntDatetimeBySec_2(std::int64_t seconds) {
    return ConvertIntDatetimeBySec(seconds)->plusSeconds(-8 * secondsPerHour);
}

UtilTime::Moment UtilTime::long2Datetime(std::int64_t milliseconds) {
    return CalendarTime::localAt(CalendarTime(0).plusSeconds(static_cast<double>(milliseconds) / 1000)->microseconds);
}

std::int64_t UtilTime::dateTime2Second(const CalendarTime& time) {
    const std::int64_t moment = time.moment ? *time.moment : DateTime::unixOfLocalClock(time.microseconds);
    return TimeSpan(moment).wholeSeconds();
}

std::int64_t UtilTime::ConvertStringToLong(std::string_view text) {
    return ConvertDateTimeInt(*CalendarTime::parse(text));
}

UtilTime::Span UtilTime::getTimeSpanBySystem(std::int64_t seconds) {
    return between(unixMicrosecondsOf(seconds), Time::unixMicroseconds());
}

std::int64_t UtilTime::getTimeDisSecondsBySystem(std::int64_t seconds) {
    return getTimeSpanBySystem(seconds)->wholeSeconds();
}

UtilTime::Span UtilTime::getTimeSpanByTwoTime(std::int64_t showTime1, std::int64_t showTime2) {
    return between(unixMicrosecondsOf(showTime2), unixMicrosecondsOf(showTime1));
}

std::int64_t UtilTime::getTimeDisSecondsByTwoTime(std::int64_t showTime1, std::int64_t showTime2) {
    return getTimeSpanByTwoTime(showTime1, showTime2)->wholeSeconds();
}

std::string UtilTime::convertTimeShow2(int secondTime) {
    if (secondTime > secondsPerDay) {
        return concat(secondTime / secondsPerDay, "天");
    }
    return secondTime < secondsPerHour ? "小于1小时" : concat(secondTime / secondsPerHour, "小时");
}

}  // namespace hollin
