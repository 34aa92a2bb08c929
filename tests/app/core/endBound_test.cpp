// The program's end under a settings save that cannot finish: its
// settings folder is an ext4 disk of its own that the test freezes
// (fsfreeze), so that every write to it waits as on a hung mount. The end
// says what it leaves undone once its bound has passed and exits with its
// own code; the signals given while the save hangs cut nothing.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/zelProgramExitCodes.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace endBoundTest {

using namespace std::chrono_literals;
using ox3::test::oxTestTempDirectory;
using ox3::test::programEventually;
using ox3::test::programProcess;
using ox3::test::readWholeFile;

// An 8 MiB ext4 image mounted at `point` through a loop device; freeze()
// makes every write to it wait until thaw(), as a hung mount does. Needs
// root and loop devices: check ok() and skip without them. Thawed and
// unmounted when it goes, so that no writer stays held.
class cFreezableDisk {
 public:
  cFreezableDisk(const std::filesystem::path& image, const std::filesystem::path& point) : point_(point) {
    std::ofstream(image).close();
    std::filesystem::resize_file(image, 8u << 20);
    std::filesystem::create_directories(point);
    mounted_ = run("mkfs.ext4 -q -F '" + image.string() + "'") &&
               run("mount -o loop '" + image.string() + "' '" + point.string() + "'");
  }
  ~cFreezableDisk() {
    thaw();
    if (mounted_) run("umount -l '" + point_.string() + "'");
  }
  cFreezableDisk(const cFreezableDisk&) = delete;
  cFreezableDisk& operator=(const cFreezableDisk&) = delete;

  bool ok() const { return mounted_; }
  bool freeze() { return frozen_ = run("fsfreeze -f '" + point_.string() + "'"); }
  void thaw() {
    if (frozen_) run("fsfreeze -u '" + point_.string() + "'");
    frozen_ = false;
  }

 private:
  static bool run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }

  std::filesystem::path point_;
  bool mounted_ = false;
  bool frozen_ = false;
};

TEST(endBoundWallClockTest, AnEndWhoseSaveHangsSaysWhatItLeavesUndoneAndExitsWithItsCode) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home("oxendbound");
  const std::filesystem::path folder = home / ".Marnel";
  cFreezableDisk disk(home / "settings.img", folder);
  if (!disk.ok()) GTEST_SKIP() << "no loop device can be mounted here";
  const std::filesystem::path errors = home / "stderr.txt";
  const std::filesystem::path settings = folder / "hv_control_conf.db";
  programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control"}, "", false, errors.string());
  // The viewer's first-start save and the program's first save: the
  // program is up and nothing of the start waits on the disk.
  ASSERT_TRUE(programEventually(
      [&] { return std::filesystem::exists(folder / "conf.db") && std::filesystem::exists(settings); }, 120s))
      << readWholeFile(errors);
  ASSERT_TRUE(disk.freeze());

  ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
  const auto said = [&](const std::string& text) { return readWholeFile(errors).find(text) != std::string::npos; };
  ASSERT_TRUE(programEventually([&] { return said("Ending on SIGTERM: saving the settings and closing the devices."); },
                                60s))
      << readWholeFile(errors);
  // The end has begun: further signals are no new end and cut no save.
  for (int end : {SIGTERM, SIGINT, SIGHUP}) ASSERT_EQ(::kill(program.pid(), end), 0);
  const std::string undone = "Ending on SIGTERM: the end did not finish within 15 s; left undone: saving the "
                             "settings to " + settings.string() + ". Exiting with code 4.\n";
  EXPECT_TRUE(programEventually([&] { return said(undone); }, 120s)) << readWholeFile(errors);
  // The save's own thread leaves the process once its write returns.
  disk.thaw();
  EXPECT_EQ(program.waitForExit(120s), zelExitCode::kEndLeftUndone) << readWholeFile(errors);
}

}  // namespace endBoundTest
