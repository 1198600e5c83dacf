#pragma once

#include "core/time_values.h"

namespace hollin {

/// Converts between the server's Unix timestamps, local wall-clock times and spans, for the scripts. A timestamp
/// outside the years 1 to 9999 is an ArgumentError.
class UtilTime {
public:
    using Moment = std::shared_ptr<CalendarTime>;
    using Span = std::shared_ptr<TimeSpan>;

    /// What the local clock shows at the moment, by the zone's rules for that moment.
    static Moment ConvertIntDatetimeBySec(std::int64_t seconds);
    static Moment ConvertIntDatetime(std::int64_t seconds) { return ConvertIntDatetimeBySec(seconds); }
    static Moment second2Datetime(std::int64_t seconds) { return ConvertIntDatetimeBySec(seconds); }

    /// Eight hours earlier, whatever the zone.
    static Moment ConvertIntDatetimeBySec_2(std::int64_t seconds);

    static Moment long2Datetime(std::int64_t milliseconds);

    /// The moment that a time made from a timestamp was made from; for any other time, the moment at which the local
    /// clock shows it, of two such moments, when the clock is set back, the earlier. It undoes
    /// `ConvertIntDatetimeBySec`.
    static std::int64_t dateTime2Second(const CalendarTime& time);

    /// Both give milliseconds, counted in whole seconds.
    static std::int64_t ConvertDateTimeInt(const CalendarTime& time) { return dateTime2Second(time) * 1000; }
    static std::int64_t ConvertStringToLong(std::string_view text);

    static Moment ConvertStringToDateTime(std::string_view text) { return CalendarTime::parse(text); }
    static Moment format2DateTime(std::string_view text) { return CalendarTime::parse(text); }

    /// From the timestamp until now. The spans count the time that passes, also across a change of the local clock.
    static Span getTimeSpanBySystem(std::int64_t seconds);
    static Span getTimeSpan2Current(std::int64_t seconds) { return getTimeSpanBySystem(seconds); }
    static std::int64_t getTimeDisSecondsBySystem(std::int64_t seconds);

    /// The first minus the second.
    static Span getTimeSpanByTwoTime(std::int64_t showTime1, std::int64_t showTime2);
    static std::int64_t getTimeDisSecondsByTwoTime(std::int64_t showTime1, std::int64_t showTime2);

    /// Whole days, whole hours, or "less than an hour".
    static std::string convertTimeShow2(int secondTime);
};

}  // namespace hollin
