/*
 * Makes saveToConfig() fail on a full disk, below a home that is a file and on a file that is no
 * database, and checks its return value, its log lines and its standard error. saveOptions() runs
 * one save on a new data object and gathers all three; the last test keeps one object and one
 * logger over all its saves, since it checks what is not repeated. HOME has to point to the
 * prepared place before the data object is used, because the configuration path lies below it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::oxTestEnvironment;
using ox3::test::oxTestLoggerSink;

// What a save that cannot write its file reports: the one warning, on the
// log and on standard error alike.
struct cUnsavedReport {
  bool saved;
  std::vector<std::string> warnings;  // those that name the file
  std::string standardError;
};

cUnsavedReport saveOptions(const std::string& snmpCommunity) {
  // Declared before the logger that holds its address, so it is destroyed after it.
  oxTestLoggerSink sink;
  ox3::cOxLogger log(7);
  log.setLoggerCallBack(&sink);
  cZelGuiMainData data;
  data.mSnmpCommunity = snmpCommunity;
  data.mFlagOptionsChanged = true;
  // Capturing starts just before the save, so nothing printed by the setup gets into the
  // comparison.
  testing::internal::CaptureStderr();
  const bool saved = data.saveToConfig(log);
  // Other texts of this level are left out, so a size of 1 means one failed save was told, not
  // that nothing else was logged.
  std::vector<std::string> warnings;
  for (const std::string& text : sink.textsAt(3))
    if (text.rfind("Could not save configuration", 0) == 0) warnings.push_back(text);
  // Fetching the captured text also ends the capture, which the next call needs before it can
  // start its own.
  return {saved, warnings, testing::internal::GetCapturedStderr()};
}

TEST(ZelGuiMainDataUnsaved, AFullDiskIsToldAndTheOldSettingsStay) {
  ox3::test::oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  oxTestEnvironment environment;
  environment.set("HOME", disk.path().string());
  ASSERT_TRUE(saveOptions("first").saved);
  // Must follow the first save, which needs room to put the value into the file that the failed
  // save may not harm.
  ASSERT_TRUE(disk.fill());

  // A value of 100000 characters needs far more room than the short one already stored.
  const cUnsavedReport report = saveOptions(std::string(100000, 's'));
  EXPECT_FALSE(report.saved);
  const std::string file = (disk / ".Marnel/hv_control_conf.db").string();
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_EQ(report.warnings[0].rfind("Could not save configuration to " + file + " (", 0), 0u) << report.warnings[0];
  EXPECT_NE(report.warnings[0].find(" (database or disk is full: No space left on device)."), std::string::npos)
      << report.warnings[0];
  EXPECT_EQ(report.standardError, report.warnings[0] + "\n");

  // Read into a new object, because only the file can tell whether the old value outlived the
  // failed save.
  ox3::cOxLogger quiet;
  cZelGuiMainData read;
  ASSERT_TRUE(read.loadFromConfig(quiet));
  EXPECT_EQ(read.mSnmpCommunity, "first");
}

TEST(ZelGuiMainDataUnsaved, AHomeWhereNoFolderCanBeMadeIsTold) {
  ox3::test::oxTestTempDirectory temp;
  const std::string home = (temp / "not-a-folder").string();
  // The unnamed stream is closed at the end of the statement, so the file is in place before HOME
  // names it. A folder below a plain file cannot be made, hence "Not a directory" in the warning.
  std::ofstream(home) << "a file where the home folder should be";
  oxTestEnvironment environment;
  environment.set("HOME", home);
  const cUnsavedReport report = saveOptions("lost");
  EXPECT_FALSE(report.saved);
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_EQ(report.warnings[0],
            "Could not save configuration to " + home + "/.Marnel/hv_control_conf.db (unable to open database file: Not a directory).");
  EXPECT_EQ(report.standardError, report.warnings[0] + "\n");
}

// Saves retried at every chance on a home where the folder cannot be made:
// the failure is told once, told again after a save went through, and told
// for another reason.
TEST(ZelGuiMainDataUnsaved, AFailureIsToldOnceUntilASaveGoesThroughOrItsReasonChanges) {
  ox3::test::oxTestTempDirectory temp;
  const std::filesystem::path home = temp / "home", folder = home / ".Marnel";
  std::filesystem::create_directory(home);
  std::ofstream(folder) << "a file where the settings folder should be";
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  oxTestLoggerSink sink;
  ox3::cOxLogger log(7);
  log.setLoggerCallBack(&sink);
  cZelGuiMainData data;
  const std::string file = data.getConfigFileName();
  const std::string noFolder =
      "Could not save configuration to " + file + " (unable to open database file: Not a directory).";
  const std::string noDatabase = "Could not save configuration to " + file + " (file is not a database).";
  // Two saves in a row with the same outcome: both must return the same value, but only the first
  // may be told. The mark is set again each time because a save that goes through clears it.
  const auto saveTwice = [&](bool saved) {
    for (int i = 0; i < 2; ++i) {
      data.mFlagOptionsChanged = true;
      EXPECT_EQ(data.saveToConfig(log), saved);
    }
  };
  testing::internal::CaptureStderr();
  saveTwice(false);
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  // The folder now exists but its file is no database, so the reason changes with no good save in
  // between and has to be told anew.
  std::ofstream(file) << std::string(4096, 'x');
  saveTwice(false);
  // With the bad file gone the save goes through, so the folder failure that follows counts as new
  // although its text was told before.
  std::filesystem::remove(file);
  saveTwice(true);
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "a file where the settings folder should be";
  saveTwice(false);
  // Eight saves, six of them failing, leave three lines: one for each change of reason and one
  // after the success.
  EXPECT_EQ(sink.textsAt(3), (std::vector<std::string>{noFolder, noDatabase, noFolder}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), noFolder + "\n" + noDatabase + "\n" + noFolder + "\n");
}

}  // namespace
