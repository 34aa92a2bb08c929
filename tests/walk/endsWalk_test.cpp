// A new user's day of ends: the HV control edition through the demo
// launcher, ended in every way a person or a desktop ends it (SIGTERM,
// SIGINT, SIGHUP, the "Exit" button, the window's close) at the moments of
// a start that matter to its settings: the window showing before the
// stored module is restored, the module showing connected, and the
// first steps of the live plot after that, around the restore's own
// save of the connections. Each next start is the next case's
// program, so N ends cost N + 1 starts. After every end sqlite3 reads the
// settings file: no record is the 8 bytes of no connection and the
// launcher's module is stored; every next start shows it connected.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/oxTestSqliteCli.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkEndsSupport.h"

namespace ox3::test::endsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

enum class eMoment { windowShows, connected, ticksAfterConnected };

struct cEnd {
  const char* name;
  eMoment moment;
  int ticks;  // steps of the live plot seen after the module showed connected
  eEndKind kind;
};

// Ends at the moments of a start, each kind at least once. The live plot
// moves on about once a second; the restore's save of the stored
// connections comes on the sixth update tick after the restore, so the
// ends one to three plot steps after the module showed connected fall
// before, at and after that save.
const std::vector<cEnd> kEnds{
    {"SIGTERM as the window shows", eMoment::windowShows, 0, eEndKind::sigterm},
    {"the window's close as the module shows connected", eMoment::connected, 0, eEndKind::windowClose},
    {"SIGINT one plot step after the module connected", eMoment::ticksAfterConnected, 1, eEndKind::sigint},
    {"\"Exit\" two plot steps after the module connected", eMoment::ticksAfterConnected, 2, eEndKind::exitButton},
    {"SIGHUP three plot steps after the module connected", eMoment::ticksAfterConnected, 3, eEndKind::sighup},
};

class endsWalk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override {
    if (!launcher) return;
    ::kill(launcher->pid(), SIGTERM);
    launcher->waitForExit(kWindowWait);
  }

  std::filesystem::path settings() const { return home / ".Marnel" / "hv_control_conf.db"; }
  std::filesystem::path errorOutput() const { return folder / ("stderr" + std::to_string(starts) + ".txt"); }

  // The README's first command on the walk's home.
  void start() {
    ++starts;
    launcher = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), std::vector<std::string>{OX_PROGRAM_FILE},
                                                "", false, errorOutput().string());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "start " << starts << ": the main window did not come: " << fileText(errorOutput());
    frame = user.geometry(main);
  }
  bool shownConnected() { return user.waitUntilConnected(user.geometry(main)); }
  bool reach(const cEnd& end) {
    if (end.moment == eMoment::windowShows) return true;
    return shownConnected() && user.ticksSeen(livePlotIn(frame), end.ticks);
  }
  // The end as the case gives it; the launcher's exit status, which is
  // the program's.
  int endBy(eEndKind kind) { return endUnderLauncher(user, kind, launcher, main); }
  // What sqlite3 reads in the settings: the records of 8 bytes or less
  // (a count of no connection), then the records that name the launcher's
  // module.
  std::string storedConnections() {
    return runSqliteCli(settings().string(), folder.path(),
                        "select count(*) from perm_data where length(data) <= 8;\n"
                        "select count(*) from perm_data where instr(data, cast('127.0.0.1' as blob)) > 0;");
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalkends"};
  oxTestTempDirectory folder{"oxwalkendsfiles"};
  std::unique_ptr<programProcess> launcher;
  Window main = 0;
  cScreenRect frame;
  int starts = 0;
};

TEST_F(endsWalk, EveryNormalEndAtEveryMomentKeepsTheStoredConnectionForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(start());
  // As the launcher stored its module, before the program wrote anything.
  const std::string stored = storedConnections();
  ASSERT_EQ(stored.rfind("0\n", 0), 0u) << "the launcher's settings: " << stored;
  for (const cEnd& end : kEnds) {
    SCOPED_TRACE(end.name);
    ASSERT_TRUE(reach(end)) << "start " << starts << " never reached the moment: " << fileText(errorOutput());
    ASSERT_EQ(endBy(end.kind), 0) << fileText(errorOutput());
    EXPECT_EQ(storedConnections(), stored)
        << "sqlite3 counts the empty records and whether the module is stored in " << settings();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(shownConnected()) << "start " << starts << " never showed the stored module connected: "
                                  << fileText(errorOutput());
  }
  ASSERT_EQ(endBy(eEndKind::sigterm), 0) << fileText(errorOutput());
  EXPECT_EQ(storedConnections(), stored) << settings();
}

}  // namespace
}  // namespace ox3::test::endsWalkTest
