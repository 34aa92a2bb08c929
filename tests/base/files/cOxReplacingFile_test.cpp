#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/files/cOxReplacingFile.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::cOxReplacingFile;
using ox3::test::oxTestFullDisk;
using ox3::test::oxTestTempDirectory;
using ox3::test::readWholeFile;

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

size_t entriesIn(const std::filesystem::path& directory) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++n;
  return n;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(cOxReplacingFile, CommitReplacesTheFileAndKeepsItsMode) {
  oxTestTempDirectory temp;
  const auto target = temp / "settings.db";
  writeFile(target, "old contents");
  ::chmod(target.c_str(), 0600);
  {
    cOxReplacingFile file(target.string());
    ASSERT_TRUE(file.isOpen()) << file.failure();
    file.stream() << "new";
    // Nothing changes under the target's name before the commit.
    EXPECT_EQ(readWholeFile(target), "old contents");
    EXPECT_TRUE(file.commit()) << file.failure();
  }
  EXPECT_EQ(readWholeFile(target), "new");
  EXPECT_EQ(modeOf(target), 0600u);
  EXPECT_EQ(entriesIn(temp.path()), 1u);
}

TEST(cOxReplacingFile, AWriterMaySeekBackToFillInACount) {
  oxTestTempDirectory temp;
  cOxReplacingFile file((temp / "counted.raw").string());
  std::ostream& out = file.stream();
  out << "count=??;data";
  const std::streampos end = out.tellp();
  out.seekp(6);
  out << "42";
  out.seekp(end);
  out << "!";
  ASSERT_TRUE(file.commit()) << file.failure();
  EXPECT_EQ(readWholeFile(temp / "counted.raw"), "count=42;data!");
}

TEST(cOxReplacingFile, ANewFileTakesTheAskedModeLessTheUmask) {
  oxTestTempDirectory temp;
  const mode_t mask = ::umask(022);
  cOxReplacingFile shared((temp / "a.csv").string());
  cOxReplacingFile own((temp / "b.db").string(), 0600);
  ::umask(mask);
  ASSERT_TRUE(shared.commit());
  ASSERT_TRUE(own.commit());
  EXPECT_EQ(modeOf(temp / "a.csv"), 0644u);
  EXPECT_EQ(modeOf(temp / "b.db"), 0600u);
}

TEST(cOxReplacingFile, AnUncommittedFileLeavesNoTrace) {
  oxTestTempDirectory temp;
  const auto target = temp / "out.txt";
  writeFile(target, "kept");
  {
    cOxReplacingFile file(target.string());
    std::ofstream own(file.temporaryName(), std::ios::trunc);
    own << "half";
  }
  {
    cOxReplacingFile file((temp / "never.txt").string());
    file.discard(ENOSPC);
    EXPECT_EQ(file.failure(), "No space left on device");
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(readWholeFile(target), "kept");
  EXPECT_EQ(entriesIn(temp.path()), 1u);
}

TEST(cOxReplacingFile, ALinkStaysAndItsFileIsReplaced) {
  oxTestTempDirectory temp;
  std::filesystem::create_directory(temp / "real");
  writeFile(temp / "real" / "data.csv", "old");
  std::filesystem::create_symlink("real/data.csv", temp / "link.csv");
  cOxReplacingFile file((temp / "link.csv").string());
  file.stream() << "new";
  ASSERT_TRUE(file.commit()) << file.failure();
  EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.csv"));
  EXPECT_EQ(readWholeFile(temp / "real" / "data.csv"), "new");
}

TEST(cOxReplacingFile, AFullDiskKeepsTheOldFileAndTellsWhy) {
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  ASSERT_TRUE(disk.put("data.csv", "old good file\n"));
  ASSERT_TRUE(disk.fill());
  const size_t before = entriesIn(disk.path());
  {
    cOxReplacingFile file((disk / "data.csv").string());
    ASSERT_TRUE(file.isOpen()) << file.failure();
    file.stream() << std::string(10000, 'x');
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure(), "No space left on device");
  }
  {
    // A writer that fills the temporary file by name.
    cOxReplacingFile file((disk / "data.csv").string());
    std::ofstream own(file.temporaryName(), std::ios::trunc);
    own << std::string(10000, 'y');
    own.close();
    EXPECT_TRUE(own.fail());
  }
  EXPECT_EQ(readWholeFile(disk / "data.csv"), "old good file\n");
  EXPECT_EQ(entriesIn(disk.path()), before);
}

TEST(cOxReplacingFile, ADeviceIsWrittenDirectly) {
  {
    cOxReplacingFile file("/dev/full");
    ASSERT_TRUE(file.isOpen()) << file.failure();
    EXPECT_EQ(file.temporaryName(), "/dev/full");
    file.stream() << std::string(100000, 'z');
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure(), "No space left on device");
  }
  struct stat info;
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device stays";
  cOxReplacingFile sink("/dev/null");
  sink.stream() << "gone";
  EXPECT_TRUE(sink.commit()) << sink.failure();
}

TEST(cOxReplacingFile, AnUnwritableDirectoryIsReportedAtOnce) {
  cOxReplacingFile file("/nonexistent-directory/out.csv");
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(file.failure(), "No such file or directory");
  file.stream() << "x";
  EXPECT_FALSE(file.stream());
  EXPECT_FALSE(file.commit());
}

}  // namespace
