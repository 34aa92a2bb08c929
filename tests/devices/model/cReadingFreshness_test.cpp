#include "devices/model/cReadingFreshness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {
namespace {

constexpr unsigned kWhole = cReadingFreshness::wholeDevice;
constexpr uint64_t kStart = 1000000;

// Readings at the given times after the start, of one key.
cReadingFreshness readAt(const std::vector<uint64_t>& times, unsigned slot = kWhole) {
  cReadingFreshness freshness;
  freshness.restart(kStart);
  for (uint64_t t : times) freshness.noteReading(slot, kStart + t);
  return freshness;
}

// The bound is a few measured cycles, never below the floor: a fast link
// stays on the floor, a slow one (a 1,200 baud line whose module answers
// 900 ms late, a module polled once in 9 s) is given its own cycles.
TEST(ReadingFreshness, TheBoundIsAFewMeasuredCyclesWithAFloor) {
  struct cCase {
    const char* what;
    std::vector<uint64_t> times;
    uint64_t bound;
  };
  const cCase cases[] = {
      {"no reading yet", {}, 5000},
      {"a fast link", {100, 200, 300, 400, 500}, 5000},
      {"answers 900 ms apart", {900, 1800, 2700, 3600}, 5000},
      {"a 9 s cycle", {9000, 18000, 27000}, 27000},
      // The first reading measures from the start of the reading.
      {"one reading, 4 s after the start", {4000}, 12000},
      // A single outage leaves the median alone.
      {"one 60 s outage among 2 s cycles", {2000, 4000, 64000, 66000, 68000}, 6000},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.what);
    const cReadingFreshness freshness = readAt(c.times);
    const uint64_t last = kStart + (c.times.empty() ? 0 : c.times.back());
    EXPECT_FALSE(freshness.checkIsStale(kWhole, last + c.bound));
    EXPECT_EQ(freshness.checkIsStale(kWhole, last + c.bound + 1), !c.times.empty());
  }
}

// Stale only once the age passes the bound, and live again at the next
// reading; never stale before a first reading.
TEST(ReadingFreshness, ValuesTurnStaleAfterTheBoundAndLiveAtTheNextReading) {
  cReadingFreshness freshness = readAt({1000, 2000, 3000});
  const uint64_t last = kStart + 3000;
  EXPECT_FALSE(freshness.checkIsStale(kWhole, last + 5000));
  EXPECT_TRUE(freshness.checkIsStale(kWhole, last + 5001));
  EXPECT_TRUE(freshness.checkAnyIsStale(last + 5001));
  EXPECT_EQ(freshness.ageMs(kWhole, last + 12500), 12500u);
  EXPECT_EQ(freshness.describeStaleness(kWhole, last + 12500),
            "No reading for 12 s: the values shown are the last ones read.");
  EXPECT_EQ(freshness.describeStaleness(kWhole, last + 100), "");
  freshness.noteReading(kWhole, last + 13000);
  EXPECT_FALSE(freshness.checkIsStale(kWhole, last + 13000));

  cReadingFreshness none;
  none.restart(kStart);
  EXPECT_FALSE(none.checkIsStale(kWhole, kStart + 3600000));
  EXPECT_FALSE(none.checkAnyIsStale(kStart + 3600000));
}

// A module that reports its own readings is judged by them; the others by
// the whole device's. A restart forgets what was read.
TEST(ReadingFreshness, AModuleWithReadingsOfItsOwnIsJudgedByThem) {
  cReadingFreshness freshness;
  freshness.restart(kStart);
  for (uint64_t t = 1000; t <= 30000; t += 1000) {
    freshness.noteReading(0, kStart + t);
    if (t <= 10000) freshness.noteReading(1, kStart + t);
  }
  const uint64_t now = kStart + 30000;
  EXPECT_FALSE(freshness.checkIsStale(0, now));
  EXPECT_TRUE(freshness.checkIsStale(1, now));
  EXPECT_FALSE(freshness.checkIsStale(2, now)) << "a module never read is not stale";
  EXPECT_TRUE(freshness.checkAnyIsStale(now));

  // The whole device's first reading, 30 s after the start: a 30 s cycle.
  freshness.noteReading(kWhole, now);
  EXPECT_FALSE(freshness.checkIsStale(2, now + 90000));
  EXPECT_TRUE(freshness.checkIsStale(2, now + 90001));

  const cReadingFreshness copy = freshness;
  EXPECT_TRUE(copy.checkIsStale(1, now));
  freshness.restart(now);
  EXPECT_FALSE(freshness.checkAnyIsStale(now + 60000));
}

// A channel whose answers stop while its module's others come is stale by
// its own readings, the module and the device live; a channel never read
// on its own goes by its module's.
TEST(ReadingFreshness, AChannelWithReadingsOfItsOwnIsJudgedByThem) {
  cReadingFreshness freshness;
  freshness.restart(kStart);
  for (uint64_t t = 500; t <= 20000; t += 500) {
    freshness.noteReading(0, 1, kStart + t);
    if (t <= 8000) freshness.noteReading(0, 2, kStart + t);
  }
  const uint64_t now = kStart + 20000;
  EXPECT_FALSE(freshness.checkIsStale(0, 1, now));
  EXPECT_TRUE(freshness.checkIsStale(0, 2, now));
  EXPECT_EQ(freshness.describeStaleness(0, 2, now), "No reading for 12 s: the values shown are the last ones read.");
  EXPECT_EQ(freshness.describeStaleness(0, 1, now), "");
  EXPECT_FALSE(freshness.checkIsStale(0, now));
  EXPECT_FALSE(freshness.checkIsStale(0, 3, now));
  EXPECT_TRUE(freshness.checkIsStale(0, 3, now + 5001)) << "a channel never read goes by its module";
  EXPECT_FALSE(freshness.checkAnyIsStale(now)) << "a stale channel alone leaves its module live";
  EXPECT_TRUE(cReadingFreshness(freshness).checkIsStale(0, 2, now));
  freshness.restart(now);
  EXPECT_FALSE(freshness.checkIsStale(0, 2, now + 60000));
}

// A lossy bus brings channel 2's answers one in four of the module's
// cycles, its neighbour's every cycle: channel 2's value, as old as its
// neighbour's would be when grey, is grey too, though its own gaps are
// long; its neighbour, answered in the last cycle, stays live.
TEST(ReadingFreshness, AChannelGreysByTheModulesCycleNotByItsOwnStretchedGaps) {
  cReadingFreshness freshness;
  freshness.restart(kStart);
  for (uint64_t t = 1000; t <= 60000; t += 1000) {
    freshness.noteReading(0, 1, kStart + t);
    if (t % 4000 == 0) freshness.noteReading(0, 2, kStart + t);
  }
  const uint64_t lastOfChannel2 = kStart + 60000;
  for (uint64_t t = 61000; t <= 66000; t += 1000) freshness.noteReading(0, 1, kStart + t);
  const uint64_t now = lastOfChannel2 + 5500;
  EXPECT_TRUE(freshness.checkIsStale(0, 2, now)) << "its own gaps of 4 s would hold it live for 12 s";
  EXPECT_EQ(freshness.describeStaleness(0, 2, now), "No reading for 5 s: the values shown are the last ones read.");
  EXPECT_FALSE(freshness.checkIsStale(0, 1, now));
  EXPECT_FALSE(freshness.checkIsStale(0, 2, lastOfChannel2 + 4900)) << "within the floor";
  // The other module's slow channels keep their own cycle.
  for (uint64_t t = 9000; t <= 63000; t += 9000) freshness.noteReading(1, 0, kStart + t);
  EXPECT_FALSE(freshness.checkIsStale(1, 0, kStart + 63000 + 26000));
  EXPECT_TRUE(freshness.checkIsStale(1, 0, kStart + 63000 + 28000));
}

// A module marked stale (it logged on anew and may be another one) is
// stale with every channel read so far, however young its readings, until
// each is read again; another module stays live.
TEST(ReadingFreshness, AModuleMarkedStaleIsStaleUntilItsNextReading) {
  cReadingFreshness freshness;
  freshness.restart(kStart);
  for (uint64_t t = 500; t <= 5000; t += 500)
    for (unsigned slot : {0u, 1u}) freshness.noteReading(slot, 3, kStart + t);
  const uint64_t now = kStart + 5100;
  freshness.markStale(0);
  EXPECT_TRUE(freshness.checkIsStale(0, now));
  EXPECT_TRUE(freshness.checkIsStale(0, 3, now));
  EXPECT_EQ(freshness.describeStaleness(0, 3, now), "No reading for 0 s: the values shown are the last ones read.");
  EXPECT_FALSE(freshness.checkIsStale(1, 3, now));
  freshness.noteReading(0, 3, now);
  EXPECT_FALSE(freshness.checkIsStale(0, 3, now));
  EXPECT_FALSE(freshness.checkIsStale(0, now));
}

}  // namespace
}  // namespace ox3
