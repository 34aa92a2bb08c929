/*
 * Registers two files with cOxProtectedFiles, one existing and one missing, and asks for each of
 * several spellings whether it names one of them. A match returns the name as it was registered,
 * which exportRefusal then quotes in its message; a free path gives an empty string from both.
 */
#include "base/files/cOxProtectedFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// A target is a protected file by what it names on the disk, however it
// is spelled; every other path is free.
TEST(cOxProtectedFilesTest, ATargetIsProtectedWhenItNamesTheSameFile) {
  oxTestTempDirectory dir("oxprotected");
  const std::string settings = (dir / "hv_control_conf.db").string();
  std::ofstream(settings) << "settings";
  std::filesystem::create_directories(dir / "sub");
  ASSERT_EQ(::symlink(settings.c_str(), (dir / "link.db").c_str()), 0);
  // Neither this file nor its folder is created, so a target can match it only by its path, not by
  // a file on the disk.
  const std::string missing = (dir / "VantorWave" / "conf.db").string();
  cOxProtectedFiles files;
  files.add(settings);
  files.add(missing);
  // A repeated name and an empty one add nothing, so four calls leave two names.
  files.add(settings);
  files.add("");
  EXPECT_EQ(files.names().size(), 2u);

  const struct {
    std::string target;
    std::string protectedAs;
  } cases[] = {
      {settings, settings},
      {(dir / "sub" / ".." / "hv_control_conf.db").string(), settings},
      {(dir / "link.db").string(), settings},
      {missing, missing},
      {(dir / "VantorWave" / "." / "conf.db").string(), missing},
      {(dir / "other.csv").string(), ""},
      {(dir / "sub").string(), ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(files.protectedAs(c.target), c.protectedAs) << c.target;
  // The message names the registered settings file, not the link that was asked for.
  EXPECT_EQ(exportRefusal(files, (dir / "link.db").string()),
            "the file \"" + settings + "\" holds the program's settings");
  EXPECT_EQ(exportRefusal(files, (dir / "other.csv").string()), "");
}

}  // namespace
}  // namespace ox3::test
