#ifndef OX_DEVICES_CREADINGFRESHNESS_H
#define OX_DEVICES_CREADINGFRESHNESS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace ox3 {

// When a device's readings last came, and whether the values shown are
// still live. A reading thread notes each reading (of the whole device or
// of one module); the views ask whether what they show is stale, that is,
// not refreshed within its poll cycle.
//
// The cycle is measured, not assumed: per key the gaps between readings
// are kept, and a value turns stale once its age passes a few of those
// gaps (their median, so that one outage does not stretch the bound), and
// never sooner than staleFloorMs, so a slow link that still answers is
// not taken for a failing one. A channel read on its own goes by its own
// last reading against its module's cycle: the shortest of its channels'
// measured cycles, since a lossy bus stretches the gaps of a channel whose
// answers it loses, and its values must grey as a neighbour's do. A value
// that was never read is not stale: there is nothing shown to doubt.
//
// Times are milliseconds of one monotonic clock, given by the caller. Any
// thread; its own lock, taken for the length of one call, below any
// device lock.
class cReadingFreshness {
 public:
  // A module's readings are those of the whole device unless it reports
  // its own.
  static constexpr unsigned wholeDevice = 0xFFFFFFFFu;
  static constexpr uint64_t staleFloorMs = 5000;
  static constexpr uint64_t cyclesBeforeStale = 3;
  static constexpr size_t measuredGaps = 5;

  cReadingFreshness() = default;
  // Copies what was noted, under the other's lock.
  cReadingFreshness(const cReadingFreshness& other);
  cReadingFreshness& operator=(const cReadingFreshness& other);

  // Forgets every reading; the first reading after it measures its gap
  // from `now` (the start of the reading, which takes about a cycle).
  void restart(uint64_t now);
  void noteReading(unsigned slot, uint64_t now);
  // A reading of one channel of the module: the module's and the
  // channel's own, whose cycle is measured apart, since a lossy bus may
  // bring some channels' answers and never another's.
  void noteReading(unsigned slot, unsigned channel, uint64_t now);

  // The module and its channels read so far are stale from now until their
  // next reading: what they show may be another module's (one logged on
  // anew at the address, not yet known).
  void markStale(unsigned slot);

  // The module's own record when it has one, else the whole device's.
  bool checkIsStale(unsigned slot, uint64_t now) const;
  // The channel's own record when it has one, else the module's.
  bool checkIsStale(unsigned slot, unsigned channel, uint64_t now) const;
  // Milliseconds since the reading the module's values come from; 0 when
  // none came.
  uint64_t ageMs(unsigned slot, uint64_t now) const;
  uint64_t ageMs(unsigned slot, unsigned channel, uint64_t now) const;
  // Whether any module's or the whole device's record is stale (a channel
  // alone leaves its module live).
  bool checkAnyIsStale(uint64_t now) const;

  // The text that says so ("No reading for 12 s: the values shown are the
  // last ones read."), empty while fresh.
  std::string describeStaleness(unsigned slot, uint64_t now) const;
  std::string describeStaleness(unsigned slot, unsigned channel, uint64_t now) const;
  // The monotonic clock the devices use.
  static uint64_t nowMs();

 private:
  struct cRecord {
    uint64_t last = 0;
    std::array<uint64_t, measuredGaps> gaps{};
    size_t gapCount = 0;  // how many of gaps hold a measurement
    size_t nextGap = 0;
    bool doubted = false;  // stale until the next reading, whatever its age
  };

  using cChannelKey = std::pair<unsigned, unsigned>;  // slot, channel

  const cRecord* recordFor(unsigned slot) const;
  const cRecord* recordFor(unsigned slot, unsigned channel) const;
  // Called with mLock held.
  void noteLocked(cRecord& record, bool added, uint64_t now) const;
  static uint64_t boundOf(const cRecord& record);
  // The bound of every channel of the module read on its own.
  uint64_t channelBoundLocked(unsigned slot) const;
  static bool staleAt(const cRecord& record, uint64_t now);
  static bool staleAt(const cRecord& record, uint64_t now, uint64_t bound);
  static uint64_t ageOf(const cRecord* record, uint64_t now);
  static std::string textFor(uint64_t age);

  mutable std::mutex mLock;
  std::map<unsigned, cRecord> mRecords;
  std::map<cChannelKey, cRecord> mChannelRecords;
  uint64_t mOrigin = 0;  // 0: no origin, the first reading measures nothing
};

}  // namespace ox3

#endif  // OX_DEVICES_CREADINGFRESHNESS_H
