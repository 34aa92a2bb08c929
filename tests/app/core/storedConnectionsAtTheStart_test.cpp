// The stored connections at the next start: a first run stores two ZOZ
// modules, each simulated at the far end of a pseudo-terminal, and a plain
// serial port no class drives; the next start, the program's window with
// its controller, opens what it can, names what it leaves and why, and
// stores every connection once again.
#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelMainPageCommon.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace storedConnectionsAtTheStartTest {

using ox3::test::cPtyPair;
using ox3::test::cSimulatedSerialModule;
using ox3::test::gtkPumpFor;
using ox3::test::gtkPumpUntil;

// The tests use this name only as text, in the stored record and in the expected messages. The
// start is expected to pass it over for its interface kind, so nothing needs to stand behind it.
constexpr const char* kUndriven = "/dev/ttyUSB41";

// A simulated ZOZ module at the far end of a pty.
struct cZozLine {
  // The body runs after the members are built, so far has been given module before the agent is
  // created.
  cZozLine() { module.createAgent(zel::zel_agent_device_zoz); }
  // Judged at the module's end of the line: a device that the program only lists, and never polls,
  // does not count.
  bool asked() { return !far.requests().empty(); }

  // The order of these members matters: module is built from curves, and far from pty and module.
  // They are destroyed in reverse, so far goes before what it was built on.
  ox3::cZelCurveData curves;
  ox3::cQuarnZozSerialDevice module{curves};
  cPtyPair pty;
  cSimulatedSerialModule far{pty, module, cSimulatedSerialModule::Framing::plainEcho};
};

ox3::cDevice serialPrototype(zel::device_interface_type kind, const std::string& port) {
  ox3::cDevice device;
  device.mInterfaceType = kind;
  device.mPortName = port;
  return device;
}

// The parameter is the option that selects the edition, with the empty string for the default one.
// Each test gets a fixture, and so a home, of its own.
class StoredConnectionsAtTheStart : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    // Set before a test makes its first main data, so that settings are written to and read from
    // the temporary home.
    environment_.set("HOME", home_.string());
  }
  void TearDown() override {
    // The window was built on *root_, so it goes first.
    window_.reset();
    root_.reset();
  }
  cZelProgramCommandLine commandLine() const {
    const char* argv[] = {"oxtuvo", GetParam()};
    // An empty parameter must not be passed on as an argument: it gives the command line without
    // options, while "--tuvo_lv_hv" gives two entries, the program's name and the option.
    return GetParam()[0] == '\0' ? cZelProgramCommandLine() : cZelProgramCommandLine(2, argv);
  }
  // The first run: the three connections, reconnected automatically
  // unless the options say otherwise.
  void storeFirstRun(bool automatic = true, bool never = false) {
    cZelGuiMainData first;
    commandLine().applyEdition(first);
    // This order is part of what the tests check: the edition that shows one connection polls the
    // first one stored, and storedConnections() is compared as an ordered list.
    first.appendManagedDevice(serialPrototype(zel::interface_zoz, a.pty.slaveName));
    first.appendManagedDevice(serialPrototype(zel::interface_zoz, b.pty.slaveName));
    first.appendManagedDevice(serialPrototype(zel::interface_serial_port, kUndriven));
    first.mFlagAutoReconnect = automatic;
    first.mFlagNeverReconnect = never;
    first.mFlagOptionsChanged = true;
    ASSERT_TRUE(first.saveToConfig(log_));
    // Only after the save: the list written above must still hold the three devices.
    first.removeAllDevices();
    first.deleteAllDevices();
  }
  // The next start, up to its first tick.
  void start() {
    // Assigning root_ destroys an earlier root, and a window built on that root must be gone by
    // then. A test that starts again therefore resets window_ and then root_ before it calls
    // start().
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr, commandLine());
    gtk_widget_show_all(window_->getGtkWidget());
    ASSERT_TRUE(data().loadFromConfig(log_));
    // Loading only fills the saved list. Opening is left to the tick below, so all three are still
    // counted here in either edition.
    ASSERT_EQ(data().getSavedDevices().size(), 3u);
    data().mFlagStarted = true;
    // The tick is called directly instead of waiting for the timer. Whatever the restore asks,
    // such as the "Reconnect" dialog, is asked inside this call.
    window_->getController()->on_timerEvent(cZelController::kUpdateTimer);
  }
  cZelGuiMainData& data() { return window_->getMainData(); }
  // Compares the whole text, so a change to a message's wording has to be made in the tests too.
  bool toldOf(const std::string& text) {
    for (const zelGuiMainData::cMessage& message : data().getMessages())
      if (message.mText == text) return true;
    return false;
  }
  std::vector<std::string> storedConnections() {
    // A fresh main data reads the settings back from the home, so the result shows what was stored
    // and not what the window still holds in memory.
    cZelGuiMainData next;
    commandLine().applyEdition(next);
    EXPECT_TRUE(next.loadFromConfig(log_));
    std::vector<std::string> connections;
    for (const auto& saved : next.getSavedDevices()) connections.push_back(saved.getConnectionAsString());
    return connections;
  }

  // Members are destroyed in reverse order, so the temporary home outlasts everything declared
  // below it.
  ox3::test::oxTestTempDirectory home_;
  ox3::test::oxTestEnvironment environment_;
  ox3::cOxLogger log_;
  cZozLine a, b;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

// The default edition opens both modules; the Tuvo LV|HV edition, which
// shows one connection, polls only the first and names the second.
TEST_P(StoredConnectionsAtTheStart, SerialModulesAreOpenedAndWhatIsLeftIsNamedWithItsReason) {
  const bool oneShown = std::string(GetParam()) == "--tuvo_lv_hv";
  storeFirstRun();
  start();
  EXPECT_TRUE(gtkPumpUntil([&] { return a.asked(); })) << "the first module was never asked";
  const std::string leftText = "It stays stored for the next start.";
  EXPECT_TRUE(toldOf("The stored connection serial:" + std::string(kUndriven) +
                     " is not opened: no device class of this program drives its interface kind 18. " + leftText));
  if (oneShown) {
    EXPECT_TRUE(toldOf("The stored connection serial:" + b.pty.slaveName +
                       " is not opened: this edition polls only the connection it shows, the first one stored. " +
                       leftText));
    // That something does not happen can only be watched for a while. The first module has already
    // been asked by now, so polling is under way and a wrongly opened second one would have its
    // chance.
    gtkPumpFor(1500);
    EXPECT_FALSE(b.asked()) << "a connection the edition does not show is polled";
    EXPECT_EQ(data().getManagedDevices().size(), 1u);
  } else {
    EXPECT_TRUE(gtkPumpUntil([&] { return b.asked(); })) << "the second module was never asked";
    EXPECT_EQ(data().getManagedDevices().size(), 2u);
  }
  // The window now manages two devices, or one in the edition that shows one, yet the save must
  // write all three: the connections left unopened are carried over in their places.
  ASSERT_TRUE(data().saveToConfig(log_));
  const std::vector<std::string> all = {"serial:" + a.pty.slaveName, "serial:" + b.pty.slaveName,
                                        std::string("serial:") + kUndriven};
  EXPECT_EQ(storedConnections(), all);

  // A third start stores them once again, not twice.
  window_.reset();
  root_.reset();
  start();
  ASSERT_TRUE(data().saveToConfig(log_));
  EXPECT_EQ(storedConnections(), all);
}

// A start that opens none of them, as the user chose, says so once and
// keeps all three stored: "Never reconnect on startup" set, "Cancel" in
// "Reconnect", and "Reconnect" closed by the window manager.
TEST_P(StoredConnectionsAtTheStart, ConnectionsTheUserChoseNotToOpenAreNamedOnceAndStayStored) {
  enum class eWay { never, cancel, close };
  struct cWay {
    eWay way;
    const char* reason;
  };
  // Closing the dialog counts as cancelling it, so both ways expect the same reason.
  const cWay ways[] = {{eWay::never, "\"Never reconnect on startup\" is set"},
                       {eWay::cancel, "the \"Reconnect\" dialog was cancelled"},
                       {eWay::close, "the \"Reconnect\" dialog was cancelled"}};
  const std::vector<std::string> all = {"serial:" + a.pty.slaveName, "serial:" + b.pty.slaveName,
                                        std::string("serial:") + kUndriven};
  for (const cWay& way : ways) {
    // The trace shows the way's number: 0 for never, 1 for cancel, 2 for close.
    SCOPED_TRACE(static_cast<int>(way.way));
    window_.reset();
    root_.reset();
    // Every round saves into the same home, so this must replace what the round before stored;
    // start() fails unless exactly three are found.
    storeFirstRun(false, way.way == eWay::never);
    bool dialogShown = false;
    if (way.way != eWay::never) {
      // Registered before start(), because the dialog opens and is answered within it; dialogShown
      // is checked as soon as it returns.
      ox3::test::gtkWhenShown([] { return ox3::test::gtkShownWindow("Reconnect"); },
                              [&](GtkWidget* dialog) {
                                dialogShown = true;
                                if (way.way == eWay::close) {
                                  ox3::test::cXTestClient x;
                                  x.sendDeleteWindow(GDK_WINDOW_XID(dialog->window));
                                  // Leaves the handler here so that this way does not press
                                  // "Cancel" as well.
                                  return;
                                }
                                GtkWidget* cancel = ox3::test::gtkFindDescendant(dialog, [](GtkWidget* w) {
                                  return GTK_IS_BUTTON(w) && ox3::test::gtkWidgetLabelText(w) == "Cancel";
                                });
                                ASSERT_NE(cancel, nullptr);
                                gtk_button_clicked(GTK_BUTTON(cancel));
                              });
    }
    start();
    EXPECT_EQ(dialogShown, way.way != eWay::never);
    const std::string note =
        std::string("The 3 stored connections are not opened: ") + way.reason + ". They stay stored for the next start.";
    EXPECT_TRUE(toldOf(note)) << note;
    // The search text is also part of the note for a single connection ("The stored connection
    // serial:..."), so a count of 1 proves both that the summary came once and that no connection
    // was named separately.
    EXPECT_EQ(std::count_if(data().getMessages().begin(), data().getMessages().end(),
                            [](const zelGuiMainData::cMessage& m) {
                              return m.mText.find("stored connection") != std::string::npos;
                            }),
              1);
    // Gives a module opened by mistake the time to be polled.
    gtkPumpFor(1000);
    EXPECT_FALSE(a.asked() || b.asked()) << "a module was asked though none was to be opened";
    EXPECT_TRUE(data().getManagedDevices().empty());
    ASSERT_TRUE(data().saveToConfig(log_));
    EXPECT_EQ(storedConnections(), all);
  }
}

// "Close Current Connections", answered "Ok" in "Please Confirm", and an
// end at once: the next start finds none of the three, neither the opened
// modules nor the connections this start left stored unopened.
TEST_P(StoredConnectionsAtTheStart, ClosingAllConnectionsLeavesNoneStoredAtTheEndThatFollows) {
  storeFirstRun();
  start();
  ASSERT_TRUE(gtkPumpUntil([&] { return a.asked(); })) << "the first module was never asked";
  // With this set, the removal is expected to ask first, which confirmed checks below.
  data().mFlagConfirmWrites = true;
  bool confirmed = false;
  // Has to be waiting before the action is sent: the question is answered inside
  // zelVirtualCallBack, and the checks follow directly after it.
  ox3::test::gtkWhenShown([] { return ox3::test::gtkShownWindow("Please Confirm"); },
                          [&](GtkWidget* dialog) {
                            GtkWidget* ok = ox3::test::gtkFindDescendant(dialog, [](GtkWidget* w) {
                              return GTK_IS_BUTTON(w) && ox3::test::gtkWidgetLabelText(w) == "Ok";
                            });
                            ASSERT_NE(ok, nullptr);
                            confirmed = true;
                            gtk_button_clicked(GTK_BUTTON(ok));
                          });
  cZelController& controller = *window_->getController();
  cZelAction closeAll(zel::act_remove_all_devices);
  EXPECT_TRUE(controller.zelVirtualCallBack(closeAll));
  EXPECT_TRUE(confirmed) << "the removal was not asked";
  EXPECT_TRUE(data().getManagedDevices().empty());

  window_->endWithoutQuestions("SIGINT");
  // Ticks can still come between the end and the end of the main loop. None of them may store the
  // removed connections again.
  for (int tick = 0; tick < 3; ++tick) controller.on_timerEvent(cZelController::kUpdateTimer);
  // The window is destroyed before the settings are read, so that anything its destruction writes
  // is seen too.
  window_.reset();
  root_.reset();
  // The load inside must still succeed: an empty list is a valid stored state, not a failed read.
  EXPECT_EQ(storedConnections(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Editions, StoredConnectionsAtTheStart, testing::Values("", "--tuvo_lv_hv"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // GoogleTest accepts neither an empty test name nor one with dashes, so
                           // the options themselves cannot serve as names.
                           return std::string(info.param).empty() ? std::string("DefaultEdition")
                                                                  : std::string("TuvoLvHvEdition");
                         });

}  // namespace storedConnectionsAtTheStartTest
