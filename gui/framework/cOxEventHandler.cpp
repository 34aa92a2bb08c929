/*
 * Keeps a widget's timers as plain records and publishes only their earliest due time under the
 * mutex, so the timer thread never has to read the records. Starting a timer may lower the
 * published time and registers the handler with the global timer; stopping or removing one
 * recomputes it. A delivery pass runs queued thread events first and due timers second, then
 * publishes the next due time. Left presses are sorted into single and double clicks with the help
 * of the last pressed handler, which is shared through the global timer.
 */
#include "gui/framework/cOxEventHandler.h"

#include <cstdlib>
#include <limits>

#include "base/dateAndTime.h"
#include "gui/framework/cOxGlobalEventTimer.h"

namespace ox3 {

namespace {
// Serves as the starting value when searching for the earliest due time and as the answer when
// none is valid.
constexpr unsigned long long never = std::numeric_limits<unsigned long long>::max();
}

namespace oxEventHandler {

// A repeating timer with interval 100 that was due at 1000 but is checked at 1350 is next due at
// 1450, not 1100.
bool cOxTimerEvent::checkTimerEventOccurred(unsigned long long now) {
  if (!running || now < dueTime) return false;
  if (singleShot) {
    running = false;
  } else {
    dueTime = now + interval;
  }
  return true;
}

}  // namespace oxEventHandler

using oxEventHandler::cOxTimerEvent;

cOxEventHandler::cOxEventHandler(cOxGlobalEventTimer& globalTimer) : globalTimer_(globalTimer) {}

cOxEventHandler::~cOxEventHandler() {
  *alive_ = false;
  removeFromGlobalTimer();
}

cOxSystemSettings& cOxEventHandler::systemSettings() { return globalTimer_; }
const cOxSystemSettings& cOxEventHandler::systemSettings() const { return globalTimer_; }

// The pointer goes into the vector, so it holds only until a timer is inserted or removed.
cOxTimerEvent* cOxEventHandler::findTimer(long id) {
  for (auto& timer : timers_)
    if (timer.id == id) return &timer;
  return nullptr;
}

const cOxTimerEvent* cOxEventHandler::findTimer(long id) const {
  for (const auto& timer : timers_)
    if (timer.id == id) return &timer;
  return nullptr;
}

void cOxEventHandler::insertTimerEvent(long id) {
  if (id == oxEventHandler::delayedLayoutTimer || findTimer(id) != nullptr) return;
  timers_.push_back(cOxTimerEvent{id});
}

void cOxEventHandler::insertDelayedLayoutTimerEvent() {
  if (findTimer(oxEventHandler::delayedLayoutTimer) != nullptr) return;
  timers_.push_back(cOxTimerEvent{oxEventHandler::delayedLayoutTimer});
}

// Publishes the smaller of the old published time and the new due time, without scanning the other
// timers. Restarting a timer from 1000 to 3000 can therefore leave 1000 published; the pass at
// 1000 then finds nothing due and publishes the exact time.
void cOxEventHandler::startEventTimer(long id, unsigned long long intervalMs, bool singleShot) {
  const unsigned long long now = get_steady_time_ms();
  unsigned long long candidate;
  {
    cOxScopedLock lock(mutex_);
    candidate = nextDueValid_ ? nextDue_ : never;
  }
  cOxTimerEvent* timer = findTimer(id);
  if (timer == nullptr) return;
  // A delay past the clock's range never falls due rather than wrapping.
  timer->startTimer(intervalMs, singleShot, intervalMs > never - now ? never : now + intervalMs);
  if (timer->dueTime < candidate) candidate = timer->dueTime;
  // Published before registering or waking, so that whoever looks next already finds the due time.
  setNextTimerEventMutex(candidate, true);
  // Restarts the 1000 ms window of checkIfTimerEventIsHandledCorrectly.
  lastTimerPass_ = now;
  timerEventInserted();
}

void cOxEventHandler::timerEventInserted() {
  if (!globalTimer_.getFlagHasGlobalTimer()) {
    // Unlike in insertThreadEvent, the mutex is not held here.
    on_threadEventInserted();
    return;
  }
  if (!registered_) {
    globalTimer_.insertHandler(this);
    registered_ = true;
  }
}

// Has no effect unless insertDelayedLayoutTimerEvent was called before, since starting does not
// create a record.
void cOxEventHandler::startDelayedLayoutTimer() {
  startEventTimer(oxEventHandler::delayedLayoutTimer, static_cast<unsigned long long>(delayedLayoutInterval_), true);
}

void cOxEventHandler::startDragFailedTimer() { startEventTimer(oxEventHandler::dragFailedTimer, 500, true); }

// With no timer running it publishes an invalid due time, which ends the timer part of a pass
// early.
void cOxEventHandler::publishEarliestRunning() {
  unsigned long long earliest = never;
  bool anyRunning = false;
  for (const auto& timer : timers_) {
    if (!timer.running) continue;
    anyRunning = true;
    if (timer.dueTime < earliest) earliest = timer.dueTime;
  }
  setNextTimerEventMutex(earliest, anyRunning);
}

// An unknown id is no error: the due time is recomputed and the answer is still true. The handler
// stays registered with the global timer.
bool cOxEventHandler::stopTimer(long id) {
  if (cOxTimerEvent* timer = findTimer(id)) timer->stopTimer();
  publishEarliestRunning();
  return true;
}

bool cOxEventHandler::removeTimerEvent(long id) {
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->id == id) {
      timers_.erase(it);
      break;
    }
  }
  publishEarliestRunning();
  return true;
}

bool cOxEventHandler::clearTimerEvents() {
  setNextTimerEventMutex(0, false);
  timers_.clear();
  return true;
}

bool cOxEventHandler::checkTimerIsRunning(long id) const {
  const cOxTimerEvent* timer = findTimer(id);
  return timer != nullptr && timer->running;
}

void cOxEventHandler::checkForRunningTimers(bool& anyRunning) const {
  if (anyRunning) return;
  for (const auto& timer : timers_)
    if (timer.running) anyRunning = true;
}

void cOxEventHandler::insertThreadEvent(long id) {
  cOxScopedLock lock(mutex_);
  // Queued before the wake-up is posted; a GUI thread that wakes at once waits for the mutex and
  // then finds the id.
  threadEvents_.push_back(id);
  on_threadEventInserted();
}

bool cOxEventHandler::removeThreadEvent(long id) {
  {
    cOxScopedLock lock(mutex_);
    // Drops every queued occurrence of the id, as the same id may be queued several times.
    std::erase(threadEvents_, id);
  }
  bool anyRunning = false;
  checkForRunningTimers(anyRunning);
  return anyRunning;
}

bool cOxEventHandler::clearThreadEvents() {
  {
    cOxScopedLock lock(mutex_);
    threadEvents_.clear();
  }
  bool anyRunning = false;
  checkForRunningTimers(anyRunning);
  return anyRunning;
}

void cOxEventHandler::deliverTimer(long id) {
  switch (id) {
    case oxEventHandler::delayedLayoutTimer: on_delayedLayoutTimerEvent(); break;
    case oxEventHandler::refusedDndEffectTimer: on_refusedDndEffectTimerEvent(); break;
    case oxEventHandler::dragFailedTimer: on_dragFailedTimerEvent(); break;
    default: on_timerEvent(id); break;
  }
}

bool cOxEventHandler::processThreadAndTimerEvents(bool& threadEventsLeft) {
  // This copy keeps the flag readable after a handler has destroyed the widget; no member may be
  // touched once it reads false.
  const std::shared_ptr<bool> alive = alive_;
  std::deque<long> events;
  {
    // Blocking: a try-lock that loses against an inserting thread or the
    // timer thread would leave the events queued with no wake-up to come.
    cOxScopedLock lock(mutex_);
    // Takes the whole queue at once. Events inserted by the handlers below go into the emptied
    // queue and wait for the pass their own wake-up brings.
    events.swap(threadEvents_);
  }
  threadEventsLeft = false;
  bool result = false;
  for (long id : events) {
    on_threadEvent(id);
    if (!*alive) return false;
  }

  unsigned long long due;
  bool valid;
  getNextTimerEventMutex(due, valid);
  if (!valid) return result;
  const unsigned long long now = get_steady_time_ms();
  if (now < due) {
    // Too early, but it still counts as a pass for the 1000 ms check.
    lastTimerPass_ = now;
    return true;
  }
  // Handlers may insert, stop or remove timers: walk a snapshot of the ids
  // and look each record up again before using it.
  std::vector<long> ids;
  ids.reserve(timers_.size());
  for (const auto& timer : timers_) ids.push_back(timer.id);
  for (long id : ids) {
    cOxTimerEvent* timer = findTimer(id);
    // Skips timers that an earlier handler of this pass removed, stopped or moved to a later time.
    if (timer == nullptr || !timer->running || timer->dueTime > now) continue;
    // The record is settled before the handler runs, so a restart or stop made in the handler is
    // not overwritten. Inside its own handler a single-shot timer already reads as not running.
    timer->checkTimerEventOccurred(now);
    deliverTimer(id);
    if (!*alive) return false;
  }
  // Scanned afresh after the handlers, because they may have changed any record.
  unsigned long long earliest = never;
  for (const auto& timer : timers_) {
    if (!timer.running) continue;
    result = true;
    if (timer.dueTime < earliest) earliest = timer.dueTime;
  }
  setNextTimerEventMutex(earliest, result);
  lastTimerPass_ = now;
  return result;
}

// The return value tells a busy mutex (false) from a free one without a due time (true, with valid
// false).
bool cOxEventHandler::getNextTimerEvent(unsigned long long& due, bool& valid) {
  cOxScopedTryLock lock(mutex_);
  if (!lock.acquired()) {
    due = never;
    valid = false;
    return false;
  }
  return getNextTimerEventImpl(due, valid);
}

bool cOxEventHandler::getNextTimerEventMutex(unsigned long long& due, bool& valid) {
  cOxScopedLock lock(mutex_);
  return getNextTimerEventImpl(due, valid);
}

bool cOxEventHandler::getNextTimerEventImpl(unsigned long long& due, bool& valid) const {
  valid = nextDueValid_;
  due = valid ? nextDue_ : never;
  return true;
}

void cOxEventHandler::setNextTimerEventMutex(unsigned long long due, bool valid) {
  cOxScopedLock lock(mutex_);
  nextDue_ = due;
  nextDueValid_ = valid;
}

// With the last pass at 5000, a check at 6000 still answers true and one at 6001 false. Moving the
// pass time forward then spaces repeated reports by more than 1000 ms.
bool cOxEventHandler::checkIfTimerEventIsHandledCorrectly() {
  bool valid;
  {
    cOxScopedLock lock(mutex_);
    valid = nextDueValid_;
  }
  const unsigned long long now = get_steady_time_ms();
  if (valid && now > lastTimerPass_ + 1000) {
    lastTimerPass_ = now;
    return false;
  }
  return true;
}

void cOxEventHandler::removeFromGlobalTimer() {
  // Makes a second call harmless, so a derived destructor can call this before the one here does.
  if (!registered_) return;
  registered_ = false;
  globalTimer_.removeHandler(this);
}

void cOxEventHandler::onEvtLeftDown(int x, int y) {
  const unsigned long long now = get_steady_time_ms();
  const cOxSystemSettings& settings = systemSettings();
  const auto time = static_cast<unsigned long long>(settings.getSystemMetric(oxSystemSettings::metric_double_click_time));
  const int dx = settings.getSystemMetric(oxSystemSettings::metric_double_click_dx);
  const int dy = settings.getSystemMetric(oxSystemSettings::metric_double_click_dy);
  // With limits of 400 ms and 10 pixels and a first press at (100, 50) at time 1000, a press at
  // (110, 45) at 1400 is a double click; one at x = 111 or at 1401 is a new single press.
  const bool samePlace = std::abs(x - lastPressX_) <= dx && std::abs(y - lastPressY_) <= dy;
  if (globalTimer_.getLastLeftPressHandler() == this && now <= lastPressTime_ + time && samePlace) {
    on_doubleLeftDown(lastPressX_, lastPressY_);
    // The stored press is left as it was, so later presses are still measured against the first
    // one.
    return;
  }
  globalTimer_.setLastLeftPressHandler(this);
  on_leftDown(x, y);
  lastPressX_ = x;
  lastPressY_ = y;
  lastPressTime_ = now;
}

void cOxEventHandler::onEvtDialogShown(bool shown) {
  // The shared flag changes first, so on_dialogShown already sees the new state.
  globalTimer_.setFlagDialogIsShown(shown);
  on_dialogShown(shown);
}

void cOxEventHandler::onEvtContextMenuShown(bool shown) {
  globalTimer_.setFlagContextMenuIsShown(shown);
  on_contextMenuShown(shown);
}

cOxLogger& cOxEventHandler::logger() { return privateLogger_ ? *privateLogger_ : globalTimer_; }

void cOxEventHandler::setFlagEnableLoggerForWidget(bool enable) {
  if (enable)
    privateLogger_.reset();
  else if (!privateLogger_)
    privateLogger_ = std::make_unique<cOxLogger>();
}

}  // namespace ox3
