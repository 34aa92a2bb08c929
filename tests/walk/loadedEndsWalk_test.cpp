// A bench user's ends on a crowded machine: the HV control edition through
// the demo launcher, it and sixteen busy loops pinned onto the same two
// cores, resized and ended by SIGTERM, SIGINT, SIGHUP, the window's close
// and "Exit" in turn, each next start showing the size the last run left;
// an end while the home's disk is frozen (a loop-mounted ext4 file system
// of the walk's own under fsfreeze), which names what it leaves undone on
// standard error and ends with code 4 once the disk thaws; and a table
// whose "-" cells the viewer's spreadsheet shows, exported to CSV and HTML
// by a command file and read back with pandas.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/walk/walkEndsSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::loadedEndsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
constexpr int kBusyLoops = 16;
// The loops run niced, so that a sanitized program keeps enough of the two
// cores to draw within the walk's waits; they still take every idle cycle.
constexpr int kBusyNice = 10;


// The first two cores this walk may use.
cpu_set_t twoCores() {
  cpu_set_t own;
  CPU_ZERO(&own);
  ::sched_getaffinity(0, sizeof own, &own);
  cpu_set_t two;
  CPU_ZERO(&two);
  int taken = 0;
  for (int c = 0; c < CPU_SETSIZE && taken < 2; ++c)
    if (CPU_ISSET(c, &own)) {
      CPU_SET(c, &two);
      ++taken;
    }
  return two;
}

// Sixteen loops that spin on the two cores until the object goes.
class cBusyLoops {
 public:
  explicit cBusyLoops(const cpu_set_t& cores) {
    for (int i = 0; i < kBusyLoops; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::sched_setaffinity(0, sizeof cores, &cores);
        ::setpriority(PRIO_PROCESS, 0, kBusyNice);
        volatile unsigned long spins = 0;
        for (;;) spins = spins + 1UL;
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~cBusyLoops() {
    for (pid_t pid : pids_) ::kill(pid, SIGKILL);
    for (pid_t pid : pids_) ::waitpid(pid, nullptr, 0);
  }
  size_t count() const { return pids_.size(); }

 private:
  std::vector<pid_t> pids_;
};


struct cEnd {
  const char* name;
  eEndKind kind;
  cWindowSize size;  // the size the run gives its window before it ends
};

const std::vector<cEnd> kEnds{
    {"SIGTERM", eEndKind::sigterm, {1100, 780}},
    {"SIGINT", eEndKind::sigint, {1060, 760}},
    {"SIGHUP", eEndKind::sighup, {1020, 740}},
    {"the window's close", eEndKind::windowClose, {1000, 720}},
    {"\"Exit\"", eEndKind::exitButton, {1080, 770}},
};

class loadedEndsWalk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override {
    if (frozen) run("fsfreeze -u " + mountPoint().string());
    if (launcher) {
      ::kill(launcher->pid(), SIGTERM);
      launcher->waitForExit(kWindowWait);
      launcher.reset();
    }
    if (mounted) run("umount " + mountPoint().string());
  }

  static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }
  std::filesystem::path mountPoint() const { return disk / "mnt"; }
  std::filesystem::path errorOutput() const { return folder / ("stderr" + std::to_string(starts) + ".txt"); }

  // The README's first command on the walk's home, pinned onto the cores
  // given: the launcher and the program it starts inherit them.
  void start(const std::string& homeFolder, const std::vector<std::string>& arguments, const cpu_set_t* cores) {
    ++starts;
    cpu_set_t own;
    ::sched_getaffinity(0, sizeof own, &own);
    if (cores != nullptr) ::sched_setaffinity(0, sizeof *cores, cores);
    std::vector<std::string> all{OX_PROGRAM_FILE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    launcher = std::make_unique<programProcess>(OX_DEMO_FILE, homeFolder, all, "", false, errorOutput().string());
    ::sched_setaffinity(0, sizeof own, &own);
    ASSERT_TRUE(user.waitForConnectedWindow(kMainTitle, main, frame))
        << "start " << starts << ": " << fileText(errorOutput());
  }
  cWindowSize shownSize() { return test::shownSize(user, main); }
  void resize(const cWindowSize& size) {
    ASSERT_TRUE(resizeTo(user, main, size));
    frame = user.geometry(main);
  }
  // The end as the case gives it; the launcher's exit status, which is
  // the program's.
  int endBy(eEndKind kind) { return endUnderLauncher(user, kind, launcher, main); }

  cWalkUser user;
  oxTestTempDirectory disk{"oxwalkloadeddisk"};
  oxTestTempDirectory home{"oxwalkloaded"};
  oxTestTempDirectory folder{"oxwalkloadedfiles"};
  std::unique_ptr<programProcess> launcher;
  Window main = 0;
  cScreenRect frame;
  int starts = 0;
  bool mounted = false;
  bool frozen = false;
};

TEST_F(loadedEndsWalk, EveryEndOnTwoBusyCoresKeepsTheWindowSizeForTheNextStart) {
  const cpu_set_t cores = twoCores();
  cBusyLoops loops(cores);
  ASSERT_EQ(loops.count(), size_t(kBusyLoops));
  ASSERT_NO_FATAL_FAILURE(start(home.string(), {}, &cores));
  cWindowSize expected{0, 0};
  for (const cEnd& end : kEnds) {
    SCOPED_TRACE(end.name);
    if (expected.width > 0) {
      EXPECT_EQ(text(shownSize()), text(expected)) << "the size the last run left";
    }
    ASSERT_NO_FATAL_FAILURE(resize(end.size));
    ASSERT_EQ(endBy(end.kind), 0) << fileText(errorOutput());
    expected = end.size;
    ASSERT_NO_FATAL_FAILURE(start(home.string(), {}, &cores));
  }
  EXPECT_EQ(text(shownSize()), text(expected)) << "the size the last run left";
  ASSERT_EQ(endBy(eEndKind::sigterm), 0) << fileText(errorOutput());
  EXPECT_NE(fileText(errorOutput()).find("Ending on SIGTERM: saving the settings and closing the devices."),
            std::string::npos)
      << fileText(errorOutput());
}

// The end's save on a frozen disk stands still: after 15 s standard error
// names it and, once the disk answers again, the program ends with code 4.
TEST_F(loadedEndsWalk, AnEndOnAFrozenHomeSaysWhatItLeftUndoneAndEndsWithCode4) {
  if (::geteuid() != 0) GTEST_SKIP() << "a loop mount and fsfreeze need root";
  const std::filesystem::path image = disk / "home.img";
  std::filesystem::create_directory(mountPoint());
  if (run("truncate -s 64M " + image.string()) != 0 || run("mkfs.ext4 -q -F " + image.string()) != 0 ||
      run("mount -o loop " + image.string() + " " + mountPoint().string()) != 0)
    GTEST_SKIP() << "no loop-mounted ext4 file system could be made";
  mounted = true;
  const std::filesystem::path frozenHome = mountPoint() / "home";
  std::filesystem::create_directory(frozenHome);
  ASSERT_NO_FATAL_FAILURE(start(frozenHome.string(), {}, nullptr));
  ASSERT_EQ(run("fsfreeze -f " + mountPoint().string()), 0);
  frozen = true;
  ::kill(programUnder(launcher->pid()), SIGTERM);
  const std::string said = "Ending on SIGTERM: the end did not finish within 15 s; left undone: saving the settings to " +
                           (frozenHome / ".Marnel" / "hv_control_conf.db").string() + ". Exiting with code 4.";
  EXPECT_TRUE(programEventually([&] { return fileText(errorOutput()).find(said) != std::string::npos; }, kWindowWait))
      << "standard error: " << fileText(errorOutput());
  ASSERT_EQ(run("fsfreeze -u " + mountPoint().string()), 0);
  frozen = false;
  EXPECT_EQ(launcher->waitForExit(kWindowWait), 4) << fileText(errorOutput());
  launcher.reset();
}

// A table whose text and number columns hold "-": the spreadsheet shows
// the cells as "-", and its export writes them empty in CSV and HTML.
TEST_F(loadedEndsWalk, ASpreadsheetExportWritesEveryDashCellEmpty) {
  if (pythonOutput("import pandas, lxml\nprint('ready')\n") != "ready\n") GTEST_SKIP() << "pandas and lxml are missing";
  const std::filesystem::path table = folder / "dash.csv";
  std::ofstream(table) << "x,label,v,w\n1,a,10,1.5\n2,-,20,\n3,c,-,3.5\n4,d,40,4.5\n";
  const std::filesystem::path csv = folder / "out.csv";
  const std::filesystem::path html = folder / "out.html";
  const std::filesystem::path commands = folder / "dash.cmd";
  std::ofstream(commands) << "open_file " << table.string() << "\n"
                          << "add_plot S spreadsheet 1 1\n"
                          << "add_curve_to_plot_by_name S \"dash.csv\" \"label\" 0\n"
                          << "add_curve_to_plot_by_name S \"dash.csv\" \"v\" 0\n"
                          << "add_curve_to_plot_by_name S \"dash.csv\" \"w\" 0\n"
                          << "select_all_curves S\n"
                          << "export_as_data S " << csv.string() << "\n"
                          << "export_as_data S " << html.string() << "\n";
  ASSERT_NO_FATAL_FAILURE(start(home.string(), {"--command_file=" + commands.string()}, nullptr));
  ASSERT_TRUE(waitForFile(csv, kWindowWait)) << fileText(errorOutput());
  ASSERT_TRUE(waitForFile(html, kWindowWait)) << fileText(errorOutput());
  // Each export's cells, row by row, an empty cell as "NA", then the source's.
  const std::string program =
      "import pandas as pd\n"
      "def cells(f):\n"
      "  return ' '.join('NA' if pd.isna(v) else str(v) for r in f.itertuples(index=False) for v in r)\n"
      "print(cells(pd.read_csv(" +
      pythonBytesLiteral(csv.string()) +
      ".decode())))\n"
      "print(cells(pd.read_html(" +
      pythonBytesLiteral(html.string()) +
      ".decode(), header=0)[0]))\n"
      "print(cells(pd.read_csv(" +
      pythonBytesLiteral(table.string()) + ".decode(), na_values=['-'])))\n";
  const std::string read = pythonOutput(program);
  const std::string expected = "1 a 10.0 1.5 2 NA 20.0 NA 3 c NA 3.5 4 d 40.0 4.5\n";
  EXPECT_EQ(read, expected + expected + expected) << "pandas read the CSV, the HTML and the source table";
  EXPECT_EQ(endBy(eEndKind::sigterm), 0) << fileText(errorOutput());
}

}  // namespace
}  // namespace ox3::test::loadedEndsWalkTest
