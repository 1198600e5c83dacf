#include "core/util_time.h"

#include "base/format.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;

CalendarTime localEpoch() {
    return CalendarTime(Time::localNow().utcOffsetSeconds * TimeSpan::perSecond);
}

UtilTime::Span difference(const UtilTime::Moment& later, const UtilTime::Moment& earlier) {
    return std::make_shared<TimeSpan>(later->microseconds - earlier->microseconds);
}

}  // namespace

UtilTime::Moment UtilTime::ConvertIntDatetimeBySec(std::int64_t seconds) {
    return localEpoch().plusSeconds(static_cast<double>(seconds));
}

UtilTime::Moment UtilTime::ConvertIntDatetimeBySec_2(std::int64_t seconds) {
    return ConvertIntDatetimeBySec(seconds)->plusSeconds(-8 * secondsPerHour);
}

UtilTime::Moment UtilTime::long2Datetime(std::int64_t milliseconds) {
    return CalendarTime::localAt(CalendarTime(0).plusSeconds(static_cast<double>(milliseconds) / 1000)->microseconds);
}

std::int64_t UtilTime::dateTime2Second(const CalendarTime& time) {
    return TimeSpan(time.microseconds - localEpoch().microseconds).wholeSeconds();
}

std::int64_t UtilTime::ConvertStringToLong(std::string_view text) {
    return ConvertDateTimeInt(*CalendarTime::parse(text));
}

UtilTime::Span UtilTime::getTimeSpanBySystem(std::int64_t seconds) {
    return difference(CalendarTime::localAt(Time::unixMicroseconds()), ConvertIntDatetimeBySec(seconds));
}

std::int64_t UtilTime::getTimeDisSecondsBySystem(std::int64_t seconds) {
    return getTimeSpanBySystem(seconds)->wholeSeconds();
}

UtilTime::Span UtilTime::getTimeSpanByTwoTime(std::int64_t showTime1, std::int64_t showTime2) {
    return difference(ConvertIntDatetimeBySec(showTime1), ConvertIntDatetimeBySec(showTime2));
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
