#ifndef OX_DEVICES_SCAN_CSCANNERTHREAD_H
#define OX_DEVICES_SCAN_CSCANNERTHREAD_H

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "base/cOxThread.h"
#include "devices/model/cDevice.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "devices/zel/zelActionNumbers.h"

namespace ox3 {

namespace scan {

// The actions the scanners send to their owner.
constexpr unsigned kMessageAction = zel::act_status_message_request;       // text, detail text, severity
constexpr unsigned kProgressAction = zel::act_progress_with_interrupt_request;  // text, percentage
constexpr unsigned kSnmpFoundAction = zel::act_found_device;
constexpr unsigned kSnmpOverAction = zel::act_ip_scan_over;
constexpr unsigned kDevicesFoundAction = zel::act_device_scan_found;
constexpr unsigned kDevicesOverAction = zel::act_device_scan_over;
constexpr unsigned kSerialPortsReadyAction = zel::act_serial_ports_ready;
constexpr unsigned kCanFoundAction = zel::act_adapter_scan_found;
constexpr unsigned kCanOverAction = zel::act_adapter_scan_over;
constexpr unsigned kCanPortsReadyAction = zel::act_can_ports_ready;

// done * 100 / total, cut toward zero; 0 for no candidates.
inline long long percentage(unsigned long long done, unsigned long long total) {
  if (total == 0) return 0;
  return static_cast<long long>(static_cast<double>(done) * 100.0 / static_cast<double>(total));
}

// " (n/total)" of a progress line.
inline std::string position(unsigned long long n, unsigned long long total) {
  return " (" + std::to_string(n) + "/" + std::to_string(total) + ")";
}

// The severity of the line that names an address no connection reached.
constexpr long long kNotConnectedSeverity = 2;

// An address no connection reached, with the reason the system gave.
inline std::string notConnectedText(const std::string& address, const std::string& reason) {
  return "Failed to connect to " + address + ": " + (reason.empty() ? std::string("no connection") : reason) + ".";
}

// The severity of the line that says why a port that opened gave no module.
constexpr long long kNothingFoundSeverity = 4;

// The severities of "Failed to open serial port <port>." and of its reason.
constexpr long long kOpenFailedSeverity = 2;
constexpr long long kOpenFailureReasonSeverity = 4;

// Why a port that opened gave no module: it stayed silent, or what came
// back is no module's (as at another speed).
inline std::string nothingFoundText(const std::string& port, bool heardAnswer) {
  if (!heardAnswer) return "Nothing found: no answer from " + port + ".";
  return "Nothing found on " + port + ": an answer that is no module's: wrong baud rate?";
}

}  // namespace scan

// What every scanner shares: one scan thread running Derived::scanImpl, the
// owner's call-back, the found devices (copies of type Found), the
// interrupted, completed and running flags and the mutex that guards them.
//
// Lock order: the scanner mutex, then the receiver's queue lock (found
// actions are sent while the mutex is held). The owner must not call into
// the scanner from inside zelVirtualCallBackFromThread.
//
// A derived destructor calls endScanThread() first, so that the thread is
// gone before the members it uses. Never deleted through the base.
template <typename Derived, typename Found>
class cScannerThread : public cOxThread {
 public:
  // How long a destroyed scanner waits for its thread.
  static constexpr unsigned kEndLimitMs = 100;

  cScannerThread(const cScannerThread&) = delete;
  cScannerThread& operator=(const cScannerThread&) = delete;

  void executeThread() override { static_cast<Derived*>(this)->scanImpl(); }

  bool getFlagRunning() {
    cOxScopedLock lock(mMutex);
    return mFlagRunning;
  }
  bool getFlagInterrupted() {
    cOxScopedLock lock(mMutex);
    return mFlagInterrupted;
  }
  // True once the scan is over; the finished thread is then reaped.
  bool getFlagCompleted() {
    bool completed;
    {
      cOxScopedLock lock(mMutex);
      completed = mFlagCompleted;
    }
    if (completed) joinThread();
    return completed;
  }
  // Does not wait: the scan ends at its next check, after the probe that
  // runs or begins next.
  void interrupt() {
    cOxScopedLock lock(mMutex);
    mFlagInterrupted = true;
  }
  // Any thread, without waiting: interrupts the scan and stops the probe
  // that is identifying a module, and every probe that begins from now on,
  // so that the scan keeps nothing of them and its thread ends by itself
  // within milliseconds.
  void stop() {
    // Scanner mutex before the probe's, the order storeFound takes them in.
    cOxScopedLock lock(mMutex);
    mFlagInterrupted = true;
    mFlagStopped = true;
    if (mRunningProbe != nullptr) mRunningProbe->deviceVirtualStopReadingOfData();
  }
  // stop(), then waits at most `milliseconds` for the scan thread and
  // cancels it when it is still running then.
  void endScan(unsigned milliseconds) {
    stop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (getThreadState() == oxThread::thread_running && std::chrono::steady_clock::now() < deadline)
      ::usleep(kEndPollMicroseconds);
    joinOrInterruptThread(0);
  }
  // Moves what has been found so far out of the scanner.
  void getSucceeded(std::vector<Found>& devices) {
    cOxScopedLock lock(mMutex);
    // Copies one by one: some device classes cannot be assigned.
    devices.clear();
    for (const Found& device : mFound) devices.push_back(device);
    mFound.clear();
  }

 protected:
  explicit cScannerThread(cZelVirtual& callBack) : mCallBack(&callBack) {}
  ~cScannerThread() { endScanThread(); }

  // endScan with the destructor's limit of 100 ms.
  void endScanThread() { endScan(kEndLimitMs); }

  // Found devices and flags back to a new scanner's; mutex held by the caller.
  void resetLocked() {
    mFound.clear();
    mFlagInterrupted = false;
    mFlagStopped = false;
    mFlagCompleted = false;
    mFlagRunning = false;
  }

  // Starts the thread with running set. When the thread cannot be created
  // the scan ends at once as completed, with its finished action, and the
  // result is false.
  bool startScanThread(unsigned finishedAction) {
    {
      cOxScopedLock lock(mMutex);
      mFlagRunning = true;
    }
    if (createThread()) return true;
    finishScan(finishedAction);
    return false;
  }

  // --- for the scan thread ---
  // Makes a probe the running one, which stop() stops, for its lifetime;
  // a probe made running after the scan was stopped is stopped at once.
  class cRunningProbe {
   public:
    cRunningProbe(cScannerThread& scanner, cDevice& probe) : scanner_(scanner) {
      cOxScopedLock lock(scanner_.mMutex);
      scanner_.mRunningProbe = &probe;
      if (scanner_.mFlagStopped) probe.deviceVirtualStopReadingOfData();
    }
    ~cRunningProbe() {
      cOxScopedLock lock(scanner_.mMutex);
      scanner_.mRunningProbe = nullptr;
    }
    cRunningProbe(const cRunningProbe&) = delete;
    cRunningProbe& operator=(const cRunningProbe&) = delete;

   private:
    cScannerThread& scanner_;
  };

  void send(cZelAction action) { mCallBack->zelVirtualCallBackFromThread(0, action); }
  void sendAction(unsigned type) { send(cZelAction(type)); }
  void sendProgress(const std::string& text, long long percent) {
    send(cZelAction(scan::kProgressAction, text, percent));
  }
  void sendMessage(const std::string& text, long long severity) {
    send(cZelAction(scan::kMessageAction, text, std::string(), severity));
  }
  // Appends a copy and announces it, under the mutex.
  void storeFound(const Found& device, unsigned foundAction) {
    cOxScopedLock lock(mMutex);
    mFound.push_back(device);
    sendAction(foundAction);
  }
  // "Failed to open serial port <port>." and its reason, both from the
  // failed open's own error.
  void sendOpenFailure(const std::string& port, int error) {
    sendMessage(cSerialPortDevice::openFailedText(port), scan::kOpenFailedSeverity);
    sendMessage(cSerialPortDevice::openFailureReason(port, error), scan::kOpenFailureReasonSeverity);
  }
  bool checkInterrupted() {
    cOxScopedLock lock(mMutex);
    return mFlagInterrupted;
  }
  // Sleeps, looking at the interrupted flag every 10 ms, so that an
  // interrupted scan ends well inside the destructor's join limit; true
  // when interrupted.
  bool waitUnlessInterrupted(unsigned milliseconds) {
    for (unsigned remaining = milliseconds; remaining > 0;) {
      if (checkInterrupted()) return true;
      const unsigned slice = remaining < 10 ? remaining : 10;
      ::usleep(slice * 1000U);
      remaining -= slice;
    }
    return checkInterrupted();
  }
  void finishScan(unsigned finishedAction) {
    {
      cOxScopedLock lock(mMutex);
      mFlagCompleted = true;
      mFlagRunning = false;
    }
    sendAction(finishedAction);
  }

  static constexpr useconds_t kEndPollMicroseconds = 1000;

  cZelVirtual* const mCallBack;  // not owned, never null
  std::vector<Found> mFound;
  bool mFlagInterrupted = false;
  bool mFlagStopped = false;  // by stop(): every probe ends at once
  bool mFlagCompleted = false;
  bool mFlagRunning = false;
  cOxMutex mMutex;  // guards the found devices, the scan parameters, the flags and the running probe
  // The probe identifying a module; null between probes.
  cDevice* mRunningProbe = nullptr;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSCANNERTHREAD_H
