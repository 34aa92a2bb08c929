// One pass of the global event timer over 1,000 registered handlers with
// nothing due, against the floor of that work: 1,000 try-lock/unlock pairs
// and a 64-bit compare each. The pass should stay within twice the floor.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/cOxMutex.h"
#include "base/dateAndTime.h"
#include "gui/framework/cOxEventHandler.h"
#include "gui/framework/cOxGlobalEventTimer.h"

namespace {

// Times two loops over the same number of entries, so their per-item rates compare directly. One
// registers idle handlers with a timer and repeats its pass; the other locks, compares and unlocks
// by hand. Both set due times an hour ahead.
constexpr int kHandlers = 1000;

class cIdleHandler : public ox3::cOxEventHandler {
 public:
  explicit cIdleHandler(ox3::cOxGlobalEventTimer& timer) : cOxEventHandler(timer) {}
  ~cIdleHandler() { removeFromGlobalTimer(); }
  void on_timerOccurredInThread() override {}
  void eventuallyRedraw(bool, bool) override {}
  void redrawRequired(bool, bool) override {}
};

void BM_GlobalTimerPass(benchmark::State& state) {
  ox3::cOxGlobalEventTimer timer;
  // Declared after the timer, so the handlers are destroyed first and their destructors can still
  // reach it.
  std::vector<std::unique_ptr<cIdleHandler>> handlers;
  const unsigned long long later = ox3::get_steady_time_ms() + 3600 * 1000;
  for (int i = 0; i < kHandlers; ++i) {
    // Vector growth moves only the owning pointers, so the address passed to insertHandler stays
    // valid.
    handlers.push_back(std::make_unique<cIdleHandler>(timer));
    handlers.back()->setNextTimerEventMutex(later, true);
    timer.insertHandler(handlers.back().get());
    handlers.back()->setFlagRegistered(true);
  }
  for (auto _ : state) timer.checkTimersInThread();
  state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_GlobalTimerPass);

void BM_TryLockBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<ox3::cOxMutex>> mutexes;
  std::vector<unsigned long long> due(kHandlers, ox3::get_steady_time_ms() + 3600 * 1000);
  for (int i = 0; i < kHandlers; ++i) mutexes.push_back(std::make_unique<ox3::cOxMutex>("baseline"));
  for (auto _ : state) {
    // Read once per pass, which spreads the clock's cost over 1,000 comparisons.
    const unsigned long long now = ox3::get_steady_time_ms();
    unsigned dueCount = 0;
    for (int i = 0; i < kHandlers; ++i) {
      if (mutexes[i]->tryLock()) {
        // Adds 1 for a due entry, otherwise 0.
        dueCount += due[i] <= now;
        mutexes[i]->unlock();
      }
    }
    // Uses the count, so the compiler cannot drop the comparisons.
    benchmark::DoNotOptimize(dueCount);
  }
  state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_TryLockBaseline);

}  // namespace
