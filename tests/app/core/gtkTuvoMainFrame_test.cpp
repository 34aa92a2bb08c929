#include "app/core/gtkTuvoMainFrame.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <list>
#include <thread>
#include <vector>

#include "app/core/cZelSettingsLock.h"
#include "app/demo/zelDemoSettings.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;

using ox3::test::findProgramWindow;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

TEST(gtkTuvoMainFrameWallClockTest, ProgramOpensSavesOnTheSixthTickAndClosesCleanly) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  programProcess program(OX_PROGRAM_FILE, home.string(), {});
  Window window = 0;
  ASSERT_TRUE(eventually(
      [&] { return (window = findProgramWindow(x, program.pid(), "quarn ZOZ/ZUZ Control")) != 0; }, 20s));
  const auto settings = home / ".quarn-hv/quarn_zoz_zuz_control_conf.db";
  // Nothing is read at the first start; the first tick marks the options
  // changed and the sixth tick after writes them (500 ms a tick).
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(std::filesystem::exists(settings));
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(settings); }, 20s));
  x.sendDeleteWindow(window);
  EXPECT_EQ(0, program.waitForExit(20s));
}

// Every run reseeds the settings the run before left, so the module must
// answer each time, not only on a fresh home.
TEST(gtkTuvoMainFrameWallClockTest, DemoRunsTheProgramAgainstTheSimulatedModuleOnEveryRun) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  for (int run = 1; run <= 2; ++run) {
    programProcess demo(OX_DEMO_FILE, home.string(), {OX_PROGRAM_FILE}, "6");
    ASSERT_EQ(0, demo.waitForExit(60s)) << "run " << run;
    const std::string text = demo.output();
    EXPECT_NE(std::string::npos, text.find("Simulated SCPI module at network-scpi://127.0.0.1:")) << text;
    const size_t at = text.find("answered ");
    ASSERT_NE(std::string::npos, at) << text;
    const auto answered = static_cast<unsigned>(std::stoul(text.substr(at + 9)));
    EXPECT_GT(answered, 0u) << "run " << run << ": the program never talked to the module";
  }
}

// The settings the program writes at a window-manager close bring the
// module back at the next start, with nothing in between.
TEST(gtkTuvoMainFrameWallClockTest, ProgramReconnectsTheModuleItSavedAtClose) {
  OX_REQUIRE_DISPLAY();
  ox3::cScpiSimulatedServer module;
  ASSERT_NE(0, module.port());
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  for (int run = 1; run <= 2; ++run) {
    const unsigned before = module.answered();
    programProcess program(OX_PROGRAM_FILE, home.string(), {});
    Window window = 0;
    ASSERT_TRUE(eventually(
        [&] { return (window = findProgramWindow(x, program.pid(), "quarn ZOZ/ZUZ Control")) != 0; }, 20s));
    ASSERT_TRUE(eventually([&] { return module.answered() > before; }, 30s))
        << "run " << run << ": the module was not reconnected";
    x.sendDeleteWindow(window);
    ASSERT_EQ(0, program.waitForExit(20s)) << "run " << run;
  }
  cZelGuiMainData saved;
  saved.setFlagUsedInQuarnZozZuzControl(true);
  ox3::cOxLogger log;
  ASSERT_TRUE(saved.loadFromConfig(log));
  EXPECT_TRUE(saved.mFlagAutoReconnect);
  EXPECT_EQ(std::list<std::string>{module.connection()}, saved.mPreviouslyConnectedDevices);
}

bool windowAsksToStayAbove(Display* display, Window window) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr)
    return false;
  const Atom* atoms = reinterpret_cast<const Atom*>(data);
  const bool found = std::find(atoms, atoms + count, above) != atoms + count;
  XFree(data);
  return found;
}

bool windowAsksForUrgency(Display* display, Window window) {
  XWMHints* hints = XGetWMHints(display, window);
  if (hints == nullptr) return false;
  const bool urgent = (hints->flags & XUrgencyHint) != 0;
  XFree(hints);
  return urgent;
}

// A second copy started on the same settings says on screen that another
// copy runs on them and ends, without a window of its own, without talking
// to the module and without writing the files; the first runs on.
TEST(gtkTuvoMainFrameWallClockTest, ASecondCopyOnTheSameSettingsSaysSoAndEndsWithoutTouchingThem) {
  OX_REQUIRE_DISPLAY();
  ox3::cScpiSimulatedServer module;
  ASSERT_NE(0, module.port());
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  const std::string title = "quarn ZOZ/ZUZ Control";
  programProcess first(OX_PROGRAM_FILE, home.string(), {});
  Window window = 0;
  ASSERT_TRUE(eventually([&] { return (window = findProgramWindow(x, first.pid(), title)) != 0; }, 20s));
  ASSERT_TRUE(eventually([&] { return module.answered() > 0; }, 30s)) << "the first copy reconnects the module";
  const auto settings = home / ".quarn-hv/quarn_zoz_zuz_control_conf.db";
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(settings); }, 20s));

  // The first copy may save at any tick: what the second would leave is a
  // file of its own (a journal, a temporary, the viewer's settings).
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(settings.parent_path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  programProcess second(OX_PROGRAM_FILE, home.string(), {});
  Window told = 0;
  ASSERT_TRUE(eventually([&] { return (told = findProgramWindow(x, second.pid(), "Another Copy Runs")) != 0; }, 20s))
      << "the second copy says nothing on screen";
  // Asked of the window manager: the question stays above the windows that
  // map after it, the first copy's main window among them.
  EXPECT_TRUE(eventually([&] { return windowAsksToStayAbove(x.display(), told); }, 20s))
      << "the question may be covered";
  EXPECT_TRUE(eventually([&] { return windowAsksForUrgency(x.display(), told); }, 20s));
  const auto before = files();
  const unsigned answered = module.answered();
  EXPECT_EQ(findProgramWindow(x, second.pid(), title), 0u) << "the second copy opened its window";
  x.sendDeleteWindow(told);
  EXPECT_EQ(3, second.waitForExit(20s));
  EXPECT_EQ(files(), before) << "the second copy left files in the settings folder";

  // A signal that ends the program ends the question as its button does.
  for (const int signal : {SIGTERM, SIGHUP}) {
    programProcess another(OX_PROGRAM_FILE, home.string(), {});
    ASSERT_TRUE(eventually([&] { return findProgramWindow(x, another.pid(), "Another Copy Runs") != 0; }, 20s));
    ::kill(another.pid(), signal);
    EXPECT_EQ(3, another.waitForExit(20s)) << signal;
  }

  // The first copy still drives the module and ends as before.
  ASSERT_TRUE(eventually([&] { return module.answered() > answered; }, 30s));
  x.sendDeleteWindow(window);
  EXPECT_EQ(0, first.waitForExit(20s));
  cZelGuiMainData saved;
  saved.setFlagUsedInQuarnZozZuzControl(true);
  ox3::cOxLogger log;
  ASSERT_TRUE(saved.loadFromConfig(log));
  EXPECT_EQ(std::list<std::string>{module.connection()}, saved.mPreviouslyConnectedDevices);
}

// A second copy that a script started with a command file and the viewer's
// socket shows its question and ends by itself with code 3, nobody at the
// screen to answer: the script that waits for it goes on.
TEST(gtkTuvoMainFrameWallClockTest, ASecondCopyStartedByAScriptEndsUnanswered) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData edition;
  edition.setFlagUsedInQuarnZozZuzControl(true);
  const cZelSettingsLock first(edition.getConfigFileName());
  ASSERT_FALSE(first.takenByAnotherCopy());
  ASSERT_EQ(first.failure(), "");
  const std::string script = (home / "regress.cmd").string(), errors = (home / "second.err").string();
  std::ofstream(script) << "get_number_of_sections\n";
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  programProcess second(OX_PROGRAM_FILE, home.string(), {"--command_file", script, "--socket", "127.0.0.1", "1"},
                        "", true, errors);
  EXPECT_TRUE(eventually([&] { return findProgramWindow(x, second.pid(), "Another Copy Runs") != 0; }, 20s))
      << "the second copy says nothing on screen";
  EXPECT_EQ(3, second.waitForExit(30s)) << "the unanswered question keeps the copy running";
  EXPECT_NE(ox3::test::readWholeFile(errors).find("oxtuvo: " +
                                                  cZelSettingsLock::anotherCopyText(edition.getConfigFileName())),
            std::string::npos)
      << ox3::test::readWholeFile(errors);
}

// Ends the loop that runs it when limit passes first; whether it did.
class loopGuard {
 public:
  explicit loopGuard(guint milliseconds) : source_(g_timeout_add(milliseconds, &loopGuard::expire, this)) {}
  ~loopGuard() {
    if (!expired_) g_source_remove(source_);
  }
  bool expired() const { return expired_; }

 private:
  static gboolean expire(gpointer self) {
    static_cast<loopGuard*>(self)->expired_ = true;
    gtk_main_quit();
    return FALSE;
  }
  guint source_;
  bool expired_ = false;
};

class gtkTuvoMainFrameClose : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment_.set("HOME", home_.string());
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr);
    gtk_widget_show_all(window_->getGtkWidget());
  }
  void TearDown() override {
    window_.reset();
    root_.reset();
  }
  std::filesystem::path settings() const { return home_ / ".quarn-hv/quarn_zoz_zuz_control_conf.db"; }

  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

// Quit from the menu may come before the loop runs: its 10100 waits for
// the loop, which it then ends.
TEST_F(gtkTuvoMainFrameClose, AQuitBeforeTheLoopRunsEndsTheLoopOnceItRuns) {
  window_->getMainData().mFlagOptionsChanged = true;
  cZelAction quit(37);
  EXPECT_TRUE(window_->zelVirtualCallBack(quit));
  ASSERT_NE(nullptr, window_->getGtkWidget());
  EXPECT_FALSE(gtk_widget_get_visible(window_->getGtkWidget()));
  EXPECT_TRUE(std::filesystem::exists(settings()));
  loopGuard guard(20000);
  gtk_main();
  EXPECT_FALSE(guard.expired()) << "the main loop was never ended";
}

// A window-manager close ends the loop through 10100 and leaves the window
// to its owner, hidden, instead of to GTK.
TEST_F(gtkTuvoMainFrameClose, AWindowManagerCloseKeepsTheWindowUntilTheLoopEnds) {
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  window_->getMainData().mFlagOptionsChanged = true;
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return GTK_WIDGET_MAPPED(window_->getGtkWidget()); }));
  x.sendDeleteWindow(GDK_WINDOW_XID(window_->getGtkWidget()->window));
  loopGuard guard(20000);
  gtk_main();
  EXPECT_FALSE(guard.expired()) << "the main loop was never ended";
  ASSERT_NE(nullptr, window_->getGtkWidget());
  EXPECT_FALSE(gtk_widget_get_visible(window_->getGtkWidget()));
  EXPECT_TRUE(std::filesystem::exists(settings()));
}

// The size the window ends with is saved however the program ends, though
// nothing else changed.
TEST_F(gtkTuvoMainFrameClose, TheWindowsLastSizeIsSavedAtQuit) {
  gtk_window_resize(GTK_WINDOW(window_->getGtkWidget()), 640, 480);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] {
    int width = 0, height = 0;
    window_->getTopWidgetSize(width, height);
    return width == 640 && height == 480;
  }));
  window_->getMainData().mFlagOptionsChanged = false;
  cZelAction quit(37);
  window_->zelVirtualCallBack(quit);
  cZelGuiMainData saved;
  saved.setFlagUsedInQuarnZozZuzControl(true);
  ox3::cOxLogger log;
  ASSERT_TRUE(std::filesystem::exists(settings()));
  saved.loadFromConfig(log);
  EXPECT_TRUE(saved.mFlagOptionsLoaded);
  EXPECT_EQ(saved.mWindowWidth, 640);
  EXPECT_EQ(saved.mWindowHeight, 480);
  loopGuard guard(20000);
  gtk_main();
}

// Settings that cannot be written are said on screen before the program
// ends: the user may go on (the window stays) or let them go.
TEST_F(gtkTuvoMainFrameClose, AnUnwritableSettingsFileAsksBeforeTheProgramEnds) {
  // A folder where the settings file would be: no store opens there.
  std::filesystem::create_directories(settings());
  window_->getMainData().mFlagOptionsChanged = true;
  std::string said;
  ox3::test::answerMessageBoxLater(GTK_RESPONSE_CANCEL, &said);
  cZelAction quit(37);
  window_->zelVirtualCallBack(quit);
  EXPECT_EQ(said, "Could not save configuration to " + settings().string() +
                      " (unable to open database file: Is a directory).\nThe changes of this session will be lost.");
  EXPECT_TRUE(gtk_widget_get_visible(window_->getGtkWidget())) << "a cancel keeps the program running";
  EXPECT_TRUE(window_->getMainData().mFlagOptionsChanged);

  said.clear();
  ox3::test::answerMessageBoxLater(GTK_RESPONSE_OK, &said);
  window_->zelVirtualCallBack(quit);
  EXPECT_FALSE(said.empty());
  EXPECT_FALSE(gtk_widget_get_visible(window_->getGtkWidget()));
  loopGuard guard(20000);
  gtk_main();
  EXPECT_FALSE(guard.expired()) << "the main loop was never ended";
}

TEST(gtkTuvoMainFrame, EditionTitlesByTheFirstSetFlag) {
  zelGuiMainData::cFlags flags;
  EXPECT_EQ("Marnel - Tuvo", gtkTuvoMainFrame::getEditionTitle(flags));
  flags.mFlagUsedInVorlekControl = true;
  EXPECT_EQ("Vorlek Amplifier Control", gtkTuvoMainFrame::getEditionTitle(flags));
  flags.mFlagUsedInSingleDeviceTuvoLvHv = true;
  EXPECT_EQ("Marnel - Tuvo LV | HV", gtkTuvoMainFrame::getEditionTitle(flags));
  flags.mFlagUsedInQuarnZozZuzControl = true;
  EXPECT_EQ("quarn ZOZ/ZUZ Control", gtkTuvoMainFrame::getEditionTitle(flags));
  flags.mFlagUsedInMpodDataLogger = true;
  EXPECT_EQ("Marnel - Data Logger", gtkTuvoMainFrame::getEditionTitle(flags));
}

}  // namespace
