/*
 * Reads, shifts and prints times held as microseconds. A CalendarTime counts the reading of the
 * clock, that is the Unix time plus the zone's offset. The reader eats its text from the front,
 * date before clock before zone, and each step leaves the remainder trimmed or at the next mark;
 * whatever is left at the end is an error.
 */
#include "core/time_values.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

/// Longer than the whole calendar, and short enough to add to any date without overflow.
constexpr double longestShiftSeconds = 4e11;

class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : text_(text), rest_(trim(text)) {}

    std::shared_ptr<CalendarTime> read() {
        const DateTime today = Time::localNow();
        DateTime time{.year = today.year, .month = today.month, .day = today.day};
        // A colon straight after the first digits means a clock without a date, as in "12:30", and
        // today's date stands in. Empty text counts as a date and fails at its first number.
        const bool hasDate = rest_.find(':') != digits().size();
        if (hasDate) {
            readDate(time);
        }
        if (!rest_.empty()) {
            readClock(time);
        }
        const std::optional<int> zone = readZone();
        expect(rest_.empty());
        // Without a zone the offset is 0, so the result is the reading itself. With one it is a
        // true moment, converted to local time below: "10:00+02:00" is 08:00 UTC, and reads 09:00
        // on a device at +01:00.
        time.utcOffsetSeconds = zone.value_or(0);
        const std::int64_t moment = time.unixMicroseconds();
        // A text is a reading of the clock: even one with a zone answers for its moment as any other reading does.
        return std::make_shared<CalendarTime>(zone ? CalendarTime::localAt(moment)->microseconds : moment);
    }

private:
    void readDate(DateTime& time) {
        // More than two leading digits mean year, month, day; otherwise the order is month, day,
        // year, so "5/6/2024" is the sixth of May.
        const bool startsWithYear = digits().size() > 2;
        const int first = number(9999);
        expect(skipAny({"-", "/", ".", "年"}));
        const int second = number(31);
        expect(skipAny({"-", "/", ".", "月"}));
        const int third = number(startsWithYear ? 31 : 9999);
        skipAny({"日", "T"});
        time.year = startsWithYear ? first : third;
        time.month = startsWithYear ? second : first;
        time.day = startsWithYear ? third : second;
        // Catches what the limits above let through, such as month 13 or 30 February. Year 0 needs
        // its own test because std::chrono accepts it.
        expect(time.year > 0 && (std::chrono::year(time.year) / time.month / time.day).ok());
    }

    void readClock(DateTime& time) {
        time.hour = number(23);
        expect(skipAny({":"}));
        time.minute = number(59);
        time.second = skipAny({":"}) ? number(59) : 0;
        if (skipAny({"."})) {
            // Zeros on the right make up six digits, so ".5" becomes 500000 microseconds; digits
            // after the sixth are dropped.
            time.microsecond = parseInt(concat(digits(), "000000").substr(0, 6));
            rest_.remove_prefix(digits().size());
        }
        if (skipAny({"PM", "pm"})) {
            // The remainder keeps noon at 12 and turns 3 PM into 15; in the other branch 12 AM
            // becomes 0.
            time.hour = time.hour % 12 + 12;
        } else if (skipAny({"AM", "am"})) {
            expect(time.hour <= 12);
            time.hour %= 12;
        }
    }

    // An empty result means that no zone was given, which differs from "Z", a zone with offset 0.
    // "-03:30" gives -60 * (3 * 60 + 30) = -12600 seconds.
    std::optional<int> readZone() {
        if (skipAny({"Z"})) {
            return 0;
        }
        // The sign is noted before skipAny removes it.
        const int sign = rest_.starts_with('-') ? -1 : 1;
        if (!skipAny({"+", "-"})) {
            return std::nullopt;
        }
        const int hours = number(14);
        return sign * 60 * (hours * 60 + (skipAny({":"}) ? number(59) : 0));
    }

    std::string_view digits() const { return rest_.substr(0, rest_.find_first_not_of("0123456789")); }

    int number(int highest) {
        const std::optional<int> value = tryParseInt(digits());
        expect(value && *value <= highest);
        rest_ = trim(rest_.substr(digits().size()));
        return *value;
    }

    bool skipAny(std::initializer_list<std::string_view> marks) {
        for (const std::string_view mark : marks) {
            if (rest_.starts_with(mark)) {
                rest_ = trim(rest_.substr(mark.size()));
                return true;
            }
        }
        return false;
    }

    void expect(bool holds) const {
        if (!holds) {
            // Quotes the text as it was given, not the remainder.
            throw FormatError(concat(quotedExcerptOf(text_), " is not a date and time"));
        }
    }

    std::string_view text_;
    std::string_view rest_;
};

}  // namespace

std::string TimeSpan::displayText() const {
    const std::int64_t length = std::abs(microseconds);
    // Formats the part below a day as a time of day, with any days put in front: 90061 seconds
    // give "1.01:01:01".
    const DateTime clock = DateTime::utc(length % perDay);
    return concat(microseconds < 0 ? "-" : "", length >= perDay ? concat(length / perDay, ".") : "",
                  clock.format(clock.microsecond == 0 ? "HH:mm:ss" : "HH:mm:ss.fffffff"));
}

std::shared_ptr<CalendarTime> CalendarTime::localAt(std::int64_t unixMicroseconds) {
    // The offset is the one in force at that very moment, so daylight saving is respected.
    const int offset = DateTime::local(unixMicroseconds).utcOffsetSeconds;
    return std::make_shared<CalendarTime>(unixMicroseconds + offset * TimeSpan::perSecond, unixMicroseconds);
}

std::shared_ptr<CalendarTime> CalendarTime::parse(std::string_view text) {
    return DateTimeReader(text).read();
}

std::shared_ptr<CalendarTime> CalendarTime::plusSeconds(double seconds) const {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(seconds) < longestShiftSeconds)) {
        throw ArgumentError("the time lies outside the years 1 to 9999");
    }
    // Milliseconds are exact in a double over the whole calendar; microseconds are not.
    return std::make_shared<CalendarTime>(microseconds + truncateToInt64(std::round(seconds * 1000)) * 1000);
}

}  // namespace hollin
