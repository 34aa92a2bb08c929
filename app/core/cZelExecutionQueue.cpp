/*
 * Runs SNMP requests one after another on a background thread and reports each result to its
 * requester on that same thread. A request is taken from the front of the list, its action is
 * rewritten into the answer, and the callback receives it; when the list is empty the idle request
 * is called instead. mPassMutex covers a whole pass, callback included, while mQueueMutex guards
 * the list and the idle request. Where both are taken, mPassMutex comes first; reversing that
 * could deadlock.
 */
#include "app/core/cZelExecutionQueue.h"

#include <unistd.h>

#include <string>

namespace zelExecutionQueue {

void cQueueElement::executeCallBack(bool forget) {
  if (mRequester != nullptr) mRequester->zelVirtualCallBackFromThread(mId, mAction);
  if (forget) mRequester = nullptr;
}

}  // namespace zelExecutionQueue

namespace {

constexpr unsigned int kEmptyQueueRequest = zel::act_snmp_drop_queue;
constexpr useconds_t kIdleSleepMicroseconds = 10000;

}  // namespace

cZelExecutionQueue::cZelExecutionQueue()
    : ox3::cOxThread("snmp execution queue"),
      mQueueMutex("snmp queue"),
      mPassMutex("snmp queue pass") {}

cZelExecutionQueue::~cZelExecutionQueue() {
  if (mFlagThreadStarted) closeExecutionQueue();
}

void cZelExecutionQueue::queueSnmpRequest(cZelVirtual* requester, const cZelAction& action,
                                          bool onlyIfQueueEmpty) {
  unsigned int id = 0;
  queueSnmpRequestImpl(requester, action, id, onlyIfQueueEmpty);
}

void cZelExecutionQueue::queueSnmpRequestImpl(cZelVirtual* requester, const cZelAction& action,
                                              unsigned int& id, bool onlyIfQueueEmpty) {
  // The thread starts with the first request, so no idle callback runs before it.
  if (!mFlagThreadStarted) {
    createThread();
    mFlagThreadStarted = true;
  }
  id = 0;
  ox3::cOxScopedLock lock(mQueueMutex);
  // A request being executed has already left the list, so the queue counts as empty while it
  // runs. A refused request leaves id at 0.
  if (onlyIfQueueEmpty && !mRequests.empty()) return;
  id = ++mRequestCounter;
  // Drops the waiting requests of every requester and is not queued itself; one already running
  // goes on to its callback.
  if (action.type == kEmptyQueueRequest) {
    mRequests.clear();
    return;
  }
  mRequests.push_back({id, action, requester});
}

void cZelExecutionQueue::removeAllSnmpRequests(cZelVirtual* requester) {
  // Waits for the pass under way, so on return no callback of an earlier request to this requester
  // is running or waiting. The idle request is not touched.
  ox3::cOxScopedLock pass(mPassMutex);
  ox3::cOxScopedLock lock(mQueueMutex);
  mRequests.remove_if([requester](const zelExecutionQueue::cQueueElement& element) {
    return element.mRequester == requester;
  });
}

void cZelExecutionQueue::setMainCallbackObject(cZelVirtual* mainObject,
                                               const cZelAction& idleAction) {
  // Idle callbacks run under this mutex, so once this returns the previous object gets no more of
  // them.
  ox3::cOxScopedLock lock(mQueueMutex);
  mIdleRequest = {0, idleAction, mainObject};
}

bool cZelExecutionQueue::writeDeviceData(ox3::cDevice* device,
                                         const std::vector<ox3::cDeviceProperty>& properties) {
  // Writes on the caller's thread, past the queue and its mutexes.
  return mSnmpManager.writeDeviceProperties(device, properties);
}

void cZelExecutionQueue::closeExecutionQueue() {
  setMainCallbackObject(nullptr, cZelAction());
  {
    ox3::cOxScopedLock pass(mPassMutex);
    ox3::cOxScopedLock lock(mQueueMutex);
    if (mFlagClosing) return;
    mRequests.clear();
    mFlagClosing = true;
  }
  // Both locks are released by now; the thread needs them to reach its check of mFlagClosing.
  joinOrInterruptThread(1000);
}

void cZelExecutionQueue::executeActionInThread(zelExecutionQueue::cQueueElement& element) {
  cZelAction& action = element.mAction;
  switch (action.type) {
    // Nothing is read: the answer comes in queue order, after the requests ahead of it have run or
    // been dropped.
    case zel::act_snmp_read_device: action.type = zel::act_device_removal_ready; break;
    case zel::act_snmp_walk: {
      std::string walk;
      if (mSnmpManager.performSnmpWalk(action.mDevice, walk)) {
        action.type = zel::act_snmp_walk_succeeded;
        action.setStringReturnValue(walk, 0);
      } else {
        action.type = zel::act_snmp_walk_failed;
      }
      break;
    }
    case zel::act_write_device:
      // With no properties the write is skipped, yet the requester still gets its answer.
      if (!action.mProperties.empty())
        mSnmpManager.writeDeviceProperties(action.mDevice, action.mProperties);
      action.type = zel::act_device_write_done;
      break;
    case zel::act_write_all_system_channels:
    case zel::act_write_all_crate_channels:
    case zel::act_write_all_module_channels: action.type = zel::act_device_write_done; break;
    case zel::act_snmp_read:
      // Here true gives the higher number, 367; for the two updates below it gives the lower one,
      // 364.
      action.type = mSnmpManager.readGenericDeviceProperties(action.mDevice) ? 367 : 366;
      break;
    case zel::act_snmp_update_all:
      action.type = mSnmpManager.readUpdateDeviceProperties(action.mDevice, true) ? 364 : 365;
      break;
    case zel::act_snmp_update_changed:
      action.type = mSnmpManager.readUpdateDeviceProperties(action.mDevice, false) ? 364 : 365;
      break;
    default:
      break;
  }
}

void cZelExecutionQueue::executeThread() {
  for (;;) {
    mPassMutex.lock();
    mQueueMutex.lock();
    if (mFlagClosing) {
      mQueueMutex.unlock();
      mPassMutex.unlock();
      usleep(kIdleSleepMicroseconds);
      return;
    }
    if (!mRequests.empty()) {
      zelExecutionQueue::cQueueElement element = std::move(mRequests.front());
      mRequests.pop_front();
      // Released before the work, so others can queue requests during a slow SNMP exchange;
      // mPassMutex stays held until the callback has returned.
      mQueueMutex.unlock();
      // An element without a requester is discarded unexecuted.
      if (element.mRequester != nullptr) {
        executeActionInThread(element);
        element.executeCallBack(false);
      }
      mPassMutex.unlock();
      // Goes on without sleeping, so a backlog is drained at full speed.
      continue;
    }
    if (mIdleRequest.mRequester != nullptr)
      mIdleRequest.mRequester->zelVirtualCallBackFromThread(0, mIdleRequest.mAction);
    mQueueMutex.unlock();
    mPassMutex.unlock();
    usleep(kIdleSleepMicroseconds);
  }
}
