#include "devices/transports/cReadingThreadDevice.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>

namespace ox3 {

namespace {

// Longest sleep between two looks at the stop flag.
constexpr unsigned kStopPollSliceMs = 10;
constexpr unsigned kSeverityInformation = 1;
constexpr unsigned kSeverityError = 2;

void sleepMs(unsigned milliseconds) { usleep(static_cast<useconds_t>(milliseconds) * 1000U); }

}  // namespace

cReadingThreadDevice::cReadingThreadDevice(unsigned joinLimitMs) : mJoinLimitMs(joinLimitMs) {
  clear();
}

cReadingThreadDevice::cReadingThreadDevice(cZelCurveData& curveData, unsigned joinLimitMs)
    : cDevice(curveData), mJoinLimitMs(joinLimitMs) {
  clear();
}

cReadingThreadDevice::cReadingThreadDevice(const cReadingThreadDevice& other)
    : cDevice(other),
      cOxThread(other),
      mStopReading(other.mStopReading.load()),
      mJoinLimitMs(other.mJoinLimitMs),
      mWaitClock(other.mWaitClock) {}

cReadingThreadDevice& cReadingThreadDevice::operator=(const cReadingThreadDevice& other) {
  if (this == &other) return *this;
  cDevice::operator=(other);
  mStopReading = other.mStopReading.load();
  mJoinLimitMs = other.mJoinLimitMs;
  mWaitClock = other.mWaitClock;
  return *this;
}

cReadingThreadDevice::~cReadingThreadDevice() { stopAndEndReadingThread(); }

void cReadingThreadDevice::clear() {
  cDevice::clear();
  mStopReading = false;
}

bool cReadingThreadDevice::checkReadingThreadIsRunning() const {
  return getThreadState() == oxThread::thread_running;
}

void cReadingThreadDevice::executeThread() {
  unsigned first = firstCounterStart;
  unsigned second = secondCounterStart;
  mLastStepFailure.clear();
  mReadingFreshness.restart(cReadingFreshness::nowMs());
  do {
    bool failed = true;
    try {
      readingStep(first, second);
      failed = false;
      mLastStepFailure.clear();
    } catch (const std::exception& error) {
      // Only the standard family: the unwinding of a cancellation must pass.
      reportStepFailure(error.what());
    }
    unsigned pause = pauseBetweenStepsMs();
    if (failed || !checkReadingPortIsOpen()) pause = std::max(pause, retryPauseMs);
    if (pause > 0) waitUnlessStopRequested(pause);
  } while (!checkStopRequested());

  try {
    endOfReading();
  } catch (const std::exception& error) {
    reportStepFailure(error.what());
  }
}

void cReadingThreadDevice::reportStepFailure(const std::string& text) {
  if (text == mLastStepFailure) return;
  mLastStepFailure = text;
  logCrateMessage(kSeverityError, "Reading failed: " + text);
}

bool cReadingThreadDevice::waitUnlessStopRequested(unsigned milliseconds) const {
  unsigned remaining = milliseconds;
  while (remaining > 0) {
    if (checkStopRequested()) return true;
    const unsigned slice = std::min(remaining, kStopPollSliceMs);
    mWaitClock->pass(slice);
    remaining -= slice;
  }
  return checkStopRequested();
}

bool cReadingThreadDevice::waitForInputUnlessStopRequested(int descriptor,
                                                           unsigned milliseconds) const {
  if (descriptor < 0) return false;
  unsigned remaining = milliseconds;
  while (!checkStopRequested()) {
    const unsigned slice = std::min(remaining, kStopPollSliceMs);
    pollfd watched{descriptor, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(slice));
    if (ready > 0) return !checkStopRequested();
    if (ready < 0 && errno != EINTR) return false;
    if (remaining <= slice) return false;
    remaining -= slice;
  }
  return false;
}

bool cReadingThreadDevice::deviceVirtualStartReadingOfData() {
  if (checkReadingThreadIsRunning()) return true;
  joinThread();
  logCrateMessage(kSeverityInformation, "Monitoring starts.");
  createThread();
  return true;
}

bool cReadingThreadDevice::deviceVirtualStopReadingOfData() {
  cOxScopedLock lock(mMutex);
  mStopReading = true;
  mCurveData = nullptr;
  mCallBack = nullptr;
  return false;
}

bool cReadingThreadDevice::deviceVirtualCheckCanBeRemoved() {
  if (!checkReadingThreadIsRunning()) return true;
  stopAndEndReadingThread();
  return false;
}

void cReadingThreadDevice::requestStop() {
  cOxScopedLock lock(mMutex);
  mStopReading = true;
}

void cReadingThreadDevice::stopAndEndReadingThread() {
  deviceVirtualStopReadingOfData();
  endReadingThread();
}

void cReadingThreadDevice::endReadingThread() {
  const int state = getThreadState();
  if (state != oxThread::thread_running && state != oxThread::thread_finished) return;
  if (pthread_equal(pthread_self(), getThreadId())) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(mJoinLimitMs);
  while (checkReadingThreadIsRunning() && std::chrono::steady_clock::now() < deadline) sleepMs(1);
  // Reaps a finished thread; cancels (and reaps) one that is still inside a step.
  joinOrInterruptThread(0);
}

}  // namespace ox3
