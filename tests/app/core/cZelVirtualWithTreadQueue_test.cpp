#include "app/core/cZelVirtualWithTreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/core/cZelThreadEventPoster.h"
#include "devices/model/cDevice.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the widget the queue lives in: records posted thread
// events the way an event loop would (one pending event per widget) and
// lets the test, as the GUI thread, wait for it.
class cHost : public cZelVirtual, public cZelThreadEventPoster {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return false; }

  void insertThreadEvent(long id) override {
    std::lock_guard<std::mutex> lock(eventMutex_);
    postedIds.push_back(id);
    pending_ = true;
    eventPosted_.notify_all();
  }
  bool checkApplicationIsStarted() const { return started; }
  void executeCallBackActionFromThread(cZelAction& action) {
    executed.push_back(action);
    executingThreads.push_back(std::this_thread::get_id());
    if (onExecute) onExecute(action);
  }

  // False when no event arrived within a generous limit.
  bool takePendingEvent() {
    std::unique_lock<std::mutex> lock(eventMutex_);
    if (!eventPosted_.wait_for(lock, std::chrono::seconds(10), [this] { return pending_; }))
      return false;
    pending_ = false;
    return true;
  }
  size_t postedCount() {
    std::lock_guard<std::mutex> lock(eventMutex_);
    return postedIds.size();
  }

  bool started = true;
  std::vector<long> postedIds;
  std::vector<cZelAction> executed;
  std::vector<std::thread::id> executingThreads;
  std::function<void(cZelAction&)> onExecute;

 private:
  std::mutex eventMutex_;
  std::condition_variable eventPosted_;
  bool pending_ = false;
};

using cQueue = cZelVirtualWithTreadQueue<cHost>;

std::vector<unsigned> typesOf(const std::vector<cZelAction>& actions) {
  std::vector<unsigned> types;
  for (const cZelAction& action : actions) types.push_back(action.type);
  return types;
}

TEST(cZelVirtualWithTreadQueueTest, OneEventRunsEverythingHandedOverInOrder) {
  cQueue queue;
  cZelVirtual& callBack = queue;
  std::thread worker([&callBack] {
    for (unsigned type : {215u, 216u, 217u}) {
      cZelAction action(type, std::string("text"), 1);
      callBack.zelVirtualCallBackFromThread(0, action);
    }
  });
  worker.join();
  EXPECT_THAT(queue.postedIds, ElementsAre(100001, 100001, 100001));
  EXPECT_THAT(queue.executed, IsEmpty());  // nothing runs on the worker

  queue.on_threadEvent(7);  // not the hand-over event
  EXPECT_THAT(queue.executed, IsEmpty());

  queue.on_threadEvent(100001);
  EXPECT_THAT(typesOf(queue.executed), ElementsAre(215u, 216u, 217u));
  for (std::thread::id id : queue.executingThreads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_THAT(queue.executed[0].stringArguments, ElementsAre("text"));

  queue.on_threadEvent(100001);  // the list is empty now
  EXPECT_EQ(queue.executed.size(), 3u);
}

TEST(cZelVirtualWithTreadQueueTest, TheQueueKeepsItsOwnCopy) {
  cQueue queue;
  cZelAction action(218, std::string("before"), 3);
  action.mProperties.resize(2);
  queue.zelVirtualCallBackFromThread(0, action);
  action.stringArguments[0] = "after";
  action.mProperties.clear();
  queue.on_threadEvent(100001);
  ASSERT_EQ(queue.executed.size(), 1u);
  EXPECT_THAT(queue.executed[0].stringArguments, ElementsAre("before"));
  EXPECT_EQ(queue.executed[0].mProperties.size(), 2u);
}

TEST(cZelVirtualWithTreadQueueTest, ActionsBeforeStartUpAreDroppedOneByOne) {
  cQueue queue;
  queue.started = false;
  cZelAction early(215);
  queue.zelVirtualCallBackFromThread(0, early);
  queue.on_threadEvent(100001);
  queue.started = true;
  queue.on_threadEvent(100001);
  EXPECT_THAT(queue.executed, IsEmpty());  // taken out and dropped, not kept

  // The mark is looked at again for every action.
  queue.onExecute = [&queue](cZelAction&) { queue.started = false; };
  for (unsigned type : {1u, 2u}) {
    cZelAction action(type);
    queue.zelVirtualCallBackFromThread(0, action);
  }
  queue.on_threadEvent(100001);
  EXPECT_THAT(typesOf(queue.executed), ElementsAre(1u));
}

TEST(cZelVirtualWithTreadQueueTest, AClosedQueueDropsWithoutPosting) {
  cQueue queue;
  cZelAction waiting(1);
  queue.zelVirtualCallBackFromThread(0, waiting);
  queue.closeThreadQueue();
  cZelAction late(2);
  queue.zelVirtualCallBackFromThread(0, late);
  EXPECT_EQ(queue.postedIds.size(), 1u);
  queue.on_threadEvent(100001);
  EXPECT_THAT(queue.executed, IsEmpty());
  std::list<cZelAction> out(1);
  queue.getThreadQueue(out);
  EXPECT_EQ(out.size(), 1u);  // untouched while closed
}

TEST(cZelVirtualWithTreadQueueTest, GetThreadQueueMovesTheWaitingActionsOut) {
  cQueue queue;
  for (unsigned type : {5u, 6u}) {
    cZelAction action(type);
    queue.zelVirtualCallBackFromThread(0, action);
  }
  std::list<cZelAction> out(3);
  queue.getThreadQueue(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out.front().type, 5u);
  EXPECT_EQ(out.back().type, 6u);
  queue.on_threadEvent(100001);
  EXPECT_THAT(queue.executed, IsEmpty());
}

TEST(cZelVirtualWithTreadQueueTest, AnActionRunningOnTheGuiThreadMayHandOverMore) {
  cQueue queue;
  queue.onExecute = [&queue](cZelAction& action) {
    if (action.type != 1) return;
    cZelAction next(2);
    queue.zelVirtualCallBackFromThread(0, next);  // must not deadlock
  };
  cZelAction first(1);
  queue.zelVirtualCallBackFromThread(0, first);
  queue.on_threadEvent(100001);
  EXPECT_THAT(typesOf(queue.executed), ElementsAre(1u));
  queue.on_threadEvent(100001);
  EXPECT_THAT(typesOf(queue.executed), ElementsAre(1u, 2u));
}

TEST(cZelVirtualWithTreadQueueTest, ManyWorkersWhileTheGuiThreadDrains) {
  constexpr int kWorkers = 4;
  constexpr int kActions = 300;
  cQueue queue;
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&queue, w] {
      for (int i = 0; i < kActions; ++i) {
        cZelAction action(215, w, i);
        queue.zelVirtualCallBackFromThread(0, action);
      }
    });
  }
  while (queue.executed.size() < static_cast<size_t>(kWorkers * kActions)) {
    if (!queue.takePendingEvent()) break;
    queue.on_threadEvent(100001);
  }
  for (std::thread& worker : workers) worker.join();
  queue.on_threadEvent(100001);

  ASSERT_EQ(queue.executed.size(), static_cast<size_t>(kWorkers * kActions));
  EXPECT_EQ(queue.postedCount(), static_cast<size_t>(kWorkers * kActions));
  std::vector<int64_t> next(kWorkers, 0);
  for (const cZelAction& action : queue.executed) {
    const int64_t worker = action.getIntArgument(0);
    ASSERT_GE(worker, 0);
    ASSERT_LT(worker, kWorkers);
    EXPECT_EQ(action.getIntArgument(1), next[worker]++);  // each worker's order kept
  }
}

TEST(cZelVirtualWithTreadQueueTest, DeviceMessagesFromAReadingThreadReachTheGuiThread) {
  cQueue queue;
  ox3::cDevice device;
  device.mDeviceId = 11;
  device.mCallBack = &queue;
  std::thread reader([&device] {
    device.logCrateMessage(6, "crate");
    device.logCrateMessage(7, "debug detail, dropped");
    device.logChannelMessage(1, 2, 5, "channel");
    device.clearSlotMessages(1);
  });
  reader.join();
  queue.on_threadEvent(100001);
  ASSERT_EQ(queue.executed.size(), 3u);
  EXPECT_EQ(queue.executed[0].type, 215u);
  EXPECT_THAT(queue.executed[0].intArguments, ElementsAre(11, 6));
  EXPECT_EQ(queue.executed[1].type, 217u);
  EXPECT_THAT(queue.executed[1].intArguments, ElementsAre(11, 1, 2, 5));
  EXPECT_THAT(queue.executed[1].stringArguments, ElementsAre("channel"));
  EXPECT_EQ(queue.executed[2].type, 223u);
  EXPECT_THAT(queue.executed[2].intArguments, ElementsAre(11, 1));
}

}  // namespace
