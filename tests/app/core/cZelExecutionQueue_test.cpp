#include "app/core/cZelExecutionQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Records every answer; optionally holds the worker inside its call-back
// until released, so the test can shape what waits in the queue.
class recordingRequester : public cZelVirtual {
 public:
  struct answer {
    unsigned int id;
    unsigned int type;
    std::string text;
  };

  bool zelVirtualCallBack(cZelAction&) override { return false; }
  void zelVirtualCallBackFromThread(unsigned int id, cZelAction& action) override {
    std::unique_lock lock(mutex_);
    answers_.push_back({id, action.type, action.getStringReturnValue(0)});
    changed_.notify_all();
    changed_.wait(lock, [this] { return !holding_; });
  }

  void hold() { std::lock_guard lock(mutex_); holding_ = true; }
  void release() {
    std::lock_guard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
  }
  bool waitFor(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return answers_.size() >= count; });
  }
  std::vector<answer> answers() {
    std::lock_guard lock(mutex_);
    return answers_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<answer> answers_;
  bool holding_ = false;
};

TEST(ZelExecutionQueue, AnswersInOrderWithResultTypes) {
  cZelExecutionQueue queue;
  recordingRequester requester;
  struct {
    unsigned int request, result;
  } cases[] = {{334, 235}, {339, 245}, {340, 245}, {342, 245}, {344, 245}, {338, 274},
               {361, 366}, {362, 365}, {363, 365}, {999, 999}};
  std::vector<unsigned int> ids;
  for (const auto& c : cases) {
    unsigned int id = 0;
    queue.queueSnmpRequestImpl(&requester, cZelAction(c.request), id, false);
    ids.push_back(id);
  }
  ASSERT_TRUE(requester.waitFor(std::size(cases)));
  const auto answers = requester.answers();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(i + 1, ids[i]);
    EXPECT_EQ(ids[i], answers[i].id);
    EXPECT_EQ(cases[i].result, answers[i].type) << cases[i].request;
  }
}

TEST(ZelExecutionQueue, EmptyingAndOnlyIfEmptyWhileTheWorkerIsBusy) {
  cZelExecutionQueue queue;
  recordingRequester busy, other;
  busy.hold();
  unsigned int id = 0;
  queue.queueSnmpRequestImpl(&busy, cZelAction(340), id, false);
  ASSERT_TRUE(busy.waitFor(1));  // the worker now sits in busy's call-back

  // Nothing waits while the worker executes: accepted.
  queue.queueSnmpRequestImpl(&other, cZelAction(362), id, true);
  EXPECT_EQ(2u, id);
  // Something waits: refused, the counter stays.
  queue.queueSnmpRequestImpl(&other, cZelAction(363), id, true);
  EXPECT_EQ(0u, id);
  // 335 drops what waits unanswered and still takes an id.
  queue.queueSnmpRequestImpl(&other, cZelAction(335), id, false);
  EXPECT_EQ(3u, id);
  queue.queueSnmpRequestImpl(&other, cZelAction(334), id, false);
  EXPECT_EQ(4u, id);
  busy.release();

  ASSERT_TRUE(other.waitFor(1));
  const auto answers = other.answers();
  ASSERT_EQ(1u, answers.size());
  EXPECT_EQ(4u, answers[0].id);
  EXPECT_EQ(235u, answers[0].type);
}

TEST(ZelExecutionQueue, FirstRequestStartsTheWorkerEvenWhenItEmptiesTheQueue) {
  cZelExecutionQueue queue;
  recordingRequester idle;
  queue.setMainCallbackObject(&idle, cZelAction(368));
  unsigned int id = 0;
  queue.queueSnmpRequestImpl(nullptr, cZelAction(335), id, false);
  EXPECT_EQ(1u, id);
  ASSERT_TRUE(idle.waitFor(2));
  EXPECT_EQ(0u, idle.answers()[0].id);
  EXPECT_EQ(368u, idle.answers()[0].type);
}

TEST(ZelExecutionQueue, CloseWaitsForTheRunningRequestAndStopsIdleCalls) {
  cZelExecutionQueue queue;
  recordingRequester idle, busy;
  queue.setMainCallbackObject(&idle, cZelAction(368));
  busy.hold();
  queue.queueSnmpRequest(&busy, cZelAction(340), false);
  ASSERT_TRUE(busy.waitFor(1));
  std::thread releaser([&] {
    std::this_thread::sleep_for(20ms);
    busy.release();
  });
  queue.closeExecutionQueue();  // returns only once busy's answer is done
  releaser.join();
  const size_t idleCalls = idle.answers().size();
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(idleCalls, idle.answers().size());
  queue.closeExecutionQueue();  // a second close returns at once
}

TEST(ZelExecutionQueue, DestroyingAnUnstartedQueueJoinsNothing) {
  recordingRequester idle;
  {
    cZelExecutionQueue queue;
    queue.setMainCallbackObject(&idle, cZelAction(368));
  }
  EXPECT_TRUE(idle.answers().empty());
}

}  // namespace
