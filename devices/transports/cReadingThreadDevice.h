#ifndef OX_DEVICES_CREADINGTHREADDEVICE_H
#define OX_DEVICES_CREADINGTHREADDEVICE_H

#include <atomic>
#include <string>

#include "base/cOxThread.h"
#include "devices/model/cDevice.h"
#include "devices/transports/cDeviceWaitClock.h"

namespace ox3 {

class cZelCurveData;

// A device that owns a port and a reading thread which repeats the module
// device's read step until it is stopped. The CAN bus devices and the SCPI
// transports derive from it and name the step, the pause between steps, the
// open test of their port and what ends a run (log-out and close).
//
// Stopping: the stop flag is written under the device mutex and may be read
// anywhere. Every wait of the loop looks at it, so a stopped thread ends on
// its own well within the join limit; only a thread that stays inside a
// step beyond the limit is cancelled. The port is closed by the thread at
// its end, and by the owner only once the thread has ended.
//
// A subclass that adds state its read step uses calls
// stopAndEndReadingThread() first thing in its destructor, so the thread
// never runs into a part that is already gone.
class cReadingThreadDevice : public cDevice, public cOxThread {
 public:
  // Pause after a step that threw or that left the port closed, so a port
  // that cannot be opened is not retried in a tight loop.
  static constexpr unsigned retryPauseMs = 100;
  // Start values of the two counters the read step receives.
  static constexpr unsigned firstCounterStart = 10000000;
  static constexpr unsigned secondCounterStart = 0;

  explicit cReadingThreadDevice(unsigned joinLimitMs);
  cReadingThreadDevice(cZelCurveData& curveData, unsigned joinLimitMs);
  // The copy's thread has not started; the stop flag is copied.
  cReadingThreadDevice(const cReadingThreadDevice& other);
  // The device part and the stop flag; this device's thread is left alone.
  cReadingThreadDevice& operator=(const cReadingThreadDevice& other);
  ~cReadingThreadDevice() override;

  // The reading loop.
  void executeThread() override;

  // Unless the thread runs: reaps a previous run, posts "Monitoring
  // starts." and starts the thread. True in both cases.
  bool deviceVirtualStartReadingOfData() override;
  // Under the mutex: stop flag set, call-back and curve store dropped. False.
  bool deviceVirtualStopReadingOfData() override;
  // True when the thread does not run; else stops it, waits up to the join
  // limit (cancelling a thread still running then) and answers false.
  bool deviceVirtualCheckCanBeRemoved() override;

  // cDevice::clear() and stop flag false.
  void clear();

  bool checkStopRequested() const { return mStopReading.load(); }
  bool checkReadingThreadIsRunning() const;
  unsigned getJoinLimit() const { return mJoinLimitMs; }

  // The clock that passes the waits of waitUnlessStopRequested; the real
  // one unless set. Copies keep it.
  void setWaitClock(const cDeviceWaitClock& clock) { mWaitClock = &clock; }

  // Sleeps up to `milliseconds` in short slices; returns true as soon as a
  // stop is asked. For every wait of a read step.
  bool waitUnlessStopRequested(unsigned milliseconds) const;
  // Waits up to `milliseconds` for data on the descriptor, looking at the
  // stop flag between short polls; true when data (or a hang-up) is there
  // and no stop was asked.
  bool waitForInputUnlessStopRequested(int descriptor, unsigned milliseconds) const;

 protected:
  // Stop flag only, under the mutex.
  void requestStop();
  // deviceVirtualStopReadingOfData(), then endReadingThread().
  void stopAndEndReadingThread();
  // Waits up to the join limit for a stopped thread to end and reaps it;
  // cancels it when it is still running then. Nothing from the thread itself.
  void endReadingThread();

 private:
  // One pass of the read step; its result is not used.
  virtual void readingStep(unsigned& first, unsigned& second) = 0;
  // Pause after a step that went well and left the port open.
  virtual unsigned pauseBetweenStepsMs() const = 0;
  virtual bool checkReadingPortIsOpen() { return true; }
  // Log-out and close once the stop flag was seen.
  virtual void endOfReading() = 0;

  // Posts a failed step as a crate error, once per distinct text in a row.
  void reportStepFailure(const std::string& text);

  std::atomic<bool> mStopReading{false};
  unsigned mJoinLimitMs;
  const cDeviceWaitClock* mWaitClock = &cDeviceWaitClock::real();
  std::string mLastStepFailure;  // reading thread only
};

}  // namespace ox3

#endif  // OX_DEVICES_CREADINGTHREADDEVICE_H
