/*
 * Stopwatch on system time values: construction and reset store a start, and both readings are
 * differences from it that leave it running.
 */
#include "base/cDateAndTime.h"

#include "base/dateAndTime.h"

namespace ox3 {

cDateAndTime::cDateAndTime() : m_startTime(get_time_val()) {}

void cDateAndTime::resetElapsedTime() { m_startTime = get_time_val(); }

uint64_t cDateAndTime::getElapsedMiliSeconds() const {
  const timeval difference = get_time_val_since(m_startTime);
  // A difference of 1 s and 2999 us makes 1002999, read as 1002 ms.
  const int64_t count = static_cast<int64_t>(difference.tv_sec) * 1000000LL + difference.tv_usec;
  return count < 0 ? 0 : static_cast<uint64_t>(count) / 1000ULL;
}

std::string cDateAndTime::getElapsedTime() const {
  timeval difference = get_time_val_since(m_startTime);
  return convert_time_val_to_string(difference);
}

}  // namespace ox3
