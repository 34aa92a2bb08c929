// The program's X server goes while a device is connected and polled: the
// program ends on its own, naming the display, and no sanitizer finds a
// reading thread at work on objects the end took down.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/demo/zelDemoSettings.h"
#include "tests/app/core/longRunTestSupport.h"
#include "tests/app/programTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestXServer.h"

namespace lostDisplayTest {

using namespace std::chrono_literals;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

// A file that cannot be opened gives an empty string rather than a failure, so the waits below can
// poll a path that does not exist yet, or no longer does, and simply try again.
std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(gtkTuvoLostDisplayWallClockTest, TheProgramEndsWithoutASanitizerReportWhenItsXServerGoes) {
  if (!ox3::test::oxTestXServer::installed()) GTEST_SKIP() << "no Xvfb to take away";
  ox3::test::oxTestXServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << server.said();
  ox3::test::cScpiTcpModule module;
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  // The settings are seeded from this process, before the program starts, so HOME here has to name
  // the same folder that the program is given as its home.
  environment.set("HOME", home.string());
  environment.set("DISPLAY", server.display());
  ASSERT_TRUE(zelSeedDemoSettings("network-scpi://127.0.0.1:" + std::to_string(module.port), true));
  const std::filesystem::path errors = home / "stderr";
  programProcess program(OX_PROGRAM_FILE, home.string(), {}, "", false, errors.string());
  // Counts over everything the module has received so far; rfind with position 0 matches only at
  // the start of a line, so a query further along a line does not count.
  const auto polls = [&] {
    const std::vector<std::string> lines = module.lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(":MEAS:VOLT?", 0) == 0; });
  };
  // Three queries show that polling repeats, so the server is taken away from a program whose
  // device is being read, not from one still starting.
  ASSERT_TRUE(eventually([&] { return polls() >= 3; }, 60s)) << "the module was never polled\n" << textOf(errors);

  server.kill();
  EXPECT_EQ(1, program.waitForExit(60s));
  const std::string said = textOf(errors);
  EXPECT_NE(said.find("Lost the connection to the X server " + server.display()), std::string::npos) << said;
  // The exit code alone would not do: AddressSanitizer by default also exits with 1, and an
  // undefined-behaviour report by default lets the program run on.
  for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
    EXPECT_EQ(said.find(report), std::string::npos) << said;
}

// The X server goes while the GUI thread sleeps in an export whose FIFO's
// reader reads nothing, so that no X event reaches it: the program still
// ends on its own with the loss's exit code, naming the display.
TEST(gtkTuvoLostDisplayWallClockTest, TheProgramEndsWhenItsXServerGoesWhileAnExportWaitsForItsReader) {
  if (!ox3::test::oxTestXServer::installed()) GTEST_SKIP() << "no Xvfb to take away";
  ox3::test::oxTestXServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << server.said();
  oxTestTempDirectory home, folder;
  oxTestEnvironment environment;
  environment.set("DISPLAY", server.display());
  const std::filesystem::path raw = folder / "long.raw", fifo = folder / "t.csv", commands = folder / "x.cmd",
                              errors = folder / "stderr";
  // The export must outgrow the pipe's buffer, 64 KiB by default on Linux: even at four bytes a
  // row, 100001 rows come to about 400 kB.
  ox3::test::writeLongRun(raw, 100001);
  ox3::test::writeLongRunExport(commands, fifo);
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  // O_NONBLOCK lets this open return before there is a writer. The descriptor stays open until the
  // program has ended, since a pipe without readers would fail the write instead of holding it.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--command_file=" + commands.string(), raw.string()}, "", false,
                         errors.string());
  // A process's first thread has the process id as its task id, so this watches the main thread
  // alone.
  const std::string task = "/proc/" + std::to_string(program.pid()) + "/task/" + std::to_string(program.pid());
  ASSERT_TRUE(eventually([&] { return textOf(task + "/wchan").find("pipe_write") != std::string::npos; }, 240s))
      << "the export never waited for its reader\n" << textOf(errors);

  server.kill();
  EXPECT_EQ(1, program.waitForExit(60s)) << "-1: still running";
  const std::string said = textOf(errors);
  EXPECT_NE(said.find("Lost the connection to the X server " + server.display()), std::string::npos) << said;
  ::close(reader);
}

}  // namespace lostDisplayTest
