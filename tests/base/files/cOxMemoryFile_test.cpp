/*
 * Drives cOxMemoryFile through its three sources of content, a mapped file, a copied string and a
 * borrowed string, and reads its public fields to see what it holds. A mapping shows in
 * fileDescriptor and mappedLength, a copy in ownedCopy, and a borrowed string in none of them.
 * Taking new content has to release the old first, whichever source it came from.
 */
#include "base/files/cOxMemoryFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::cOxMemoryFile;

class cOxMemoryFileTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without its directory.
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }

  std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // The empty state uses 0, not -1, for "no descriptor".
  static void expectEmpty(const cOxMemoryFile& file) {
    EXPECT_EQ(file.fileDescriptor, 0);
    EXPECT_EQ(file.mappedLength, 0u);
    EXPECT_EQ(file.data, nullptr);
    EXPECT_EQ(file.size, 0u);
    EXPECT_EQ(file.readPosition, 0u);
    EXPECT_EQ(file.ownedCopy, 0u);
  }

  // Has to stay above dir_, which is initialised from it in declaration order.
  const ox3::test::oxTestTempDirectory temp_{"oxMemoryFile"};
  const std::string dir_ = temp_.string();
};

// Sizes that end mid-page, just before a page end, at a page end and more
// than 1024 bytes before a page end: the spare zeros must read in every case.
TEST_F(cOxMemoryFileTest, MappedFileIsFollowedByReadableZeros) {
  const long page = sysconf(_SC_PAGESIZE);
  // With 4096-byte pages, a file of 8192 bytes fills its last page, so all 1024 spare bytes lie
  // past it, where reading a plain file mapping raises SIGBUS. The last size, 10788, leaves 1500
  // bytes in its page, enough for all of them.
  for (long fileSize : {10L, page - 1, page, 2 * page, page + 100, 3 * page - 1500}) {
    std::string content(static_cast<size_t>(fileSize), '\0');
    for (long i = 0; i < fileSize; ++i) content[i] = static_cast<char>('a' + i % 26);
    const std::string path = writeFile("f" + std::to_string(fileSize), content);
    cOxMemoryFile file;
    ASSERT_TRUE(file.openFile(path)) << fileSize;
    EXPECT_GT(file.fileDescriptor, 0);
    EXPECT_EQ(file.size, static_cast<uint64_t>(fileSize));
    EXPECT_EQ(file.mappedLength, static_cast<uint64_t>(fileSize) + 1024);
    EXPECT_EQ(file.readPosition, 0u);
    EXPECT_EQ(std::string(file.data, file.size), content);
    int nonZero = 0;
    for (uint64_t i = file.size; i < file.mappedLength; ++i) nonZero += file.data[i] != 0;
    EXPECT_EQ(nonZero, 0) << fileSize;
    file.closeFile();
    expectEmpty(file);
  }
}

TEST_F(cOxMemoryFileTest, FilesThatCannotBeMappedLeaveObjectEmpty) {
  const std::string empty = writeFile("empty", "");
  for (const std::string& path : {empty, dir_ + "/missing", dir_}) {
    cOxMemoryFile file;
    // Gives the object something to lose: a failed open must release the earlier content too, not
    // keep it.
    file.copyStringData("held before");
    EXPECT_FALSE(file.openFile(path)) << path;
    expectEmpty(file);
  }
}

// Trailing NULs are cut before the line feed is added, so the four bytes of "ab" and two NULs
// become "ab\n" with size 3.
TEST_F(cOxMemoryFileTest, CopiedStringEndsInLineFeedAndNul) {
  struct Case {
    std::string text;
    std::string data;
  };
  const Case cases[] = {
      {"abc", "abc\n"},
      {"", "\n"},
      {std::string("ab\0\0", 4), "ab\n"},
      {std::string("\0", 1), "\n"},
  };
  for (const Case& c : cases) {
    cOxMemoryFile file;
    file.copyStringData(c.text);
    EXPECT_EQ(file.ownedCopy, 1u);
    EXPECT_NE(file.data, c.text.data());
    EXPECT_EQ(std::string(file.data, file.size), c.data);
    EXPECT_EQ(file.data[file.size], '\0');
  }
}

// The object points into the caller's string, which must therefore outlive its use. Nothing is
// written to it: trailing NULs are only left out of size, and no line feed is added.
TEST_F(cOxMemoryFileTest, UsedStringIsSharedWithoutTrailingNuls) {
  struct Case {
    std::string text;
    uint64_t size;
  };
  const Case cases[] = {
      {std::string("ab\0\0", 4), 2},
      {"", 1},
      {std::string("\0\0\0", 3), 1},
      {"line\n", 5},
  };
  for (const Case& c : cases) {
    cOxMemoryFile file;
    file.useStringData(c.text);
    EXPECT_EQ(file.data, c.text.data());
    EXPECT_EQ(file.size, c.size);
    EXPECT_EQ(file.ownedCopy, 0u);
    EXPECT_EQ(file.fileDescriptor, 0);
    EXPECT_EQ(file.data[c.size], '\0');
  }
}

TEST_F(cOxMemoryFileTest, EachOpenReleasesWhatWasHeld) {
  const std::string path = writeFile("text", "0123456789");
  cOxMemoryFile file;
  file.copyStringData("copy");
  ASSERT_TRUE(file.openFile(path));
  EXPECT_EQ(file.ownedCopy, 0u);
  // Kept aside because useStringData resets the field, and the closed descriptor is checked
  // afterwards.
  const int fd = file.fileDescriptor;
  file.readPosition = 5;
  const std::string text = "used";
  file.useStringData(text);
  EXPECT_EQ(file.fileDescriptor, 0);
  EXPECT_EQ(file.mappedLength, 0u);
  EXPECT_EQ(file.readPosition, 0u);
  // The descriptor of the mapping was closed.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);
  ASSERT_TRUE(file.openFile(path));
  EXPECT_EQ(std::string(file.data, file.size), "0123456789");
}

}  // namespace
