#include "devices/livedata/cZelLogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

// A rotation empties the log right after the logger looked at it and found
// it kept: only the write itself can tell, by where its bytes landed, and
// the file is then written again whole.
TEST(cZelLogFile, AWriteTellsThatItLandedAtTheStartOfAFileEmptiedAfterTheLook) {
  const test::oxTestTempDirectory folder("oxlogfile");
  ASSERT_TRUE(folder.ok());
  const std::string name = (folder / "log.csv").string();
  cZelLogFile file;
  ASSERT_EQ(file.open(name), 0);
  ASSERT_TRUE(file.append("# head\n"));
  EXPECT_EQ(file.landedAt(), 0);
  ASSERT_TRUE(file.append("1\n"));
  EXPECT_EQ(file.landedAt(), 7);
  ASSERT_EQ(file.whatBecameOfIt(), cZelLogFile::fate::kept);
  std::filesystem::resize_file(name, 0);
  ASSERT_TRUE(file.append("2\n"));
  EXPECT_EQ(file.landedAt(), 0);
  ASSERT_TRUE(file.writeAnew("# head\n2\n"));
  ASSERT_TRUE(file.append("3\n"));
  EXPECT_EQ(file.landedAt(), 9);
  EXPECT_EQ(file.whatBecameOfIt(), cZelLogFile::fate::kept);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(test::readWholeFile(name), "# head\n2\n3\n");
}

// A device takes the rows, but no place in it says whether it was emptied.
TEST(cZelLogFile, AWriteToADeviceLandsNowhereItCanTell) {
  cZelLogFile file;
  ASSERT_EQ(file.open("/dev/null"), 0);
  ASSERT_TRUE(file.append("1\n"));
  EXPECT_EQ(file.landedAt(), -1);
}

}  // namespace
}  // namespace ox3
