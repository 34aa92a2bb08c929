#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H

#include <atomic>
#include <string>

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

  bool acceptsMessages() const { return active.load() && enable.load(); }
  // False (nothing stored) while inactive or disabled. An empty message
  // keeps the stored one and its severity.
  bool storeMessage(unsigned severity, const std::string& message, const std::string& text);
  // A non-empty message is stored with severity 1.
  bool storeProgress(const std::string& message, const std::string& text, int percent, bool interruptible);
  snapshot take();

  std::atomic<bool> active{true};
  std::atomic<bool> enable{true};

 private:
  ox3::cOxMutex mutex;
  snapshot shared;
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARSTATE_H
