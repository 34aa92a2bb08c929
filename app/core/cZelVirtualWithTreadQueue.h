#ifndef OX_APP_CORE_CZELVIRTUALWITHTREADQUEUE_H
#define OX_APP_CORE_CZELVIRTUALWITHTREADQUEUE_H

#include <concepts>
#include <list>
#include <utility>

#include "base/cOxMutex.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

// What the hand-over needs of the object it is mixed into: the call-back
// interface, posting a thread event (see cZelThreadEventPoster), the
// application's started mark and the GUI-thread runner of one action.
template <class T>
concept cZelThreadQueueHost =
    std::derived_from<T, cZelVirtual> && requires(T& host, cZelAction& action) {
      host.insertThreadEvent(100001L);
      { host.checkApplicationIsStarted() } -> std::convertible_to<bool>;
      host.executeCallBackActionFromThread(action);
    };

// Hands actions from worker threads to the GUI thread: a worker's call is
// copied into a list under a lock and a thread event is posted; the GUI
// thread's event handler takes the whole list out and runs each action
// there. The lock is never held while an action runs, so a worker never
// waits for the GUI thread.
template <class T>
  requires cZelThreadQueueHost<T>
class cZelVirtualWithTreadQueue : public T {
 public:
  static constexpr long kHandOverEvent = 100001;

  template <class... Args>
  explicit cZelVirtualWithTreadQueue(Args&&... args) : T(std::forward<Args>(args)...) {}
  cZelVirtualWithTreadQueue(const cZelVirtualWithTreadQueue&) = delete;
  cZelVirtualWithTreadQueue& operator=(const cZelVirtualWithTreadQueue&) = delete;
  // A host with worker threads of its own stops them here, while the list
  // and its lock still exist for their last reports.
  ~cZelVirtualWithTreadQueue() {
    if constexpr (requires(T& host) { host.stopThreadsBeforeQueueCloses(); })
      this->stopThreadsBeforeQueueCloses();
    closeThreadQueue();
  }

  // Any thread. A closed queue drops the action.
  void zelVirtualCallBackFromThread(unsigned int, cZelAction& action) override {
    ox3::cOxScopedLock lock(mQueueLock);
    if (!mQueueOpen) return;
    mWaitingActions.push_back(action);
    this->insertThreadEvent(kHandOverEvent);
  }

  // GUI thread. Runs everything handed over so far, in order, while the
  // application has started; drops it otherwise. Overrides the host's
  // handler where the host has one.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  void on_threadEvent(long id) {
    if (id != kHandOverEvent) return;
    std::list<cZelAction> taken;
    getThreadQueue(taken);
    for (cZelAction& action : taken)
      if (this->checkApplicationIsStarted()) this->executeCallBackActionFromThread(action);
  }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  // Drops every waiting action; later hand-overs are dropped too.
  void closeThreadQueue() {
    ox3::cOxScopedLock lock(mQueueLock);
    mWaitingActions.clear();
    mQueueOpen = false;
  }

  // Moves the waiting actions into out when the queue is open; empties the
  // list in either case.
  void getThreadQueue(std::list<cZelAction>& out) {
    ox3::cOxScopedLock lock(mQueueLock);
    if (mQueueOpen) out = std::move(mWaitingActions);
    mWaitingActions.clear();
  }

 private:
  ox3::cOxMutex mQueueLock{"thread queue"};
  std::list<cZelAction> mWaitingActions;
  bool mQueueOpen = true;
};

#endif  // OX_APP_CORE_CZELVIRTUALWITHTREADQUEUE_H
