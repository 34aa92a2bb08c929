#ifndef OX_FUZZ_DEVICES_FUZZWAITCLOCK_H
#define OX_FUZZ_DEVICES_FUZZWAITCLOCK_H

#include <poll.h>
#include <time.h>

#include "devices/transports/cDeviceWaitClock.h"

// Waits of a read step over a line of the harness: each lasts a thousandth
// of its time (a 10 ms poll interval 10 us), and ends as soon as the line
// has bytes for the device to read. An answer is read as soon as it comes,
// with the read's hundreds of polls as room for the peer thread to send it;
// a missing one is waited out in a thousandth of the time. The line is any
// descriptor of the device's terminal; it must outlive the clock.
class fuzzWaitClock : public ox3::cDeviceWaitClock {
 public:
  explicit fuzzWaitClock(int line) : line_(line) {}

  void pass(unsigned milliseconds) const override {
    // A millisecond of the device's lasts a microsecond.
    const timespec span{static_cast<time_t>(milliseconds / 1000000U), static_cast<long>(milliseconds % 1000000U) * 1000L};
    pollfd watched{line_, POLLIN, 0};
    ::ppoll(&watched, 1, &span, nullptr);
  }

 private:
  int line_;
};

#endif  // OX_FUZZ_DEVICES_FUZZWAITCLOCK_H
