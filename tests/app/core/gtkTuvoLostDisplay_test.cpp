// The program's X server goes while a device is connected and polled: the
// program ends on its own, naming the display, and no sanitizer finds a
// reading thread at work on objects the end took down.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/demo/zelDemoSettings.h"
#include "tests/app/programTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace lostDisplayTest {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

// An X server of the test's own, on the first free display, so that the
// test can take it away from the program.
class cOwnXServer {
 public:
  cOwnXServer() {
    int number[2];
    if (::pipe(number) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(number[0]);
      const std::string fd = std::to_string(number[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(number[1]);
    pollfd ready{number[0], POLLIN, 0};
    char text[16] = {};
    if (pid_ > 0 && ::poll(&ready, 1, 30000) > 0 && ::read(number[0], text, sizeof text - 1) > 0)
      display_ = ":" + std::string(text).substr(0, std::string(text).find('\n'));
    ::close(number[0]);
  }
  ~cOwnXServer() { kill(); }
  // Empty when no server came up.
  const std::string& display() const { return display_; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(gtkTuvoLostDisplayWallClockTest, TheProgramEndsWithoutASanitizerReportWhenItsXServerGoes) {
  cOwnXServer server;
  if (server.display().empty()) GTEST_SKIP() << "no Xvfb to take away";
  ox3::test::cScpiTcpModule module;
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  environment.set("DISPLAY", server.display());
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:" + std::to_string(module.port), true));
  const std::filesystem::path errors = home / "stderr";
  programProcess program(OX_PROGRAM_FILE, home.string(), {}, "", false, errors.string());
  const auto polls = [&] {
    const std::vector<std::string> lines = module.lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(":MEAS:VOLT?", 0) == 0; });
  };
  ASSERT_TRUE(eventually([&] { return polls() >= 3; }, 60s)) << "the module was never polled\n" << textOf(errors);

  server.kill();
  EXPECT_EQ(1, program.waitForExit(60s));
  const std::string said = textOf(errors);
  EXPECT_NE(said.find("Lost the connection to the X server " + server.display()), std::string::npos) << said;
  for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
    EXPECT_EQ(said.find(report), std::string::npos) << said;
}

}  // namespace lostDisplayTest
