/*
 * Turns log values into tagged lines for the host's `Log`. Debug, warning and information lines
 * pass a level filter in one of two writers: plain lines carry the local time, coloured ones the
 * time since startup. Errors go straight to `Log::error`, unfiltered and without a time.
 */
#include "diagnostics/slog.h"

#include "base/format.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr Color warningColor = {1, 0.9215686f, 0.01568628f};

void writePlain(int level, const Any& log) {
    // The text is built only past this check, so a line below `priority` costs no formatting.
    if (level >= SLog::priority) {
        Log::info(concat(Time::localNow().format(), SLog::TAG[level], " ", log.text()));
    }
}

void writeColored(int level, const Any& log, Color color) {
    if (level >= SLog::priority) {
        Log::info(SLog::logColor(concat(Time::realtimeSinceStartup(), SLog::TAG[level], " ", log.text()), color));
    }
}

}  // namespace

void SLog::debug(const Any& log) {
    writePlain(PRI_DEBUG, log);
}

void SLog::debug(const Any& log, Color color) {
    writeColored(PRI_DEBUG, log, color);
}

// Without a given colour a warning still takes the coloured path, unlike `debug` and `info`.
void SLog::warn(const Any& log) {
    warn(log, warningColor);
}

void SLog::warn(const Any& log, Color color) {
    writeColored(PRI_WARN, log, color);
}

void SLog::info(const Any& log) {
    writePlain(PRI_INFO, log);
}

void SLog::info(const Any& log, Color color) {
    writeColored(PRI_INFO, log, color);
}

void SLog::error(const Any& log) {
    Log::error(concat(TAG[PRI_ERROR], log.text()));
}

void SLog::error(const std::exception& failure) {
    error(fullTextOf(failure));
}

std::string SLog::logColor(std::string_view log, Color color) {
    return concat("<color=#", color.toHexRgb(), ">", log, "</color>");
}

}  // namespace hollin
