#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/files/cOxReplacingFile.h"
#include "base/files/writerTemporaries.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestKilledWriter.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::cOxReplacingFile;
using ox3::test::oxTestFullDisk;
using ox3::test::oxTestKilledWriter;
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

// A link of the user's that leads nowhere, not even to a folder, is
// replaced itself by the file.
TEST(cOxReplacingFile, ALinkLeadingNowhereIsReplacedItself) {
  oxTestTempDirectory temp;
  std::filesystem::create_symlink("none/data.csv", temp / "link.csv");
  cOxReplacingFile file((temp / "link.csv").string());
  file.stream() << "new";
  ASSERT_TRUE(file.commit()) << file.failure();
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(temp / "link.csv")));
  EXPECT_EQ(readWholeFile(temp / "link.csv"), "new");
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

// A writer that seeks back to fill in a count (TDMS) cannot on a FIFO: the
// failure is the system's reason for the seek, not a made-up one; asking
// for the position alone fails nothing.
TEST(cOxReplacingFile, ASeekAFifoRefusesGivesTheSystemsReason) {
  const oxTestTempDirectory dir("oxreplacefifo");
  ASSERT_TRUE(dir.ok());
  const std::string fifo = (dir / "rows.tdms").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  cOxReplacingFile file(fifo);
  ASSERT_TRUE(file.isOpen()) << file.failure();
  file.stream() << "TDSm";
  EXPECT_EQ(file.stream().tellp(), std::streampos(-1));
  EXPECT_TRUE(file.stream().good());
  file.stream().seekp(0);
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(file.failure(), "Illegal seek");
  ::close(reader);
}

TEST(cOxReplacingFile, AnUnwritableDirectoryIsReportedAtOnce) {
  cOxReplacingFile file("/nonexistent-directory/out.csv");
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(file.failure(), "No such file or directory");
  file.stream() << "x";
  EXPECT_FALSE(file.stream());
  EXPECT_FALSE(file.commit());
}

std::set<std::string> namesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
  return names;
}

// A writer killed with SIGKILL half-way leaves its temporary file, which
// names it; the next write of the target removes it once the writer is
// gone, and with it the journal a library made beside it, its file of
// another target and an older build's unmarked one of the same target, but
// nothing that only looks like one: a user's ".thesis.<id>.backup" stays.
TEST(cOxReplacingFile, AKilledWritersTemporaryGoesWithTheNextWrite) {
  oxTestTempDirectory temp;
  const auto target = temp / "export.csv";
  writeFile(target, "old export");
  oxTestKilledWriter writer([&](const auto& halfWay) {
    cOxReplacingFile file(target.string());
    file.stream() << std::string(100000, 'h');
    file.stream().flush();
    std::ofstream(file.temporaryName() + "-journal") << "journal";
    halfWay();
  });
  ASSERT_TRUE(writer.started());
  const std::string id = std::to_string(writer.pid());
  const std::string tag = ".export.csv.oxtmp@" + ox3::writerTemporaries::thisMachine() + "." + id + ".";
  std::string left;
  for (const std::string& name : namesIn(temp.path()))
    if (name.rfind(tag, 0) == 0 && name.size() == tag.size() + 6) left = name;
  ASSERT_FALSE(left.empty()) << "the temporary file names its writer";
  const std::string lookalikes[] = {".export.csv.backup",         tag + "abcdef.txt",
                                    tag + "abcde",                ".export.csv.x" + id + ".abcdef",
                                    ".thesis." + id + ".backup", ".notes." + id + ".abcdef"};
  for (const std::string& name : lookalikes) writeFile(temp / name, "kept");
  // The same writer's marked temporary file of another target goes as
  // well, and an older build's unmarked one of this target.
  writeFile(temp / (".other.csv.oxtmp." + id + ".abcdef"), "left");
  writeFile(temp / (".export.csv." + id + ".abcdef"), "left by an older build");
  const std::string ownedDirectory = tag + "zzzzzz";
  std::filesystem::create_directory(temp / ownedDirectory);

  const auto write = [&](const std::string& contents) {
    cOxReplacingFile file(target.string());
    file.stream() << contents;
    EXPECT_TRUE(file.commit()) << file.failure();
  };
  write("while it runs");
  EXPECT_TRUE(namesIn(temp.path()).count(left)) << "a live writer's temporary stays";
  writer.kill();
  EXPECT_TRUE(namesIn(temp.path()).count(left)) << "nothing removes it before the next write";
  write("after the crash");
  EXPECT_EQ(readWholeFile(target), "after the crash");
  std::set<std::string> expected(std::begin(lookalikes), std::end(lookalikes));
  expected.insert({"export.csv", ownedDirectory});
  EXPECT_EQ(namesIn(temp.path()), expected);
}

// The temporary names in a folder of the writer with the given id.
std::set<std::string> temporariesOf(const std::filesystem::path& directory, pid_t writer) {
  const std::string id = "." + std::to_string(writer) + ".";
  std::set<std::string> found;
  for (const std::string& name : namesIn(directory))
    if (name.size() > id.size() + 6 && name.compare(name.size() - 6 - id.size(), id.size(), id) == 0)
      found.insert(name);
  return found;
}

// A deck saved in a child process, which is killed inside the write (once
// its temporary file holds a megabyte, long before the rename), leaves
// that file; the next save of any file into the folder removes it, and the
// start-up's removal after it a writer's that ended since. A writer that
// still runs keeps its temporary file; a process that took a dead writer's
// id after that writer's last change is no writer of its files.
TEST(cOxReplacingFile, ASaveKilledInsideItsWriteLeavesNothingPastTheNextSaveIntoItsFolder) {
  constexpr rlim_t kWrittenAtTheKill = 1 << 20;
  oxTestTempDirectory temp;
  const auto deck = temp / "big.cir";
  writeFile(deck, "old deck\n");
  oxTestKilledWriter running([&](const auto& halfWay) {
    cOxReplacingFile file((temp / "other.cir").string());
    file.stream() << "half";
    file.stream().flush();
    halfWay();
  });
  ASSERT_TRUE(running.started());
  const std::set<std::string> live = temporariesOf(temp.path(), running.pid());
  ASSERT_EQ(live.size(), 1u);
  const auto killed = oxTestKilledWriter::stoppedInsideWrite(kWrittenAtTheKill, [&] {
    cOxReplacingFile file(deck.string());
    file.stream() << std::string(4 * kWrittenAtTheKill, 'r');
    file.commit();
  });
  ASSERT_TRUE(killed->started());
  const std::set<std::string> left = temporariesOf(temp.path(), killed->pid());
  ASSERT_EQ(left.size(), 1u) << "the save's temporary file names its writer";
  EXPECT_EQ(std::filesystem::file_size(temp / *left.begin()), kWrittenAtTheKill);
  writeFile(temp / (*left.begin() + "-journal"), "a library's file beside it");
  killed->kill();

  // Files under the running process's id: one it may have changed, one
  // changed an hour before it started.
  const std::string id = std::to_string(running.pid());
  writeFile(temp / (".mine.cir.oxtmp." + id + ".abcdef"), "changed by it");
  writeFile(temp / (".stale.cir.oxtmp." + id + ".abcdef"), "changed before it started");
  const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(temp / (".stale.cir.oxtmp." + id + ".abcdef"), anHourAgo);
  EXPECT_EQ(namesIn(temp.path()).size(), 6u) << "nothing goes before the next save";

  cOxReplacingFile notes((temp / "notes.txt").string());
  notes.stream() << "saved after the crash";
  ASSERT_TRUE(notes.commit()) << notes.failure();
  EXPECT_EQ(readWholeFile(deck), "old deck\n") << "the killed save's target stays whole";
  const std::set<std::string> kept = {"big.cir", "notes.txt", *live.begin(), ".mine.cir.oxtmp." + id + ".abcdef"};
  EXPECT_EQ(namesIn(temp.path()), kept);

  running.kill();
  cOxReplacingFile::removeLeftovers(deck.string());
  EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"big.cir", "notes.txt"}));
}

// At a start-up nothing is written yet: the leftovers of a writer that no
// longer runs go all the same, and the target stays as it was.
TEST(cOxReplacingFile, LeftoversGoAtAStartUpAndTheTargetStays) {
  oxTestTempDirectory temp;
  const auto target = temp / "profile.db";
  writeFile(target, "old profile");
  oxTestKilledWriter writer([&](const auto& halfWay) {
    cOxReplacingFile file(target.string());
    file.stream() << "half";
    file.stream().flush();
    halfWay();
  });
  ASSERT_TRUE(writer.started());
  cOxReplacingFile::removeLeftovers(target.string());
  EXPECT_EQ(entriesIn(temp.path()), 2u) << "a live writer's temporary stays";
  writer.kill();
  cOxReplacingFile::removeLeftovers(target.string());
  EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"profile.db"});
  EXPECT_EQ(readWholeFile(target), "old profile");
}

}  // namespace
