#ifndef OX_TESTS_WALK_CANGATEWAYTESTSUPPORT_H
#define OX_TESTS_WALK_CANGATEWAYTESTSUPPORT_H

// The walks' CAN bus: simulated DUDI modules behind the UDP gateway peer,
// reached by the Tuvo LV|HV edition as the stored connection of the last
// run. The gateway's far end (its control FIFO and its report of what
// crossed the bus) and the user's steps on the edition's window, shared by
// every walk that starts the program through the gateway's launcher.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

inline const std::string kTuvoTitle = "Marnel - Tuvo LV | HV";

// The Tuvo LV|HV edition's tool bar, left to right.
enum tuvoButton : size_t {
  kExit,
  kHardwareBrowser,
  kCurves,
  kAddNewConnection,
  kChannelList,
  kDeviceProperties,
  kMessages,
  kFileLogger,
  kFlags,
  kConfiguration,
  kTextEditor,
  kTuvoButtons
};

// The gateway's far end: lines to its control FIFO, its report of what
// crossed the bus, one "name value" a line, read back from its file.
class cGatewayFarEnd {
 public:
  explicit cGatewayFarEnd(const std::filesystem::path& folder) : folder_(folder) {}

  std::map<std::string, std::string> report() const {
    std::map<std::string, std::string> values;
    std::ifstream in(folder_ / "far-end");
    std::string name, value;
    while (in >> name >> value) values[name] = value;
    return values;
  }
  long count(const std::string& name) const {
    const auto values = report();
    const auto found = values.find(name);
    return found == values.end() ? -1 : std::atol(found->second.c_str());
  }
  std::string text(const std::string& name) const {
    const auto values = report();
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  }
  // The line is obeyed once the report counts it.
  bool obey(const std::string& line) const {
    const long before = count("commands");
    const int fd = ::open((folder_ / "control").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) return false;
    const std::string text = line + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written && programEventually([&] { return count("commands") > before; }, kChangeWait);
  }
  std::string describe() const {
    std::string text;
    for (const auto& [name, value] : report()) text += name + " " + value + "; ";
    return text;
  }

 private:
  std::filesystem::path folder_;
};

// A walk's fixture on the gateway's launcher, for a plain or a
// parameterised test (`tFixture`): it starts the program, brings pages to
// the front from the tool bar and reads the channel list and "Messages".
// The scratch folder, where the gateway keeps its FIFO and report and the
// program its standard error, is named by the walk.
template <class tFixture>
class tCanGatewayWalk : public tFixture {
 protected:
  explicit tCanGatewayWalk(const char* scratchName) : scratch(scratchName) {}

  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  // Ends the program by a signal; true once it has exited.
  bool stopProgram() {
    if (!process) return false;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
    return true;
  }

  // The launcher stores the gateway with `modules` behind it, the first
  // `lostDescriptionStarts` description starts lost on the bus, and starts
  // the program; the user makes the window as large as the screen, so that
  // the modules' rows are in sight, and waits for the badge's "Connected".
  void startWithGateway(int modules, int lostDescriptionStarts) {
    process = std::make_unique<programProcess>(
        OX_CAN_GATEWAY_PEER_FILE, home.string(),
        std::vector<std::string>{scratch.string(), std::to_string(modules), std::to_string(lostDescriptionStarts),
                                 OX_PROGRAM_FILE, "--tuvo_lv_hv"},
        "", false, (scratch / "stderr.txt").string());
    main = user.waitForWindow(kTuvoTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    ASSERT_TRUE(user.fillTheScreen(main, frame, [&] { return toolBarShown(); }))
        << buttons.size() << " icons in the tool bar of a window of " << frame.width << "x" << frame.height;
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the gateway never showed as connected: " << farEnd.describe();
  }

  cScreenRect toolBarBand() const { return {frame.x, frame.y + 8, frame.width, 28}; }
  // The tool bar's icons as the user finds them, the pointer resting in
  // the window off them; true when all of them are there.
  bool toolBarShown() {
    restPointerInWindow();
    buttons = user.iconsInBand(toolBarBand());
    return buttons.size() == kTuvoButtons;
  }
  // Below the live plot: the notebook's page, its list under the page's
  // head and the list's own head, above the spot at the bottom right where
  // notices pop up for a while.
  cScreenRect pageArea() const { return {frame.x + 60, frame.y + 430, frame.width - 80, frame.height - 500}; }
  // A blank spot of the window, right of the connection badge.
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }
  // The notebook's tabs, under the live plot: the tab in front is drawn
  // apart from the others.
  cScreenRect tabStrip() const { return {frame.x + 5, frame.y + 340, 640, 24}; }
  // The pointer stays on the button until the tab in front has changed: the
  // tool bar takes a press whose release finds the pointer still on the
  // button.
  bool show(tuvoButton which) {
    const cScreenRect icon = buttons[which];
    restPointerInWindow();
    const std::vector<unsigned> tabs = user.area(tabStrip());
    user.pressAt(icon.centreX(), icon.centreY());
    shown = "the tab in front did not change";
    const bool changed = user.waitForChange(tabStrip(), tabs);
    restPointerInWindow();
    if (!changed) return false;
    shown = "the page did not come to rest";
    return user.waitUntilStill(pageArea(), 10);
  }

  // --- the channel list ---
  // The rows of the list, top to bottom, as their names stand in the first
  // column: the connection, a module, its 16 channels, the next module.
  std::vector<cScreenRect> listRows() { return user.textLines({frame.x + 62, frame.y + 430, 290, frame.height - 450}); }
  static constexpr size_t kFirstModuleRow = 1, kSecondModuleRow = 18;
  cScreenRect valueCells(const cScreenRect& row) const { return {frame.x + 370, row.y - 2, 500, row.height + 4}; }
  // A fresh reading is written in black; the last values of a module that
  // gives none are greyed.
  size_t blackPixels(const cScreenRect& r) {
    size_t count = 0;
    for (unsigned p : user.area(r)) count += (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 200 ? 1 : 0;
    return count;
  }
  cScreenRect vsetCell(const cScreenRect& row) const { return {frame.x + 488, row.y - 2, 88, row.height + 4}; }
  // The channel of the first module shows its values.
  bool channelFresh(size_t channel) {
    const std::vector<cScreenRect> rows = listRows();
    return rows.size() > kFirstModuleRow + 1 + channel &&
           blackPixels(valueCells(rows[kFirstModuleRow + 1 + channel])) >= 30;
  }
  // Types the value into the Vset cell of the first module's channel and
  // answers "Please Confirm" with Return, at once, without waiting for the
  // module.
  bool writeVset(size_t channel, const std::string& value) {
    const std::optional<cScreenRect> row = channelRow(channel);
    return row && writeVsetInRow(*row, value);
  }
  // The same into a row found before the writes: a look at the rows while
  // the list redraws after a write may find them shifted, and a second
  // write would go into the next channel's cell.
  bool writeVsetInRow(const cScreenRect& row, const std::string& value) {
    return user.typeIntoCellAndConfirm(vsetCell(row), value);
  }
  std::optional<cScreenRect> channelRow(size_t channel) {
    const std::vector<cScreenRect> rows = listRows();
    if (rows.size() <= kFirstModuleRow + 1 + channel) return std::nullopt;
    return rows[kFirstModuleRow + 1 + channel];
  }

  // --- the "Messages" page ---
  // One line a message, top to bottom, as the message column shows it.
  std::vector<cScreenRect> messageLines() {
    return user.textLines({frame.x + 220, frame.y + 432, 600, frame.height - 500});
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory scratch;
  cGatewayFarEnd farEnd{scratch.path()};
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons;
  // Why the last show() failed.
  std::string shown;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_CANGATEWAYTESTSUPPORT_H
