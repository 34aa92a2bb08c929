/*
 * Checks that modules appended from a scripted crate survive a save and a load with their
 * identifications and channel values unchanged, and that a channel's stored values convert back to
 * device properties. The fixture gives each test a fresh crate of two modules with three channels
 * and its own directory, so directory entries can be counted to show that a save leaves nothing
 * but the profile.
 */
#include "app/connections/cZelSavedProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/views/viewsTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

class SavedProfile : public testing::Test {
 protected:
  void SetUp() override {
    device.mDeviceId = 11;
  }
  cScriptedModuleCrate device{2, 3};
  oxTestTempDirectory dir{"oxprofile"};
};

TEST_F(SavedProfile, ModulesAreSavedToAStoreAndReadBackWhole) {
  cZelSavedProfile saved;
  ASSERT_TRUE(saved.appendModule(device, 11, 0));
  ASSERT_TRUE(saved.appendModule(device, 11, 1));
  EXPECT_FALSE(saved.appendModule(device, 11, 5));  // no such module
  // The refused append of module 5 must leave no partial entry behind.
  ASSERT_EQ(saved.modules.size(), 2u);
  const auto& first = saved.modules.front();
  EXPECT_EQ(first.moduleName, "Module 0");
  EXPECT_EQ(first.moduleIdentification, "SN0");
  EXPECT_EQ(first.deviceKind, 20u);
  ASSERT_EQ(first.channels.size(), 3u);
  using reals = std::vector<std::pair<unsigned, double>>;
  EXPECT_EQ(first.channels[2].reals, (reals{{11, 102.0}, {12, 0.003}, {16, 7.0}}));
  EXPECT_EQ(first.channels[2].unsignedValues, (std::vector<std::pair<unsigned, unsigned>>{{15, 1}}));
  bool voltages, currents, flags, ramps;
  saved.getFlagsForRestoreDialog(voltages, currents, flags, ramps);
  EXPECT_TRUE(voltages && currents && flags && ramps);

  // The folder "sub" does not exist yet: the save has to create it.
  const std::string file = dir.string() + "/sub/profile.db";
  ASSERT_TRUE(saved.saveToFile(file));
  // Read with the SQLite command line, independently of loadFromFile: two modules give a single
  // row with an id of 100 or more.
  EXPECT_EQ(runSqliteCli(file, dir.path(), "SELECT count(*) FROM perm_data WHERE id >= 100;"), "1\n");
  cZelSavedProfile loaded;
  ASSERT_TRUE(loaded.loadFromFile(file));
  ASSERT_EQ(loaded.modules.size(), 2u);
  EXPECT_EQ(loaded.modules[1].moduleIdentification, "SN1");
  EXPECT_EQ(loaded.modules[1].channels[1].reals, saved.modules[1].channels[1].reals);
  EXPECT_EQ(loaded.modules[0].channels[2].unsignedValues, first.channels[2].unsignedValues);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "sub"), {}), 1)
      << "no temporary file is left beside the profile";
}

// A failed save keeps the old file (SavedProfileReplace, on a full disk);
// a name at the system's length limit still leaves room for the save's
// temporary, whose name is shortened.
TEST_F(SavedProfile, ANameAtTheLengthLimitSavesAndABadFileLoadsNothing) {
  cZelSavedProfile saved;
  ASSERT_TRUE(saved.appendModule(device, 11, 0));
  const std::string file = dir.string() + "/" + std::string(255, 'p');
  // The unnamed stream closes at the end of the statement, so the text is on disk before the load
  // below, which must refuse it as no profile.
  std::ofstream(file) << "old profile";
  EXPECT_FALSE(cZelSavedProfile().loadFromFile(file));
  EXPECT_TRUE(saved.saveToFile(file));
  cZelSavedProfile loaded;
  EXPECT_TRUE(loaded.loadFromFile(file));
  EXPECT_EQ(loaded.modules.size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file is left";
  // Called on saved itself: its module must outlive the failed load, since the conversions below
  // read it.
  EXPECT_FALSE(saved.loadFromFile(dir.string() + "/missing.db"));

  // Converted back for writing: voltages always, the rest by kind.
  const auto& channel = saved.modules.front().channels.front();
  cDeviceProperty p;
  // The channel holds three reals and one unsigned value, so indexes 0 to 3 convert and 4 is
  // refused.
  ASSERT_TRUE(channel.convertToProperty(0, p, 20));
  EXPECT_EQ(p.type, 189);
  EXPECT_TRUE(channel.checkTypeMatches(0, true, false, false, false));
  // With kind 0 the conversion still succeeds but gives type 0, so the result alone does not tell
  // that a type was found.
  ASSERT_TRUE(channel.convertToProperty(1, p, 0));
  EXPECT_EQ(p.type, 0);
  ASSERT_TRUE(channel.convertToProperty(3, p, 20));
  EXPECT_EQ(p.type, 458);
  // Only the third flag is off and index 3 is refused, so that flag alone decides for this value.
  EXPECT_FALSE(channel.checkTypeMatches(3, true, true, false, true));
  EXPECT_FALSE(channel.convertToProperty(4, p, 20));
}

}  // namespace
}  // namespace ox3::test
