#ifndef OX_BASE_CDATEANDTIME_H
#define OX_BASE_CDATEANDTIME_H

#include <sys/time.h>

#include <cstdint>
#include <string>

namespace ox3 {

// Measures the time elapsed since its start, taken at construction.
class cDateAndTime {
 public:
  cDateAndTime();

  // Restarts the measurement now.
  void resetElapsedTime();
  // Microseconds since the start divided by 1000; 0 if the clock went back.
  uint64_t getElapsedMiliSeconds() const;
  // Time since the start as HH:MM:SS.mmm.
  std::string getElapsedTime() const;

 protected:
  timeval m_startTime;
};

}  // namespace ox3

#endif  // OX_BASE_CDATEANDTIME_H
