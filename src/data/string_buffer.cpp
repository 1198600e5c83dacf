/*
 * Collects appended text, and fills the placeholders of message texts. For the latter, format
 * first turns the argument marked with "%.2f" into text and strips the markers, so that formatWith
 * meets plain placeholders.
 */
#include "data/string_buffer.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/size_limits.h"
#include "diagnostics/slog.h"

namespace hollin {
namespace {

constexpr std::string_view twoDecimalsMarker = "%.2f";

std::string withTwoDecimals(const Any& value) {
    constexpr std::string_view pattern = "0.00";
    if (const float* number = value.getIf<float>()) {
        return formatNumber(*number, pattern);
    }
    if (const std::int64_t* number = value.getIf<std::int64_t>()) {
        return formatNumber(*number, pattern);
    }
    // An absent value counts as zero; other values are parsed from their text, and an Error from
    // that reaches the caller's handler.
    return formatNumber(value.isAbsent() ? 0.0 : parseDouble(value.text()), pattern);
}

void convertMarkedArgument(std::string_view beforeMarker, const Array<Any>& args) {
    // The nearest brace before the marker belongs to the marked placeholder: in "Cost {1}%.2f" it
    // is at 5, and the digit after it selects args[1].
    const std::size_t brace = beforeMarker.rfind('{');
    const std::size_t digit = brace == std::string_view::npos ? 0 : brace + 1;
    try {
        Any& argument = args[parseInt(beforeMarker.substr(digit, 1))];
        argument = withTwoDecimals(argument);
    } catch (const Error& error) {
        // The argument then stays as it was, and the message is still formatted.
        SLog::error(error.what());
    }
}

}  // namespace

StringBuffer::StringBuffer(int initCap) {
    // Rejects a negative or huge capacity before memory is reserved.
    sb.reserve(checkedLength(initCap));
}

StringBuffer& StringBuffer::append(std::string_view text) {
    sb += text;
    return *this;
}

StringBuffer& StringBuffer::appendInt(int value) {
    return append(toText(value));
}

std::string StringBuffer::format(std::string str, const Array<Any>& args) {
    const std::size_t marker = str.find(twoDecimalsMarker);
    if (marker != std::string::npos && marker > 0) {
        convertMarkedArgument(std::string_view(str).substr(0, marker), args);
        str = replaceAll(str, twoDecimalsMarker, "");
    }
    std::vector<FormatArgument> arguments;
    for (const Any& value : args) {
        arguments.emplace_back(value.text()).isNumber = value.number().has_value();
    }
    return formatWith(str, arguments);
}

}  // namespace hollin
