// A time server steps the wall clock of a program that reads a DUDI module
// behind a network gateway: ten minutes forward, then back again. The
// program runs as a fresh process of this test program under libfaketime,
// which steps its wall clock and leaves its monotonic clock alone, as a
// step of the system clock does; the gateway stays in this process, on the
// real clock. The bus stays connected across both steps: no "CAN
// connection lost", no line reset on the wire, and the module's measured
// voltages go on being read.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/dateAndTime.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/support/oxTestChildJob.h"
#include "tests/support/oxTestTempDirectory.h"

extern char** environ;

namespace ox3 {
namespace dudiClockStepTest {

using test::eventually;

const char* const kFakeTime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
constexpr unsigned kCrateLog = 215;
constexpr unsigned char kLineReset = 0xC8;
constexpr unsigned short kMeasuredVoltages = 0x6102;
// A step the program tells from its own clocks' drift.
constexpr int64_t kStepSeenMs = 300000;
constexpr auto kChildWait = std::chrono::seconds(60);

// The wall clock's distance from the monotonic one, in milliseconds.
int64_t wallAhead() {
  return static_cast<int64_t>(get_time_stamp_ms_precision()) - static_cast<int64_t>(get_steady_time_ms());
}

// The program: reads the module at the gateway's ports (arguments: the
// gateway's port, its own receive port, a file whose appearance ends it).
// Says "identified" once the module's channels are read, "stepped <ms>"
// at each step of its wall clock, and at its end every crate line.
const test::cChildJob kReadingProgram{"dudiClockStep.read", [](const auto& arguments) {
  test::cRecordingCallBack callBack;
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_network_can_dudi;
  device.mIpAddress = cIpAddress("127.0.0.2");
  device.mPort = static_cast<uint32_t>(std::stoul(arguments.at(0)));
  device.mSecondPort = static_cast<uint32_t>(std::stoul(arguments.at(1)));
  const std::filesystem::path stop = arguments.at(2);
  if (!device.deviceVirtualStartReadingOfData()) return std::string("not started\n");
  const bool identified = eventually([&] {
    cOxScopedLock lock(device.mMutex);
    return !device.modules().empty() && device.modules()[0].channels.size() == 16 &&
           device.modules()[0].moduleResponding;
  }, kChildWait);
  // The clocks' distance is read before each line the test answers with a
  // step of the clock: read after the line, it could already hold the step.
  int64_t ahead = wallAhead();
  std::printf(identified ? "identified\n" : "never identified\n");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + 3 * kChildWait;
  while (identified && !std::filesystem::exists(stop) && std::chrono::steady_clock::now() < deadline) {
    if (const int64_t now = wallAhead(); std::llabs(now - ahead) > kStepSeenMs) {
      const int64_t step = now - ahead;
      ahead = now;
      std::printf("stepped %lld\n", static_cast<long long>(step));
      std::fflush(stdout);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  device.deviceVirtualStopReadingOfData();
  eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); });
  std::string lines;
  for (const std::string& line : callBack.texts(kCrateLog)) lines += line + "\n";
  return lines;
}};

// That program started with its wall clock read from `clockFile` by
// libfaketime; its standard output read line by line. Killed with the
// object if it still runs.
class cSteppedProgram {
 public:
  cSteppedProgram(const std::vector<std::string>& arguments, const std::filesystem::path& clockFile) {
    std::vector<std::string> words = {"/proc/self/exe", test::kChildJobOption, "dudiClockStep.read"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string setting = *entry;
      if (setting.rfind("LD_PRELOAD=", 0) != 0 && setting.rfind("ASAN_OPTIONS=", 0) != 0) settings.push_back(setting);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    // libfaketime stands before the sanitizers' run-time in the list of
    // libraries; they work the same behind it.
    settings.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0");
    settings.push_back(std::string("LD_PRELOAD=") + kFakeTime);
    settings.push_back("FAKETIME_TIMESTAMP_FILE=" + clockFile.string());
    settings.push_back("FAKETIME_NO_CACHE=1");
    settings.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // No call that allocates between fork and exec.
      if (::dup2(output[1], STDOUT_FILENO) < 0) ::_exit(127);
      ::close_range(3, ~0U, 0);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(output[1]);
    output_ = output[0];
  }
  ~cSteppedProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }
  cSteppedProgram(const cSteppedProgram&) = delete;
  cSteppedProgram& operator=(const cSteppedProgram&) = delete;

  // The next line it printed, without its line end; empty when none came
  // within the wait.
  std::string nextLine(std::chrono::milliseconds wait = kChildWait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (const size_t end = text_.find('\n'); end != std::string::npos) {
        std::string line = text_.substr(0, end);
        text_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (output_ < 0 || left.count() <= 0) return std::string();
      pollfd watched{output_, POLLIN, 0};
      if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[512];
      const ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got <= 0) {
        ::close(output_);
        output_ = -1;
        continue;
      }
      text_.append(buffer, static_cast<size_t>(got));
    }
  }
  // Every line it printed until its end.
  std::vector<std::string> restOfLines() {
    std::vector<std::string> lines;
    for (std::string line = nextLine(); !line.empty(); line = nextLine()) lines.push_back(line);
    return lines;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string text_;
};

size_t lineResets(test::cSimulatedGateway& gateway) {
  const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [](const cQuarnDudiCanFrame& frame) {
    return frame.length == 1 && frame.data[0] == kLineReset;
  }));
}

size_t voltageReads(test::cSimulatedGateway& gateway) {
  const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [](const cQuarnDudiCanFrame& frame) {
    return (frame.identifier & 1) != 0 && frame.length >= 2 && ((frame.data[0] << 8) | frame.data[1]) == kMeasuredVoltages;
  }));
}

TEST(cQuarnDudiDeviceClockStepWallClockTest, AWallClockSteppedForwardOrBackKeepsTheBusConnected) {
  if (!std::filesystem::exists(kFakeTime))
    GTEST_SKIP() << "libfaketime (package faketime) is not installed: the test steps the program's clock with it";
  const test::oxTestTempDirectory folder{"dudiclockstep"};
  const std::filesystem::path clock = folder.path() / "clock";
  const std::filesystem::path stop = folder.path() / "stop";
  std::ofstream(clock) << "+0\n";
  test::cSimulatedGateway gateway(24, 5);
  cSteppedProgram program({std::to_string(gateway.sendPort()), std::to_string(gateway.receivePort), stop.string()},
                          clock);
  ASSERT_EQ(program.nextLine(), "identified");
  const size_t resets = lineResets(gateway);
  ASSERT_GT(resets, 0u) << "the bus was opened without its line reset";

  // Each step, then a few more reads of the measured voltages: the passes
  // went on under the stepped clock.
  const struct {
    const char* offset;
    const char* name;
  } steps[] = {{"+600", "ten minutes forward"}, {"+0", "ten minutes back"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    std::ofstream(clock) << step.offset << "\n";
    const std::string seen = program.nextLine();
    ASSERT_EQ(seen.rfind("stepped ", 0), 0u) << "the program's clock did not step: " << seen;
    const size_t reads = voltageReads(gateway);
    EXPECT_TRUE(eventually([&] { return voltageReads(gateway) >= reads + 5; }, std::chrono::seconds(20)))
        << "the measured voltages were read no more";
    EXPECT_EQ(lineResets(gateway), resets) << "the bus was reset";
  }
  std::ofstream(stop) << "\n";
  const std::vector<std::string> lines = program.restOfLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CAN connection established"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CAN connection lost"), 0) << testing::PrintToString(lines);
}

}  // namespace dudiClockStepTest
}  // namespace ox3
