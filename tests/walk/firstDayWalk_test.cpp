// A lab engineer's first day in the editions that show a module only in
// its Properties: the Vorlek amplifier control with a DO51R, and the HV
// control and data logger editions, whose default style "Reduced" has no
// channel list, with a ZOZ. Each module is a simulated one on a
// pseudo-terminal behind a link name, stored by the walk's launcher as the
// connection of the last run, so that the edition reconnects it at its
// first start from an empty home. The engineer reads the module's rows in
// Properties and, on the amplifier, switches it on from the Properties
// page's own tool bar; what reached the module is read at the far end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::firstDayWalkTest {
namespace {

// One edition with its module: the launcher's options, the program's
// edition word, its window's title, whether it offers the stored
// connection in a "Reconnect" window before it connects, and a request
// the module must have been asked before its rows can hold its readings.
struct cFirstDay {
  const char* name;
  const char* module;
  const char* edition;
  const char* editionWord;
  const char* title;
  bool asksToReconnect;
  const char* identifyingRequest;
};

const cFirstDay kDays[] = {
    {"VorlekAmplifier", "do51r", "vorlek", "--vorlek_amp_control", "Vorlek Amplifier Control", false, "request $YID"},
    {"HvControlReduced", "zoz", "hv_control", "--hv_control", "Marnel - Tuvo", false, "request #"},
    {"DataLoggerReduced", "zoz", "data_logger", "--data_logger", "Marnel - Data Logger", true, "request #"},
};

class firstDayWalk : public ::testing::TestWithParam<cFirstDay> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    const cFirstDay& day = GetParam();
    process = std::make_unique<programProcess>(
        OX_SERIAL_LINE_PEER_FILE, home.string(),
        std::vector<std::string>{std::string("--module=") + day.module, std::string("--edition=") + day.edition,
                                 folder.string(), OX_PROGRAM_FILE, day.editionWord},
        "", false, errorOutput().string());
    main = user.waitForWindow(day.title);
    ASSERT_NE(main, 0u) << "the window \"" << day.title
                        << "\" did not come; the launcher said: " << fileText(errorOutput());
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    frame = user.geometry(main);
    if (day.asksToReconnect) {
      const Window reconnect = user.waitForWindow("Reconnect");
      ASSERT_NE(reconnect, 0u) << "the stored connection was not offered";
      ASSERT_TRUE(confirm(reconnect)) << "the offer of the stored connection was not taken";
    }
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }
  size_t saidByFarEnd(const std::string& line) {
    const std::vector<std::string> lines = fileLines(folder / "far-end");
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  std::string farEndOtherThanPolls() {
    std::string text;
    for (const std::string& line : fileLines(folder / "far-end"))
      if (line.rfind("request $YR", 0) != 0 && line.rfind("request $YGI", 0) != 0) text += line + "; ";
    return text;
  }

  // --- the window ---
  // Under the live plot, the Properties grid: a column of row names, then
  // one of values, rows 21 pixels apart. An empty grid (the system level)
  // shows no line of text in either.
  cScreenRect nameColumn() const { return {frame.x + 62, frame.y + 440, 300, 240}; }
  // The values begin right of the rule between the two columns, whose
  // place depends on the longest row name of the module.
  cScreenRect valueColumn() {
    constexpr int kFrom = 380, kTo = 470;
    const cScreenRect band{frame.x + kFrom, frame.y + 440, kTo - kFrom, 240};
    const std::vector<unsigned> pixels = user.area(band);
    for (int column = 0; column < band.width && !pixels.empty(); ++column) {
      int ruled = 0;
      for (int row = 0; row < band.height; ++row)
        ruled += (pixels[size_t(row) * size_t(band.width) + size_t(column)] & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
      if (ruled * 10 >= band.height * 9) return {band.x + column + 3, band.y, 150, band.height};
    }
    return {};
  }
  // The Properties page's tool bar, down its left side.
  cScreenRect pageToolBar() const { return {frame.x + 8, frame.y + 400, 44, 290}; }
  // Lines of text in black or in the grey of a value that cannot be
  // written, top to bottom, as cWalkUser::textLines groups them.
  size_t inkLines(const cScreenRect& r) {
    constexpr int kInk = 600, kLineRows = 6;
    const std::vector<unsigned> pixels = user.area(r);
    size_t lines = 0;
    int start = -1;
    for (int row = 0; row <= r.height && !pixels.empty(); ++row) {
      bool ink = false;
      for (int column = 0; row < r.height && column < r.width && !ink; ++column) {
        const unsigned p = pixels[size_t(row) * size_t(r.width) + size_t(column)];
        ink = int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF) < kInk;
      }
      if (ink && start < 0) start = row;
      if (!ink && start >= 0) {
        lines += row - start >= kLineRows ? 1 : 0;
        start = -1;
      }
    }
    return lines;
  }
  size_t rowsShown() { return std::min(inkLines(nameColumn()), inkLines(valueColumn())); }

  // The tool bar's "switch on" button: its icon is the green one.
  cScreenRect switchOnButton() {
    cScreenRect best;
    size_t most = 0;
    for (const cScreenRect& icon : user.iconsDownBand(pageToolBar())) {
      size_t green = 0;
      for (unsigned p : user.area(icon)) {
        const int red = int(p & 0xFF), g = int((p >> 8) & 0xFF), blue = int((p >> 16) & 0xFF);
        green += g > 100 && g - red > 50 && g - blue > 50 ? 1 : 0;
      }
      if (green > most) {
        most = green;
        best = icon;
      }
    }
    return best;
  }

  // A confirmation's buttons stand in one row at its foot, Cancel left of
  // Ok: the lowest band that crosses exactly two runs as wide as a button
  // crosses their lower edges, and a button stands above its edge.
  cScreenRect okButton(const cScreenRect& box) {
    constexpr int kNarrowest = 25, kWidest = 120, kButtonHeight = 20;
    for (int y = box.y + box.height - 8; y > box.y + box.height / 2; y -= 2) {
      std::vector<cScreenRect> runs = user.iconsInBand({box.x + 4, y, box.width - 8, 4}, 8);
      runs.erase(std::remove_if(runs.begin(), runs.end(),
                                [](const cScreenRect& r) { return r.width < kNarrowest || r.width > kWidest; }),
                 runs.end());
      if (runs.size() == 2) return {runs.back().x, y - kButtonHeight, runs.back().width, kButtonHeight};
    }
    return {};
  }

  // Presses the window's Ok once it lights up under the pointer; true when
  // the window went away.
  bool confirm(Window window) {
    const std::string title = user.x().windowTitle(window);
    if (!user.waitUntilSettled(window)) return false;
    cScreenRect ok;
    if (!programEventually([&] { return (ok = okButton(user.geometry(window))).width > 0; }, kChangeWait))
      return false;
    const std::vector<unsigned> unlit = user.area(ok);
    user.x().moveTo(ok.centreX(), ok.centreY());
    if (!user.waitForChange(ok, unlit)) return false;
    user.pressAt(ok.centreX(), ok.centreY());
    user.parkPointer();
    return user.waitUntilGone(title);
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalkday"};
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
};

// The stored module is asked who it is and polled, and Properties shows
// its rows (names and values) from the first start: the one place these
// styles read a module.
TEST_P(firstDayWalk, PropertiesShowTheStoredModulesRows) {
  const cFirstDay& day = GetParam();
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd(day.identifyingRequest) >= 1; }, kWindowWait))
      << "the module was never asked who it is; far end: " << farEndOtherThanPolls();
  constexpr size_t kRows = 8;
  EXPECT_TRUE(programEventually([&] { return rowsShown() >= kRows; }, kWindowWait))
      << "Properties shows " << inkLines(nameColumn()) << " row names and " << inkLines(valueColumn())
      << " values, not the module's rows";
}

INSTANTIATE_TEST_SUITE_P(Editions, firstDayWalk, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<cFirstDay>& info) { return std::string(info.param.name); });

// The amplifier's edition alone has a switch on its Properties page.
class firstDayAmplifierWalk : public firstDayWalk {};

// The amplifier is switched on from the Properties page's tool bar; after
// the confirmation the module is told so, once.
TEST_P(firstDayAmplifierWalk, TheAmplifierIsSwitchedOnThroughProperties) {
  ASSERT_TRUE(programEventually([&] { return rowsShown() >= 8; }, kWindowWait)) << "Properties shows no rows";
  cScreenRect button;
  ASSERT_TRUE(programEventually([&] { return (button = switchOnButton()).width > 0; }, kChangeWait))
      << "no green switch-on button on the Properties page's tool bar";
  // The button lights up under the pointer before it takes a press.
  const cScreenRect lit{button.x, button.y - 8, button.width, button.height + 16};
  const std::vector<unsigned> unlit = user.area(lit);
  user.x().moveTo(button.centreX(), button.centreY());
  EXPECT_TRUE(user.waitForChange(lit, unlit)) << "the switch-on button did not light up under the pointer";
  user.pressAt(button.centreX(), button.centreY());
  user.parkPointer();
  const Window confirmation = user.waitForWindow("Please Confirm");
  ASSERT_NE(confirmation, 0u) << "no confirmation came for the switch pressed at " << button.centreX() << ","
                         << button.centreY() << " (" << button.width << "x" << button.height
                         << "), the window at " << frame.x << "," << frame.y << ": " << user.describePointer();
  ASSERT_TRUE(confirm(confirmation)) << "the confirmation was not taken";
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd("request $YEN1") == 1; }, kChangeWait))
      << "the switch never reached the module; far end: " << farEndOtherThanPolls();
}

INSTANTIATE_TEST_SUITE_P(Editions, firstDayAmplifierWalk, ::testing::Values(kDays[0]),
                         [](const ::testing::TestParamInfo<cFirstDay>& info) { return std::string(info.param.name); });

// The Tuvo LV|HV edition from an empty home: an address nothing listens on
// typed into the network SCPI connection field and searched is said on
// "Messages" as an error (its red mark), not only as a scan that completed.
class firstDayScpiWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    process = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(),
                                               std::vector<std::string>{"--tuvo_lv_hv"}, "", false);
    main = user.waitForWindow("Marnel - Tuvo LV | HV");
    ASSERT_NE(main, 0u) << "the Tuvo LV|HV window did not come";
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    frame = user.geometry(main);
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  // Places in the 1000x700 window: the notebook's tabs, the connection
  // form's two rows, and the column of marks left of each message.
  cScreenRect at(int x, int y) const { return {frame.x + x - 8, frame.y + y - 6, 16, 12}; }
  cScreenRect connectionTab() const { return at(63, 352); }
  cScreenRect messagesTab() const { return at(395, 352); }
  cScreenRect typeChooser() const { return at(632, 386); }
  // The chooser's list opens over it, the current kind (SNMP) first.
  cScreenRect networkScpiItem() const { return at(395, 436); }
  cScreenRect connectionField() const { return at(582, 413); }
  cScreenRect connectionPrompt() const { return {frame.x + 60, frame.y + 404, 245, 18}; }
  // Inside the field, left of its list's arrow.
  cScreenRect connectionText() const { return {frame.x + 318, frame.y + 404, 600, 18}; }
  // The address typed and selected lies on about 2100 pixels of the
  // selection's colour; its grey placeholder has no colour a tenth as
  // common.
  static constexpr size_t kSelectedAddress = 1500;
  // Pixels of the commonest colour but the field's white.
  size_t selectedPixels(const cScreenRect& r) {
    std::map<unsigned, size_t> counts;
    for (unsigned p : user.area(r))
      if ((p & 0xFFFFFF) != 0xFFFFFF) ++counts[p & 0xFFFFFF];
    size_t most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return most;
  }
  cScreenRect marks() const { return {frame.x + 68, frame.y + 430, 20, 255}; }

  bool press(const cScreenRect& r) {
    const cScreenRect around{r.x - 40, r.y - 20, r.width + 80, r.height + 40};
    const std::vector<unsigned> before = user.area(around);
    user.pressAt(r.centreX(), r.centreY());
    user.parkPointer();
    return user.waitForChange(around, before);
  }

  // A list item takes a press once it is lit under the pointer.
  bool pressLit(const cScreenRect& r) {
    const std::vector<unsigned> unlit = user.area(r);
    user.x().moveTo(r.centreX(), r.centreY());
    if (!user.waitForChange(r, unlit)) return false;
    const cScreenRect around{r.x - 40, r.y - 20, r.width + 80, r.height + 40};
    const std::vector<unsigned> before = user.area(around);
    user.pressAt(r.centreX(), r.centreY());
    user.parkPointer();
    return user.waitForChange(around, before);
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
};

// On a loaded machine each step waits for the window to show the last
// one taken: the form of the kind chosen, the field's focus (its
// placeholder gone), the address in the field, before Return.
TEST_F(firstDayScpiWalk, AnAddressNothingListensOnIsSaidAsAnError) {
  constexpr unsigned kRed = 0x0000FF;
  constexpr size_t kMark = 10;
  const std::string address = "network-scpi://127.0.0.1:1";
  ASSERT_TRUE(press(connectionTab())) << "the Connection page did not show";
  const std::vector<unsigned> snmpPrompt = user.area(connectionPrompt());
  ASSERT_TRUE(press(typeChooser())) << "the connection types did not open";
  ASSERT_TRUE(pressLit(networkScpiItem())) << "the chosen connection type was not taken";
  ASSERT_TRUE(user.waitForChange(connectionPrompt(), snmpPrompt)) << "the network SCPI form did not show";
  ASSERT_TRUE(user.waitUntilStill(connectionText(), 5)) << "the field kept changing before it was pressed";
  const std::vector<unsigned> placeholder = user.area(connectionText());
  user.pressAt(connectionField().centreX(), connectionField().centreY());
  ASSERT_TRUE(user.waitForChange(connectionText(), placeholder)) << "the field did not take the focus";
  user.typeText(address);
  // Selected last, the address shows on the selection's colour once every
  // key before has reached the field, without the blinking cursor.
  user.x().type(XK_a, {XK_Control_L});
  const bool typed = programEventually(
      [&] { return selectedPixels(connectionText()) >= kSelectedAddress && user.waitUntilStill(connectionText(), 5); },
      kChangeWait);
  ASSERT_TRUE(typed) << "the field shows " << selectedPixels(connectionText())
                     << " pixels of a selection, not the address typed and selected";
  user.typeText("\n");
  ASSERT_TRUE(press(messagesTab())) << "the Messages page did not show";
  EXPECT_TRUE(programEventually([&] { return user.colouredPixels(marks(), kRed) >= kMark; }, kWindowWait))
      << "no error mark on Messages for an address nothing listens on";
}

}  // namespace
}  // namespace ox3::test::firstDayWalkTest
