#ifndef OX_DEVICES_TRANSPORTS_CDEVICEWAITCLOCK_H
#define OX_DEVICES_TRANSPORTS_CDEVICEWAITCLOCK_H

namespace ox3 {

// How the waits of a reading device's steps pass: the poll intervals, read
// waits and pauses after failures keep their figures, and the clock passes
// each of them. The real clock, every device's unless another is set,
// sleeps for as long; a faster one lets a fuzz run drive thousands of read
// steps. A clock is shared, not owned, and must outlive the devices that
// use it; it is called from their reading threads.
class cDeviceWaitClock {
 public:
  cDeviceWaitClock() = default;
  cDeviceWaitClock(const cDeviceWaitClock&) = delete;
  cDeviceWaitClock& operator=(const cDeviceWaitClock&) = delete;
  virtual ~cDeviceWaitClock() = default;

  // Passes a wait of `milliseconds`.
  virtual void pass(unsigned milliseconds) const;

  static const cDeviceWaitClock& real();
};

}  // namespace ox3

#endif  // OX_DEVICES_TRANSPORTS_CDEVICEWAITCLOCK_H
