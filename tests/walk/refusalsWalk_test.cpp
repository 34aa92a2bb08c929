// A lab user's day of things the program must refuse out loud: a set value
// typed while the module's link is down, data exported onto a full stick
// and into a read-only folder, and an end while the settings folder has
// gone read-only. Each refusal leaves its line where the user looks
// ("Messages", the viewer's log, standard error), and nothing the user had
// is lost: the old export of that name keeps its bytes, the end still ends
// with code 0.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestFullDisk.h"
#include "tests/walk/walkTextReaderSupport.h"

namespace ox3::test::refusalsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// A folder made read-only as a user meets it: a read-only bind mount of it
// over itself where the walk runs as root (whom no mode stops), else its
// mode taken down to reading. Writable again when the object goes.
class cReadOnlyFolder {
 public:
  explicit cReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      made_ = ::chmod(folder.c_str(), 0555) == 0;
      return;
    }
    mounted_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
    made_ = mounted_ &&
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~cReadOnlyFolder() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    else ::chmod(folder_.c_str(), 0755);
  }
  cReadOnlyFolder(const cReadOnlyFolder&) = delete;
  cReadOnlyFolder& operator=(const cReadOnlyFolder&) = delete;
  bool ok() const { return made_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false, made_ = false;
};

// The text follows the marker in the file's text.
bool saidAfter(const std::string& text, const std::string& marker, const std::string& line) {
  const size_t at = text.find(marker);
  return at != std::string::npos && text.find(line, at) != std::string::npos;
}

class refusalsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && folder.ok());
  }
  void TearDown() override {
    if (!launcher) return;
    // A stalled module holds its launcher stopped: it must hear the end.
    ::kill(launcher->pid(), SIGCONT);
    ::kill(launcher->pid(), SIGTERM);
    launcher->waitForExit(kWindowWait);
  }

  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }
  std::filesystem::path settingsFolder() const { return home / ".Marnel"; }

  // The README's first command on the walk's home, the window filling the
  // screen and the module shown connected.
  void startConnected() {
    launcher = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), std::vector<std::string>{OX_PROGRAM_FILE},
                                                "", false, errorOutput().string());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come: " << fileText(errorOutput());
    ASSERT_TRUE(user.fillTheScreen(main, frame)) << "the window did not fill the screen";
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the module never showed connected: " << fileText(errorOutput());
  }
  // The badge under the connection line turns red once the link is given up.
  bool shownConnecting() {
    const cScreenRect badge{frame.x + 5, frame.y + 80, 200, 35};
    constexpr unsigned kRed = 0x0000FF;
    return programEventually([&] { return user.colouredPixels(badge, kRed) > 100; }, kWindowWait);
  }
  cScreenRect tabStrip() const { return {frame.x + 2, frame.y + 330, frame.width - 4, 60}; }
  cScreenRect findOnTabs(const std::string& word) {
    cScreenRect tab;
    programEventually([&] { return (tab = reader.find(tabStrip(), word)).width > 0; }, kChangeWait);
    return tab;
  }
  // The newest lines of the "Messages" list, which keeps its last line in view.
  std::vector<cScreenRect> newestMessages(const cScreenRect& tab) {
    constexpr size_t kNewest = 4;
    const int top = tab.y + 60;
    std::vector<cScreenRect> lines =
        user.textLines({frame.x + 215, top, frame.width - 240, frame.y + frame.height - 30 - top});
    if (lines.size() > kNewest) lines.erase(lines.begin(), lines.end() - kNewest);
    return lines;
  }

  cWalkUser user;
  cReader reader{user};
  oxTestTempDirectory home{"oxwalkrefusals"};
  oxTestTempDirectory folder{"oxwalkrefusalsfiles"};
  std::unique_ptr<programProcess> launcher;
  Window main = 0;
  cScreenRect frame;
};

// The module stops answering (its launcher is stopped) and the channel
// list shows the link given up. A Vset typed on channel 3 and confirmed is
// said on "Messages" as not written, naming the write and the link.
TEST_F(refusalsWalk, AVsetTypedWhileTheLinkIsDownIsSaidAsNotWrittenWithItsName) {
  ASSERT_NO_FATAL_FAILURE(startConnected());
  const cScreenRect page{frame.x + 10, frame.y + 390, frame.width - 20, 320};
  cScreenRect vset, row;
  ASSERT_TRUE(programEventually(
      [&] { return (vset = reader.find(page, "Vset [V]")).width > 0 && (row = reader.find(page, "Channel 3")).width > 0; },
      kChangeWait))
      << "the module's channel list does not show channel 3's Vset";
  ASSERT_EQ(::kill(launcher->pid(), SIGSTOP), 0);
  ASSERT_TRUE(shownConnecting()) << "the stalled link was never given up";
  ASSERT_TRUE(user.typeIntoCellAndConfirm({vset.x, row.y, vset.width, row.height}, "333"))
      << "channel 3's Vset did not take the typing: " << user.describePointer();

  const cScreenRect messages = findOnTabs("Messages");
  ASSERT_GT(messages.width, 0) << "no \"Messages\" tab";
  user.pressAt(messages.centreX(), messages.centreY());
  user.parkPointer();
  const std::string named = "Output voltage 333 V was not written: the link to";
  const auto saysNotWritten = [&] {
    for (const cScreenRect& line : newestMessages(messages))
      if (reader.find({line.x, line.y - 3, line.width, line.height + 6}, named).width > 0) return true;
    return false;
  };
  EXPECT_TRUE(programEventually(saysNotWritten, kWindowWait))
      << "\"Messages\" did not name the Vset as not written: " << fileText(errorOutput());
}

// A table of 5000 rows is exported by the viewer's commands onto a full
// stick over an older export of that name, then into a read-only folder
// over another, then into a folder with room. The first two fail at once,
// before the third is written, each with its reason; neither leaves a
// file behind, and both older files keep their bytes.
TEST_F(refusalsWalk, AnExportOntoAFullStickOrARefusingFolderSaysWhyAndKeepsTheOlderFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "the walk needs root to mount its stick";
  oxTestFullDisk stick;
  if (!stick.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  const std::string olderExport = "time,v\n0,1\n";
  ASSERT_TRUE(stick.put("out.csv", olderExport));
  ASSERT_TRUE(stick.fill());
  const std::filesystem::path shelf = folder / "shelf", room = folder / "room";
  std::filesystem::create_directories(shelf);
  std::filesystem::create_directories(room);
  std::ofstream(shelf / "out.csv") << olderExport;
  cReadOnlyFolder readOnly(shelf);
  ASSERT_TRUE(readOnly.ok()) << "the shelf could not be made read-only";
  {
    std::ofstream table(folder / "t.csv");
    table << "time,v\n";
    for (int i = 0; i < 5000; ++i) table << i * 1e-6 << ',' << (i % 7) * 0.25 << '\n';
  }
  const std::filesystem::path full = stick / "out.csv", refused = shelf / "out.csv", written = room / "out.csv",
                              log = folder / "viewer.log";
  std::ofstream(folder / "run.cmd") << "open_file \"" << (folder / "t.csv").string() << "\"\n"
                                    << "set_option export_only_selected 0\n"
                                       "add_plot S spreadsheet 0 1\n"
                                       "add_curve_to_plot_by_name S t.csv v 0\n"
                                       "show\n"
                                    << "export_as_data S \"" << full.string() << "\"\n"
                                    << "export_as_data S \"" << refused.string() << "\"\n"
                                    << "export_as_data S \"" << written.string() << "\"\n";
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--command_file=" + (folder / "run.cmd").string(), "--log", log.string()},
                         "", false, errorOutput().string());
  ASSERT_TRUE(waitForFile(written, kWindowWait)) << "the export with room was not written: " << fileText(log);
  const std::string said = fileText(log);
  const std::string noSpace = "Failed to export to file \"" + full.string() + "\" (No space left on device).",
                    readOnlyDisk = "Failed to open file \"" + refused.string() + "\" (Read-only file system).",
                    exported = "Exported data to file \"" + written.string() + "\"";
  EXPECT_TRUE(saidAfter(said, noSpace, readOnlyDisk) && saidAfter(said, readOnlyDisk, exported))
      << "the viewer's log:\n" << said;
  EXPECT_EQ(fileText(full), olderExport) << "the older export on the stick lost its bytes";
  EXPECT_EQ(fileText(refused), olderExport) << "the older export on the shelf lost its bytes";
  EXPECT_EQ(stick.entries(), 2u) << "the stick holds more than the older export and its filler";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shelf), std::filesystem::directory_iterator()), 1);
  ::kill(program.pid(), SIGTERM);
  EXPECT_EQ(program.waitForExit(kWindowWait), 0) << fileText(errorOutput());
}

// The settings folder turns read-only under the running program (a share
// remounted, a mode changed). The window's new size is a change to save;
// SIGTERM ends the program with code 0, and its standard error, after the
// end's first line, says the end's own save failed and why.
TEST_F(refusalsWalk, AnEndOnAReadOnlySettingsFolderSaysItsFailedSave) {
  ASSERT_NO_FATAL_FAILURE(startConnected());
  cReadOnlyFolder readOnly(settingsFolder());
  ASSERT_TRUE(readOnly.ok()) << "the settings folder could not be made read-only";
  Display* display = user.x().display();
  XResizeWindow(display, main, DisplayWidth(display, 0) * 3 / 4, DisplayHeight(display, 0) * 3 / 4);
  XFlush(display);
  ASSERT_TRUE(programEventually([&] { return user.geometry(main).width < DisplayWidth(display, 0); }, kChangeWait));
  ASSERT_EQ(::kill(programUnder(launcher->pid()), SIGTERM), 0);
  EXPECT_EQ(launcher->waitForExit(kWindowWait), 0) << fileText(errorOutput());
  launcher.reset();
  const std::string said = fileText(errorOutput());
  EXPECT_TRUE(saidAfter(said, "Ending on SIGTERM: ",
                        "Could not save configuration to " + (settingsFolder() / "hv_control_conf.db").string() + " ("))
      << "standard error:\n" << said;
}

}  // namespace
}  // namespace ox3::test::refusalsWalkTest
