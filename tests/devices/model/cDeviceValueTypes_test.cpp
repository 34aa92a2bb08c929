/*
 * Checks two plain records that devices fill in: a set of flags that can be cleared and merged,
 * and a menu entry that owns a tree of further entries. The flag tests reach the twenty bool
 * members by number, so a loop can set one and watch the others. The menu test follows defaults,
 * appending through a returned reference, and copying.
 */
#include "devices/model/cDeviceValueTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace ox3::device {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The twenty flags of the record by position.
bool* flagAt(cDeviceFlags& flags, int position) {
  // Slot 0 is null so that positions start at 1; callers must stay within 1 to 20, as nothing
  // checks the range. The order matters, because the merge test names flags by these numbers. The
  // pointers lead into the record passed in, so the array is built anew on each call.
  bool* const all[] = {
      nullptr,
      &flags.crateRow,        &flags.isCrate,           &flags.switchChannelOn,
      &flags.switchChannelOff, &flags.flag5,            &flags.flag6,
      &flags.flag7,           &flags.showStatusFlags,   &flags.showSettings,
      &flags.confirmVoltageSettings, &flags.flag11,     &flags.flag12,
      &flags.flag13,          &flags.flag14,            &flags.flag15,
      &flags.flag16,          &flags.startDataLogger,   &flags.stopDataLogger,
      &flags.showNextChannel, &flags.showPreviousChannel,
  };
  return all[position];
}

// Each member is moved off its cleared value first, so one that clear() missed would be noticed.
// The address comparison makes sure that the record itself is returned and not a copy.
TEST(cDeviceFlagsTest, ClearResetsEveryMemberAndReturnsTheRecord) {
  cDeviceFlags flags;
  flags.requestChannelValues = 1;
  for (int position = 1; position <= 20; ++position) *flagAt(flags, position) = true;
  flags.outputPolarity = 1;
  flags.outputModeIndex = 2;
  flags.outputModeNames = {"a", "b"};
  cDeviceFlags& returned = flags.clear();
  EXPECT_EQ(&returned, &flags);
  EXPECT_EQ(flags.requestChannelValues, 0);
  for (int position = 1; position <= 20; ++position)
    EXPECT_FALSE(*flagAt(flags, position)) << position;
  EXPECT_EQ(flags.outputPolarity, -1);
  EXPECT_EQ(flags.outputModeIndex, -1);
  EXPECT_THAT(flags.outputModeNames, IsEmpty());
}

// One source flag is set at a time and all twenty target flags are read, which catches a flag that
// is merged by mistake as well as one that lands in the wrong member.
TEST(cDeviceFlagsTest, MergeTakesOnlyTheControlFlagsAndClearsNothing) {
  const int merged[] = {3, 4, 5, 6, 7, 8, 10};
  for (int position = 1; position <= 20; ++position) {
    cDeviceFlags other;
    *flagAt(other, position) = true;
    other.requestChannelValues = 1;
    other.outputPolarity = 1;
    other.outputModeIndex = 1;
    other.outputModeNames = {"x"};
    cDeviceFlags flags;
    flags.mergeOtherCrate(other);
    const bool expected =
        std::find(std::begin(merged), std::end(merged), position) != std::end(merged);
    for (int p = 1; p <= 20; ++p)
      EXPECT_EQ(*flagAt(flags, p), p == position && expected) << position << " " << p;
    EXPECT_EQ(flags.requestChannelValues, 0);
    EXPECT_EQ(flags.outputPolarity, -1);
    EXPECT_EQ(flags.outputModeIndex, -1);
    EXPECT_THAT(flags.outputModeNames, IsEmpty());
  }
  // A set flag stays set when the other crate lacks it.
  cDeviceFlags flags;
  flags.switchChannelOn = true;
  // This is position 9, which merging does not take over; it must not be reset in the target
  // either.
  flags.showSettings = true;
  flags.mergeOtherCrate(cDeviceFlags());
  EXPECT_TRUE(flags.switchChannelOn);
  EXPECT_TRUE(flags.showSettings);
}

TEST(cDeviceMenuEntryTest, EntriesAndSubMenus) {
  cDeviceMenuEntry root;
  EXPECT_TRUE(root.enabled);
  EXPECT_EQ(root.commandIndex, -1);
  EXPECT_EQ(root.action, deviceProperty::type_undefined);

  root.pushEntry(static_cast<deviceProperty::property_type>(94), "Switch Channel On", false, true,
                 true);
  // Read before the loop below appends more entries, since a growing list may move its elements
  // and leave this reference dangling.
  const cDeviceMenuEntry& leaf = root.subEntries[0];
  EXPECT_EQ(leaf.action, 94);
  EXPECT_EQ(leaf.label, "Switch Channel On");
  EXPECT_FALSE(leaf.enabled);
  EXPECT_TRUE(leaf.checked);
  EXPECT_TRUE(leaf.checkItem);
  EXPECT_EQ(leaf.commandIndex, -1);
  EXPECT_THAT(leaf.subEntries, IsEmpty());

  // The returned reference is the entry appended last, even when the list
  // had to grow.
  for (int i = 0; i < 40; ++i) {
    cDeviceMenuEntry& sub = root.pushSubEntry("Sub " + std::to_string(i),
                                              static_cast<deviceProperty::property_type>(155));
    EXPECT_EQ(&sub, &root.subEntries.back());
    EXPECT_EQ(sub.label, "Sub " + std::to_string(i));
    EXPECT_EQ(sub.action, 155);
    EXPECT_TRUE(sub.enabled);
    EXPECT_FALSE(sub.checkItem);
    EXPECT_FALSE(sub.checked);
    // Has to reach the stored entry through the returned reference and not a copy; the size check
    // after the loop depends on it.
    sub.pushEntry(static_cast<deviceProperty::property_type>(157), "Save Profile", true, false,
                  false);
  }
  EXPECT_EQ(root.subEntries.size(), 41u);
  EXPECT_EQ(root.subEntries[1].subEntries.size(), 1u);

  // A copy owns its nested entries, so emptying a list in the original must not touch it.
  cDeviceMenuEntry copy = root;
  root.subEntries[5].subEntries.clear();
  ASSERT_EQ(copy.subEntries[5].subEntries.size(), 1u);
  EXPECT_EQ(copy.subEntries[5].subEntries[0].label, "Save Profile");
}

}  // namespace
}  // namespace ox3::device
