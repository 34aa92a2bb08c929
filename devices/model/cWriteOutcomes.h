#ifndef OX_DEVICES_CWRITEOUTCOMES_H
#define OX_DEVICES_CWRITEOUTCOMES_H

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace ox3 {

// How many of the GUI's queued writes a module took and how many it did
// not, counted by the device's reading thread as each write's answer comes
// or fails to come. Taken: the module answered the write as done. Not
// taken: a value refused before sending, a write without answer, a write
// on a lost line. A caller that queued writes learns their outcome from
// the counts' growth once the device's queue no longer holds them and no
// write that left it still awaits its outcome.
//
// A caller that must tell its own writes from the others' opens a tag,
// puts it on each of its writes (cDeviceProperty::writeTag), reads the
// tag's counts, and releases it when done: every outcome of a tagged write
// is counted for its tag as well as in the totals, in whatever order the
// outcomes settle. The reading thread marks the write it carries out
// (carry / carried), so that count() counts for it; a write whose outcome
// comes later keeps the tag await() hands back and settles with it.
//
// Any thread. The totals are lock-free; the tags' counts are guarded. A
// copy starts from zero: counts belong to the device whose thread made
// them.
class cWriteOutcomes {
 public:
  using tag = uint64_t;
  // Nobody's write: counted in the totals only.
  static constexpr tag kNoTag = 0;

  struct cCounts {
    uint64_t taken = 0;
    uint64_t notTaken = 0;
    bool operator==(const cCounts&) const = default;
  };
  struct cTagCounts {
    uint64_t taken = 0;
    uint64_t notTaken = 0;
    // Writes of the tag that left the queue and await their outcome.
    uint64_t awaiting = 0;
    bool operator==(const cTagCounts&) const = default;
  };

  cWriteOutcomes() = default;
  cWriteOutcomes(const cWriteOutcomes&) {}
  cWriteOutcomes& operator=(const cWriteOutcomes&) { return *this; }

  // --- the reading thread ---
  // The write being carried out, whose outcome count() and await() count.
  void carry(tag owner) { current_.store(owner, std::memory_order_relaxed); }
  void carried() { current_.store(kNoTag, std::memory_order_relaxed); }
  tag carrying() const { return current_.load(std::memory_order_relaxed); }
  // Marks the write being carried out for its own life.
  class cCarrying {
   public:
    cCarrying(cWriteOutcomes& outcomes, tag owner) : outcomes_(outcomes) { outcomes_.carry(owner); }
    ~cCarrying() { outcomes_.carried(); }
    cCarrying(const cCarrying&) = delete;
    cCarrying& operator=(const cCarrying&) = delete;

   private:
    cWriteOutcomes& outcomes_;
  };

  // The outcome of the write being carried out.
  void count(bool taken) { countFor(carrying(), taken); }
  // The outcome of a write of owner's that is not the one being carried
  // out (a queued write dropped, an awaited write settled).
  void countFor(tag owner, bool taken) {
    addTo(owner, taken ? &cTagCounts::taken : &cTagCounts::notTaken, step::up);
    (taken ? taken_ : notTaken_).fetch_add(1, std::memory_order_release);
  }
  // A write that left the queue before its outcome is known: await it
  // before it leaves, and keep the tag handed back beside it to settle it
  // with once the module showed it or not.
  tag await() {
    const tag owner = carrying();
    addTo(owner, &cTagCounts::awaiting, step::up);
    awaiting_.fetch_add(1, std::memory_order_release);
    return owner;
  }
  void settle(tag owner, bool taken) {
    countFor(owner, taken);
    addTo(owner, &cTagCounts::awaiting, step::down);
    awaiting_.fetch_sub(1, std::memory_order_release);
  }

  // --- the totals ---
  // Read after the queue and before the counts: once none awaits, every
  // settled write's count is in.
  bool awaiting() const { return awaiting_.load(std::memory_order_acquire) != 0; }
  cCounts read() const {
    return cCounts{taken_.load(std::memory_order_acquire), notTaken_.load(std::memory_order_acquire)};
  }

  // --- the owners of tagged writes ---
  // A new tag, never kNoTag, unlike every other one open on this device.
  tag open() {
    const std::lock_guard<std::mutex> lock(tagsMutex_);
    const tag owner = ++lastTag_;
    tags_[owner] = cTagCounts();
    return owner;
  }
  // The tag's counts so far; zero for a tag not open.
  cTagCounts readTag(tag owner) const {
    const std::lock_guard<std::mutex> lock(tagsMutex_);
    const auto at = tags_.find(owner);
    return at == tags_.end() ? cTagCounts() : at->second;
  }
  // Forgets the tag: outcomes that come after for its writes count in the
  // totals only.
  void release(tag owner) {
    const std::lock_guard<std::mutex> lock(tagsMutex_);
    tags_.erase(owner);
  }

 private:
  enum class step { up, down };
  void addTo(tag owner, uint64_t cTagCounts::*field, step by) {
    if (owner == kNoTag) return;
    const std::lock_guard<std::mutex> lock(tagsMutex_);
    const auto at = tags_.find(owner);
    if (at == tags_.end()) return;
    uint64_t& counted = at->second.*field;
    if (by == step::up) ++counted;
    else if (counted > 0) --counted;
  }

  std::atomic<uint64_t> taken_{0};
  std::atomic<uint64_t> notTaken_{0};
  std::atomic<uint64_t> awaiting_{0};
  std::atomic<tag> current_{kNoTag};
  mutable std::mutex tagsMutex_;
  tag lastTag_ = kNoTag;
  std::map<tag, cTagCounts> tags_;
};

}  // namespace ox3

#endif  // OX_DEVICES_CWRITEOUTCOMES_H
