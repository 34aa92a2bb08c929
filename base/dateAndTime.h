#ifndef OX_BASE_DATEANDTIME_H
#define OX_BASE_DATEANDTIME_H

#include <sys/time.h>

#include <cstdint>
#include <string>

namespace ox3 {

// Process-wide elapsed-time reference, the epoch until resetElapsedTime().
timeval& elapsedTime();
uint64_t& elapsed_time_stamp_ms();

// Now as seconds and microseconds since the epoch.
timeval get_time_val();
// Now minus `start`, seconds and microseconds subtracted separately, so the
// microseconds may be negative.
timeval get_time_val_since(const timeval& start);

// Now in seconds since the epoch.
int64_t get_time_stamp();
// Now in milliseconds since the epoch.
uint64_t get_time_stamp_ms_precision();
// Milliseconds on a clock that never steps (CLOCK_MONOTONIC): what intervals
// and timers are measured by, so a wall clock set back holds none of them.
uint64_t get_steady_time_ms();
// User CPU time of the calling thread in milliseconds; the wall clock when
// the system cannot tell.
uint64_t get_cpu_time_ms_precision();

// Moves the process-wide reference to now.
void resetElapsedTime();
// Milliseconds from the process-wide reference to now (or to `ms`);
// 0 when that lies before the reference.
uint64_t get_elapsed_time_ms_precision();
uint64_t get_elapsed_time_ms_precision(uint64_t ms);

// Durations as HH:MM:SS.mmm (hours take more digits past 99).
std::string convert_time_val_to_string(timeval& value);
std::string get_elapsed_time_ms_precision_as_string(uint64_t ms);
std::string get_elapsed_time_ms_precision_as_string();
std::string getElapsedTime();

// Local calendar texts through strftime. Seconds beyond 2147483647 are
// clamped to it; the text holds at most 79 characters.
std::string getFormatedTimeAndDate(uint64_t seconds, const std::string& format);
std::string getFormatedTimeAndDate(const std::string& format);
std::string get_time_stamp_ms_precision_as_string(uint64_t ms);
std::string get_time_stamp_ms_precision_as_string_with_year(uint64_t ms);
// Local time of day of a millisecond stamp as HH:MM:SS.mmm, the point
// replaceable for files that follow the locale's decimal separator.
std::string get_time_of_day_ms_precision_as_string(uint64_t ms, char point = '.');
std::string getTimeAndDate(uint64_t seconds);
std::string getCurrentTimeAndDate();

// Calendar texts for files, in the C form whatever the process's or the
// thread's locale: the C locale's day and month names and digits
// ("Sat Jan 02 05:46:02 2027"), as every number a file holds. Local time;
// the bounds of getFormatedTimeAndDate.
std::string getCFormTimeAndDate(uint64_t seconds, const std::string& format);
// Now as "%a %b %d %H:%M:%S %Y" in the C form.
std::string getCurrentCFormTimeAndDate();
std::string getDate(uint64_t seconds);
std::string getCurrentDate();
std::string getCurrentDateReverse();
std::string getCurrentYear();
std::string getCurrentTime();

// The 24-character ctime form without its line feed.
std::string getTime(uint64_t seconds);
std::string getAbsoluteTime();
// The date as the decimal number YYMMDD; 0 for 0 seconds.
int getHumanReadableTimeAndDate(uint64_t seconds);

// Share of one processor the calling thread used since the previous
// estimate; 1 means fully busy.
class cCpuLoad {
 public:
  cCpuLoad() = default;
  double estimate();

 private:
  uint64_t m_wallStampMs = 0;
  uint64_t m_cpuStampMs = 0;
};

// Size of the process's address space.
class cMemoryUsage {
 public:
  static uint64_t getMemoryUsage(bool unused);
  static double getMemoryUsageGByte(bool unused);
};

}  // namespace ox3

#endif  // OX_BASE_DATEANDTIME_H
