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
  cWriteOutcomes(const cWriteOutcomes&);
  cWriteOutcomes& operator=(const cWriteOutcomes&);

  // --- the reading thread ---
  // The write being carried out, whose outcome count() and await() count.
  void carry(tag owner);
  void carried();
  tag carrying() const;
  // Marks the write being carried out for its own life.
  class cCarrying {
   public:
    cCarrying(cWriteOutcomes& outcomes, tag owner);
    ~cCarrying();
    cCarrying(const cCarrying&) = delete;
    cCarrying& operator=(const cCarrying&) = delete;

   private:
    cWriteOutcomes& outcomes_;
  };

  // The outcome of the write being carried out.
  void count(bool taken);
  // The outcome of a write of owner's that is not the one being carried
  // out (a queued write dropped, an awaited write settled).
  void countFor(tag owner, bool taken);
  // A write that left the queue before its outcome is known: await it
  // before it leaves, and keep the tag handed back beside it to settle it
  // with once the module showed it or not.
  tag await();
  void settle(tag owner, bool taken);

  // --- the totals ---
  // Read after the queue and before the counts: once none awaits, every
  // settled write's count is in.
  bool awaiting() const;
  cCounts read() const;

  // --- the owners of tagged writes ---
  // A new tag, never kNoTag, unlike every other one open on this device.
  tag open();
  // The tag's counts so far; zero for a tag not open.
  cTagCounts readTag(tag owner) const;
  // Forgets the tag: outcomes that come after for its writes count in the
  // totals only.
  void release(tag owner);

 private:
  enum class step { up, down };
  // One of the tag's counts one up or down (never below zero); nothing for
  // kNoTag or a tag not open.
  void addTo(tag owner, uint64_t cTagCounts::*field, step by);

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
