// The demo launcher as the README's main job runs it, with the program it
// starts, on a settings file it finds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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

}  // namespace
}  // namespace ox3::test
