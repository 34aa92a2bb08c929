#ifndef OX_GUI_FRAMEWORK_COXEVENTHANDLER_H
#define OX_GUI_FRAMEWORK_COXEVENTHANDLER_H

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/cOxMutex.h"
#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/oxSystemSettingsTypes.h"

class cOxSystemSettings;

namespace ox3 {

class cOxGlobalEventTimer;

namespace oxEventHandler {

// One per-widget timer. A record made by insertTimerEvent is stopped.
struct cOxTimerEvent {
  long id = 0;
  bool running = false;
  bool singleShot = false;
  unsigned long long interval = 0;
  unsigned long long dueTime = 0;

  void startTimer(unsigned long long intervalMs, bool once, unsigned long long due) {
    running = true;
    interval = intervalMs;
    singleShot = once;
    dueTime = due;
  }
  void stopTimer() { running = false; }
  // Re-arms (from `now`, so a late pass gives no catch-up expiries) or
  // stops the timer when it is due; false when it is not.
  bool checkTimerEventOccurred(unsigned long long now);
};

// Reserved identifiers.
constexpr long wakeUpCommandEvent = 12;
constexpr long wakeUpCommandEvent2 = 13;
constexpr long delayedLayoutTimer = 14;
constexpr long refusedDndEffectTimer = 16;
constexpr long dragFailedTimer = 17;

}  // namespace oxEventHandler

// Root of every widget. It declares the event operations through which the
// backend hands events to a widget, and the two ways other threads reach a
// widget on the GUI thread: per-widget timers, watched by the one timer
// thread of the global event timer, and a queue of thread events any thread
// may fill. Both are delivered by processThreadAndTimerEvents, which the
// backend runs on the GUI thread when the widget gets wake-up command 12.
//
// The handler mutex guards only the thread-event queue and the published
// next due time; it is never held while an event operation runs. Lock
// order: global timer mutex, then (try-lock only) this mutex, then the
// application root's command queue.
//
// Not deleted through this class: widget classes supply the virtual
// destructor, and the most derived one calls removeFromGlobalTimer first.
class cOxEventHandler : public cOxGuiBase {
 public:
  explicit cOxEventHandler(cOxGlobalEventTimer& globalTimer);
  cOxEventHandler(const cOxEventHandler&) = delete;
  cOxEventHandler& operator=(const cOxEventHandler&) = delete;

  // --- event operations (widget coordinates; true = handled) ---
  virtual void on_show() {}
  virtual void on_hide() {}
  virtual void on_display() {}
  virtual void on_enter(int, int) {}
  virtual void on_leave() {}
  virtual void on_motion(int, int) {}
  // +120 one step up, -120 one step down.
  virtual bool on_mouseWheel(int) { return false; }
  virtual void on_leftDown(int, int) {}
  virtual void on_doubleLeftDown(int, int) {}
  virtual void on_doubleRightDown(int, int) {}
  virtual void on_doubleMiddleDown(int, int) {}
  virtual void on_leftUp(int, int) {}
  virtual void on_middleDown(int, int) {}
  virtual void on_middleUp(int, int) {}
  virtual void on_rightDown(int, int) {}
  virtual void on_rightUp(int, int) {}
  virtual void on_size(int, int) {}
  virtual bool on_keyDown(oxSystemSettings::key_code_type, const std::string&) { return false; }
  virtual bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) { return false; }
  virtual void on_commandEvent(long) {}
  virtual void on_scrolled(int, int) {}
  // True allows closing.
  virtual bool on_close() { return true; }
  virtual void on_destroy() {}
  virtual void on_contextMenuShown(bool) {}
  virtual void on_dialogShown(bool) {}
  virtual void on_focusIn() {}
  virtual void on_focusLost() {}
  virtual void on_checkDragSuccess(bool, bool& success) { success = false; }
  virtual void on_dragComplete() {}
  virtual void on_layoutComplete() {}
  virtual void on_layoutCompleteInternal() {}
  virtual void on_timerEvent(long) {}
  // Runs on the inserting thread with the handler mutex held: only post the
  // wake-up.
  virtual void on_threadEventInserted() {}
  // Runs on the timer thread under the global timer's mutex: only post the
  // wake-up.
  virtual void on_timerOccurredInThread() = 0;
  virtual void on_threadEvent(long) {}
  virtual bool on_idle() { return false; }
  virtual void on_delayedLayoutTimerEvent() {}
  virtual void on_refusedDndEffectTimerEvent() {}
  virtual void on_dragFailedTimerEvent() {}
  virtual void on_childWidgetInserted() {}
  virtual void on_childWidgetDeleted() {}
  virtual void on_enableWidget(bool, oxSystemSettings::cursor_type) {}
  virtual bool on_drop(int, int, const std::string&, const char*, unsigned int) { return false; }
  virtual bool on_dropMotion(int, int) { return false; }
  virtual void on_dropLeave() {}
  virtual bool on_paste(const std::string&, const char*, unsigned int) { return false; }
  virtual void on_enteredAdjustCursor() {}
  virtual void on_create() {}
  virtual void eventuallyRedraw(bool, bool) = 0;
  virtual void redrawRequired(bool, bool) = 0;
  virtual void eventHandlerVirtualLeave() {}
  virtual std::string getWidgetLabel() const { return std::string(); }

  // --- timers (GUI thread only) ---
  // Ignored for an existing id and for 14.
  void insertTimerEvent(long id);
  void insertDelayedLayoutTimerEvent();
  // Starts or restarts an inserted timer; an id never inserted does nothing.
  void startEventTimer(long id, unsigned long long intervalMs, bool singleShot);
  void startDelayedLayoutTimer();
  void startDragFailedTimer();
  bool stopTimer(long id);
  bool removeTimerEvent(long id);
  bool clearTimerEvents();
  bool checkTimerIsRunning(long id) const;
  // Leaves a true flag alone.
  void checkForRunningTimers(bool& anyRunning) const;

  // --- thread events (any thread) ---
  void insertThreadEvent(long id);
  // Both answer whether a timer runs.
  bool removeThreadEvent(long id);
  bool clearThreadEvents();

  // --- delivery (GUI thread) ---
  // Delivers the queued thread events, then the due timers, all without
  // the mutex held. True while a timer runs. The queue is taken with a
  // blocking lock (held by others only for a few instructions), so no event
  // is left behind without a wake-up; threadEventsLeft is then false.
  bool processThreadAndTimerEvents(bool& threadEventsLeft);

  // --- timer-thread side ---
  // Never waits: a busy mutex reports no due time (largest value, false).
  bool getNextTimerEvent(unsigned long long& due, bool& valid);
  bool getNextTimerEventMutex(unsigned long long& due, bool& valid);
  // For callers that hold the mutex.
  bool getNextTimerEventImpl(unsigned long long& due, bool& valid) const;
  void setNextTimerEventMutex(unsigned long long due, bool valid);
  // Registers with the global timer (or wakes at once without timer thread).
  void timerEventInserted();
  // False once when a due time is published and no pass ran for 1000 ms.
  bool checkIfTimerEventIsHandledCorrectly();
  void removeFromGlobalTimer();
  bool getFlagRegistered() const { return registered_; }
  void setFlagRegistered(bool registered) { registered_ = registered; }

  // --- input ---
  // Left press with double-click detection (400 ms, 10 pixels each way,
  // no left press on another widget in between); a double click reports
  // the first press's position.
  void onEvtLeftDown(int x, int y);
  void onEvtDialogShown(bool shown);
  void onEvtContextMenuShown(bool shown);
  bool forwardKeyDown(oxSystemSettings::key_code_type key, const std::string& text) { return on_keyDown(key, text); }
  bool forwardKeyUp(oxSystemSettings::key_code_type key, const std::string& text, bool flag) {
    return on_keyUp(key, text, flag);
  }

  // --- shared objects and logging ---
  cOxGlobalEventTimer& globalTimer() { return globalTimer_; }
  cOxSystemSettings& systemSettings();
  const cOxSystemSettings& systemSettings() const;
  // The private logger, else the global timer's.
  cOxLogger& logger();
  // False gives the widget a private logger without call-back, so its
  // messages no longer reach the shared log.
  void setFlagEnableLoggerForWidget(bool enable);
  bool getFlagLogWidget() const { return !privateLogger_; }

  bool getFlagRedrawRequired() const { return flagRedrawRequired_; }
  void setFlagRedrawRequired(bool flag) { flagRedrawRequired_ = flag; }
  bool getFlagForwardCommandEvents() const { return flagForwardCommandEvents_; }
  void setFlagForwardCommandEvents(bool flag) { flagForwardCommandEvents_ = flag; }
  int getDelayedLayoutInterval() const { return delayedLayoutInterval_; }

 protected:
  ~cOxEventHandler();

 private:
  void publishEarliestRunning();
  oxEventHandler::cOxTimerEvent* findTimer(long id);
  const oxEventHandler::cOxTimerEvent* findTimer(long id) const;
  void deliverTimer(long id);

  cOxGlobalEventTimer& globalTimer_;
  bool registered_ = false;
  unsigned long long nextDue_ = 0;
  bool nextDueValid_ = false;
  unsigned long long lastTimerPass_ = 0;
  cOxMutex mutex_{"cOxEventHandler"};
  std::deque<long> threadEvents_;
  std::vector<oxEventHandler::cOxTimerEvent> timers_;
  bool flagRedrawRequired_ = true;
  int lastPressX_ = 0;
  int lastPressY_ = 0;
  unsigned long long lastPressTime_ = 0;
  bool flagForwardCommandEvents_ = false;
  int delayedLayoutInterval_ = 100;
  std::unique_ptr<cOxLogger> privateLogger_;
  // Cleared by the destructor, so a delivery walk notices when a handler
  // destroyed its own widget.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ox3

#endif  // OX_GUI_FRAMEWORK_COXEVENTHANDLER_H
