#include "base/cDateAndTime.h"

#include "base/dateAndTime.h"

namespace ox3 {
namespace {

timeval now() {
  timeval value{};
  gettimeofday(&value, nullptr);
  return value;
}

timeval since(const timeval& start) {
  const timeval current = now();
  timeval difference{};
  difference.tv_sec = current.tv_sec - start.tv_sec;
  difference.tv_usec = current.tv_usec - start.tv_usec;
  return difference;
}

}  // namespace

cDateAndTime::cDateAndTime() : m_startTime(now()) {}

void cDateAndTime::resetElapsedTime() { m_startTime = now(); }

uint64_t cDateAndTime::getElapsedMiliSeconds() const {
  const timeval difference = since(m_startTime);
  const int64_t count = static_cast<int64_t>(difference.tv_sec) * 1000000LL + difference.tv_usec;
  return count < 0 ? 0 : static_cast<uint64_t>(count) / 1000ULL;
}

std::string cDateAndTime::getElapsedTime() const {
  timeval difference = since(m_startTime);
  return convert_time_val_to_string(difference);
}

}  // namespace ox3
