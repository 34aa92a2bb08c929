/*
 * Passes a wait by sleeping the calling thread, 5 ms becoming 5000 microseconds; real() hands out
 * one shared clock.
 */
#include "devices/transports/cDeviceWaitClock.h"

#include <unistd.h>

namespace ox3 {

void cDeviceWaitClock::pass(unsigned milliseconds) const { ::usleep(static_cast<useconds_t>(milliseconds) * 1000U); }

const cDeviceWaitClock& cDeviceWaitClock::real() {
  static const cDeviceWaitClock clock;
  return clock;
}

}  // namespace ox3
