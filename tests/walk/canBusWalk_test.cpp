// A lab engineer's CAN bus: two simulated DUDI modules behind a UDP gateway
// on 127.0.0.2, reached by the Tuvo LV|HV edition as the stored connection
// of the last run (the gateway's launcher stores it, as the demo launcher
// stores its TCP module). The walk loses frames on the bus, stops the
// gateway and starts it again through the gateway's control, and judges by
// what the screen shows (the connection badge, the channel list's rows, the
// live plot, the lines of "Messages") and by what crossed the bus.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/walk/canGatewayTestSupport.h"

namespace ox3::test::canBusWalkTest {
namespace {

constexpr int kModules = 2;

class canBusWalk : public tCanGatewayWalk<::testing::Test> {
 protected:
  canBusWalk() : tCanGatewayWalk("oxwalkcan") {}
  void TearDown() override {
    if (!stopProgram()) return;
    EXPECT_TRUE(user.waitUntilGone(kTuvoTitle));
  }

  void startWithGateway(int lostDescriptionStarts) {
    tCanGatewayWalk::startWithGateway(kModules, lostDescriptionStarts);
  }

  cScreenRect badge() const { return {frame.x + 5, frame.y + 80, 200, 35}; }
  bool badgeGreen() { return user.colouredPixels(badge(), 0x00FF00) > 100; }
  bool badgeRed() { return user.colouredPixels(badge(), 0x0000FF) > 100; }
  // The live plot, without its legend at the right.
  cScreenRect plotArea() const { return {frame.x + 70, frame.y + 135, frame.width - 200, 150}; }

  std::string notShown(const std::string& page) {
    std::string text =
        page + " did not come to the front: " + shown + "; " + user.describePointer() + "; tool bar icons at";
    for (const cScreenRect& b : buttons) text += " " + std::to_string(b.x) + "+" + std::to_string(b.width);
    return text;
  }

  // --- the channel list ---
  cScreenRect nameCell(const cScreenRect& row) const { return {frame.x + 62, row.y - 2, 290, row.height + 4}; }
  // Both modules' first and last channels in sight show fresh readings.
  bool channelsFresh(std::string* why = nullptr) {
    const std::vector<cScreenRect> rows = listRows();
    if (rows.size() <= kSecondModuleRow + 1) {
      if (why) *why = std::to_string(rows.size()) + " rows in the channel list";
      return false;
    }
    for (size_t row : {kFirstModuleRow + 1, kFirstModuleRow + 16, kSecondModuleRow + 1}) {
      const size_t black = blackPixels(valueCells(rows[row]));
      if (black < 30) {
        if (why) *why = "row " + std::to_string(row) + " shows " + std::to_string(black) + " black pixels";
        return false;
      }
    }
    return true;
  }

  // --- the live plot ---
  // The rightmost column of the plotted curve, -1 when none is drawn.
  int curveEnd() {
    const cScreenRect plot = plotArea();
    for (int column = plot.width - 1; column >= 0; --column)
      if (user.curvePixels({plot.x + column, plot.y, 1, plot.height}) > 0) return column;
    return -1;
  }

  // --- the "Messages" page ---
  static std::string describeLines(const std::vector<cScreenRect>& lines) {
    std::string text = std::to_string(lines.size()) + " lines at";
    for (const cScreenRect& line : lines) text += " " + std::to_string(line.y) + "+" + std::to_string(line.height);
    return text;
  }
  // The leading part of a line's text, wide enough for "CAN connecti".
  std::vector<unsigned> messageStart(const cScreenRect& line) { return user.area({line.x, line.y, 80, 12}); }
  std::vector<unsigned> messageText(const cScreenRect& line) { return user.area({line.x, line.y, 400, 12}); }
  // An error's icon, left of the time, is a red cross.
  bool isError(const cScreenRect& line) {
    size_t red = 0;
    for (unsigned p : user.area({frame.x + 66, line.y - 3, 24, line.height + 6})) {
      const int r = int(p & 0xFF), g = int((p >> 8) & 0xFF), b = int((p >> 16) & 0xFF);
      red += r > 180 && g < 120 && b < 120 ? 1 : 0;
    }
    return red > 10;
  }

};

// The first part of one module's description is lost on the bus: the
// program asks for it again, and both modules' rows carry the same whole
// name. Then one frame in ten is lost either way for a while: the voltage
// reads go on crossing the bus, no identification loop starts, the badge
// stays "Connected", the readings stay fresh and the live plot goes on, and
// "Messages" gains no line ("Connecting", "Ok").
TEST_F(canBusWalk, ModulesShowWholeNamesAndReadOnWhileATenthOfTheFramesIsLost) {
  ASSERT_NO_FATAL_FAILURE(startWithGateway(1));
  // The program starts with the channel list in front.
  std::string why;
  ASSERT_TRUE(programEventually([&] { return channelsFresh(&why); }, kWindowWait))
      << "the channel list never showed both modules' readings: " << why;
  EXPECT_EQ(farEnd.count("description-starts-lost"), 1) << farEnd.describe();
  EXPECT_GT(farEnd.count("description-reads"), kModules) << "the cut description was not asked again: "
                                                          << farEnd.describe();
  {
    const std::vector<cScreenRect> rows = listRows();
    ASSERT_GT(rows.size(), kSecondModuleRow);
    EXPECT_TRUE(user.area(nameCell(rows[kFirstModuleRow])) == user.area(nameCell(rows[kSecondModuleRow])))
        << "the two modules' rows do not carry the same name: one description was read cut";
  }

  ASSERT_TRUE(show(kMessages)) << notShown("\"Messages\"");
  const std::vector<unsigned> messagesBefore = user.area(pageArea());
  const size_t linesBefore = messageLines().size();
  ASSERT_TRUE(show(kChannelList)) << notShown("the channel list");
  const int plotEndBefore = curveEnd();
  ASSERT_GE(plotEndBefore, 0) << "the live plot shows no curve";

  ASSERT_TRUE(farEnd.obey("drop-every 10")) << farEnd.describe();
  const long voltageReads = farEnd.count("voltage-reads"), identificationReads = farEnd.count("identification-reads");
  // Long enough for a module that gives no answer to be said lost (3 s)
  // and for its values to go stale (5 s), and for a round of reads of
  // every module many times over, however fast the machine.
  constexpr long kReadsThroughLoss = 40;
  constexpr std::chrono::seconds kLossSpan{8};
  const auto lossStart = std::chrono::steady_clock::now();
  int notGreen = 0, notFresh = 0;
  std::string staleWhy;
  const bool readOn = programEventually(
      [&] {
        notGreen += badgeGreen() ? 0 : 1;
        if (!channelsFresh(&why)) {
          ++notFresh;
          staleWhy = why;
        }
        return farEnd.count("voltage-reads") >= voltageReads + kReadsThroughLoss &&
               std::chrono::steady_clock::now() - lossStart >= kLossSpan;
      },
      kWindowWait);
  const int plotEndAfter = curveEnd();
  ASSERT_TRUE(farEnd.obey("drop-every 0"));
  EXPECT_TRUE(readOn) << "the voltage reads stopped crossing the lossy bus: " << farEnd.describe();
  EXPECT_LT(farEnd.count("identification-reads"), identificationReads + 10)
      << "the program loops on identification reads: " << farEnd.describe();
  EXPECT_EQ(notGreen, 0) << "the badge left \"Connected\" while frames were lost";
  EXPECT_EQ(notFresh, 0) << "the readings were greyed while frames were lost: " << staleWhy;
  EXPECT_GT(plotEndAfter, plotEndBefore) << "the live plot stopped while frames were lost";

  ASSERT_TRUE(show(kMessages)) << notShown("\"Messages\"");
  EXPECT_EQ(messageLines().size(), linesBefore) << "\"Messages\" gained lines while frames were lost: "
                                                << describeLines(messageLines());
  EXPECT_TRUE(user.area(pageArea()) == messagesBefore) << "\"Messages\" changed while frames were lost";
}

// The gateway stops: the badge leaves "Connected" and "Messages" says
// "CAN connection lost". It comes back: with no press on "Reconnect" the
// badge is "Connected" again, "Messages" says "CAN connection established"
// once more, the voltage reads cross the bus again and both modules'
// readings are fresh.
TEST_F(canBusWalk, AStoppedGatewayIsSaidLostAndItsModulesComeBackByThemselves) {
  ASSERT_NO_FATAL_FAILURE(startWithGateway(0));
  // The program starts with the channel list in front.
  std::string why;
  ASSERT_TRUE(programEventually([&] { return channelsFresh(&why); }, kWindowWait))
      << "the channel list never showed both modules' readings: " << why;
  ASSERT_TRUE(show(kMessages)) << notShown("\"Messages\"");
  // "Monitoring starts." and "CAN connection established".
  std::vector<cScreenRect> lines = messageLines();
  ASSERT_EQ(lines.size(), 2u) << "\"Messages\" does not start with two lines: " << describeLines(lines);
  const std::vector<unsigned> established = messageText(lines[1]), connectionStart = messageStart(lines[1]);
  ASSERT_FALSE(isError(lines[1])) << "the connection's start is shown as an error";

  ASSERT_TRUE(farEnd.obey("stop")) << farEnd.describe();
  ASSERT_TRUE(programEventually([&] { return badgeRed(); }, kWindowWait))
      << "the badge never left \"Connected\" with the gateway gone";
  size_t lost = 0;
  EXPECT_TRUE(programEventually(
      [&] {
        lines = messageLines();
        for (size_t i = 2; i < lines.size() && lost == 0; ++i)
          if (isError(lines[i]) && messageStart(lines[i]) == connectionStart && messageText(lines[i]) != established)
            lost = i;
        return lost != 0;
      },
      kChangeWait))
      << "\"Messages\" never said \"CAN connection lost\": " << describeLines(lines);

  // The modules' last values stay in the list, greyed.
  ASSERT_TRUE(show(kChannelList)) << notShown("the channel list");
  EXPECT_TRUE(programEventually(
      [&] {
        const std::vector<cScreenRect> rows = listRows();
        return rows.size() > kFirstModuleRow + 1 && blackPixels(valueCells(rows[kFirstModuleRow + 1])) == 0;
      },
      kWindowWait))
      << "the readings of a module behind the stopped gateway were not greyed";

  const long voltageReads = farEnd.count("voltage-reads");
  ASSERT_TRUE(farEnd.obey("start")) << farEnd.describe();
  EXPECT_TRUE(programEventually([&] { return badgeGreen(); }, kWindowWait))
      << "the badge did not come back to \"Connected\" by itself: " << farEnd.describe();
  EXPECT_TRUE(programEventually([&] { return channelsFresh(&why); }, kWindowWait))
      << "the modules' readings did not come back: " << why;
  EXPECT_TRUE(programEventually([&] { return farEnd.count("voltage-reads") > voltageReads + 10; }, kWindowWait))
      << "no voltage reads crossed the bus after the gateway's return: " << farEnd.describe();
  ASSERT_TRUE(show(kMessages)) << notShown("\"Messages\"");
  bool reestablished = false;
  EXPECT_TRUE(programEventually(
      [&] {
        lines = messageLines();
        for (size_t i = lost + 1; i < lines.size() && !reestablished; ++i)
          reestablished = messageText(lines[i]) == established;
        return reestablished;
      },
      kChangeWait))
      << "\"Messages\" never said \"CAN connection established\" again: " << describeLines(lines);
}

}  // namespace
}  // namespace ox3::test::canBusWalkTest
