/*
 * Describes spans, times and the UtilTime functions to the script registry. Small templates turn a
 * unit or a pointer to a member into an accessor, so a property is registered by naming its unit
 * or part. The arithmetic rests on counts of microseconds, and adding or subtracting makes a new
 * object and leaves the operands as they were.
 */
#include "binding/registry.h"
#include "core/util_time.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

// These units are all counted in microseconds, like the `microseconds` of a span that they divide.
constexpr std::int64_t millisecond = TimeSpan::perSecond / 1000;
constexpr std::int64_t second = TimeSpan::perSecond;
constexpr std::int64_t minute = 60 * second;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = TimeSpan::perDay;

/// The whole units of a span that do not make up a larger one.
template <std::int64_t unit, std::int64_t largerUnit = INT64_MAX>
int wholeUnits(TimeSpan& span) {
    // The remainder drops the larger units and the division drops the smaller ones. For 1 day, 1
    // hour and 30 minutes, or 91800 seconds, the hours are 91800 % 86400 / 3600 = 1. Both round
    // towards zero, so a span of minus 90 minutes has -1 hours and -30 minutes. The default larger
    // unit leaves days uncapped.
    return static_cast<int>(span.microseconds % largerUnit / unit);
}

template <std::int64_t unit>
double totalUnits(TimeSpan& span) {
    // The whole span in one unit, with its fraction: 90 minutes are 1.5 hours.
    return static_cast<double>(span.microseconds) / unit;
}

template <int DateTime::*part>
int partOf(CalendarTime& time) {
    return time.parts.*part;
}

template <std::int64_t unit>
std::shared_ptr<CalendarTime> addUnits(CalendarTime& time, double count) {
    // `unit / second` is a division of integers, so it suits only units of a second or more; a
    // millisecond would become 0. The count may have a fraction: half an hour is 0.5 * 3600 = 1800
    // seconds.
    return time.plusSeconds(count * (unit / second));
}

template <int sign>
std::shared_ptr<CalendarTime> shift(CalendarTime& time, TimeSpan& span) {
    // One body serves both directions: a sign of 1 adds the span and -1 takes it away.
    return std::make_shared<CalendarTime>(time.microseconds + sign * span.microseconds);
}

std::shared_ptr<TimeSpan> between(CalendarTime& later, CalendarTime& earlier) {
    // The span is negative when the first time is the earlier one.
    return std::make_shared<TimeSpan>(later.microseconds - earlier.microseconds);
}

template <class T>
ClassBuilder<T> describeOrdered(Registry& registry, std::string_view name) {
    // Three comparisons are enough, since Lua forms ~=, > and >= from them by negating or by
    // swapping the operands. They compare the counts, so two separate objects with the same count
    // are equal.
    return registry.object<T>(name)
        .template operation<[](T& a, T& b) { return a.microseconds == b.microseconds; }>("__eq", "other")
        .template operation<[](T& a, T& b) { return a.microseconds < b.microseconds; }>("__lt", "other")
        .template operation<[](T& a, T& b) { return a.microseconds <= b.microseconds; }>("__le", "other");
}

void describeTimeValues(Registry& registry) {
    describeOrdered<TimeSpan>(registry, "QuarlEngine.TimeSpan")
        .property<&wholeUnits<day>>("days")
        .property<&wholeUnits<hour, day>>("hours")
        .property<&wholeUnits<minute, hour>>("minutes")
        .property<&wholeUnits<second, minute>>("seconds")
        .property<&wholeUnits<millisecond, second>>("milliseconds")
        .property<&totalUnits<day>>("totalDays")
        .property<&totalUnits<hour>>("totalHours")
        .property<&totalUnits<minute>>("totalMinutes")
        .property<&totalUnits<second>>("totalSeconds")
        .property<&totalUnits<millisecond>>("totalMilliseconds");
    // Each read of `now` makes a new value. `millisecond` cuts off the rest, so 123456
    // microseconds give 123. The default pattern belongs to ToString, the function just before it.
    // `__sub` is registered twice, and the right operand tells the two apart: a time minus a span
    // is a time, a time minus a time is a span.
    describeOrdered<CalendarTime>(registry, "QuarlEngine.DateTime")
        .staticProperty<[] { return CalendarTime::localAt(Time::unixMicroseconds()); }>("now")
        .property<&partOf<&DateTime::year>>("year")
        .property<&partOf<&DateTime::month>>("month")
        .property<&partOf<&DateTime::day>>("day")
        .property<&partOf<&DateTime::hour>>("hour")
        .property<&partOf<&DateTime::minute>>("minute")
        .property<&partOf<&DateTime::second>>("second")
        .property<[](CalendarTime& time) { return time.parts.microsecond / 1000; }>("millisecond")
        .property<&partOf<&DateTime::weekday>>("dayOfWeek")
        .function<&addUnits<second>>("AddSeconds", "count")
        .function<&addUnits<minute>>("AddMinutes", "count")
        .function<&addUnits<hour>>("AddHours", "count")
        .function<&addUnits<day>>("AddDays", "count")
        .function<[](CalendarTime& time, std::string_view pattern) { return time.parts.format(pattern); }>("ToString",
                                                                                                           "pattern")
        .defaults("yyyy-MM-dd HH:mm:ss")
        .operation<&shift<1>>("__add", "span")
        .operation<&shift<-1>>("__sub", "span")
        .operation<&between>("__sub", "earlier");
}

}  // namespace

// Registers the two value types and then the static functions, each under its C++ name. A text
// such as "showTime1, showTime2" names the parameters in order, separated by commas.
void describeUtilTime(Registry& registry) {
    describeTimeValues(registry);
    registry.statics<UtilTime>("UtilTime")
        .function<&UtilTime::ConvertIntDatetimeBySec>("ConvertIntDatetimeBySec", "seconds")
        .function<&UtilTime::ConvertIntDatetime>("ConvertIntDatetime", "seconds")
        .function<&UtilTime::second2Datetime>("second2Datetime", "seconds")
        .function<&UtilTime::ConvertIntDatetimeBySec_2>("ConvertIntDatetimeBySec_2", "seconds")
        .function<&UtilTime::long2Datetime>("long2Datetime", "milliseconds")
        .function<&UtilTime::dateTime2Second>("dateTime2Second", "time")
        .function<&UtilTime::ConvertDateTimeInt>("ConvertDateTimeInt", "time")
        .function<&UtilTime::ConvertStringToLong>("ConvertStringToLong", "text")
        .function<&UtilTime::ConvertStringToDateTime>("ConvertStringToDateTime", "text")
        .function<&UtilTime::format2DateTime>("format2DateTime", "text")
        .function<&UtilTime::getTimeSpanBySystem>("getTimeSpanBySystem", "seconds")
        .function<&UtilTime::getTimeSpan2Current>("getTimeSpan2Current", "seconds")
        .function<&UtilTime::getTimeDisSecondsBySystem>("getTimeDisSecondsBySystem", "seconds")
        .function<&UtilTime::getTimeSpanByTwoTime>("getTimeSpanByTwoTime", "showTime1, showTime2")
        .function<&UtilTime::getTimeDisSecondsByTwoTime>("getTimeDisSecondsByTwoTime", "showTime1, showTime2")
        .function<&UtilTime::convertTimeShow2>("convertTimeShow2", "secondTime");
}

}  // namespace hollin
