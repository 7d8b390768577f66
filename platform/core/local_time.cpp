/*
 * Wraps the C library's calendar functions so callers work with full years and months 1 to 12
 * instead of struct tm's offsets. Conversions go through a struct tm on the caller's stack filled
 * by localtime_r, so no static buffer is shared between threads.
 */
#include "platform/core/local_time.h"

#include <vector>

namespace platform {

time_t Now() { return ::time(nullptr); }

LocalTime ToLocalTime(time_t t) {
    struct tm parts = {};
    LocalTime local;
    // On failure the caller gets LocalTime's defaults, 1970-01-01 00:00:00.
    if (!::localtime_r(&t, &parts)) return local;
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.day = parts.tm_mday;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    local.second = parts.tm_sec;
    local.dayOfWeek = parts.tm_wday;
    return local;
}

time_t FromLocalTime(int year, int month, int day, int hour, int minute, int second) {
    // These limits ignore the month's length; 31 April passes here and is caught after mktime.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return -1;
    }
    struct tm parts = {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    // mktime normalizes parts in place: 31 April 2024 becomes 1 May, so the month no longer
    // matches. Only the date is compared, so an hour shifted within the same day is accepted.
    time_t t = ::mktime(&parts);
    // mktime moves a day past the month's end into the next month: such a date does not exist.
    if (parts.tm_year != year - 1900 || parts.tm_mon != month - 1 || parts.tm_mday != day) {
        return -1;
    }
    return t;
}

std::string FormatLocalTime(time_t t, const char* format) {
    struct tm parts = {};
    if (!format || !*format || !::localtime_r(&t, &parts)) return "";
    // strftime gives 0 both for "too small" and for an empty result: grow a few times.
    for (size_t size = 128; size <= 64 * 1024; size *= 4) {
        // The sizes tried are 128, 512, 2048, 8192 and 32768 bytes.
        std::vector<char> buffer(size);
        size_t length = ::strftime(buffer.data(), buffer.size(), format, &parts);
        if (length > 0) return std::string(buffer.data(), length);
    }
    return "";
}

bool IsSameLocalDay(time_t a, time_t b) {
    LocalTime x = ToLocalTime(a);
    LocalTime y = ToLocalTime(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace platform
