// The demo launcher as the README's main job runs it, with the program it
// starts, on a settings file it finds.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

using namespace std::chrono_literals;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a disk error or another program may leave: 16 kB of random bytes.
std::string writeRandomBytes(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::mt19937 generator(41);
  std::string bytes(16384, '\0');
  for (char& c : bytes) c = static_cast<char>(generator());
  std::ofstream(file, std::ios::binary) << bytes;
  return bytes;
}

// A settings file that does not read is the program's to tell of: the
// launcher says it did not seed it, leaves it byte for byte and still starts
// the program, which ends on the launcher's timed SIGTERM. The fresh home
// gets the folder GTK keeps its recent files in.
TEST(DemoLauncherWallClockTest, AnUnreadableSettingsFileIsLeftAsItIsAndTheProgramStillStarts) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  const std::filesystem::path settings = home / ".Marnel/hv_control_conf.db";
  const std::string bytes = writeRandomBytes(settings);
  // A shell between, so that the launcher's standard error is read too.
  programProcess demo("/bin/sh", home.string(), {"-c", "exec \"$0\" \"$@\" 2>&1", OX_DEMO_FILE, OX_PROGRAM_FILE},
                      "6");
  ASSERT_EQ(0, demo.waitForExit(90s));
  const std::string said = demo.output();
  EXPECT_NE(std::string::npos,
            said.find("Did not seed the demo settings: " + settings.string() +
                      " could not be read (file is not a database) and is left as it is"))
      << said;
  EXPECT_EQ(std::string::npos, said.find("Could not write the demo settings")) << said;
  // The file is kept as it is: the end does not say it saves the settings.
  EXPECT_NE(std::string::npos,
            said.find("Ending on SIGTERM: closing the devices; the settings of this session are not saved."))
      << "the program did not run: " << said;
  EXPECT_EQ(bytes, bytesOf(settings));
  // GTK writes its list of recent files there after a file chooser and
  // warns on the terminal when the folder is missing.
  EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share"));
  EXPECT_EQ(std::string::npos, said.find("Could not make")) << said;
}

// The launcher with `program`, all they say going to `said`.
programProcess startDemo(const oxTestTempDirectory& home, const std::string& program,
                         const std::filesystem::path& said) {
  return programProcess("/bin/sh", home.string(),
                        {"-c", "exec \"$0\" \"$@\" >'" + said.string() + "' 2>&1", OX_DEMO_FILE, program});
}

// The program, started once `shell` holds (polled every 20 ms, for at
// most `rounds` polls): a copy that is slow to come up.
std::string startedOnce(const oxTestTempDirectory& home, const std::string& name, const std::string& shell,
                        int rounds) {
  const std::filesystem::path script = home / name;
  std::ofstream(script) << "#!/bin/sh\ni=0\nwhile [ $i -lt " << rounds << " ] && ! { " << shell
                        << "; }; do sleep 0.02; i=$((i+1)); done\nexec '" << OX_PROGRAM_FILE << "' \"$@\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script.string();
}

// The port of the module the launcher names on its first line, or 0.
unsigned modulePortSaid(const std::filesystem::path& said) {
  const std::string prefix = "Simulated SCPI module at network-scpi://127.0.0.1:";
  const std::string text = bytesOf(said);
  const size_t at = text.find(prefix);
  if (at == std::string::npos || text.find('\n', at) == std::string::npos) return 0;
  return static_cast<unsigned>(std::stoul(text.substr(at + prefix.size())));
}

// A connection to 127.0.0.1:port is established, as the system's list of
// TCP sockets says.
bool connectedTo(unsigned port) {
  char remote[32];
  std::snprintf(remote, sizeof remote, "0100007F:%04X", port);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream words(line);
    std::string slot, local, peer, state;
    words >> slot >> local >> peer >> state;
    if (peer == remote && state == "01") return true;
  }
  return false;
}

// Two launchers at once on one home, the second one's look at the settings
// coming while the first one's copy is still on its way up to them: the
// second says it waits for that copy, leaves the settings unseeded and its
// copy, the later one up, ends
// with 3 ("Another Copy Runs"); the first copy goes on polling the first
// launcher's module, not one that went with the second.
TEST(DemoLauncherWallClockTest, TwoLaunchersAtOnceLeaveTheRunningCopyItsSettingsAndItsModule) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home;
  const std::filesystem::path firstSaid = home / "first.txt", secondSaid = home / "second.txt";
  const std::filesystem::path go = home / "second-may-start";
  // The first copy comes up once the second launcher has seeded, or after
  // 3 s when that launcher waits for it.
  programProcess first = startDemo(
      home,
      startedOnce(home, "first.sh", "grep -q 'Simulated SCPI module' '" + secondSaid.string() + "' 2>/dev/null", 150),
      firstSaid);
  unsigned firstPort = 0, secondPort = 0;
  ASSERT_TRUE(programEventually([&] { return (firstPort = modulePortSaid(firstSaid)) != 0; }, 60s))
      << bytesOf(firstSaid);
  programProcess second = startDemo(home, startedOnce(home, "second.sh", "test -e '" + go.string() + "'", 3000),
                                    secondSaid);
  ASSERT_TRUE(programEventually([&] { return (secondPort = modulePortSaid(secondSaid)) != 0; }, 60s))
      << bytesOf(secondSaid);
  // The first copy up and on a module, whichever its settings named.
  EXPECT_TRUE(programEventually([&] { return connectedTo(firstPort) || connectedTo(secondPort); }, 60s))
      << bytesOf(firstSaid);
  std::ofstream(go) << "go\n";
  EXPECT_EQ(3, second.waitForExit(120s)) << bytesOf(secondSaid);
  const std::string secondText = bytesOf(secondSaid);
  const std::filesystem::path settings = home / ".Marnel/hv_control_conf.db";
  EXPECT_NE(std::string::npos, secondText.find("Another demo launcher starts its copy on " + settings.string() +
                                               "; waiting until that copy holds it."))
      << secondText;
  EXPECT_NE(std::string::npos, secondText.find("Did not seed the demo settings: " + settings.string() +
                                               " (another copy of the program runs on it)"))
      << secondText;
  EXPECT_TRUE(programEventually([&] { return connectedTo(firstPort); }, 60s))
      << "the running copy is not on its launcher's module at " << firstPort << ": " << bytesOf(firstSaid);
  ::kill(first.pid(), SIGTERM);
  EXPECT_EQ(0, first.waitForExit(90s)) << bytesOf(firstSaid);
  const std::string firstText = bytesOf(firstSaid);
  EXPECT_EQ(std::string::npos, firstText.find("The simulated module answered 0 requests")) << firstText;
  EXPECT_EQ(std::string::npos, firstText.find("failed.")) << firstText;
}

}  // namespace
}  // namespace ox3::test
