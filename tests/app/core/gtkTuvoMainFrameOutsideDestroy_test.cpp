// The main window destroyed by another X client as xdotool's windowclose
// destroys it (XDestroyWindow), on a display with a window manager and on
// one without: the program ends as a signal ends it, with exit code 0 and
// its settings written with the window's last size, and a SIGTERM that
// comes at once still ends it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace tuvoOutsideDestroyTest {

using namespace std::chrono_literals;
using ox3::test::cXTestClient;
using ox3::test::findProgramWindow;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

constexpr const char* kWindowManager = "/usr/bin/openbox";

// A window manager runs on the display: its check window, which the root
// window names, is there (it goes with the manager, the name may stay).
bool windowManagerRuns(cXTestClient& x) {
  Display* display = x.display();
  Atom type;
  int format;
  unsigned long items = 0, after;
  unsigned char* data = nullptr;
  Window check = 0;
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                         0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
      data != nullptr && items == 1)
    check = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  cXTestClient::cIgnoreErrors ignore(display);
  XWindowAttributes attributes;
  return check != 0 && XGetWindowAttributes(display, check, &attributes) != 0;
}

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct sCase {
  const char* name;
  bool windowManager;
  bool sigtermAtOnce;
};

class TuvoOutsideDestroyWallClockTest : public testing::TestWithParam<sCase> {};

TEST_P(TuvoOutsideDestroyWallClockTest, TheProgramEndsWithItsSettingsAndTheWindowsLastSize) {
  OX_REQUIRE_DISPLAY();
  const sCase& test = GetParam();
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  if (test.windowManager && !windowManagerRuns(x) && ::access(kWindowManager, X_OK) != 0)
    GTEST_SKIP() << kWindowManager << " is not installed (scripts/install-deps.sh installs it)";
  oxTestTempDirectory home;
  std::unique_ptr<programProcess> manager;
  // A display of a desktop has its own window manager, which serves as well.
  if (test.windowManager && !windowManagerRuns(x)) {
    manager = std::make_unique<programProcess>(kWindowManager, home.string(), std::vector<std::string>{"--sm-disable"},
                                               "", false, (home / "openbox.err").string(),
                                               (home / "openbox.out").string());
    ASSERT_TRUE(eventually([&] { return windowManagerRuns(x); }, 30s)) << textOf(home / "openbox.err");
  }
  const auto errors = home / "program.err";
  programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control"}, "", true, errors.string());
  Window window = 0;
  ASSERT_TRUE(eventually([&] { return (window = findProgramWindow(x, program.pid(), "Marnel - Tuvo")) != 0; }, 60s));
  XWindowAttributes attributes{};
  ASSERT_TRUE(eventually([&] { return x.isViewable(window); }, 30s));
  ASSERT_NE(0, XGetWindowAttributes(x.display(), window, &attributes));

  XDestroyWindow(x.display(), window);
  XSync(x.display(), False);
  if (test.sigtermAtOnce) {
    ASSERT_EQ(0, ::kill(program.pid(), SIGTERM));
  }
  EXPECT_EQ(0, program.waitForExit(60s)) << "still running (-1) or ended by another code; it said:\n"
                                          << textOf(errors);
  const std::string said = textOf(errors);
  EXPECT_EQ(std::string::npos, said.find("X Window System error")) << said;
  if (!test.sigtermAtOnce) {
    EXPECT_NE(std::string::npos,
              said.find("Ending as the main window was destroyed from outside: saving the settings and closing the "
                        "devices."))
        << said;
  }

  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData saved;
  ox3::cOxLogger log;
  saved.loadFromConfig(log);
  ASSERT_TRUE(saved.mFlagOptionsLoaded) << "no settings written at the end";
  EXPECT_EQ(attributes.width, saved.mWindowWidth);
  EXPECT_EQ(attributes.height, saved.mWindowHeight);
}

// The test's own X server has no window manager; on a desktop's display the
// cases without one run under the desktop's.
INSTANTIATE_TEST_SUITE_P(Displays, TuvoOutsideDestroyWallClockTest,
                         testing::Values(sCase{"WithoutAWindowManager", false, false},
                                         sCase{"WithoutAWindowManagerThenSigterm", false, true},
                                         sCase{"UnderOpenbox", true, false},
                                         sCase{"UnderOpenboxThenSigterm", true, true}),
                         [](const testing::TestParamInfo<sCase>& info) { return std::string(info.param.name); });

}  // namespace tuvoOutsideDestroyTest
