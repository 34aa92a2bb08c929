// A new user's ends after adding and after removing a connection, in the
// Tuvo LV|HV edition: the demo module is typed into the "Connection" page's
// network SCPI field, found and added; later the page's "Close Current
// Connections" takes it out again. The program is ended as a person or a
// desktop ends it (the window's close, SIGINT, "Exit", SIGHUP) at the
// moment the added module shows connected, a few live plot steps after,
// as the removed one leaves the list, and once the window stands without
// it. After every end sqlite3 reads the settings file, and each next start
// is the next case's program: an added module is offered back and shows
// connected, a removed one is neither stored nor offered. Last, a second
// module beside the first: both are stored; the start after opens the
// first and keeps the second stored, and closing all connections leaves
// neither.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestSqliteCli.h"
#include "tests/walk/canGatewayTestSupport.h"
#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::endsAfterAddWalkTest {
namespace {

// The settings' record of the program's options, which keeps the
// connection field's history beside the stored connections' record.
constexpr int kOptionsRecord = 100;

enum class eEndKind { sigint, sighup, exitButton, windowClose };
enum class eStep { add, remove };
enum class eMoment { shown, ticksAfter, settled };

struct cEnd {
  const char* name;
  eStep step;
  eMoment moment;
  int ticks;  // steps of the live plot seen after the step showed
  eEndKind kind;
};

// Adds and removals in turn, each kind of end once. The stored
// connections are saved by the update ticks a few seconds after an add,
// so an end as the added module shows connected comes before that save.
const std::vector<cEnd> kEnds{
    {"the window's close as the added module shows connected", eStep::add, eMoment::shown, 0, eEndKind::windowClose},
    {"SIGINT as the removed module leaves the list", eStep::remove, eMoment::shown, 0, eEndKind::sigint},
    {"\"Exit\" four plot steps after the added module connected", eStep::add, eMoment::ticksAfter, 4,
     eEndKind::exitButton},
    {"SIGHUP once the window stands without the removed module", eStep::remove, eMoment::settled, 0,
     eEndKind::sighup},
};

class endsAfterAddWalk : public tCanGatewayWalk<::testing::Test> {
 protected:
  endsAfterAddWalk() : tCanGatewayWalk<::testing::Test>("oxwalkaddends") {}
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    const std::filesystem::path holder = scratch / "holder";
    std::ofstream(holder) << "#!/bin/sh\nexec sleep 100000\n";
    std::filesystem::permissions(holder, std::filesystem::perms::owner_all);
    ASSERT_NO_FATAL_FAILURE(startModule(holder, moduleHome, module, connection));
    ASSERT_NO_FATAL_FAILURE(startModule(holder, secondModuleHome, secondModule, secondConnection));
  }
  void TearDown() override {
    stopProgram();
    for (std::unique_ptr<programProcess>* held : {&module, &secondModule}) {
      if (!*held) continue;
      ::kill((*held)->pid(), SIGTERM);
      (*held)->waitForExit(kWindowWait);
    }
  }

  // The demo launcher on a home of its own holds a simulated module for
  // the whole walk; the program it runs only waits.
  void startModule(const std::filesystem::path& holder, const oxTestTempDirectory& moduleHome,
                   std::unique_ptr<programProcess>& module, std::string& connection) {
    const std::filesystem::path output = moduleHome / "module.txt";
    module = std::make_unique<programProcess>(OX_DEMO_FILE, moduleHome.string(),
                                              std::vector<std::string>{holder.string()}, "", false, output.string());
    const std::filesystem::path seeded = moduleHome / ".Marnel" / "hv_control_conf.db";
    const std::string prefix = "network-scpi://127.0.0.1:";
    ASSERT_TRUE(programEventually(
        [&] {
          const std::string text = fileText(seeded);
          const size_t at = text.find(prefix);
          if (at == std::string::npos) return false;
          size_t end = at + prefix.size();
          while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
          connection = text.substr(at, end - at);
          return end > at + prefix.size();
        },
        kWindowWait))
        << "the launcher stored no module: " << fileText(output);
  }

  std::filesystem::path settings() const { return home / ".Marnel" / "tuvo_lv_hv_conf.db"; }
  std::filesystem::path errorOutput() const { return scratch / ("stderr" + std::to_string(starts) + ".txt"); }

  // The edition on the walk's home, its window as large as the screen;
  // the stored connections' offer is taken when it comes.
  void start(bool offered) {
    ++starts;
    process = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(), std::vector<std::string>{"--tuvo_lv_hv"},
                                               "", false, errorOutput().string());
    main = user.waitForWindow(kTuvoTitle);
    ASSERT_NE(main, 0u) << "start " << starts << ": the main window did not come: " << fileText(errorOutput());
    ASSERT_TRUE(user.fillTheScreen(main, frame, [&] { return toolBarShown(); }))
        << buttons.size() << " icons in the tool bar";
    if (!offered) return;
    ASSERT_TRUE(user.takeTheReconnectOffer()) << "start " << starts;
  }

  // --- the "Connection" page ---
  cScreenRect at(int x, int y) const { return {frame.x + x - 8, frame.y + y - 6, 16, 12}; }
  cScreenRect addButton() const { return at(28, 430); }
  cScreenRect closeButton() const { return at(28, 468); }
  cScreenRect typeChooser() const { return at(1225, 385); }
  cScreenRect field() const { return {frame.x + 310, frame.y + 405, 400, 16}; }
  cScreenRect foundList() const { return {frame.x + 60, frame.y + 455, 400, 200}; }
  // The lines of dark text in the list: a chosen row, white on the
  // selection's colour, is none of them.
  std::vector<cScreenRect> foundDevices() { return user.textLines(foundList()); }
  // A chosen row stands on the selection's colour (0x00BBGGRR).
  bool shownChosen(const cScreenRect& line) {
    constexpr unsigned kSelection = 0x83694B;
    return user.colouredPixels(line, kSelection) * 3 > size_t(line.width) * size_t(line.height);
  }
  bool pressLit(const cScreenRect& button) {
    const std::vector<unsigned> unlit = user.area(button);
    user.x().moveTo(button.centreX(), button.centreY());
    const bool lit = user.waitForChange(button, unlit);
    user.pressAt(button.centreX(), button.centreY());
    restPointerInWindow();
    return lit;
  }
  // "Network SCPI Connection", two below the SNMP kind the chooser opens
  // on. The user waits for the chooser's list to show and stand still, then
  // goes down two entries with the keys: on a busy machine a press at the
  // entry's place can come before the list has laid itself out there.
  bool chooseNetworkScpi(std::string& why) {
    const auto popups = [&] {
      std::vector<Window> shown = user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU");
      for (Window w : user.windowsOfType("_NET_WM_WINDOW_TYPE_COMBO")) shown.push_back(w);
      return shown;
    };
    // The page's head with the chooser at its right end: a window just
    // made as large as the screen lays its page out anew, and a press
    // before that meets no chooser.
    const cScreenRect head{typeChooser().x - 400, typeChooser().y - 8, frame.x + frame.width - typeChooser().x + 395, 28};
    why = "the page's head never stood still";
    if (!user.waitUntilStill(head) || !user.waitUntilStill(pageArea())) return false;
    // A press that met the page while it laid itself out brings no list:
    // the user presses again.
    std::vector<Window> list;
    bool listed = false;
    for (int press = 0; press < 3 && !listed; ++press) {
      user.pressAt(typeChooser().centreX(), typeChooser().centreY());
      listed = programEventually([&] { return !(list = popups()).empty(); }, kChangeWait / 4);
    }
    why = "no list came at the kind chooser: " + user.describePointer();
    if (!listed) return false;
    why = "the kinds' list never settled";
    if (!user.waitUntilSettled(list.back())) return false;
    for (KeySym key : {XK_Down, XK_Down, XK_Return}) user.x().type(key);
    restPointerInWindow();
    why = "the kinds' list did not go";
    if (!programEventually([&] { return popups().empty(); }, kChangeWait)) return false;
    why = "the page never stood still after the choice";
    return user.waitUntilStill(pageArea(), 5);
  }

  // The module typed, found, chosen among the found devices and added.
  // The kind chosen stays for the next add of the start.
  void addTheModule(const std::string& typed, bool chooseKind) {
    ASSERT_TRUE(show(kAddNewConnection)) << shown;
    if (chooseKind) {
      // At its first start the program brings the channel list to the
      // front once its start is over, which on a busy machine can come
      // after the user's press of the button: the user who finds no kind
      // chooser under the pointer presses the button again.
      std::string why;
      bool chosen = chooseNetworkScpi(why);
      if (!chosen) {
        // The page may have been in front all along, slow to answer.
        (void)show(kAddNewConnection);
        chosen = chooseNetworkScpi(why);
      }
      ASSERT_TRUE(chosen) << "the network SCPI form did not show: " << why;
    }
    // The found device of an earlier add, if any, shown until the search
    // answers: the search lets it go, then lists the device it found and
    // lays out its details under it.
    std::vector<cScreenRect> found = foundDevices();
    const std::vector<unsigned> earlier = found.empty() ? std::vector<unsigned>{} : user.area(found.front());
    user.pressAt(field().centreX(), field().centreY());
    user.x().type(XK_a, {XK_Control_L});
    user.typeText(typed + "\n");
    restPointerInWindow();
    const auto listed = [&] {
      if (!user.waitUntilStill(foundList(), 5)) return false;
      found = foundDevices();
      return !found.empty() && user.area(found.front()) != earlier;
    };
    ASSERT_TRUE(programEventually(listed, kWindowWait)) << typed << " was not found";
    // The user chooses the found device and sees its row chosen. A press
    // that met the list while it was laid out anew chose nothing there: the
    // user looks again once it stands and chooses the row shown.
    constexpr int kChoices = 3;
    bool chosen = false;
    cScreenRect row = found.front();
    for (int press = 0; press < kChoices && !chosen; ++press) {
      if (press > 0) {
        if (!programEventually(listed, kWindowWait)) break;
        // Chosen after all, late: pressed again it would be let go.
        if ((chosen = shownChosen(row))) break;
        row = found.front();
      }
      user.pressAt(row.centreX(), row.centreY());
      restPointerInWindow();
      chosen = programEventually([&] { return shownChosen(row); }, kChangeWait);
    }
    ASSERT_TRUE(chosen) << "the found device's row did not show chosen: " << user.describePointer();
    ASSERT_TRUE(pressLit(addButton())) << "\"Add Selected Device\" did not light up for the chosen device";
  }
  void removeTheModule() {
    ASSERT_TRUE(show(kAddNewConnection)) << shown;
    ASSERT_TRUE(pressLit(closeButton())) << "\"Close Current Connections\" did not light up";
    const Window question = user.waitForWindow("Please Confirm");
    ASSERT_NE(question, 0u) << "the removal was not asked";
    ASSERT_TRUE(user.waitUntilSettled(question));
    user.x().focusWindow(question);
    user.x().type(XK_Return);
    ASSERT_TRUE(user.waitUntilGone("Please Confirm")) << "the question was not answered";
  }

  // --- what the user sees ---
  cScreenRect badge() const { return {frame.x + 5, frame.y + 80, 200, 35}; }
  // The shown connection's name above the badge.
  cScreenRect header() const { return {frame.x + 20, frame.y + 60, 400, 20}; }
  bool shownConnected() { return user.waitUntilConnected(frame); }
  // "No Connection" on red, and no green left.
  bool shownWithout() {
    return programEventually(
        [&] { return user.colouredPixels(badge(), 0x00FF00) == 0 && user.colouredPixels(badge(), 0x0000FF) > 100; },
        kWindowWait);
  }
  bool reach(const cEnd& end) {
    if (!(end.step == eStep::add ? shownConnected() : shownWithout())) return false;
    if (end.moment == eMoment::settled) return user.waitUntilSettled(main);
    return user.ticksSeen(livePlotIn(frame), end.ticks);
  }
  int endBy(eEndKind kind) {
    switch (kind) {
      case eEndKind::sigint: ::kill(process->pid(), SIGINT); break;
      case eEndKind::sighup: ::kill(process->pid(), SIGHUP); break;
      case eEndKind::exitButton: user.pressAt(buttons[kExit].centreX(), buttons[kExit].centreY()); break;
      case eEndKind::windowClose: user.x().sendDeleteWindow(main); break;
    }
    const int status = process->waitForExit(kWindowWait);
    process.reset();
    return status;
  }
  // What sqlite3 reads in the settings: the records of 8 bytes or less
  // (a count of no connection), then the records that name the module.
  std::string storedConnections(const std::string& named) {
    return runSqliteCli(settings().string(), scratch.path(),
                        "select count(*) from perm_data where length(data) <= 8;\n"
                        "select count(*) from perm_data where id != " + std::to_string(kOptionsRecord) +
                            " and instr(data, cast('" + named + "' as blob)) > 0;");
  }
  std::string storedConnections() { return storedConnections(connection); }

  oxTestTempDirectory moduleHome{"oxwalkaddmodule"}, secondModuleHome{"oxwalkaddsecond"};
  std::unique_ptr<programProcess> module, secondModule;
  std::string connection, secondConnection;
  int starts = 0;
};

TEST_F(endsAfterAddWalk, AddedConnectionsAreKeptAndRemovedOnesStayRemovedAtEveryEnd) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  const std::string kept = "0\n1\n", removed = "1\n0\n";
  for (const cEnd& end : kEnds) {
    SCOPED_TRACE(end.name);
    if (end.step == eStep::add) {
      ASSERT_NO_FATAL_FAILURE(addTheModule(connection, true));
    } else {
      ASSERT_NO_FATAL_FAILURE(removeTheModule());
    }
    ASSERT_TRUE(reach(end)) << "start " << starts << " never reached the moment: " << fileText(errorOutput());
    ASSERT_EQ(endBy(end.kind), 0) << fileText(errorOutput());
    const bool added = end.step == eStep::add;
    EXPECT_EQ(storedConnections(), added ? kept : removed)
        << "sqlite3 counts the empty records and the records naming " << connection << " in " << settings();
    ASSERT_NO_FATAL_FAILURE(start(added));
    if (added) {
      ASSERT_TRUE(shownConnected()) << "start " << starts << " never showed the added module connected: "
                                    << fileText(errorOutput());
    } else {
      ASSERT_TRUE(shownWithout()) << "start " << starts << " shows a connection after the removal";
    }
  }

  // The second module added beside the first shows as the connection in
  // view; "Exit" at once stores both.
  {
    SCOPED_TRACE("\"Exit\" as the second added module shows connected");
    ASSERT_NO_FATAL_FAILURE(addTheModule(connection, true));
    ASSERT_TRUE(shownConnected()) << fileText(errorOutput());
    const std::vector<unsigned> first = user.area(header());
    ASSERT_NO_FATAL_FAILURE(addTheModule(secondConnection, false));
    ASSERT_TRUE(user.waitForChange(header(), first) && shownConnected())
        << "the second module never showed connected: " << fileText(errorOutput());
    ASSERT_EQ(endBy(eEndKind::exitButton), 0) << fileText(errorOutput());
    EXPECT_EQ(storedConnections(connection), kept) << settings();
    EXPECT_EQ(storedConnections(secondConnection), kept) << settings();
  }
  // The edition opens the first stored and keeps the second stored; the
  // removal of all takes both, and SIGINT as the list empties keeps none.
  {
    SCOPED_TRACE("SIGINT as all connections leave the list");
    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_TRUE(shownConnected()) << fileText(errorOutput());
    ASSERT_NO_FATAL_FAILURE(removeTheModule());
    ASSERT_TRUE(shownWithout()) << fileText(errorOutput());
    ASSERT_EQ(endBy(eEndKind::sigint), 0) << fileText(errorOutput());
    EXPECT_EQ(storedConnections(connection), removed) << settings();
    EXPECT_EQ(storedConnections(secondConnection), removed) << settings();
  }
  ASSERT_NO_FATAL_FAILURE(start(false));
  ASSERT_TRUE(shownWithout()) << "start " << starts << " shows a connection after all were closed";
  ASSERT_EQ(endBy(eEndKind::sighup), 0) << fileText(errorOutput());
  EXPECT_EQ(storedConnections(connection), removed) << settings();
  EXPECT_EQ(storedConnections(secondConnection), removed) << settings();
}

}  // namespace
}  // namespace ox3::test::endsAfterAddWalkTest
