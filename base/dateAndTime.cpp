/*
 * Reads the system's clocks and turns stamps into text. The wall clock feeds the stamps, the
 * elapsed times and the calendar texts. Elapsed times count from two process-wide references, a
 * timeval and a millisecond stamp, which resetElapsedTime moves together because different calls
 * read each. Durations end in one HH:MM:SS.mmm formatter, and calendar texts in
 * getFormatedTimeAndDate, except getTime, which uses asctime_r. Two small classes estimate the
 * thread's processor load and the process's memory size.
 */
#include "base/dateAndTime.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"

namespace ox3 {
namespace {

constexpr uint64_t kLargest32BitSeconds = 2147483647ULL;

uint64_t toMs(const timeval& value) {
  return static_cast<uint64_t>(value.tv_sec) * 1000ULL + static_cast<uint64_t>(value.tv_usec) / 1000ULL;
}

// Each unit is what remains after the larger ones are taken out: 3723045678 gives 3723 s, 62 min
// and 1 h, so 2 min, 3 s and 45 ms remain and the text is 01:02:03.045. Fractions of a millisecond
// are cut, not rounded.
std::string elapsedFormFromMicroseconds(uint64_t count) {
  const uint64_t totalSeconds = count / 1000000ULL;
  const uint64_t totalMinutes = totalSeconds / 60ULL;
  const uint64_t hours = totalMinutes / 60ULL;
  const uint64_t minutes = totalMinutes - hours * 60ULL;
  const uint64_t seconds = totalSeconds - totalMinutes * 60ULL;
  const uint64_t ms = (count - totalSeconds * 1000000ULL) / 1000ULL;
  char text[64];
  std::snprintf(text, sizeof(text), "%02llu:%02llu:%02llu.%03llu",
                static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                static_cast<unsigned long long>(seconds), static_cast<unsigned long long>(ms));
  return text;
}

}  // namespace

timeval& elapsedTime() {
  static timeval reference{};
  return reference;
}

uint64_t& elapsed_time_stamp_ms() {
  static uint64_t reference = 0;
  return reference;
}

timeval get_time_val() {
  timeval value{};
  gettimeofday(&value, nullptr);
  return value;
}

timeval get_time_val_since(const timeval& start) {
  const timeval current = get_time_val();
  timeval difference{};
  difference.tv_sec = current.tv_sec - start.tv_sec;
  difference.tv_usec = current.tv_usec - start.tv_usec;
  return difference;
}

int64_t get_time_stamp() { return static_cast<int64_t>(std::time(nullptr)); }

uint64_t get_time_stamp_ms_precision() { return toMs(get_time_val()); }

uint64_t get_steady_time_ms() {
  timespec value{};
  ::clock_gettime(CLOCK_MONOTONIC, &value);
  return static_cast<uint64_t>(value.tv_sec) * 1000u + static_cast<uint64_t>(value.tv_nsec) / 1000000u;
}

uint64_t get_cpu_time_ms_precision() {
  rusage usage{};
  if (getrusage(RUSAGE_THREAD, &usage) != 0) return get_time_stamp_ms_precision();
  // Only user time is counted, so time the thread spends in the kernel does not show.
  return toMs(usage.ru_utime);
}

void resetElapsedTime() {
  elapsedTime() = get_time_val();
  elapsed_time_stamp_ms() = get_time_stamp_ms_precision();
}

uint64_t get_elapsed_time_ms_precision() {
  return get_elapsed_time_ms_precision(get_time_stamp_ms_precision());
}

uint64_t get_elapsed_time_ms_precision(uint64_t ms) {
  const uint64_t reference = elapsed_time_stamp_ms();
  // The subtraction is unsigned, so a stamp before the reference would otherwise come out as a
  // huge duration.
  return ms < reference ? 0 : ms - reference;
}

// A negative duration reads as zero.
std::string convert_time_val_to_string(timeval& value) {
  // Joining both fields into one signed count absorbs a negative microsecond part: 1 s and -200000
  // us make 800000, shown as 00:00:00.800.
  const int64_t count = static_cast<int64_t>(value.tv_sec) * 1000000LL + static_cast<int64_t>(value.tv_usec);
  return elapsedFormFromMicroseconds(count < 0 ? 0 : static_cast<uint64_t>(count));
}

std::string get_elapsed_time_ms_precision_as_string(uint64_t ms) {
  // Past this the microsecond count would wrap.
  constexpr uint64_t kLargestMs = UINT64_MAX / 1000ULL;
  return elapsedFormFromMicroseconds((ms > kLargestMs ? kLargestMs : ms) * 1000ULL);
}

std::string get_elapsed_time_ms_precision_as_string() {
  return get_elapsed_time_ms_precision_as_string(get_elapsed_time_ms_precision());
}

std::string getElapsedTime() {
  timeval difference = get_time_val_since(elapsedTime());
  return convert_time_val_to_string(difference);
}

// A format whose result needs more than 79 characters gives the empty text.
std::string getFormatedTimeAndDate(uint64_t seconds, const std::string& format) {
  const time_t clamped = static_cast<time_t>(seconds > kLargest32BitSeconds ? kLargest32BitSeconds : seconds);
  tm calendar{};
  if (localtime_r(&clamped, &calendar) == nullptr) return std::string();
  char buffer[80];
  const size_t length = std::strftime(buffer, sizeof(buffer), format.c_str(), &calendar);
  // strftime returns 0 when the text does not fit and leaves the buffer undefined, so the returned
  // length decides, not a terminator.
  return std::string(buffer, length);
}

std::string getFormatedTimeAndDate(const std::string& format) {
  return getFormatedTimeAndDate(static_cast<uint64_t>(get_time_stamp()), format);
}

std::string get_time_stamp_ms_precision_as_string(uint64_t ms) {
  return getFormatedTimeAndDate(ms / 1000ULL, "%b %d, %H:%M:%S");
}

std::string get_time_stamp_ms_precision_as_string_with_year(uint64_t ms) {
  return getFormatedTimeAndDate(ms / 1000ULL, "%b %d, %Y, %H:%M:%S");
}

std::string get_time_of_day_ms_precision_as_string(uint64_t ms, char point) {
  char millis[8];
  // The remainder is padded to three digits, so 5007 ms ends in .007 with the default point.
  std::snprintf(millis, sizeof(millis), "%c%03u", point, static_cast<unsigned>(ms % 1000ULL));
  return getFormatedTimeAndDate(ms / 1000ULL, "%H:%M:%S") + millis;
}

std::string getTimeAndDate(uint64_t seconds) { return getFormatedTimeAndDate(seconds, "%a %b %d %H:%M:%S %Y"); }

std::string getCurrentTimeAndDate() { return getFormatedTimeAndDate("%a %b %d %H:%M:%S %Y"); }

// strftime names days and months after the thread's LC_TIME, which GTK's
// start takes from the environment.
std::string getCFormTimeAndDate(uint64_t seconds, const std::string& format) {
  // Has to be a named local: the scope must last until strftime has run in the call below.
  const cFormNumberScope cForm;
  return getFormatedTimeAndDate(seconds, format);
}

std::string getCurrentCFormTimeAndDate() {
  return getCFormTimeAndDate(static_cast<uint64_t>(get_time_stamp()), "%a %b %d %H:%M:%S %Y");
}

std::string getDate(uint64_t seconds) { return getFormatedTimeAndDate(seconds, "%d %b %Y"); }

std::string getCurrentDate() { return getFormatedTimeAndDate("%d-%m-%Y"); }

std::string getCurrentDateReverse() { return getFormatedTimeAndDate("%Y-%m-%d"); }

std::string getCurrentYear() { return getFormatedTimeAndDate("%Y"); }

std::string getCurrentTime() { return getFormatedTimeAndDate("%H:%M:%S"); }

// A time the calendar cannot represent gives the empty text.
std::string getTime(uint64_t seconds) {
  const time_t value = static_cast<time_t>(seconds);
  tm calendar{};
  char buffer[64];
  // tm_year counts from 1900, so this admits years 0 to 9999, which fit the fixed asctime_r
  // layout. Seconds are not clamped here as in getFormatedTimeAndDate, so later years can arrive.
  if (localtime_r(&value, &calendar) == nullptr || calendar.tm_year > 9999 - 1900 ||
      calendar.tm_year < -1900)
    return std::string();
  if (asctime_r(&calendar, buffer) == nullptr) return std::string();
  cOxString text(buffer);
  text.trim();
  return text;
}

std::string getAbsoluteTime() { return getTime(static_cast<uint64_t>(get_time_stamp())); }

// Two-digit years make 2 January 2027 read 270102, so these numbers sort by date only within one
// century.
int getHumanReadableTimeAndDate(uint64_t seconds) {
  if (seconds == 0) return 0;
  int value = 0;
  cOxString(getFormatedTimeAndDate(seconds, "%y%m%d")).toInt(value);
  return value;
}

// Divides the CPU time by the wall time gone by since the last call: 250 ms of 1000 ms give 0.25.
// The first call, and one within the same millisecond, has no interval to divide by and returns 1.
// Keep an object to one thread, since the CPU counter is the calling thread's own.
double cCpuLoad::estimate() {
  const uint64_t wall = get_time_stamp_ms_precision();
  const uint64_t cpu = get_cpu_time_ms_precision();
  double result = 1.0;
  if (m_wallStampMs != 0 && wall != m_wallStampMs) {
    result = static_cast<double>(cpu - m_cpuStampMs) / static_cast<double>(wall - m_wallStampMs);
  }
  m_wallStampMs = wall;
  m_cpuStampMs = cpu;
  return result;
}

// The first field of statm is the total program size in pages, so 2560 pages of 4096 bytes make
// 10485760. A file that cannot be opened or parsed gives 0.
uint64_t cMemoryUsage::getMemoryUsage(bool) {
  std::ifstream in("/proc/self/statm");
  if (!in.is_open()) return 0;
  char line[1024] = {};
  in.getline(line, sizeof(line));
  std::vector<cOxString> fields;
  cOxString(line).splitStringToWords(fields);
  if (fields.empty()) return 0;
  unsigned long long pages = 0;
  if (!fields.front().toUint64(pages)) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(getpagesize());
}

double cMemoryUsage::getMemoryUsageGByte(bool unused) {
  return static_cast<double>(getMemoryUsage(unused)) / 1073741824.0;
}

}  // namespace ox3
