// The ends of the program that come from outside (SIGTERM, SIGINT, SIGHUP)
// and the settings files it meets and makes: written at every end,
// owner-only, and a file it could not read told at the start and kept.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "app/demo/zelDemoSettings.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/core/longRunTestSupport.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace tuvoMainFrameEndTest {

using namespace std::chrono_literals;
using ox3::test::findProgramWindow;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

unsigned permissionsOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 0777) : 07777;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a disk error or another program may leave: 16 kB of random bytes.
std::string writeRandomBytes(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::mt19937 generator(77);
  std::string bytes(16384, '\0');
  for (char& c : bytes) c = static_cast<char>(generator());
  std::ofstream(file, std::ios::binary) << bytes;
  return bytes;
}

// The HV control edition's options as another start reads them.
bool settingsRead(const oxTestTempDirectory& home) {
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData saved;
  ox3::cOxLogger log;
  saved.loadFromConfig(log);
  return saved.mFlagOptionsLoaded;
}

// Each of the three signals ends the program as Exit does: exit code 0 and
// the settings of a first start written, readable by their owner only,
// though the background save had not yet come (six ticks of 500 ms).
TEST(TuvoEndSignalsWallClockTest, EachEndSignalWritesTheSettingsAndEndsTheProgram) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    oxTestTempDirectory home;
    const auto settings = home / ".Marnel/hv_control_conf.db";
    programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control"});
    ASSERT_TRUE(eventually([&] { return findProgramWindow(x, program.pid(), "Marnel - Tuvo") != 0; }, 60s));
    const bool savedBefore = std::filesystem::exists(settings);
    ASSERT_EQ(0, ::kill(program.pid(), signal));
    EXPECT_EQ(0, program.waitForExit(60s));
    EXPECT_FALSE(savedBefore) << "the background save came first: the end proved nothing";
    EXPECT_TRUE(settingsRead(home));
    EXPECT_EQ(0600u, permissionsOf(settings));
  }
}

// The process has ended, its exit status not yet taken.
bool ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

struct sFirstEnd {
  const char* name;
  bool outsideDestroy;
  const char* line;
};

// Once an end has begun, a SIGTERM sent again and again through all of it,
// down to the process's exit, is one more request to end: the end runs to
// its exit code 0 and its settings, whatever part of it a signal meets.
TEST(TuvoEndSignalsWallClockTest, SigtermsThroughTheWholeEndLeaveItsExitCodeAndSettings) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  constexpr auto kBetweenSignals = 2ms;
  for (const sFirstEnd& first :
       {sFirstEnd{"SIGTERM", false, "Ending on SIGTERM: saving the settings and closing the devices."},
        sFirstEnd{"outside destroy", true,
                  "Ending as the main window was destroyed from outside: saving the settings and closing the "
                  "devices."}}) {
    SCOPED_TRACE(first.name);
    oxTestTempDirectory home;
    const auto errors = home / "program.err";
    programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control"}, "", true, errors.string());
    Window window = 0;
    ASSERT_TRUE(eventually([&] { return (window = findProgramWindow(x, program.pid(), "Marnel - Tuvo")) != 0; }, 60s));
    if (first.outsideDestroy) {
      XDestroyWindow(x.display(), window);
      XSync(x.display(), False);
    } else {
      ASSERT_EQ(0, ::kill(program.pid(), SIGTERM));
    }
    ASSERT_TRUE(eventually([&] { return bytesOf(errors).find(first.line) != std::string::npos; }, 60s))
        << bytesOf(errors);
    const auto limit = std::chrono::steady_clock::now() + 60s;
    unsigned sent = 0;
    while (!ended(program.pid()) && std::chrono::steady_clock::now() < limit) {
      ASSERT_EQ(0, ::kill(program.pid(), SIGTERM));
      ++sent;
      std::this_thread::sleep_for(kBetweenSignals);
    }
    EXPECT_EQ(0, program.waitForExit(1s)) << sent << " signals after the first end; it said:\n" << bytesOf(errors);
    EXPECT_TRUE(settingsRead(home));
  }
}

// The program's main thread sleeps in the open of a FIFO, waiting for its
// reader, as the kernel names the wait.
bool waitsInAFifoOpen(pid_t pid) {
  return bytesOf("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/wchan") == "wait_for_partner";
}

// The program started in the folder of a long run, on a home of its own,
// with a command file that exports the run into the FIFO.
std::unique_ptr<programProcess> exportingLongRunInto(const oxTestTempDirectory& home,
                                                     const oxTestTempDirectory& folder,
                                                     const std::filesystem::path& raw,
                                                     const std::filesystem::path& fifo,
                                                     const std::filesystem::path& errors,
                                                     const std::filesystem::path& log = {}) {
  const std::filesystem::path commands = folder / "x.cmd";
  ox3::test::writeLongRunExport(commands, fifo, raw.filename().string());
  const std::filesystem::path own = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  std::vector<std::string> arguments{"--hv_control", "--command_file=" + commands.string(), raw.string()};
  if (!log.empty()) arguments.insert(arguments.begin() + 1, {"--log", log.string()});
  auto program = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(), arguments, "", true, errors.string());
  std::filesystem::current_path(own);
  return program;
}

// An export to a FIFO of the user's own that nobody reads holds the GUI
// thread in the kernel's open, as the output waits for its reader; a
// SIGTERM meanwhile still ends the program as at any other time: the
// export fails with its reason, the settings are written, exit code 0.
TEST(TuvoEndSignalsWallClockTest, ASigtermWhileAnExportWaitsForTheReaderOfItsFifoEndsTheProgram) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home, folder;
  const std::filesystem::path raw = folder / "run.raw", fifo = folder / "t.csv", errors = folder / "program.err";
  ox3::test::writeLongRun(raw, 1001);
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  const std::unique_ptr<programProcess> started = exportingLongRunInto(home, folder, raw, fifo, errors);
  programProcess& program = *started;
  ASSERT_TRUE(eventually([&] { return waitsInAFifoOpen(program.pid()) || ended(program.pid()); }, 240s));
  ASSERT_FALSE(ended(program.pid())) << bytesOf(errors);
  ASSERT_EQ(0, ::kill(program.pid(), SIGTERM));
  EXPECT_EQ(0, program.waitForExit(60s)) << bytesOf(errors);
  const std::string said = bytesOf(errors);
  EXPECT_NE(said.find("Ending on SIGTERM: saving the settings and closing the devices."), std::string::npos) << said;
  EXPECT_TRUE(settingsRead(home)) << said;
}

// How the reader of an export's FIFO holds the export: it opened the FIFO
// and reads nothing, takes a kilobyte at a time, or took a megabyte and
// reads no more.
enum class eHeldBy { aReaderThatReadsNothing, aSlowReader, aReaderThatStopped };

class cFifoReader {
 public:
  cFifoReader(const std::filesystem::path& fifo, eHeldBy how)
      : fd_(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ >= 0 && how != eHeldBy::aReaderThatReadsNothing) reader_ = std::thread([this, how] { read(how); });
  }
  ~cFifoReader() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  cFifoReader(const cFifoReader&) = delete;
  cFifoReader& operator=(const cFifoReader&) = delete;
  bool ok() const { return fd_ >= 0; }
  // The reader has taken what it takes before it stops.
  bool stopped() const { return stopped_; }

 private:
  void read(eHeldBy how) {
    constexpr std::size_t kStopAfter = std::size_t(1) << 20;
    char block[1024];
    std::size_t got = 0;
    while (!stop_ && !(how == eHeldBy::aReaderThatStopped && got >= kStopAfter)) {
      const ssize_t n = ::read(fd_, block, sizeof block);
      if (n > 0) got += std::size_t(n);
      // The slow reader's own pace; the other reads as the bytes come.
      if (how == eHeldBy::aSlowReader || n <= 0) std::this_thread::sleep_for(10ms);
    }
    stopped_ = true;
  }

  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> stopped_{false};
  std::thread reader_;
};

struct sHeldExport {
  const char* name;
  eHeldBy how;
  int signal;
  const char* signalName;
};

// The same export with a reader that holds it, each end signal once: the
// GUI thread sleeps in a write to the full pipe, which the end stops at
// once. The export fails with its words and "Interrupted system call", the
// end's own steps run, and the program ends with code 0 and its settings,
// never by the end's bound.
TEST(TuvoEndSignalsWallClockTest, AnEndSignalStopsAnExportItsFifosReaderHoldsAndEndsWell) {
  OX_REQUIRE_DISPLAY();
  for (const sHeldExport& held :
       {sHeldExport{"a reader that reads nothing", eHeldBy::aReaderThatReadsNothing, SIGTERM, "SIGTERM"},
        sHeldExport{"a reader taking a kilobyte at a time", eHeldBy::aSlowReader, SIGINT, "SIGINT"},
        sHeldExport{"a reader that took a megabyte and stopped", eHeldBy::aReaderThatStopped, SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(std::string(held.name) + ", " + held.signalName);
    oxTestTempDirectory home, folder;
    const std::filesystem::path raw = folder / "run.raw", fifo = folder / "t.csv", errors = folder / "program.err",
                                log = folder / "viewer.log";
    ox3::test::writeLongRun(raw, 100001);
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    cFifoReader reader(fifo, held.how);
    ASSERT_TRUE(reader.ok());
    const std::unique_ptr<programProcess> started = exportingLongRunInto(home, folder, raw, fifo, errors, log);
    programProcess& program = *started;
    const std::string task = "/proc/" + std::to_string(program.pid()) + "/task/" + std::to_string(program.pid());
    // The kernel names the wait "pipe_write" or "anon_pipe_write".
    const auto waitsInAPipeWrite = [&] { return bytesOf(task + "/wchan").find("pipe_write") != std::string::npos; };
    ASSERT_TRUE(eventually([&] { return waitsInAPipeWrite() || ended(program.pid()); }, 240s));
    if (held.how == eHeldBy::aReaderThatStopped) {
      ASSERT_TRUE(eventually([&] { return reader.stopped(); }, 240s));
    }
    ASSERT_FALSE(ended(program.pid())) << bytesOf(errors);
    ASSERT_EQ(0, ::kill(program.pid(), held.signal));
    EXPECT_EQ(program.waitForExit(60s), 0) << bytesOf(errors);
    const std::string said = bytesOf(errors);
    EXPECT_NE(said.find("Ending on " + std::string(held.signalName) + ": saving the settings and closing the devices."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("did not finish"), std::string::npos) << said;
    EXPECT_NE(bytesOf(log).find("Failed to export to file \"" + fifo.string() + "\" (Interrupted system call)."),
              std::string::npos)
        << bytesOf(log);
    EXPECT_TRUE(settingsRead(home)) << said;
  }
}

// A reader of the user's FIFO that opens it and closes it at once: it
// waits in its open for a writer, and goes as soon as one comes.
class cReaderThatGoesAtOnce {
 public:
  explicit cReaderThatGoesAtOnce(const std::filesystem::path& fifo) : fifo_(fifo) {
    thread_ = std::thread([this] {
      task_ = ::gettid();
      const int fd = ::open(fifo_.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      gone_ = true;
    });
  }
  ~cReaderThatGoesAtOnce() {
    if (!gone_) {
      // A writer of the test's own lets the open return.
      const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
    thread_.join();
  }
  cReaderThatGoesAtOnce(const cReaderThatGoesAtOnce&) = delete;
  cReaderThatGoesAtOnce& operator=(const cReaderThatGoesAtOnce&) = delete;
  bool waits() const {
    return task_ != 0 && bytesOf("/proc/self/task/" + std::to_string(task_) + "/wchan") == "wait_for_partner";
  }
  bool gone() const { return gone_; }

 private:
  std::filesystem::path fifo_;
  std::atomic<pid_t> task_{0};
  std::atomic<bool> gone_{false};
  std::thread thread_;
};

// The user's FIFO as the viewer's log, its reader one that goes at once:
// --log at the start and set_log_file_name of the command file each open
// it once and take no line more, and the program goes on: the command
// file's next line runs, and SIGTERM ends it with code 0.
TEST(TuvoEndSignalsWallClockTest, ALogOnAFifoWhoseReaderGoesAtOnceHoldsNothing) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home, folder;
  const std::filesystem::path atStart = folder / "start.log", later = folder / "later.log", after = folder / "after.db",
                              commands = folder / "x.cmd", errors = folder / "program.err";
  ASSERT_EQ(0, ::mkfifo(atStart.c_str(), 0600));
  ASSERT_EQ(0, ::mkfifo(later.c_str(), 0600));
  std::ofstream(commands) << "set_log_file_name " << later.string() << "\nsave_configuration_file \"" << after.string()
                          << "\"\n";
  cReaderThatGoesAtOnce first(atStart), second(later);
  ASSERT_TRUE(eventually([&] { return first.waits() && second.waits(); }, 60s));
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--log", atStart.string(), "--command_file=" + commands.string()}, "", true,
                         errors.string());
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(after) || ended(program.pid()); }, 240s))
      << bytesOf(errors);
  EXPECT_TRUE(first.gone() && second.gone());
  ASSERT_EQ(0, ::kill(program.pid(), SIGTERM));
  EXPECT_EQ(program.waitForExit(60s), 0) << bytesOf(errors);
  EXPECT_TRUE(settingsRead(home)) << bytesOf(errors);
}

// --log on a FIFO nobody reads waits for its reader, before any window, as
// a plain open waits: an end signal then ends the wait, and the program
// as at any other time, with code 0 and its settings.
TEST(TuvoEndSignalsWallClockTest, AnEndSignalWhileTheStartWaitsForTheReaderOfItsLogEndsTheProgramWell) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home, folder;
  const std::filesystem::path fifo = folder / "nobody.log", errors = folder / "program.err";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control", "--log", fifo.string()}, "", true,
                         errors.string());
  ASSERT_TRUE(eventually([&] { return waitsInAFifoOpen(program.pid()) || ended(program.pid()); }, 240s));
  ASSERT_FALSE(ended(program.pid())) << bytesOf(errors);
  ASSERT_EQ(0, ::kill(program.pid(), SIGHUP));
  EXPECT_EQ(program.waitForExit(60s), 0) << bytesOf(errors);
  EXPECT_NE(bytesOf(errors).find("Ending on SIGHUP: saving the settings and closing the devices."), std::string::npos)
      << bytesOf(errors);
  EXPECT_TRUE(settingsRead(home)) << bytesOf(errors);
}

// The viewer's white background as the viewer's settings file holds it.
bool whiteBackgroundIn(const std::filesystem::path& file) {
  wxZeruZarurereConfiguration configuration;
  configuration.confFileLocation = file.string();
  ox3::cOxLogger log;
  configuration.loadFromConfig(log);
  EXPECT_TRUE(configuration.confLoaded) << file;
  return configuration.mUseWhiteBackground;
}

// Two editions on one home, each a process of the program, the HV control
// copy started first: the viewer setting its user changes (here laid into
// the file as that copy's save lays it) is still there after the data
// logger's end. The data logger's viewer took its start from the file, so
// its end has no change of its own to write over the other's.
TEST(TuvoEndSignalsWallClockTest, TwoEditionsOnOneHomeKeepTheViewerSettingTheOtherSaved) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  oxTestTempDirectory home;
  const auto viewer = home / ".Marnel/conf.db";
  programProcess hv(OX_PROGRAM_FILE, home.string(), {"--hv_control"});
  ASSERT_TRUE(eventually([&] { return findProgramWindow(x, hv.pid(), "Marnel - Tuvo") != 0; }, 60s));
  // A first start writes the viewer's settings as it starts them, so that a
  // copy started after it reads them instead of making its own.
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(viewer); }, 60s))
      << "the first start left no viewer settings for a second copy to read";
  programProcess logger(OX_PROGRAM_FILE, home.string(), {"--data_logger"});
  ASSERT_TRUE(eventually([&] { return findProgramWindow(x, logger.pid(), "Marnel - Data Logger") != 0; }, 60s));
  ASSERT_EQ(0, ::kill(hv.pid(), SIGTERM));
  EXPECT_EQ(0, hv.waitForExit(60s));

  const bool white = whiteBackgroundIn(viewer);
  {
    wxZeruZarurereConfiguration changed;
    changed.confFileLocation = viewer.string();
    ox3::cOxLogger log;
    changed.loadFromConfig(log);
    changed.setFlagUseWhiteBackground(!white);
    changed.wxExplorerConfigurationBasic::mFlagChanged = true;
    ASSERT_TRUE(changed.saveToConfig(log));
  }
  ASSERT_EQ(whiteBackgroundIn(viewer), !white);
  ASSERT_EQ(0, ::kill(logger.pid(), SIGTERM));
  EXPECT_EQ(0, logger.waitForExit(60s));
  EXPECT_EQ(whiteBackgroundIn(viewer), !white) << "the data logger's end wrote its own copy over the setting";
}

// The demo's OX_DEMO_SECONDS ends the program by SIGTERM: the viewer's
// settings file, written only at the end, is there, owner-only like the
// program's own. The viewer writes it once it has started, which a loaded
// machine may take over ten seconds to reach.
TEST(TuvoEndSignalsWallClockTest, TheDemosTimedEndWritesBothSettingsFilesOwnerOnly) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  programProcess demo(OX_DEMO_FILE, home.string(), {OX_PROGRAM_FILE}, "25");
  ASSERT_EQ(0, demo.waitForExit(90s));
  const auto viewerSettings = home / ".Marnel/conf.db";
  ASSERT_TRUE(std::filesystem::exists(viewerSettings)) << demo.output();
  EXPECT_EQ(0600u, permissionsOf(viewerSettings));
  EXPECT_EQ(0600u, permissionsOf(home / ".Marnel/hv_control_conf.db"));
  EXPECT_TRUE(settingsRead(home));
}

// The demo counts OX_DEMO_SECONDS from its start whatever edition it runs:
// the data logger never holds the settings the launcher's start gate waits
// for, and still ends after its seconds, well before the gate's own limit
// of a minute would let a timer start.
TEST(TuvoEndSignalsWallClockTest, TheDemosSecondsCountFromItsStartForAnotherEdition) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  programProcess demo(OX_DEMO_FILE, home.string(), {OX_PROGRAM_FILE, "--data_logger"}, "2");
  EXPECT_EQ(0, demo.waitForExit(50s)) << demo.output();
}

class gtkTuvoMainFrameEnd : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment_.set("HOME", home_.string());
  }
  void TearDown() override {
    window_.reset();
    root_.reset();
  }
  void open(const cZelProgramCommandLine& commandLine = cZelProgramCommandLine()) {
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr, commandLine);
    gtk_widget_show_all(window_->getGtkWidget());
  }
  // The rows the Messages page shows, oldest first.
  std::vector<std::string> messagesPageRows() {
    std::vector<std::string> rows;
    cZelTabs* tabs = window_->getController()->getTabs();
    if (tabs == nullptr || tabs->getMessagesPage() == nullptr) return rows;
    cZelDeviceLogger* log = tabs->getMessagesPage()->getContents()->getMessageLog();
    if (log == nullptr) return rows;
    log->processLoggerEvent();
    const auto& list = log->grid->messages;
    for (unsigned row = 0; row < list.getNumberOfRows(); ++row) rows.push_back(list.shownMessage(row)->text);
    return rows;
  }
  // Ends the main loop that runs it when limit passes first.
  static guint loopLimit(guint milliseconds, bool* expired) {
    return g_timeout_add(
        milliseconds,
        [](gpointer flag) -> gboolean {
          *static_cast<bool*>(flag) = true;
          gtk_main_quit();
          return FALSE;
        },
        expired);
  }
  std::filesystem::path settings() const { return home_ / ".quarn-hv/quarn_zoz_zuz_control_conf.db"; }

  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

// A settings file of random bytes is said on the Messages page at the
// start (that, why, and that it is kept); the Exit question names the cause
// too, and the file is never written over.
TEST_F(gtkTuvoMainFrameEnd, AnUnreadableSettingsFileIsToldAtTheStartAndKept) {
  const std::string bytes = writeRandomBytes(settings());
  open();
  cZelGuiMainData& data = window_->getMainData();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return data.mFlagStarted; }));
  std::string told;
  ASSERT_TRUE(ox3::test::gtkPumpUntil(
      [&] {
        for (const auto& message : data.getMessages())
          if (message.mText.find(settings().string()) != std::string::npos) told = message.mText;
        return !told.empty();
      },
      5000));
  EXPECT_EQ(told, "Could not read the configuration file " + settings().string() +
                      " (file is not a database). The program runs on the default settings and will not "
                      "write over that file.");
  // Ticks pass that would save in the background.
  ox3::test::gtkPumpFor(4000);
  EXPECT_EQ(bytes, bytesOf(settings()));

  std::string asked;
  ox3::test::answerMessageBoxLater(GTK_RESPONSE_OK, &asked);
  cZelAction quit(37);
  window_->zelVirtualCallBack(quit);
  EXPECT_EQ(asked, "Could not save configuration to " + settings().string() +
                       " (it could not be read at the start: file is not a database; it is kept as it is)."
                       "\nThe changes of this session will be lost.");
  EXPECT_EQ(bytes, bytesOf(settings()));
  bool expired = false;
  const guint limit = loopLimit(20000, &expired);
  gtk_main();
  if (!expired) g_source_remove(limit);
  EXPECT_FALSE(expired) << "the main loop was never ended";
}

// Where the person waits, the Messages page as its default severity filter
// leaves it and the status bar, the unreadable file is told once, in the
// HV control edition and in the Quarn ZOZ/ZUZ edition, and the ticks that
// follow do not write over it.
TEST_F(gtkTuvoMainFrameEnd, AnUnreadableSettingsFileIsToldOnTheMessagesPageAndTheStatusBar) {
  struct edition {
    const char* word;
    const char* settings;
  };
  for (const edition& e : {edition{"--hv_control", ".Marnel/hv_control_conf.db"},
                           edition{"--quarn_zoz_zuz_control", ".quarn-hv/quarn_zoz_zuz_control_conf.db"}}) {
    SCOPED_TRACE(e.word);
    const std::filesystem::path file = home_ / e.settings;
    const std::string bytes = writeRandomBytes(file);
    const char* argv[] = {"oxtuvo", e.word};
    open(cZelProgramCommandLine(2, argv));
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window_->getMainData().mFlagStarted; }));
    const std::string told = "Could not read the configuration file " + file.string() +
                             " (file is not a database). The program runs on the default settings and will not "
                             "write over that file.";
    std::vector<std::string> rows;
    const bool shown = ox3::test::gtkPumpUntil(
        [&] {
          rows = messagesPageRows();
          return std::find(rows.begin(), rows.end(), told) != rows.end();
        },
        5000);
    EXPECT_TRUE(shown) << testing::PrintToString(rows);
    wxCustomStatusBarImpl* bar = window_->getController()->getStatusBar();
    ASSERT_NE(bar, nullptr);
    // The bar breaks a long message into lines at its blanks.
    const auto onTheBar = [&] {
      std::string shown = bar->getCurrentMessage();
      std::replace(shown.begin(), shown.end(), '\n', ' ');
      return shown;
    };
    EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return onTheBar() == told; })) << onTheBar();
    // Ticks pass that would save in the background and show other lines.
    ox3::test::gtkPumpFor(2000);
    rows = messagesPageRows();
    EXPECT_EQ(1, std::count(rows.begin(), rows.end(), told)) << testing::PrintToString(rows);
    EXPECT_EQ(bytes, bytesOf(file));
    window_.reset();
    root_.reset();
  }
}

// A signal that comes while the Exit question is open does not wait for
// a person: the question takes its close as answer and the program ends.
TEST_F(gtkTuvoMainFrameEnd, ASignalDuringTheExitQuestionEndsTheProgram) {
  open();
  // A folder where the settings file would be: no store opens there.
  std::filesystem::create_directories(settings());
  window_->getMainData().mFlagOptionsChanged = true;
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window_->getMainData().mFlagStarted; }));
  // Raised from the question's own loop, once it is open.
  g_timeout_add(
      300,
      [](gpointer) -> gboolean {
        ::kill(::getpid(), SIGTERM);
        return FALSE;
      },
      nullptr);
  // Exit as the menu gives it: from an event of the main loop.
  g_idle_add(
      [](gpointer frame) -> gboolean {
        cZelAction quit(37);
        static_cast<gtkTuvoMainFrame*>(frame)->zelVirtualCallBack(quit);
        return FALSE;
      },
      window_.get());
  bool expired = false;
  const guint limit = loopLimit(20000, &expired);
  gtk_main();
  if (!expired) g_source_remove(limit);
  EXPECT_FALSE(expired) << "the main loop was never ended";
  EXPECT_FALSE(gtk_widget_get_visible(window_->getGtkWidget()));
  EXPECT_FALSE(window_->getMainData().mFlagStarted) << "the devices were not shut down";
}

// A window GTK let go (destroyed through GTK, as GTK does with a top-level
// window whose X window another client destroyed when nothing keeps it)
// takes no command events: a SIGTERM still shuts the devices down and
// ends the main loop.
TEST_F(gtkTuvoMainFrameEnd, ASignalEndsTheLoopAfterGtkLetTheWindowGo) {
  open();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window_->getMainData().mFlagStarted; }));
  gtk_widget_destroy(window_->getGtkWidget());
  ASSERT_EQ(nullptr, window_->getGtkWidget());
  g_idle_add(
      [](gpointer) -> gboolean {
        ::kill(::getpid(), SIGTERM);
        return FALSE;
      },
      nullptr);
  bool expired = false;
  const guint limit = loopLimit(20000, &expired);
  gtk_main();
  if (!expired) g_source_remove(limit);
  EXPECT_FALSE(expired) << "the main loop was never ended";
  EXPECT_FALSE(window_->getMainData().mFlagStarted) << "the devices were not shut down";
  EXPECT_TRUE(std::filesystem::exists(settings())) << "no settings written at the end";
}

// A stored device list that does not read (10 MB of random bytes) is said
// at the start where the person waits, the Messages page and the status
// bar, with its reason; the ticks and the end leave it byte for byte.
TEST_F(gtkTuvoMainFrameEnd, AnUnreadableDeviceListIsToldAtTheStartAndKept) {
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:9", true));
  const auto sql = [&](const std::string& statement) {
    std::string out = ox3::test::runSqliteCli(settings().string(), home_.path(), statement);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  };
  // The device list: a record that starts with its count, one device.
  const std::string key =
      sql("SELECT id FROM perm_data WHERE id >= 100 AND hex(substr(data, 1, 8)) = '1200000001000000';");
  ASSERT_FALSE(key.empty()) << sql("SELECT id, hex(data) FROM perm_data;");
  const auto recordBytes = [&](const char* name) {
    const std::filesystem::path copy = home_ / name;
    sql("SELECT writefile('" + copy.string() + "', data) FROM perm_data WHERE id = " + key + ";");
    return bytesOf(copy);
  };
  sql("UPDATE perm_data SET data = randomblob(10000000) WHERE id = " + key + ";");
  const std::string kept = recordBytes("kept");
  ASSERT_EQ(kept.size(), 10000000u);

  open();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return window_->getMainData().mFlagStarted; }, 20000));
  const std::string head = "Could not read the stored connections in " + settings().string() + " (";
  const std::string tail = "). The program starts without the devices of the last run and will not write over them.";
  const auto isTheNote = [&](std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text.rfind(head, 0) == 0 && text.size() > head.size() + tail.size() + 1 &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  std::vector<std::string> rows;
  EXPECT_TRUE(ox3::test::gtkPumpUntil(
      [&] {
        rows = messagesPageRows();
        return std::count_if(rows.begin(), rows.end(), isTheNote) == 1;
      },
      5000))
      << testing::PrintToString(rows);
  wxCustomStatusBarImpl* bar = window_->getController()->getStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return isTheNote(bar->getCurrentMessage()); }, 5000))
      << bar->getCurrentMessage();
  // Ticks pass that would save in the background.
  ox3::test::gtkPumpFor(4000);
  cZelAction quit(37);
  window_->zelVirtualCallBack(quit);
  bool expired = false;
  const guint limit = loopLimit(20000, &expired);
  gtk_main();
  if (!expired) g_source_remove(limit);
  EXPECT_FALSE(expired) << "the main loop was never ended";
  EXPECT_TRUE(recordBytes("after") == kept) << "the device list was written over";
}

}  // namespace tuvoMainFrameEndTest
