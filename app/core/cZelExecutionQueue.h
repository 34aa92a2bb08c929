#ifndef OX_APP_CORE_CZELEXECUTIONQUEUE_H
#define OX_APP_CORE_CZELEXECUTIONQUEUE_H

#include <list>
#include <vector>

#include "base/cOxMutex.h"
#include "base/cOxThread.h"
#include "devices/snmp/cSnmpManager.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

namespace zelExecutionQueue {

// One waiting request: its id (1, 2, ... in order of acceptance; 0 for the
// idle call), a copy of the action (its mDevice names the crate) and who
// gets the answer (not owned; null = nobody).
struct cQueueElement {
  unsigned int mId = 0;
  cZelAction mAction;
  cZelVirtual* mRequester = nullptr;

  // Hands the action to the requester's thread call-back; forget drops the
  // requester afterwards.
  void executeCallBack(bool forget);
};

}  // namespace zelExecutionQueue

// Runs every SNMP request of the process on one worker thread, one at a
// time in arrival order, and answers each through the requester's
// zelVirtualCallBackFromThread with the action's type rewritten to the
// result. While nothing waits, the main call-back object gets the idle
// action every 10 ms, with both mutexes held, so it must not call the queue.
//
// Lock order: the pass mutex before the queue mutex. Queuing takes only the
// queue mutex, so the GUI thread never waits for an SNMP operation.
class cZelExecutionQueue : public ox3::cOxThread {
 public:
  cZelExecutionQueue();
  cZelExecutionQueue(const cZelExecutionQueue&) = delete;
  cZelExecutionQueue& operator=(const cZelExecutionQueue&) = delete;
  ~cZelExecutionQueue();

  void queueSnmpRequest(cZelVirtual* requester, const cZelAction& action, bool onlyIfQueueEmpty);
  // The first call starts the worker. id is 0 when the request was refused
  // (onlyIfQueueEmpty and something waits). Type 335 empties the queue
  // without answers and queues nothing, yet takes an id.
  void queueSnmpRequestImpl(cZelVirtual* requester, const cZelAction& action, unsigned int& id,
                            bool onlyIfQueueEmpty);
  // Drops the requester's waiting requests unanswered; returns only after a
  // request of it being executed has been answered.
  void removeAllSnmpRequests(cZelVirtual* requester);
  void setMainCallbackObject(cZelVirtual* mainObject, const cZelAction& idleAction);
  // Writes at once on the caller's thread, bypassing the queue.
  bool writeDeviceData(ox3::cDevice* device, const std::vector<ox3::cDeviceProperty>& properties);
  // Drops what waits, stops the worker (joined within 1 s, else cancelled).
  // A closed queue is never restarted; a second close returns at once.
  void closeExecutionQueue();
  // Worker thread: performs one request and rewrites its type to the result.
  void executeActionInThread(zelExecutionQueue::cQueueElement& element);

  void executeThread() override;

 private:
  ox3::cSnmpManager mSnmpManager;
  unsigned int mRequestCounter = 0;
  std::list<zelExecutionQueue::cQueueElement> mRequests;
  bool mFlagClosing = false;
  bool mFlagThreadStarted = false;
  ox3::cOxMutex mQueueMutex;
  ox3::cOxMutex mPassMutex;
  zelExecutionQueue::cQueueElement mIdleRequest;
};

#endif  // OX_APP_CORE_CZELEXECUTIONQUEUE_H
