/*
 * Runs a polling thread that wakes registered GUI handlers once their due time has come.
 * executeThread alternates between checkTimersInThread, which asks the listed handlers for their
 * next due time, and a short sleep. The handler list, the stop flag and the sleep time are shared
 * between threads and are touched under mutex_. Stopping sets the flag first and joins afterwards,
 * so that the thread can leave its loop by itself.
 */
#include "gui/framework/cOxGlobalEventTimer.h"

#include <time.h>

#include <exception>
#include <limits>

#include "base/dateAndTime.h"
#include "gui/framework/cOxEventHandler.h"

namespace ox3 {

namespace oxGlobalEventTimer {

cHandler::cHandler(cOxEventHandler* h) : handler(h) {
  if (handler != nullptr) {
    label = handler->getWidgetLabel();
    bound = true;
  }
}

cHandler::~cHandler() {
  if (handler != nullptr) handler->setFlagRegistered(false);
}

}  // namespace oxGlobalEventTimer

namespace {

void sleepMs(unsigned long long ms) {
  timespec span{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
  // nanosleep writes the unslept rest back into span when a signal interrupts it, so the loop goes
  // on with the rest instead of starting over.
  while (nanosleep(&span, &span) != 0) {
  }
}

}  // namespace

cOxGlobalEventTimer::cOxGlobalEventTimer() { thread_.owner = this; }

cOxGlobalEventTimer::~cOxGlobalEventTimer() {
  joinTimerThread();
  clearEventHandlers();
}

void cOxGlobalEventTimer::setFlagHasGlobalTimer(bool on) {
  hasGlobalTimer_ = on;
  if (on)
    startTimerThread();
  else
    joinTimerThread();
}

void cOxGlobalEventTimer::startTimerThread() {
  cOxScopedLock lock(mutex_);
  if (thread_.getThreadState() == oxThread::thread_running) return;
  stop_ = false;
  thread_.owner = this;
  thread_.job = 0;
  thread_.createThread();
}

void cOxGlobalEventTimer::stopTimerThread() {
  cOxScopedLock lock(mutex_);
  stop_ = true;
}

void cOxGlobalEventTimer::joinTimerThread() {
  // stopTimerThread has released the mutex before the join begins; held across the join, it would
  // keep the thread from reading stop_.
  stopTimerThread();
  thread_.joinOrInterruptThread(100);
}

bool cOxGlobalEventTimer::checkThreadStopped() {
  cOxScopedLock lock(mutex_);
  return stop_;
}

void cOxGlobalEventTimer::insertHandler(cOxEventHandler* handler) {
  cOxScopedLock lock(mutex_);
  if (handler == nullptr) {
    noclMsg("Attempting to insert empty event handler .. ");
    return;
  }
  if (stop_) return;
  for (const auto& record : handlers_)
    if (record.handler == handler) return;
  handlers_.emplace_back(handler);
}

void cOxGlobalEventTimer::removeHandler(cOxEventHandler* handler) {
  cOxScopedLock lock(mutex_);
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    if (it->handler == handler) {
      // Erasing runs the record's destructor, which calls into the handler, so the handler must
      // still exist here.
      handlers_.erase(it);
      return;
    }
  }
}

void cOxGlobalEventTimer::clearEventHandlers() {
  cOxScopedLock lock(mutex_);
  handlers_.clear();
}

size_t cOxGlobalEventTimer::getNumberOfHandlers() {
  cOxScopedLock lock(mutex_);
  return handlers_.size();
}

void cOxGlobalEventTimer::checkTimersInThread() {
  cOxScopedLock lock(mutex_);
  if (stop_) return;
  const unsigned long long now = get_steady_time_ms();
  unsigned long long candidate = 1000;
  for (auto& record : handlers_) {
    if (record.handler == nullptr) continue;
    try {
      unsigned long long due = 0;
      bool valid = false;
      record.handler->getNextTimerEvent(due, valid);
      if (!valid) continue;
      // Testing due <= now first keeps the unsigned difference below from wrapping. With now =
      // 5000, a due time of 4990 wakes the handler, while 5012 lowers candidate to 12.
      if (due <= now)
        record.handler->on_timerOccurredInThread();
      else if (due - now < candidate)
        candidate = due - now;
    } catch (const std::exception&) {
      noclMsg("Exception occurred in checkTimersInThread.");
    }
  }
  sleepTime_ = candidate;
}

unsigned long long cOxGlobalEventTimer::getSleepTime() {
  cOxScopedLock lock(mutex_);
  return sleepTime_;
}

void cOxGlobalEventTimer::executeThread(unsigned int) {
  for (;;) {
    {
      cOxScopedLock lock(mutex_);
      if (stop_) return;
    }
    checkTimersInThread();
    unsigned long long sleep;
    {
      cOxScopedLock lock(mutex_);
      // An idle pass leaves 1000, which becomes 30 here, so a newly added handler is noticed soon;
      // 3 becomes 10.
      if (sleepTime_ > 30) sleepTime_ = 30;
      if (sleepTime_ < 10) sleepTime_ = 10;
      sleep = sleepTime_;
    }
    // The mutex is free during the sleep, so handlers can be added or removed between passes.
    sleepMs(sleep);
  }
}

void cOxGlobalEventTimer::setFlagDialogIsShown(bool shown) {
  // A counter lets dialogs nest: after two opens and one close a dialog still counts as shown. A
  // surplus close at 0 is ignored.
  if (shown)
    ++dialogsShown_;
  else if (dialogsShown_ > 0)
    --dialogsShown_;
}

}  // namespace ox3
