#include "devices/serial/cLateWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ox3 {
namespace {

using namespace deviceProperty;
using cLateWrite = cLateWrites::cLateWrite;

cLateWrite vset(std::vector<uint32_t> channels, double volts) {
  cLateWrite write;
  write.setting = type_vset;
  write.channels = std::move(channels);
  write.value = volts;
  write.tolerance = 0.05;
  write.takenLine = "Output voltage set to 1500 V.";
  return write;
}

// A late write is decided by the module's read-backs alone: taken once
// every channel it went to shows its value (within the module's
// resolution), however long after; not taken when a newer write of the
// setting replaces it, or once the read-backs have shown another value for
// the settling time.
TEST(cLateWritesTest, TheReadBacksDecideEachWrite) {
  cLateWrites watched;
  watched.watch(vset({1}, 1500.0));
  EXPECT_TRUE(watched.noteReadBack(type_vset, 1, 222.0, 1000).empty());
  EXPECT_TRUE(watched.noteReadBack(type_iset, 1, 1500.0, 1100).empty()) << "another setting";
  EXPECT_TRUE(watched.noteReadBack(type_vset, 0, 1500.0, 1200).empty()) << "another channel";
  EXPECT_TRUE(watched.takeSettledAsNotTaken(1000 + cLateWrites::settleMs - 1).empty());
  const std::vector<cLateWrite> taken = watched.noteReadBack(type_vset, 1, 1500.04, 1300);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(cLateWrites::takenText(taken[0]),
            "Output voltage set to 1500 V (taken by the module after the link came back).");
  EXPECT_TRUE(watched.empty());

  watched.watch(vset({0, 1, 2}, 1500.0));
  EXPECT_TRUE(watched.noteReadBack(type_vset, 0, 1500.0, 2000).empty());
  EXPECT_TRUE(watched.noteReadBack(type_vset, 2, 1500.0, 2000).empty());
  EXPECT_EQ(watched.noteReadBack(type_vset, 1, 1500.0, 2100).size(), 1u) << "every channel showed it";

  watched.watch(vset({1}, 1500.0));
  watched.watch(vset({0}, 1500.0));
  EXPECT_TRUE(watched.watches(type_vset, 1));
  EXPECT_EQ(watched.replace(type_vset, 1).size(), 1u);
  EXPECT_FALSE(watched.watches(type_vset, 1));
  watched.noteReadBack(type_vset, 0, 1400.0, 5000);
  EXPECT_TRUE(watched.takeSettledAsNotTaken(5000 + cLateWrites::settleMs - 1).empty());
  EXPECT_EQ(watched.takeSettledAsNotTaken(5000 + cLateWrites::settleMs).size(), 1u);
  EXPECT_TRUE(watched.empty());

  watched.watch(vset({0}, 1500.0));
  EXPECT_EQ(watched.takeAll().size(), 1u);
  EXPECT_TRUE(watched.empty());
}

}  // namespace
}  // namespace ox3
