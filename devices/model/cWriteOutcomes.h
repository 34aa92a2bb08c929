#ifndef OX_DEVICES_CWRITEOUTCOMES_H
#define OX_DEVICES_CWRITEOUTCOMES_H

#include <atomic>
#include <cstdint>

namespace ox3 {

// How many of the GUI's queued writes a module took and how many it did
// not, counted by the device's reading thread as each write's answer comes
// or fails to come. Taken: the module answered the write as done. Not
// taken: a value refused before sending, a write without answer, a write
// on a lost line. A caller that queued writes learns their outcome from
// the counts' growth once the device's queue no longer holds them and no
// write that left it still awaits its outcome.
//
// Any thread; lock-free. A copy starts from zero: counts belong to the
// device whose thread made them.
class cWriteOutcomes {
 public:
  struct cCounts {
    uint64_t taken = 0;
    uint64_t notTaken = 0;
    bool operator==(const cCounts&) const = default;
  };

  cWriteOutcomes() = default;
  cWriteOutcomes(const cWriteOutcomes&) {}
  cWriteOutcomes& operator=(const cWriteOutcomes&) { return *this; }

  void count(bool taken) { (taken ? taken_ : notTaken_).fetch_add(1, std::memory_order_release); }
  // A write that left the queue before its outcome is known: await it
  // before it leaves, settle it once the module showed it or not.
  void await() { awaiting_.fetch_add(1, std::memory_order_release); }
  void settle(bool taken) {
    count(taken);
    awaiting_.fetch_sub(1, std::memory_order_release);
  }
  // Read after the queue and before the counts: once none awaits, every
  // settled write's count is in.
  bool awaiting() const { return awaiting_.load(std::memory_order_acquire) != 0; }
  cCounts read() const {
    return cCounts{taken_.load(std::memory_order_acquire), notTaken_.load(std::memory_order_acquire)};
  }

 private:
  std::atomic<uint64_t> taken_{0};
  std::atomic<uint64_t> notTaken_{0};
  std::atomic<uint64_t> awaiting_{0};
};

}  // namespace ox3

#endif  // OX_DEVICES_CWRITEOUTCOMES_H
