// A lab engineer's day at the connection forms. In the Tuvo LV|HV edition:
// a network scan typed with port 0, then one of a real SNMP agent (Debian's
// snmpd on a high port), and a search given again while a scan of an SNMP
// range or of network SCPI addresses runs. In the data logger edition: a
// 16-channel DIZ typed into the File Logger in place of the 6-channel one
// it reconnected, and one swapped onto its line in its place; in the HV
// control edition, a ZOZ swapped onto the line of a ZUZ. And the plot, the configuration page and the File
// Logger's fields on a desktop that speaks Arabic or Hebrew. The program is
// judged as a user reads it: the lines of "Messages" against the same words
// drawn by Pango in the desktop's font, the levels of the live plot's
// curves, and the numbers beside those of an English desktop.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/devices/scan/cSnmpAgentTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"
#include "tests/walk/canGatewayTestSupport.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkTextReaderSupport.h"

namespace ox3::test::connectionDayWalkTest {
namespace {

// An information's icon on "Messages" is a violet disc.
bool violetIcon(cWalkUser& user, const cScreenRect& icon) {
  size_t violet = 0;
  for (unsigned p : user.area(icon)) {
    const int r = int(p & 0xFF), g = int((p >> 8) & 0xFF), b = int((p >> 16) & 0xFF);
    violet += b > 150 && r < 140 && g < 140 ? 1 : 0;
  }
  return violet > 10;
}

// --- the Tuvo LV|HV edition's connection forms ---

// A scan kind of the Add Connection page: how far its chooser's list goes
// down from the SNMP kind it starts with, the range typed for a search
// (`%p` the port, `%c` the community), and the words of its last steps.
struct cScanKind {
  const char* name;
  int itemsBelowSnmp;
  const char* range;
  const char* lastStep;  // the line of its last address, `%p` the port
  const char* end;
};
void PrintTo(const cScanKind& kind, std::ostream* out) { *out << kind.name; }

// The agent's community, as the lab gave it.
const std::string kCommunity = "walkday";

// The text with `%p` as the port and `%c` as the community.
std::string withPort(const std::string& text, uint16_t port) {
  std::string out = text;
  using cMark = std::pair<std::string, std::string>;
  for (const auto& [mark, value] : {cMark{"%p", std::to_string(port)}, cMark{"%c", kCommunity}})
    if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, 2, value);
  return out;
}

const std::string kStarting = "Starting network port scan.";
const std::string kNewSearch = "New search started: the running scan was stopped.";

template <class tFixture>
class tTuvoFormsWalk : public tCanGatewayWalk<tFixture> {
 protected:
  tTuvoFormsWalk() : tCanGatewayWalk<tFixture>("oxwalkforms") {}
  void TearDown() override { this->stopProgram(); }

  // The edition from a home with a blank and an umlaut in its name, its
  // window as large as the screen, the pointer off the tool bar.
  void startTuvo() {
    this->process = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(),
                                                     std::vector<std::string>{"--tuvo_lv_hv"}, "", false,
                                                     (this->scratch / "stderr.txt").string());
    this->main = this->user.waitForWindow(kTuvoTitle);
    ASSERT_NE(this->main, 0u) << "the main window did not come: " << fileText(this->scratch / "stderr.txt");
    Display* display = this->user.x().display();
    XMoveResizeWindow(display, this->main, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
    XFlush(display);
    ASSERT_TRUE(programEventually(
        [&] {
          this->frame = this->user.geometry(this->main);
          this->restPointerInWindow();
          this->buttons = this->user.iconsInBand(this->toolBarBand());
          return this->frame.height == DisplayHeight(display, 0) && this->buttons.size() == kTuvoButtons;
        },
        kWindowWait))
        << this->buttons.size() << " icons in the tool bar";
    ASSERT_TRUE(this->user.waitUntilSettled(this->main)) << "the main window did not settle";
  }

  // --- the Connection page ---
  cScreenRect at(int x, int y) const { return {this->frame.x + x - 8, this->frame.y + y - 6, 16, 12}; }
  // Around the spot of a button or a list's item: enough of it beside the
  // pointer's picture to show it lit.
  static cScreenRect litAround(const cScreenRect& spot) {
    return {spot.centreX() - 20, spot.centreY() - 10, 40, 20};
  }
  cScreenRect searchButton() const { return at(28, 392); }
  cScreenRect typeChooser() const { return at(1225, 385); }
  cScreenRect field() const { return {this->frame.x + 310, this->frame.y + 405, 400, 16}; }
  // The form as a user reads it: the words of the kind chooser's row
  // (inside the chooser's frame, where no focus is drawn).
  std::pair<cInk, cInk> form() {
    return {reader.inkAt({this->frame.x + 70, this->frame.y + 378, 200, 15}),
            reader.inkAt({this->frame.x + 310, this->frame.y + 378, 500, 15})};
  }
  // The form is back as it was at rest: its words, a field that takes
  // typing (its box white), and a Search button that lights up under the
  // pointer.
  bool formBack(const std::pair<cInk, cInk>& atRest) {
    const std::pair<cInk, cInk> now = form();
    const std::vector<unsigned> box = this->user.area(field());
    const size_t white = static_cast<size_t>(std::count(box.begin(), box.end(), 0xFFFFFFu));
    if (!sameInk(now.first, atRest.first) || !sameInk(now.second, atRest.second)) return false;
    if (box.empty() || white * 2 < box.size()) return false;
    const bool lights = this->user.hoverAndSeeLit(litAround(searchButton()));
    this->restPointerInWindow();
    return lights;
  }
  std::vector<cScreenRect> foundDevices() {
    return this->user.textLines({this->frame.x + 60, this->frame.y + 455, 400, 200});
  }
  // The page's own buttons take a press once they are lit under the
  // pointer.
  bool pressLit(const cScreenRect& button) {
    const bool lit = this->user.hoverAndSeeLit(litAround(button));
    this->user.pressAt(button.centreX(), button.centreY());
    this->restPointerInWindow();
    return lit;
  }
  // Presses into the field and types the line over what it holds.
  void typeIntoField(const std::string& line) {
    this->user.pressAt(field().centreX(), field().centreY());
    this->user.x().type(XK_a, {XK_Control_L});
    this->user.typeText(line);
    this->restPointerInWindow();
  }
  // The chooser's list opens over it, the current kind (SNMP) first; an
  // item takes a press once it is lit under the pointer, and the list goes.
  bool chooseKind(int itemsBelowSnmp) {
    if (itemsBelowSnmp == 0) return true;
    const cScreenRect item = at(395, 385 + 25 * itemsBelowSnmp);
    const cScreenRect around{item.x - 40, item.y - 20, item.width + 80, item.height + 40};
    this->user.pressAt(typeChooser().centreX(), typeChooser().centreY());
    this->restPointerInWindow();
    const auto listed = [&] { return !this->user.popUpLists().empty(); };
    if (!programEventually(listed, kChangeWait) || !this->user.waitUntilStill(around, 5)) return false;
    return pressLit(item) && programEventually([&] { return !listed(); }, kChangeWait) &&
           this->user.waitUntilStill(this->pageArea(), 5);
  }

  // --- "Messages" ---
  cScreenRect icon(const cScreenRect& line) const { return {this->frame.x + 66, line.y - 3, 24, line.height + 6}; }
  // The message column down to the list's foot, left of the notices that
  // pop up at the window's bottom right.
  cScreenRect messageList() const { return {this->frame.x + 220, this->frame.y + 432, 600, this->frame.height - 450}; }
  std::vector<cScreenRect> messages() { return this->user.textLines(messageList()); }
  // Brings the list's first messages into sight, as a user does: a press on
  // a line, then Home.
  bool toTheTop() {
    const std::vector<cScreenRect> lines = messages();
    if (lines.empty()) return false;
    const std::vector<unsigned> before = this->user.area(messageList());
    this->user.pressAt(lines.back().x + 40, lines.back().centreY());
    this->user.x().type(XK_Home);
    this->restPointerInWindow();
    return this->user.waitForChange(messageList(), before) && this->user.waitUntilStill(messageList(), 5);
  }
  // The last line that says the text, -1 when none does.
  int lastLineSaying(const std::string& text) {
    const std::vector<cScreenRect> lines = messages();
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
      if (reader.says(lines[size_t(i)], text)) return i;
    return -1;
  }
  // The last line whose visible part shows the text, -1 when none does.
  int lastLineShowing(const std::string& text) {
    const std::vector<cScreenRect> lines = messages();
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
      const cScreenRect& line = lines[size_t(i)];
      if (reader.find({line.x, line.y - 3, line.width, line.height + 6}, text).width > 0) return i;
    }
    return -1;
  }

  // --- the window answers ---
  // A tool bar button lights up under the pointer within the bound, and
  // goes dark again when it leaves: the window takes events.
  bool answers() {
    constexpr std::chrono::milliseconds kBound{3000};
    const cScreenRect button = this->buttons[kFlags];
    const cScreenRect lit{button.x - 2, button.y - 6, button.width + 4, button.height + 12};
    this->restPointerInWindow();
    const std::vector<unsigned> dark = this->user.area(lit);
    const bool lightsUp = this->user.hoverAndSeeLit(lit, kBound);
    this->restPointerInWindow();
    return lightsUp && programEventually([&] { return this->user.area(lit) == dark; }, kBound);
  }

  oxTestTempDirectory home{"oxwalk Jürgen "};
  cReader reader{this->user};
};

class connectionDayScanWalk : public tTuvoFormsWalk<::testing::Test> {};

// Port 0 typed into the SNMP field is kept as the field completes it, and
// the network scan, which takes no port 0, does not start: "Messages" says
// so as a failure, nothing is found, and the form is back as it was. Then
// the address and port of snmpd with its community: the agent is listed
// among the found devices, "Messages" says it was found and that the
// network scan is complete, and the form is back again.
TEST_F(connectionDayScanWalk, APortZeroScanThatCannotStartIsSaidAndTheFormComesBackForTheGoodOne) {
  if (!haveProgram(kSnmpd)) GTEST_SKIP() << "snmpd is not installed (package snmpd)";
  const uint16_t port = findFreePort();
  cSnmpdAgent agent("127.0.0.1", port, kCommunity);
  ASSERT_TRUE(agent.ok()) << "snmpd did not start on port " << port;
  ASSERT_NO_FATAL_FAILURE(startTuvo());
  ASSERT_TRUE(show(kAddNewConnection)) << shown;
  const std::pair<cInk, cInk> formAtRest = form();

  typeIntoField("snmp://127.0.0.1:0:public\n");
  ASSERT_TRUE(show(kMessages)) << shown;
  int refused = -1;
  // The part of the line the list shows at its narrowest.
  const std::string portZero = "0 is no port an agent answers on";
  EXPECT_TRUE(programEventually([&] { return (refused = lastLineShowing(portZero)) >= 0; }, kChangeWait))
      << "the scan of port 0 was not said as refused";
  if (refused >= 0) {
    EXPECT_FALSE(violetIcon(user, icon(messages()[size_t(refused)]))) << "the failure is said as information";
  }
  ASSERT_TRUE(show(kAddNewConnection)) << shown;
  EXPECT_TRUE(foundDevices().empty()) << "a device was found on port 0";
  EXPECT_TRUE(formBack(formAtRest)) << "the form did not come back after the scan that did not start";

  typeIntoField("snmp://127.0.0.1:" + std::to_string(port) + ":" + kCommunity + "\n");
  EXPECT_TRUE(programEventually([&] { return !foundDevices().empty(); }, kWindowWait))
      << "snmpd was not listed among the found devices";
  ASSERT_TRUE(show(kMessages)) << shown;
  const std::string agentFound = "Found 127.0.0.1:" + std::to_string(port) + ".";
  int found = -1, complete = -1;
  EXPECT_TRUE(programEventually(
      [&] {
        found = lastLineSaying(agentFound);
        complete = lastLineSaying("Network scan complete.");
        return found >= 0 && complete > found;
      },
      kWindowWait))
      << "\"Messages\" did not say the agent was found (line " << found
      << ") and then that the network scan is complete (line " << complete << ")";
  ASSERT_TRUE(show(kAddNewConnection)) << shown;
  EXPECT_TRUE(formBack(formAtRest)) << "the form did not come back after the good scan";
}

// The edition starts with the gateway of its last run and its two modules.
// Its "Messages" is the gateway's own page, where the crate's own lines
// carry no prefix: the start reads "Monitoring starts." and then "CAN
// connection established", as the crate says them, and neither is led by
// the connection the page's head already names.
class connectionDayGatewayStartWalk : public tTuvoFormsWalk<::testing::Test> {};

TEST_F(connectionDayGatewayStartWalk, TheCratesOwnLinesOfTheStartCarryNoPrefixOnItsPage) {
  ASSERT_NO_FATAL_FAILURE(this->startWithGateway(2, 0));
  ASSERT_TRUE(this->show(kMessages)) << "\"Messages\" did not come to the front: " << this->shown;
  std::vector<cScreenRect> lines;
  int starts = -1, established = -1;
  EXPECT_TRUE(programEventually(
      [&] {
        lines = this->messageLines();
        starts = reader.lineSaying(lines, "Monitoring starts.");
        established = starts < 0 ? -1 : reader.lineSaying(lines, "CAN connection established", size_t(starts) + 1);
        return established >= 0;
      },
      kWindowWait))
      << "\"Messages\" shows " << lines.size() << " lines of the start; \"Monitoring starts.\" alone on line "
      << starts << ", \"CAN connection established\" alone after it on line " << established;
}

// Silent peers on the scanned addresses: each takes a probe and never
// answers, so a scan dwells on it until its answer is given up. Listening
// TCP sockets complete the handshake without an accept.
class cSilentPeers {
 public:
  cSilentPeers(int type, uint16_t port, const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) {
      const int fd = ::socket(AF_INET, type, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      local.sin_port = htons(port);
      ::inet_pton(AF_INET, address.c_str(), &local.sin_addr);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                         (type != SOCK_STREAM || ::listen(fd, 8) == 0);
      if (!bound && fd >= 0) ::close(fd);
      fds_.push_back(bound ? fd : -1);
    }
  }
  ~cSilentPeers() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  cSilentPeers(const cSilentPeers&) = delete;
  cSilentPeers& operator=(const cSilentPeers&) = delete;
  bool ok() const { return std::find(fds_.begin(), fds_.end(), -1) == fds_.end(); }
  // A probe waits at the first address: a connection or a datagram.
  bool probed() {
    pollfd watched{fds_.front(), POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
  }

 private:
  std::vector<int> fds_;
};

class connectionDaySearchAgainWalk : public tTuvoFormsWalk<::testing::TestWithParam<cScanKind>> {};

// A range typed into the kind's field starts a scan; while it dwells on a
// silent peer, Search is pressed again. "Messages" says "New search
// started: the running scan was stopped." after the first scan's start and
// before the second's, and the second scan goes through its last address
// to its end; all the while the window answers, and the form is back
// after it as it was.
TEST_P(connectionDaySearchAgainWalk, ASecondSearchStopsTheRunningScanAndRunsToItsEnd) {
  const cScanKind& kind = GetParam();
  const bool snmp = kind.itemsBelowSnmp == 0;
  const uint16_t port = snmp ? findFreePort() : freeLoopbackPorts(1, SOCK_STREAM);
  std::unique_ptr<cSnmpdAgent> agent;
  if (snmp) {
    if (!haveProgram(kSnmpd)) GTEST_SKIP() << "snmpd is not installed (package snmpd)";
    agent = std::make_unique<cSnmpdAgent>("127.0.0.1", port, kCommunity);
    ASSERT_TRUE(agent->ok()) << "snmpd did not start on port " << port;
  }
  // The SNMP scan probes every address at once and waits for the answers;
  // the SCPI scan asks one address after the other.
  const std::vector<std::string> silentAddresses =
      snmp ? std::vector<std::string>{"127.0.0.2"} : std::vector<std::string>{"127.0.0.1", "127.0.0.2"};
  cSilentPeers silent(snmp ? SOCK_DGRAM : SOCK_STREAM, port, silentAddresses);
  ASSERT_TRUE(silent.ok()) << "the silent peers could not take port " << port;
  ASSERT_NO_FATAL_FAILURE(startTuvo());
  ASSERT_TRUE(show(kAddNewConnection)) << shown;
  ASSERT_TRUE(chooseKind(kind.itemsBelowSnmp)) << "the " << kind.name << " form did not show";
  // The form at rest, the focus in the field and not on the chooser.
  user.pressAt(field().centreX(), field().centreY());
  restPointerInWindow();
  ASSERT_TRUE(user.waitUntilStill(pageArea(), 5));
  const std::pair<cInk, cInk> formAtRest = form();

  typeIntoField(withPort(kind.range, port) + "\n");
  ASSERT_TRUE(programEventually([&] { return silent.probed(); }, kWindowWait)) << "the first scan never came";
  ASSERT_TRUE(answers()) << "the window did not answer during the first scan";
  ASSERT_TRUE(pressLit(searchButton())) << "Search did not light up under the pointer";

  ASSERT_TRUE(show(kMessages)) << shown;
  size_t looks = 0, unanswered = 0;
  const bool ended = programEventually(
      [&] {
        ++looks;
        unanswered += answers() ? 0 : 1;
        const std::vector<cScreenRect> lines = messages();
        return !lines.empty() && reader.says(lines.back(), kind.end);
      },
      kWindowWait);
  EXPECT_EQ(unanswered, 0u) << "the window did not answer in " << unanswered << " of " << looks << " looks";
  ASSERT_TRUE(ended) << "the second scan did not say \"" << kind.end << "\"";
  // The list follows the newest line: its end is in sight.
  std::vector<cScreenRect> lines = messages();
  EXPECT_GE(reader.lineSaying(lines, withPort(kind.lastStep, port)), 0)
      << "the second scan did not reach its last address";

  ASSERT_TRUE(toTheTop()) << "the list of messages did not go to its top";
  lines = messages();
  const int first = reader.lineSaying(lines, kStarting);
  const int again = first < 0 ? -1 : reader.lineSaying(lines, kNewSearch, size_t(first) + 1);
  EXPECT_GE(first, 0) << "the first scan's start is not at the top of \"Messages\"";
  EXPECT_GE(again, 0) << "\"" << kNewSearch << "\" was not said after the first scan's start";
  if (again >= 0) {
    EXPECT_GE(reader.lineSaying(lines, kStarting, size_t(again) + 1), 0)
        << "the second scan did not start after the first was stopped";
  }

  ASSERT_TRUE(show(kAddNewConnection)) << shown;
  EXPECT_TRUE(formBack(formAtRest)) << "the form did not come back after the scans";
}

const cScanKind kScanKinds[] = {
    {"SnmpRange", 0, "snmp://127.0.0.*:%p:%c", "Scanning SNMP network port \"127.0.0.250:%p\" (251/256)",
     "Network scan complete."},
    {"NetworkScpi", 2, "network-scpi://127.0.0.*:%p",
     "Scanning SCPI network port \"network-scpi://127.0.0.255:%p\" (256/256)", "Scan complete."},
};

INSTANTIATE_TEST_SUITE_P(Kinds, connectionDaySearchAgainWalk, ::testing::ValuesIn(kScanKinds),
                         [](const ::testing::TestParamInfo<cScanKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ox3::test::connectionDayWalkTest

namespace ox3::test::connectionDayWalkTest {
namespace {

// --- the data logger edition ---

const std::string kDataLoggerTitle = "Marnel - Data Logger";

class connectionDayDataLoggerWalk : public tSerialLinePeerWalk<::testing::Test> {
 protected:
  connectionDayDataLoggerWalk() : tSerialLinePeerWalk("oxwalk Jürgen ", "oxwalklogger") {}

  // The page's tabs under the live plot, and the plot without its axes'
  // labels and its legend.
  cScreenRect tabStrip() const { return {frame.x + 2, frame.y + 376, frame.width - 4, 28}; }
  cScreenRect plot() const { return {frame.x + 70, frame.y + 150, frame.width - 170, 190}; }
  // Rows of the plot that hold a run of a curve's colour, grouped: one
  // level a curve at rest.
  size_t curveLevels() {
    constexpr size_t kRun = 10;
    const cScreenRect p = plot();
    size_t levels = 0;
    bool inLevel = false;
    for (int y = p.y; y < p.y + p.height; ++y) {
      const bool curve = user.curvePixels({p.x, y, p.width, 1}) >= kRun;
      levels += curve && !inLevel ? 1 : 0;
      inLevel = curve;
    }
    return levels;
  }
  // Presses the tab that says the word, once it is found.
  bool pressTab(const std::string& word) { return pressTabSaying(tabStrip(), word); }
  std::vector<cScreenRect> messageLines() {
    return user.textLines({frame.x + 220, frame.y + 470, 600, frame.height - 500});
  }
  cScreenRect icon(const cScreenRect& line) const { return {frame.x + 66, line.y - 3, 24, line.height + 6}; }

  // The launcher's 6-channel DIZ (with `peerOptions` besides) in the data
  // logger edition: the live plot holds a level for each of its channels.
  void reconnectTheStoredDiz(const std::vector<std::string>& peerOptions) {
    std::vector<std::string> arguments{"--module=diz", "--edition=data_logger", "--style=complete"};
    arguments.insert(arguments.end(), peerOptions.begin(), peerOptions.end());
    arguments.insert(arguments.end(), {folder.string(), OX_PROGRAM_FILE, "--data_logger"});
    ASSERT_NO_FATAL_FAILURE(openEdition(arguments, kDataLoggerTitle, true));
    ASSERT_TRUE(programEventually([&] { return curveLevels() == kFirstChannels; }, kWindowWait))
        << "the live plot shows " << curveLevels() << " levels, not the first module's " << kFirstChannels;
  }
  // "Messages" says the line's module was replaced, in a line longer than
  // the page's other lines.
  bool saysReplaced(const std::string& replacement) {
    const std::string line = "serial:" + (folder / "ttyUSB40").string() + ": " + replacement;
    const cScreenRect wholeLines{frame.x + 220, frame.y + 470, frame.width - 240, frame.height - 500};
    return programEventually([&] { return reader.lineSaying(user.textLines(wholeLines), line) >= 0; }, kChangeWait);
  }

  static constexpr size_t kFirstChannels = 6;
};

// The edition reconnects the 6-channel DIZ of its last run; the engineer
// types the port of a 16-channel one into the File Logger's connection
// field. The first is closed ("Closed all connections."), the live plot
// then holds a curve at every level of the new module's 16 channels and
// none of the old one's, and every line of "Messages" but that one is an
// information: nothing failed that the engineer did not cause.
TEST_F(connectionDayDataLoggerWalk, TheLivePlotHoldsEveryChannelOfTheModuleAddedInPlaceOfAnother) {
  constexpr size_t kSecondChannels = 16;
  ASSERT_NO_FATAL_FAILURE(reconnectTheStoredDiz({"--second=" + std::to_string(kSecondChannels)}));

  ASSERT_TRUE(pressTab("File Logger")) << "the File Logger's tab did not open";
  const std::vector<cScreenRect> fields = user.whiteFields(frame.x + 700, frame.y + 420, frame.y + frame.height - 10);
  ASSERT_FALSE(fields.empty()) << "no connection field on the File Logger";
  const cScreenRect connection = fields.front();
  user.pressAt(connection.x, connection.centreY());
  user.x().type(XK_a, {XK_Control_L});
  user.typeText("serial:" + (folder / "ttyUSB41").string() + "\n");
  user.parkPointer();
  EXPECT_TRUE(programEventually([&] { return curveLevels() == kSecondChannels; }, kWindowWait))
      << "the live plot shows " << curveLevels() << " levels, not the new module's " << kSecondChannels;

  ASSERT_TRUE(pressTab("Messages")) << "the Messages tab did not open";
  std::vector<cScreenRect> lines;
  int closed = -1;
  EXPECT_TRUE(programEventually(
      [&] { return (closed = reader.lineSaying(lines = messageLines(), "Closed all connections.")) >= 0; },
      kChangeWait))
      << "\"Messages\" did not say the first connection was closed";
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(static_cast<int>(i) == closed || violetIcon(user, icon(lines[i])))
        << "line " << i << " of " << lines.size() << " on \"Messages\" is no information";
}

// The edition reconnects the 6-channel DIZ of its last run. The module
// stops answering for a few questions, and a 16-channel DIZ of another
// serial number answers on the same line: the live plot comes to hold a
// curve at every level of the new module's 16 channels, and "Messages"
// says which module replaced which.
TEST_F(connectionDayDataLoggerWalk, AModuleSwappedOnItsLineIsShownAsTheNewModule) {
  constexpr size_t kSwappedChannels = 16;
  ASSERT_NO_FATAL_FAILURE(reconnectTheStoredDiz({}));
  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  EXPECT_TRUE(programEventually([&] { return curveLevels() == kSwappedChannels; }, kWindowWait))
      << "the live plot shows " << curveLevels() << " levels, not the new module's " << kSwappedChannels;
  ASSERT_TRUE(pressTab("Messages")) << "the Messages tab did not open";
  EXPECT_TRUE(saysReplaced("quarn DIZ - 930020 was replaced by quarn DIZ - 930116."))
      << "\"Messages\" did not say the module was replaced";
}

// The edition reconnects the 6-channel DIZ of its last run, which stops
// answering. The engineer types a Vset for its channel 1 and the edition
// asks before it writes; while the question waits, a 16-channel DIZ of
// another serial number answers on the line in its place. Confirmed after
// that, the Vset never reaches the new module, and "Messages" names it as
// not written, naming both modules.
TEST_F(connectionDayDataLoggerWalk, AVsetConfirmedAfterASwapNeverReachesTheNewModule) {
  ASSERT_NO_FATAL_FAILURE(reconnectTheStoredDiz({}));
  const cScreenRect page{frame.x + 10, frame.y + 410, frame.width - 20, frame.height - 420};
  cScreenRect vset, row;
  ASSERT_TRUE(programEventually(
      [&] { return (vset = reader.find(page, "Vset [V]")).width > 0 && (row = reader.find(page, "Channel 1")).width > 0; },
      kChangeWait))
      << "the module's channel list does not show channel 1's Vset";
  ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";
  const cScreenRect cell{vset.x, row.y, vset.width, row.height};
  ASSERT_TRUE(user.pressAndSeeAnswer(cell.centreX(), cell.centreY(), cell))
      << "channel 1's Vset did not open for typing: " << user.describePointer();
  user.typeText("1234\n");
  const Window question = user.waitForWindow("Please Confirm");
  ASSERT_NE(question, 0u) << "the edition did not ask before writing";

  ASSERT_TRUE(farEndDid("swap", "swapped")) << "the launcher did not put another module on the line";
  ASSERT_TRUE(farEndDid("normal", "normal")) << "the launcher did not make the line answer again";
  const auto askedTheNewModule = [&] {
    const std::vector<std::string> lines = fileLines(folder / "far-end");
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.find("(@0-15)") != std::string::npos; });
  };
  ASSERT_TRUE(programEventually(askedTheNewModule, kWindowWait)) << "the new module was never read";
  ASSERT_TRUE(user.waitUntilSettled(question));
  user.x().focusWindow(question);
  user.x().type(XK_Return);
  ASSERT_TRUE(user.waitUntilGone("Please Confirm")) << "the question was not answered";

  EXPECT_TRUE(pressTab("Messages")) << "the Messages tab did not open";
  const std::string named = "Vset 1234 V for channel 1 was not written: quarn DIZ - 930020 was replaced by";
  const auto saysNotWritten = [&] {
    for (const cScreenRect& line : messageLines())
      if (reader.find({line.x, line.y - 3, frame.width - 240, line.height + 6}, named).width > 0) return true;
    return false;
  };
  EXPECT_TRUE(programEventually(saysNotWritten, kChangeWait)) << "\"Messages\" did not name the Vset as not written";
  const std::vector<std::string> lines = fileLines(folder / "far-end");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find(":VOLT 1234") != std::string::npos; }),
            0)
      << "the Vset given for the module taken out reached the one in its place";
}

// --- the HV control edition, on the same forms ---

class connectionDayHvControlWalk : public connectionDayDataLoggerWalk {};

// In the HV control edition, the ZUZ of the last run stops answering and a
// ZOZ of another serial number answers on its line: the module's page
// names the ZOZ, its channel list has the one current column of a ZOZ in
// place of the ZUZ's two ranges and the ZOZ's own set voltage, and
// "Messages" says which module replaced which.
TEST_F(connectionDayHvControlWalk, AZuzSwappedForAZozIsShownAsTheZoz) {
  ASSERT_NO_FATAL_FAILURE(openEdition({"--module=zuz", "--edition=hv_control", "--style=complete", folder.string(),
                                       OX_PROGRAM_FILE, "--hv_control"},
                                      "Marnel - Tuvo", false));
  // The module's page: its identity, the channel list's headings and the
  // set voltages of its two channels.
  const cScreenRect identity{frame.x + 70, frame.y + 414, 260, 36};
  const cScreenRect headings{frame.x + 540, frame.y + 480, 220, 18};
  const cScreenRect setVoltages{frame.x + 446, frame.y + 518, 90, 36};
  const auto shows = [&](const cScreenRect& strip, const std::string& text) {
    return reader.find(strip, text).width > 0;
  };
  ASSERT_TRUE(programEventually([&] { return shows(identity, "Name: quarn ZUZ") && shows(headings, "Iset_1 [mA]"); },
                                kWindowWait))
      << "the ZUZ's page did not show";
  ASSERT_NO_FATAL_FAILURE(swapTheModule());
  EXPECT_TRUE(programEventually(
      [&] {
        return shows(identity, "Serial Number: 484391") && shows(headings, "Iset [mA]") &&
               !shows(headings, "Iset_1 [mA]") && shows(setVoltages, "1247");
      },
      kWindowWait))
      << "the page does not show the ZOZ with its own set voltage";
  EXPECT_TRUE(shows(identity, "Name: quarn ZOZ"));
  ASSERT_TRUE(pressTab("Messages")) << "the Messages tab did not open";
  EXPECT_TRUE(saysReplaced("quarn ZUZ - 484377 was replaced by quarn ZOZ - 484391."))
      << "\"Messages\" did not say the module was replaced";
}

}  // namespace
}  // namespace ox3::test::connectionDayWalkTest

namespace ox3::test::connectionDayWalkTest {
namespace {

// --- a desktop that writes from right to left ---

struct cRightToLeft {
  const char* name;
  const char* source;  // localedef's input
  const char* locale;
};
void PrintTo(const cRightToLeft& language, std::ostream* out) { *out << language.locale; }

// What holds numbers in the Tuvo LV|HV edition from an empty home, as ink:
// the live plot's axis labels, the configuration page's "Software version"
// row and the File Logger's fields with values.
struct cNumbers {
  std::vector<std::pair<std::string, cInk>> places;
  // Where the "Connection" tab's word stands: left on an English desktop,
  // right where the layout runs from right to left.
  cScreenRect connectionTab;
};

class connectionDayRightToLeftWalk : public tTuvoFormsWalk<::testing::TestWithParam<cRightToLeft>> {
 protected:
  // The program started in the language, looked at, and ended.
  cNumbers look(const std::string& locale) {
    cNumbers numbers;
    oxTestEnvironment language;
    language.set("LANG", locale);
    language.set("LC_ALL", locale);
    oxTestTempDirectory own{"oxwalk Jürgen "};
    process = std::make_unique<programProcess>(OX_PROGRAM_FILE, own.string(), std::vector<std::string>{"--tuvo_lv_hv"},
                                               "", false, (scratch / (locale + ".txt")).string());
    main = user.waitForWindow(kTuvoTitle);
    if (main == 0) return numbers;
    Display* display = user.x().display();
    XMoveResizeWindow(display, main, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
    XFlush(display);
    const bool standing = programEventually(
        [&] {
          frame = user.geometry(main);
          restPointerInWindow();
          buttons = user.iconsInBand(toolBarBand());
          return frame.height == DisplayHeight(display, 0) && buttons.size() == kTuvoButtons;
        },
        kWindowWait);
    if (!standing || !user.waitUntilSettled(main)) return numbers;
    numbers.connectionTab = reader.find({frame.x + 2, frame.y + 340, frame.width - 4, 26}, "Connection");
    numbers.places.emplace_back("the plot's y axis", reader.inkAt({frame.x + 5, frame.y + 125, 52, 185}, kAnyInk));
    numbers.places.emplace_back("the plot's x axis",
                                reader.inkAt({frame.x + 60, frame.y + 302, frame.width - 80, 20}, kAnyInk));
    if (show(kConfiguration)) {
      // The row's name and value, left of the value column's right edge,
      // which moves with the width of the configuration file's path.
      numbers.places.emplace_back("\"Software version\"",
                                  reader.inkAt({frame.x + 62, frame.y + 400, 600, 18}, kAnyInk));
    }
    if (show(kFileLogger)) {
      // "Data Log Output File" (empty), "Fixed Sample Interval (seconds)",
      // "Floating Point Resolution", "Maximum File Size (Mb)".
      int n = 0;
      for (const cScreenRect& f : user.whiteFields(frame.x + 700, frame.y + 395, frame.y + 700))
        numbers.places.emplace_back("File Logger field " + std::to_string(n++),
                                    reader.inkAt({frame.x + 320, f.y + 2, frame.width - 340, f.height - 4}));
    }
    stopProgram();
    process.reset();
    return numbers;
  }
};

// The plot's axis labels, "Software version" and the File Logger's fields
// with values read as on an English desktop, digit for digit from left to
// right, wherever the right-to-left layout puts them.
TEST_P(connectionDayRightToLeftWalk, NumbersReadAsInEnglish) {
  const cRightToLeft& language = GetParam();
  oxTestLocale made(language.source, "UTF-8", language.locale);
  if (!made.ok()) GTEST_SKIP() << made.failure();
  const cNumbers english = look("C.UTF-8");
  constexpr size_t kPlaces = 7;
  ASSERT_EQ(english.places.size(), kPlaces) << "the English desktop's numbers were not all found";
  const cNumbers rightToLeft = look(language.locale);
  ASSERT_EQ(rightToLeft.places.size(), kPlaces) << "the " << language.name << " desktop's numbers were not all found";
  ASSERT_TRUE(english.connectionTab.width > 0 && english.connectionTab.x < frame.width / 2)
      << "the English desktop's tabs do not stand from the left";
  ASSERT_TRUE(rightToLeft.connectionTab.width > 0 && rightToLeft.connectionTab.x > frame.width / 2)
      << "the " << language.name << " desktop's layout does not run from right to left";
  for (size_t i = 0; i < kPlaces; ++i)
    EXPECT_TRUE(english.places[i].second.level.empty() == rightToLeft.places[i].second.level.empty() &&
                (english.places[i].second.level.empty() ||
                 sameInk(english.places[i].second, rightToLeft.places[i].second)))
        << english.places[i].first << " does not read as in English";
}

INSTANTIATE_TEST_SUITE_P(Languages, connectionDayRightToLeftWalk,
                         ::testing::Values(cRightToLeft{"Arabic", "ar_EG", "ar_EG.UTF-8"},
                                           cRightToLeft{"Hebrew", "he_IL", "he_IL.UTF-8"}),
                         [](const ::testing::TestParamInfo<cRightToLeft>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ox3::test::connectionDayWalkTest
