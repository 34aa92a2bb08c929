#include "base/files/fileContents.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::oxTestTempDirectory;
namespace fileContents = ox3::fileContents;

TEST(fileContentsTest, ReadsEveryByteOrSaysItCouldNot) {
  oxTestTempDirectory dir{"oxcontents"};
  ASSERT_TRUE(dir.ok());
  // Past one read's buffer, with NULs and no line end at the end.
  std::string bytes(10000, 'x');
  bytes[0] = '\0';
  bytes[5000] = '\0';
  bytes.back() = 'e';
  std::ofstream(dir / "whole.bin", std::ios::binary) << bytes;
  std::ofstream(dir / "empty.txt", std::ios::binary).close();
  std::filesystem::create_directory(dir / "folder");

  EXPECT_EQ(fileContents::read((dir / "whole.bin").string()), bytes);
  EXPECT_EQ(fileContents::read((dir / "empty.txt").string()), std::string());
  // A directory opens but its read fails: a stream's buffer throws there.
  EXPECT_EQ(fileContents::read((dir / "folder").string()), std::nullopt);
  EXPECT_EQ(fileContents::read((dir / "missing").string()), std::nullopt);
}

}  // namespace
