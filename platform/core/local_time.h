// Local-time helpers over 64-bit time_t (localtime_r / mktime; tests set TZ themselves).
#pragma once

#include <ctime>
#include <string>

namespace platform {

struct LocalTime {
    int year = 1970;  // full year
    int month = 1;    // 1-12
    int day = 1;      // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;  // 0 = Sunday
};

time_t Now();
LocalTime ToLocalTime(time_t t);
// The time_t of a local date and time (daylight saving decided by the system); -1 when
// the values cannot be represented.
time_t FromLocalTime(int year, int month, int day, int hour, int minute, int second);
// strftime over local time.
std::string FormatLocalTime(time_t t, const char* format);
bool IsSameLocalDay(time_t a, time_t b);

}  // namespace platform
