#include "app/connections/cZelProfileWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "tests/app/appTestSupport.h"

// The Apply Profile summary against devices whose outcome counts the test
// moves as their reading threads would: each application's summary comes
// on its own, within its bound, and counts only its own writes.

namespace ox3::test {
namespace {

// A module that counts its writes' outcomes; its queue holds `pending`
// writes, described as a device describes them.
class cCountingModule : public cDevice {
 public:
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }
  std::vector<std::string> deviceVirtualDescribeQueuedWrites() override {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<std::string>(pending_, "Vset 100 V for channel 0 of Module 0");
  }
  // A write handed to it: queued until its outcome comes.
  void hand(size_t writes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_ += writes;
  }
  // The outcome of one of owner's writes.
  void settle(cWriteOutcomes::tag owner, bool taken) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      --pending_;
    }
    mWriteOutcomes.countFor(owner, taken);
  }

 private:
  std::mutex mutex_;
  size_t pending_ = 0;
};

class ProfileWritesWallClockTest : public appWindowFixture {
 protected:
  static constexpr unsigned kBoundMs = 1000;
  ProfileWritesWallClockTest() : appWindowFixture("oxprofilewrites", "profile writes test") {}
  void SetUp() override {
    appWindowFixture::SetUp();
    writes = std::make_unique<cZelProfileWrites>(*data, owner, kBoundMs);
  }
  void TearDown() override {
    writes.reset();
    appWindowFixture::TearDown();
  }
  cCountingModule* addModule() {
    return static_cast<cCountingModule*>(data->appendManagedDevice(std::make_unique<cCountingModule>()));
  }
  // Applies `values` values to the module as the Apply Profile dialog
  // does; the tag its writes carry.
  cWriteOutcomes::tag apply(cCountingModule& module, const std::string& name, size_t values) {
    zelProfileWrites::cModuleWrites watched;
    watched.deviceId = module.mDeviceId;
    watched.name = name;
    watched.values = values;
    watched.handed = true;
    watched.counted = true;
    watched.tag = module.mWriteOutcomes.open();
    module.hand(values);
    writes->watch({watched});
    return watched.tag;
  }
  // An outcome of one of owner's writes, then the watch's next look, as
  // its clock gives it.
  void settle(cCountingModule& module, cWriteOutcomes::tag owner, bool taken) {
    module.settle(owner, taken);
    writes->check();
  }
  static constexpr cWriteOutcomes::tag kChannelList = cWriteOutcomes::kNoTag;
  std::vector<std::string> summaries() const {
    std::vector<std::string> texts;
    for (const cZelAction& request : owner.requests)
      if (!request.stringArguments.empty()) texts.push_back(request.stringArguments.front());
    return texts;
  }

  std::unique_ptr<cZelProfileWrites> writes;
};

// A profile whose last write never settles is summed up at its bound, that
// write named as not confirmed; a profile applied after it to another
// module is summed up at once, ahead of it.
TEST_F(ProfileWritesWallClockTest, AWriteNeverSettledHoldsNoLaterSummaryAndIsNamedAtTheBound) {
  cCountingModule* first = addModule();
  cCountingModule* second = addModule();
  const cWriteOutcomes::tag a = apply(*first, "A", 3);
  settle(*first, a, true);
  settle(*first, a, true);
  const cWriteOutcomes::tag b = apply(*second, "B", 2);
  settle(*second, b, true);
  settle(*second, b, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return summaries().size() == 1; }, static_cast<int>(kBoundMs / 2)))
      << testing::PrintToString(summaries());
  EXPECT_EQ(summaries().front(), "The profile was applied to 1 device: B took 2 of 2 values.");
  ASSERT_TRUE(gtkPumpUntil([&] { return summaries().size() == 2; }, static_cast<int>(4 * kBoundMs)));
  EXPECT_EQ(summaries().back(),
            "The profile was applied to 0 of 1 devices: A took 2 of 3 values (1 not confirmed within 1 s).");
  EXPECT_FALSE(writes->watching());
}

// Writes of the channel list to the same module, one handed before the
// profile and still pending, one handed during the wait, are not counted
// in: the profile's one refused value is said as not taken however the
// others turn out.
TEST_F(ProfileWritesWallClockTest, OtherWritesToTheModuleAreNotCountedIn) {
  cCountingModule* module = addModule();
  module->hand(1);
  const cWriteOutcomes::tag a = apply(*module, "A", 2);
  settle(*module, kChannelList, true);  // the channel list's earlier write
  settle(*module, a, true);
  settle(*module, a, false);
  module->hand(1);
  settle(*module, kChannelList, true);  // the channel list's write during the wait
  ASSERT_TRUE(gtkPumpUntil([&] { return summaries().size() == 1; }, static_cast<int>(4 * kBoundMs)));
  EXPECT_EQ(summaries().front(), "The profile was applied to 0 of 1 devices: A took 1 of 2 values.");

  // Two profiles on one module, the second one's outcome settled between
  // the first one's: each counts its own.
  const cWriteOutcomes::tag b = apply(*module, "B", 2);
  const cWriteOutcomes::tag c = apply(*module, "C", 1);
  settle(*module, b, true);
  settle(*module, c, true);
  settle(*module, b, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return summaries().size() == 3; }, static_cast<int>(4 * kBoundMs)));
  const std::vector<std::string> said = summaries();
  EXPECT_EQ(std::count(said.begin(), said.end(), "The profile was applied to 1 device: C took 1 of 1 value."), 1);
  EXPECT_EQ(std::count(said.begin(), said.end(), "The profile was applied to 0 of 1 devices: B took 1 of 2 values."),
            1);
}

}  // namespace
}  // namespace ox3::test
