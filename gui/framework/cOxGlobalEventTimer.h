#ifndef OX_GUI_FRAMEWORK_COXGLOBALEVENTTIMER_H
#define OX_GUI_FRAMEWORK_COXGLOBALEVENTTIMER_H

#include <list>
#include <string>

#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "base/cOxThread.h"
#include "gui/framework/cOxSystemSettings.h"

class cOxWidgetSizes;

namespace ox3 {

class cOxEventHandler;

namespace oxGlobalEventTimer {

// One registered handler. Dropping the record marks the handler
// unregistered, so the list and the handlers' flags always agree.
class cHandler {
 public:
  explicit cHandler(cOxEventHandler* handler);
  ~cHandler();
  cHandler(const cHandler&) = delete;
  cHandler& operator=(const cHandler&) = delete;

  void updateLabel() {}

  cOxEventHandler* handler;  // not owned
  std::string label;         // the handler's label at registration
  bool bound = false;
};

}  // namespace oxGlobalEventTimer

// The one timer of the GUI and the process-wide GUI state: its thread looks
// every 10 to 30 ms at the next due time each registered handler publishes
// and wakes the due ones (on_timerOccurredInThread). It is also the system
// settings, the shared logger, the count of open modal dialogs, the
// context-menu flag and the widget the mouse is in. The application root
// derives from it and lives for the whole run.
//
// The timer mutex is held for a whole pass; removeHandler takes it, so when
// it returns the thread no longer touches that handler. The dialog counter,
// the context-menu flag and the entered widget are GUI-thread only.
class cOxGlobalEventTimer : public cOxSystemSettings, public cOxLogger {
 public:
  cOxGlobalEventTimer();
  // Stops the thread (100 ms limit) and drops every handler record.
  ~cOxGlobalEventTimer();
  cOxGlobalEventTimer(const cOxGlobalEventTimer&) = delete;
  cOxGlobalEventTimer& operator=(const cOxGlobalEventTimer&) = delete;

  // True starts the thread; false stops and joins it.
  void setFlagHasGlobalTimer(bool on);
  bool getFlagHasGlobalTimer() const { return hasGlobalTimer_; }
  void startTimerThread();
  // Sets the stop flag without waiting.
  void stopTimerThread();
  // Sets the stop flag and joins with a 100 ms limit, then cancels.
  void joinTimerThread();
  bool checkThreadStopped();

  // Null logs and adds nothing; nothing while stopping or for a handler
  // already listed. The handler sets its registered flag itself.
  void insertHandler(cOxEventHandler* handler);
  // Waits for a pass in progress.
  void removeHandler(cOxEventHandler* handler);
  void clearEventHandlers();
  size_t getNumberOfHandlers();

  // One pass: wakes every due handler and stores the time to sleep.
  void checkTimersInThread();
  // Body of the timer thread.
  void executeThread(unsigned int);
  // Milliseconds the thread sleeps after the last pass (before clamping).
  unsigned long long getSleepTime();

  // --- GUI-thread state ---
  void setFlagDialogIsShown(bool shown);
  bool getFlagDialogIsShown() const { return dialogsShown_ != 0; }
  void setFlagContextMenuIsShown(bool shown) { contextMenuShown_ = shown; }
  bool getFlagContextMenuIsShown() const { return contextMenuShown_; }
  cOxWidgetSizes* getEnteredWidget() const { return enteredWidget_; }
  void setEnteredWidget(cOxWidgetSizes* widget) { enteredWidget_ = widget; }
  // The handler that took the last left press: a press on another widget
  // in between ends a double click, as clicks on two buttons in turn are
  // not one. Only compared, never followed: a handler made later at the
  // same address has no press of its own to pair with.
  const cOxEventHandler* getLastLeftPressHandler() const { return lastLeftPress_; }
  void setLastLeftPressHandler(const cOxEventHandler* handler) { lastLeftPress_ = handler; }
  // Whether the caller runs on the thread that built the timer.
  bool compareThreadId() const { return threadId_.compareThreadId(); }

 private:
  cOxThreadIdentifier threadId_;
  bool stop_ = false;
  cOxThreadLauncher<cOxGlobalEventTimer> thread_{"cOxGlobalEventTimer"};
  cOxMutex mutex_{"cOxGlobalEventTimer"};
  unsigned long long sleepTime_ = 30;
  std::list<oxGlobalEventTimer::cHandler> handlers_;
  bool hasGlobalTimer_ = false;
  bool contextMenuShown_ = false;
  int dialogsShown_ = 0;
  cOxWidgetSizes* enteredWidget_ = nullptr;
  const cOxEventHandler* lastLeftPress_ = nullptr;
};

}  // namespace ox3

#endif  // OX_GUI_FRAMEWORK_COXGLOBALEVENTTIMER_H
