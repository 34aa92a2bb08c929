#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H

#include <atomic>
#include <string>

#include "base/cOxLoggerCallBack.h"
#include "base/cOxMutex.h"

// What the status bar shares between threads: the active and enable flags
// (atomic, so the thread-safe setters may test them while the GUI thread
// writes them), and the message, severity, progress and interrupt flag that
// other threads store under the mutex for the GUI thread to take. The
// widget queues its thread event after a store that returns true.
class wxCustomStatusBarState {
 public:
  // A copy of the shared fields, taken under the mutex.
  struct snapshot {
    unsigned severity = 1;
    std::string message;
    std::string text;
    unsigned progress = 100;
    bool interruptEnabled = false;
  };

  wxCustomStatusBarState() : mutex("customStatusBar") {}

  // The logger's error levels, which the bar keeps in view.
  static bool isError(unsigned severity) {
    return severity == ox3::oxLogLevel::log_fatal_error || severity == ox3::oxLogLevel::log_error;
  }

  bool acceptsMessages() const { return active.load() && enable.load(); }
  // False (nothing stored) while inactive or disabled. An empty message
  // keeps the stored one and its severity, and so does any message but an
  // error while an error waits to be taken: two stores before the GUI
  // thread looks would otherwise lose the error unseen.
  bool storeMessage(unsigned severity, const std::string& message, const std::string& text);
  // A non-empty message is stored with severity 1, unless an error waits.
  bool storeProgress(const std::string& message, const std::string& text, int percent, bool interruptible);
  snapshot take();

  std::atomic<bool> active{true};
  std::atomic<bool> enable{true};

 private:
  // Under the mutex: replaces the stored message unless an error waits.
  void storeText(unsigned severity, const std::string& message, const std::string& text);

  ox3::cOxMutex mutex;
  snapshot shared;
  bool taken = true;
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H
