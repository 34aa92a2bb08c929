#include "base/files/sharedFolderRule.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/cOxReplacingFile.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestSharedFolder.h"

namespace {

namespace fs = std::filesystem;
using ox3::cOxReplacingFile;
using ox3::test::oxTestSharedFolder;
using ox3::test::readWholeFile;

constexpr uid_t kOther = oxTestSharedFolder::kOtherUser;

bool exported(const fs::path& target, const std::string& rows, std::string& failure, bool& refused) {
  cOxReplacingFile file(target.string());
  refused = file.isRefused();
  failure = file.failure();
  if (!file.isOpen()) return false;
  file.stream() << rows;
  const bool committed = file.commit();
  failure = file.failure();
  return committed;
}

// What a link met on the way to an export's target is, and whether the
// export goes through it.
struct sharedLinkCase {
  const char* what;
  mode_t folderMode;
  bool folderIsTheOthers;
  bool linkIsOurs;
  bool relative;
  bool refused;
};

class SharedFolderLinks : public testing::TestWithParam<sharedLinkCase> {};

TEST_P(SharedFolderLinks, AnExportFollowsOnlyTheLinksTheKernelRuleAllows) {
  const sharedLinkCase c = GetParam();
  const oxTestSharedFolder folders(c.folderMode);
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  if (c.folderIsTheOthers) folders.giveSharedFolderTo(kOther);
  const fs::path own = folders.ownFile("own.csv", "the user's own rows");
  const fs::path link =
      folders.link("x.csv", c.relative ? fs::path("../home/own.csv") : own, c.linkIsOurs ? ::geteuid() : kOther);

  std::string failure;
  bool refused = false;
  const bool written = exported(link, "planted rows", failure, refused);

  EXPECT_EQ(written, !c.refused) << failure;
  EXPECT_EQ(refused, c.refused);
  EXPECT_EQ(readWholeFile(own), c.refused ? "the user's own rows" : "planted rows");
  EXPECT_TRUE(fs::is_symlink(link));
  if (c.refused) {
    EXPECT_EQ(failure, "the link \"" + link.string() + "\" in the shared folder \"" + folders.shared().string() +
                           "\" belongs to another user");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedFolderLinks,
    testing::Values(sharedLinkCase{"another user's in /tmp", 01777, false, false, false, true},
                    sharedLinkCase{"another user's, relative", 01777, false, false, true, true},
                    sharedLinkCase{"the user's own", 01777, false, true, true, false},
                    sharedLinkCase{"the folder owner's", 01777, true, false, false, false},
                    sharedLinkCase{"in a folder without the sticky bit", 00777, false, false, false, false},
                    sharedLinkCase{"in a sticky folder others may not write", 01775, false, false, false, false}),
    [](const testing::TestParamInfo<sharedLinkCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST(SharedFolderRule, ALinkLeadingNowhereOrOnThroughAPlantedOneIsRefusedToo) {
  const oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  std::string failure;
  bool refused = false;

  // Another user's link to a name that is not there yet: nothing is made.
  const fs::path nowhere = folders.home() / "made.csv";
  EXPECT_FALSE(exported(folders.link("dangling.csv", nowhere), "rows", failure, refused));
  EXPECT_TRUE(refused);
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));

  // The user's own link elsewhere, leading on to another user's in /tmp.
  const fs::path own = folders.ownFile("own.csv", "kept");
  const fs::path planted = folders.link("theirs.csv", own);
  const fs::path mine = folders.home() / "mine.csv";
  fs::create_symlink(planted, mine);
  EXPECT_FALSE(exported(mine, "rows", failure, refused));
  EXPECT_TRUE(refused);
  EXPECT_NE(failure.find(planted.string()), std::string::npos) << failure;

  // A planted link standing for a folder on the way.
  const fs::path through = folders.link("folder", folders.home()) / "own.csv";
  EXPECT_FALSE(exported(through, "rows", failure, refused));
  EXPECT_TRUE(refused);
  EXPECT_EQ(readWholeFile(own), "kept");
}

// An export onto another user's FIFO would wait until its planter read the
// rows; it is refused at once. The export runs on a thread of its own so
// that a wait shows as a failure, not a test that never ends.
TEST(SharedFolderRule, AnotherUsersFifoOrDeviceIsRefusedWithoutWaiting) {
  const oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  for (const fs::path& planted : {folders.fifo("rows.csv"), folders.device("rows.dev")}) {
    auto attempt = std::async(std::launch::async, [planted] {
      std::string failure;
      bool refused = false;
      return std::make_pair(exported(planted, "rows", failure, refused), refused);
    });
    if (attempt.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      // Lets the waiting export go before the test ends.
      const int reader = ::open(planted.c_str(), O_RDONLY | O_NONBLOCK);
      attempt.wait();
      ::close(reader);
      ADD_FAILURE() << "the export waited on " << planted;
      continue;
    }
    const auto [written, refused] = attempt.get();
    EXPECT_FALSE(written) << planted;
    EXPECT_TRUE(refused) << planted;
  }
}

// The user's own FIFO takes the rows as before, however many: the check's
// descriptor, opened without waiting, waits again for a slow reader.
TEST(SharedFolderRule, TheUsersOwnFifoAndDeviceTakeEveryRow) {
  const oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path fifo = folders.fifo("rows.csv", ::geteuid());
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string rows(4 << 20, 'r');
  auto attempt = std::async(std::launch::async, [&] {
    std::string failure;
    bool refused = false;
    return exported(fifo, rows, failure, refused) ? std::string() : failure + " ";
  });
  // The export's open finds the reader there; the reads block from then on.
  std::string got;
  std::vector<char> chunk(1 << 16);
  ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
  for (;;) {
    const ssize_t n = ::read(reader, chunk.data(), chunk.size());
    if (n > 0) got.append(chunk.data(), static_cast<size_t>(n));
    // No writer yet, or the writer gone: the export's result tells which.
    if (n == 0 && attempt.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) break;
    if (n < 0) break;
  }
  ::close(reader);
  EXPECT_EQ(attempt.get(), "");
  EXPECT_EQ(got.size(), rows.size());

  std::string failure;
  bool refused = false;
  EXPECT_TRUE(exported(folders.device("rows.dev", ::geteuid()), "rows", failure, refused)) << failure;
}

}  // namespace
