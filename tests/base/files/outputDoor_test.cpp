#include "base/files/outputDoor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/files/cOxReplacingFile.h"
#include "base/files/outputWrites.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace fs = std::filesystem;
using ox3::cOxReplacingFile;
using ox3::test::oxTestSharedFolder;
using ox3::test::readWholeFile;
namespace door = ox3::outputDoor;

constexpr uid_t kPlanter = oxTestSharedFolder::kOtherUser;

// A regular file planted in the shared folder, of owner, mode 0666 so that
// any user could write it.
fs::path plantFile(const oxTestSharedFolder& folders, const std::string& name, uid_t owner) {
  const fs::path at = folders.shared() / name;
  std::ofstream(at, std::ios::binary) << "planted";
  ::chmod(at.c_str(), 0666);
  [[maybe_unused]] const int ignored = ::lchown(at.c_str(), owner, static_cast<gid_t>(-1));
  return at;
}

bool writeThroughDoor(const fs::path& at, std::string& reason, bool& refused) {
  door::cOpened opened = door::open(at.string(), O_WRONLY | O_CREAT | O_TRUNC);
  reason = opened.reason();
  refused = opened.isRefused();
  if (!opened.isOpen()) return false;
  return ::write(opened.descriptor(), "rows", 4) == 4;
}

// What stands at the last name in a folder, and whether the door opens it
// for a truncating write.
struct standingCase {
  const char* what;
  mode_t folderMode;
  bool folderIsTheOthers;
  bool fileIsOurs;
  bool refused;
};

class OutputDoorRegularFiles : public testing::TestWithParam<standingCase> {};

// As the kernel's protected_regular: another user's file in a sticky
// folder every user writes to is refused before a byte of it changes.
TEST_P(OutputDoorRegularFiles, AnotherUsersFileInASharedFolderIsRefusedUntouched) {
  const standingCase c = GetParam();
  const oxTestSharedFolder folders(c.folderMode);
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  if (c.folderIsTheOthers) folders.giveSharedFolderTo(kPlanter);
  const fs::path file = plantFile(folders, "x.csv", c.fileIsOurs ? ::geteuid() : kPlanter);

  std::string reason;
  bool refused = false;
  const bool written = writeThroughDoor(file, reason, refused);

  EXPECT_EQ(written, !c.refused) << reason;
  EXPECT_EQ(refused, c.refused);
  EXPECT_EQ(readWholeFile(file), c.refused ? "planted" : "rows");
  if (c.refused) {
    EXPECT_EQ(reason, "the file \"" + file.string() + "\" in the shared folder \"" + folders.shared().string() +
                          "\" belongs to another user");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputDoorRegularFiles,
    testing::Values(standingCase{"another user's in /tmp", 01777, false, false, true},
                    standingCase{"the user's own", 01777, false, true, false},
                    standingCase{"the folder owner's", 01777, true, false, false},
                    standingCase{"in a folder without the sticky bit", 00777, false, false, false}),
    [](const testing::TestParamInfo<standingCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

// Every whole-file writer meets the same rule, and where another user's
// file may stand (a folder without the sticky bit) it lends the new file
// neither its mode nor its owner; the user's own file lends its mode.
TEST(OutputDoor, AReplacedFileTakesTheModeOnlyOfTheUsersOwnFile) {
  const oxTestSharedFolder sticky;
  if (!sticky.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path planted = plantFile(sticky, "theirs.csv", kPlanter);
  {
    cOxReplacingFile file(planted.string());
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.isRefused());
    EXPECT_EQ(file.failure(), "the file \"" + planted.string() + "\" in the shared folder \"" +
                                  sticky.shared().string() + "\" belongs to another user");
  }
  EXPECT_EQ(readWholeFile(planted), "planted");
  std::string names;
  for (const auto& entry : fs::directory_iterator(sticky.shared())) names += entry.path().filename().string() + " ";
  EXPECT_EQ(names, "theirs.csv ") << "no temporary stays";

  const oxTestSharedFolder open(00777);
  ASSERT_TRUE(open.ok());
  const fs::path theirs = plantFile(open, "theirs.csv", kPlanter);
  const fs::path mine = plantFile(open, "mine.csv", ::geteuid());
  ::chmod(mine.c_str(), 0640);
  for (const fs::path& target : {theirs, mine}) {
    cOxReplacingFile file(target.string(), 0600);
    file.stream() << "rows";
    ASSERT_TRUE(file.commit()) << file.failure();
  }
  struct stat after {};
  ASSERT_EQ(::stat(theirs.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, ::geteuid());
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(mine.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(readWholeFile(theirs), "rows");
}

// A folder missing on the way is the open's failure with the system's
// reason, a folder named where a file should be too; only a new file may
// take a name opened with O_EXCL, whatever stands there.
TEST(OutputDoor, FailuresOnTheWayGiveTheSystemsReason) {
  const ox3::test::oxTestTempDirectory temp("oxdoor");
  ASSERT_TRUE(temp.ok());
  const fs::path missing = temp.path() / "none" / "x.log";
  door::cOpened opened = door::open(missing.string(), O_WRONLY | O_CREAT | O_TRUNC);
  EXPECT_FALSE(opened.isOpen());
  EXPECT_FALSE(opened.isRefused());
  EXPECT_EQ(opened.error(), ENOENT);
  EXPECT_EQ(opened.reason(), "No such file or directory");
  EXPECT_FALSE(fs::exists(temp.path() / "none"));

  EXPECT_EQ(door::open(temp.path().string(), O_WRONLY | O_CREAT).error(), EISDIR);
  EXPECT_EQ(door::open((temp.path() / ".").string(), O_WRONLY | O_CREAT).error(), EISDIR);

  const fs::path file = temp.path() / "file";
  std::ofstream(file) << "kept";
  EXPECT_EQ(door::open((file / "below").string(), O_WRONLY | O_CREAT).error(), ENOTDIR);
  const fs::path link = temp.path() / "link";
  fs::create_symlink(temp.path() / "nowhere", link);
  EXPECT_EQ(door::open(link.string(), O_WRONLY | O_CREAT | O_EXCL).error(), EEXIST);
  EXPECT_FALSE(fs::exists(temp.path() / "nowhere"));
  EXPECT_EQ(door::open(file.string(), O_WRONLY | O_CREAT | O_EXCL).error(), EEXIST);
  EXPECT_EQ(door::open(link.string(), O_RDWR | O_CREAT | O_NOFOLLOW).error(), ELOOP);
  EXPECT_FALSE(fs::exists(temp.path() / "nowhere"));
  EXPECT_EQ(readWholeFile(file), "kept");

  // The user's own links on the way and at the end are followed, ".."
  // after a link as the kernel takes it.
  fs::create_directory(temp.path() / "real");
  fs::create_symlink(temp.path() / "real", temp.path() / "via");
  fs::create_symlink("real/out.log", temp.path() / "last");
  door::cOpened through = door::open((temp.path() / "via" / ".." / "last").string(), O_WRONLY | O_CREAT | O_TRUNC);
  ASSERT_TRUE(through.isOpen()) << through.reason();
  EXPECT_EQ(through.path(), (temp.path() / "real" / "out.log").string());
  EXPECT_TRUE(fs::is_regular_file(temp.path() / "real" / "out.log"));
}

// The user's own FIFO: opened without O_NONBLOCK the door waits for its
// reader, as a plain open waits; with it, no reader answers ENXIO at once.
TEST(OutputDoor, TheUsersOwnFifoWaitsForItsReader) {
  const ox3::test::oxTestTempDirectory temp("oxdoorfifo");
  ASSERT_TRUE(temp.ok());
  const fs::path fifo = temp.path() / "rows.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(door::open(fifo.string(), O_WRONLY | O_CREAT | O_NONBLOCK).error(), ENXIO);

  auto writer = std::async(std::launch::async, [&] {
    door::cOpened opened = door::open(fifo.string(), O_WRONLY | O_CREAT | O_TRUNC);
    return opened.isOpen() && ::write(opened.descriptor(), "rows", 4) == 4 ? std::string() : opened.reason() + " ";
  });
  // A blocking open for reading returns once the door's writer is there.
  const int reader = ::open(fifo.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(writer.get(), "");
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 4);
  EXPECT_EQ(std::string(got), "rows");
  ::close(reader);
}

// Another account's FIFO in a world-writable folder without the sticky bit
// is let through by the rule, as the kernel lets it through there; the open
// never waits for its reader, which would hold the window on a planted
// name, and says why at once.
TEST(OutputDoor, AnotherUsersFifoIsNeverWaitedFor) {
  const oxTestSharedFolder folders(00777);
  if (!folders.ok()) GTEST_SKIP() << "planting another user's FIFO needs root";
  const fs::path fifo = folders.fifo("rows.csv");
  auto writer = std::async(std::launch::async, [&] { return door::open(fifo.string(), O_WRONLY | O_CREAT | O_TRUNC); });
  if (writer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    // A reader lets the waiting open return, so that the test ends.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.wait();
    ::close(reader);
    FAIL() << "the open waits for a reader";
  }
  const door::cOpened opened = writer.get();
  EXPECT_FALSE(opened.isOpen());
  EXPECT_EQ(opened.error(), ENXIO) << opened.reason();
}

// Another user's hard link in a shared folder to a file of the user's
// elsewhere: a writer that empties or appends to the name would change
// that file, one that replaces the name by rename leaves it whole. Outside
// a shared folder the link is the user's business, as the kernel's
// protected_hardlinks leaves it.
TEST(OutputDoor, AFileOfMoreThanOneNameInASharedFolderIsNotWrittenInPlace) {
  struct writer {
    const char* what;
    mode_t folderMode;
    std::function<bool(const fs::path&, std::string&)> write;  // false, with the reason, when refused
    bool refused;
    bool keepWritten;  // the user's file takes the rows
  };
  const auto inPlace = [](int flags) {
    return [flags](const fs::path& at, std::string& reason) {
      door::cOpened opened = door::open(at.string(), flags);
      reason = opened.reason();
      return opened.isOpen() && ::write(opened.descriptor(), "rows", 4) == 4;
    };
  };
  const auto replacing = [](const fs::path& at, std::string& reason) {
    cOxReplacingFile file(at.string());
    file.stream() << "rows";
    const bool committed = file.commit();
    reason = file.failure();
    return committed;
  };
  const writer writers[] = {
      {"an emptying open", 01777, inPlace(O_WRONLY | O_CREAT | O_TRUNC), true, false},
      {"an appending open", 01777, inPlace(O_WRONLY | O_CREAT | O_APPEND), true, false},
      {"a replacement by rename", 01777, replacing, false, false},
      {"an emptying open outside a shared folder", 00777, inPlace(O_WRONLY | O_CREAT | O_TRUNC), false, true},
  };
  for (const writer& w : writers) {
    SCOPED_TRACE(w.what);
    const oxTestSharedFolder folders(w.folderMode);
    if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
    const fs::path keep = folders.ownFile("keep.txt", "kept");
    ::chmod(keep.c_str(), 0600);
    const fs::path link = folders.shared() / "h.txt";
    fs::create_hard_link(keep, link);

    std::string reason;
    const bool written = w.write(link, reason);

    EXPECT_EQ(written, !w.refused) << reason;
    if (w.refused) {
      EXPECT_EQ(reason, "the file \"" + link.string() + "\" in the shared folder \"" + folders.shared().string() +
                            "\" has more than one name (a hard link)");
    }
    EXPECT_EQ(readWholeFile(keep), w.keepWritten ? "rows" : "kept");
    if (written) {
      EXPECT_EQ(readWholeFile(link), "rows");
    }
  }
}

// The wait for the user's FIFO's reader ends at an end of the program,
// with "Interrupted system call", and at nothing else: a wake before the
// end leaves it waiting for the reader that then comes.
TEST(OutputDoor, AnEndEndsTheWaitForAFifosReader) {
  using namespace std::chrono_literals;
  namespace writes = ox3::outputWrites;
  const ox3::test::oxTestTempDirectory temp("oxdoorfifoend");
  ASSERT_TRUE(temp.ok());
  const fs::path fifo = temp.path() / "rows.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct cUndo {
    ~cUndo() { writes::endWithdrawn(); }
  } undo;
  for (const bool end : {false, true}) {
    SCOPED_TRACE(end ? "an end" : "a wake before an end");
    std::atomic<pid_t> task{0};
    auto opener = std::async(std::launch::async, [&] {
      task = ::gettid();
      return door::open(fifo.string(), O_WRONLY | O_CREAT | O_TRUNC);
    });
    const auto waits = [&] {
      const std::string in = readWholeFile("/proc/self/task/" + std::to_string(task) + "/wchan");
      return task != 0 && in == "wait_for_partner";
    };
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!waits() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(waits()) << "the open does not wait for the reader";
    if (end) writes::endHasCome();
    writes::wakeWriters();
    int reader = -1;
    if (end) {
      while (opener.wait_for(10ms) != std::future_status::ready && std::chrono::steady_clock::now() < limit)
        writes::wakeWriters();
    } else {
      reader = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ASSERT_EQ(opener.wait_for(60s), std::future_status::ready);
    const door::cOpened opened = opener.get();
    if (end) {
      EXPECT_EQ(opened.reason(), "Interrupted system call");
    } else {
      EXPECT_TRUE(opened.isOpen()) << opened.reason();
      ::close(reader);
    }
  }
}

// Folders are made from the folder in hand, each name met held to the
// rule: a link another user planted in a shared folder leads nowhere, and
// nothing is made where it points.
TEST(OutputDoor, FoldersAreMadeFromTheHeldFolderUnderTheRule) {
  const oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's links needs root";
  const fs::path made = folders.home() / "a" / "b" / "c";
  door::cOpened folder = door::makeFolders(made.string(), 0700);
  ASSERT_TRUE(folder.isOpen()) << folder.reason();
  EXPECT_TRUE(fs::is_directory(made));
  struct stat held {}, named {};
  ASSERT_EQ(::fstat(folder.descriptor(), &held), 0);
  ASSERT_EQ(::stat(made.c_str(), &named), 0);
  EXPECT_EQ(held.st_ino, named.st_ino);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(named.st_mode & 0777, 0700u & ~mask);
  EXPECT_TRUE(door::makeFolders(made.string()).isOpen()) << "a folder that stands is taken";

  // The user's own link on the way is followed.
  fs::create_directory_symlink(folders.home() / "a", folders.home() / "via");
  EXPECT_TRUE(door::makeFolders((folders.home() / "via" / "d").string()).isOpen());
  EXPECT_TRUE(fs::is_directory(folders.home() / "a" / "d"));

  const fs::path planted = folders.link("logs", folders.home() / "target");
  door::cOpened refused = door::makeFolders((planted / "run").string());
  EXPECT_FALSE(refused.isOpen());
  EXPECT_TRUE(refused.isRefused());
  EXPECT_EQ(refused.reason(), "the link \"" + planted.string() + "\" in the shared folder \"" +
                                  folders.shared().string() + "\" belongs to another user");
  EXPECT_FALSE(fs::exists(folders.home() / "target"));

  std::ofstream(folders.home() / "plain") << "kept";
  EXPECT_EQ(door::makeFolders((folders.home() / "plain" / "x").string()).error(), ENOTDIR);
  EXPECT_EQ(readWholeFile(folders.home() / "plain"), "kept");
}

}  // namespace
