#include "app/connections/cZelSerialDeviceScanner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/core/cZelVirtualWithTreadQueue.h"
#include "app/connections/cZelSerialCanBusScanner.h"
#include "app/connections/cZelSocketCanBusScanner.h"
#include "app/connections/cZelWindowsCanBusScanner.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "tests/app/connections/connectionsTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/scan/cTtyTreeTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"

namespace {

using cSerialForm = cZelVirtualWithTreadQueue<cZelSerialDeviceScanner>;
namespace fs = std::filesystem;

// A main-loop source that runs the std::function<void()> once.
gboolean runOnce(gpointer call) {
  (*static_cast<std::function<void()>*>(call))();
  return G_SOURCE_REMOVE;
}

// A ZOZ module behind a pty.
struct cZozLine {
  cZozLine() { module.createAgent(zel::zel_agent_device_zoz); }
  ox3::cZelCurveData curves;
  ox3::cQuarnZozSerialDevice module{curves};
  ox3::test::cPtyPair pty;
  ox3::test::cSimulatedSerialModule far{pty, module, ox3::test::cSimulatedSerialModule::Framing::plainEcho};
};

class cZelSerialDeviceScannerWallClockTest : public ox3::test::connectionsFixture {
 protected:
  // The form looks at a tty tree holding the module's line only; the
  // lookup the form posts to itself has not run yet.
  void build() {
    form = new cSerialForm(holder, *data, owner);
    const fs::path path(line.pty.slaveName);
    tree.addEntry(path.filename().string(), "pty");
    tree.pointAt(form->getScan().portCandidates, path.parent_path().string() + "/");
    form->getScan().curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  }
  void act(unsigned type) {
    cZelAction action(type);
    form->executeAction(action);
  }
  // The lookup a new form posts to itself has run once it has emptied the
  // found devices; the owner's requests are cleared before the form is made.
  bool lookedUp() {
    return ox3::test::gtkPumpUntil([&] { return !recorded(zel::act_clear_found_devices).empty(); });
  }

  cZozLine line;
  ox3::test::cTtyTree tree;
  cSerialForm* form = nullptr;  // a child of the holder
};

TEST_F(cZelSerialDeviceScannerWallClockTest, StartWithTheSearchAllEntrySearchesEveryPortAndAddsWhatItFinds) {
  build();
  ASSERT_TRUE(lookedUp());
  owner.requests.clear();
  act(336);
  EXPECT_EQ(form->getScan().expectedInterfaceType, zel::interface_serial_port);
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{234, 234, 150, 140, 141, 138, 140}));
  EXPECT_EQ(owner.requests.back().getIntArgument(0), 1);
  EXPECT_FALSE(form->getPortChoice().checkWidgetIsEnabled());
  ASSERT_TRUE(pumpUntilRecorded(15, "Port scan complete.", 30000));
  EXPECT_TRUE(form->getPortChoice().checkWidgetIsEnabled());
  const std::vector<cZelAction> added = recorded(236);
  ASSERT_EQ(added.size(), 1u);
  ox3::cDevice* device = data->findCrate(static_cast<unsigned>(added[0].getIntArgument(0)));
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->mPortName, line.pty.slaveName);
  EXPECT_NE(std::find(texts(14).begin(), texts(14).end(), "Found " + device->getDeviceName() + "."), texts(14).end());

  // The same line again is skipped without a word.
  owner.requests.clear();
  act(336);
  ASSERT_TRUE(pumpUntilRecorded(15, "Port scan complete.", 30000));
  EXPECT_TRUE(recorded(236).empty());
  for (const std::string& text : texts(14)) EXPECT_EQ(text.find("Found "), std::string::npos);
}

// A scan whose thread cannot be made is said and gives the form back at
// once; its end notice, still to come, leaves the next Search to complete.
TEST_F(cZelSerialDeviceScannerWallClockTest, AScanThatCannotStartIsSaidAndGivesTheFormBack) {
  build();
  ASSERT_TRUE(lookedUp());
  owner.requests.clear();
  {
    const ox3::test::cNoNewThreads noThreads;
    if (!noThreads.effective()) GTEST_SKIP() << "cannot forbid threads here";
    act(336);
  }
  ASSERT_EQ(texts(14), (std::vector<std::string>{"Scan could not be started."})) << "the refusal is not said";
  EXPECT_EQ(recorded(14).back().getIntArgument(0), ox3::oxLogLevel::log_error);
  EXPECT_TRUE(form->getPortChoice().checkWidgetIsEnabled());
  ASSERT_FALSE(recorded(zel::act_enable_start_search).empty());
  EXPECT_EQ(recorded(zel::act_enable_start_search).back().getIntArgument(0), 1) << "the Search button stays greyed";
  EXPECT_EQ(recorded(zel::act_enable_interrupt_search).back().getIntArgument(0), 0);
  owner.requests.clear();
  act(336);
  ASSERT_TRUE(pumpUntilRecorded(15, "Port scan complete.", 30000));
  EXPECT_EQ(recorded(236).size(), 1u);
  EXPECT_TRUE(form->getPortChoice().checkWidgetIsEnabled());
}

TEST_F(cZelSerialDeviceScannerWallClockTest, AnInterruptedSearchSaysSoAndNeverCompletes) {
  build();
  // The dialog's close interrupts too: with no scan running nothing is told.
  act(337);
  ox3::test::gtkPumpFor(20);
  EXPECT_TRUE(texts(15).empty());
  act(336);
  act(337);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Port scan interrupted."}));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return form->getPortChoice().checkWidgetIsEnabled(); }, 30000));
  ox3::test::gtkPumpFor(20);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Port scan interrupted."}));
}

TEST_F(cZelSerialDeviceScannerWallClockTest, ClosingThePageStopsTheSearchWithinASecond) {
  build();
  act(336);
  const auto start = std::chrono::steady_clock::now();
  act(73);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_FALSE(form->getScan().getFlagRunning());
}

// A probe of a silent line waits seconds for each answer. A form closed or
// destroyed while its scan's probe waits for the identity answer ends the
// scan within its limit and without cancelling the thread in the query; a
// Search pressed again meanwhile starts a scan of its own.
TEST_F(cZelSerialDeviceScannerWallClockTest, ASearchEndedInTheMiddleOfAQueryEndsItsScan) {
  ox3::test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  const fs::path path(silent.slaveName);
  tree.addEntry(path.filename().string(), "pty");
  const auto querying = [&] {
    std::string heard;
    return ox3::test::gtkPumpUntil(
        [&] {
          heard += silent.receive(std::chrono::milliseconds(5));
          return heard.find("*IDN?") != std::string::npos;
        },
        30000);
  };
  for (const unsigned closing : {73u, 0u}) {
    SCOPED_TRACE(closing);
    owner.requests.clear();
    form = new cSerialForm(holder, *data, owner);
    tree.pointAt(form->getScan().portCandidates, path.parent_path().string() + "/");
    ASSERT_TRUE(lookedUp());
    act(336);
    ASSERT_TRUE(querying());
    if (closing != 0) {
      act(closing);
      EXPECT_FALSE(form->getScan().getFlagRunning());
      EXPECT_EQ(form->getScan().getThreadState(), ox3::oxThread::thread_joined) << "not cancelled";
    }
    delete form;
  }

  owner.requests.clear();
  form = new cSerialForm(holder, *data, owner);
  tree.pointAt(form->getScan().portCandidates, path.parent_path().string() + "/");
  ASSERT_TRUE(lookedUp());
  act(336);
  ASSERT_TRUE(querying());
  act(336);
  ASSERT_TRUE(querying());
  delete form;
  form = nullptr;
}

// A Search pressed while the scan's probe waits for a silent line's answer
// stops that scan at once, probe and all, and starts its own: the main
// loop runs what was queued behind the click before the old probe could
// have sent its next query, the page is told the Search was taken, and
// only the new scan's end completes the search.
TEST_F(cZelSerialDeviceScannerWallClockTest, ASearchDuringAScanStopsItAndTheWindowAnswersMeanwhile) {
  ox3::test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  const fs::path path(silent.slaveName);
  tree.addEntry(path.filename().string(), "pty");
  form = new cSerialForm(holder, *data, owner);
  tree.pointAt(form->getScan().portCandidates, path.parent_path().string() + "/");
  ASSERT_TRUE(lookedUp());
  std::string heard;
  const auto hear = [&] { heard += silent.receive(std::chrono::milliseconds(5)); };
  act(336);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { hear(); return heard.find("*IDN?") != std::string::npos; }, 30000));
  // The old probe's next query after "*IDN?" is the ZOZ identity "#".
  ASSERT_EQ(heard.find('#'), std::string::npos);
  owner.requests.clear();

  // The click and what the main loop has queued behind it.
  bool answered = false;
  std::function<void()> search = [&] { act(336); };
  std::function<void()> answer = [&] {
    heard += silent.receive(std::chrono::milliseconds(0));
    answered = true;
  };
  g_idle_add(runOnce, &search);
  g_idle_add(runOnce, &answer);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return answered; }, 30000));
  EXPECT_EQ(heard.find('#'), std::string::npos) << "the click waited for the old probe";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped."}));
  heard.clear();
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { hear(); return heard.find("*IDN?") != std::string::npos; }, 30000))
      << "the new scan asks the line";

  ASSERT_TRUE(pumpUntilRecorded(15, "Port scan complete.", 60000));
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Port scan complete."})) << "the old scan's end is no completion";
  EXPECT_TRUE(form->getPortChoice().checkWidgetIsEnabled());
  delete form;
  form = nullptr;
}

// A Search pressed while the scan thread holds the module's line (opened
// for this program alone) and is held on, as a loaded machine may hold it
// for seconds, returns at once: the window waits for no scan thread and
// cancels none, which would leave the line held. The stopped scan lets the
// line go once it goes on, and the new scan then finds the module there.
TEST_F(cZelSerialDeviceScannerWallClockTest, ASearchDuringAScanWaitsForNoThreadAndCancelsNone) {
  ox3::test::cScanThreadGate gate;
  form = new ox3::test::cGatedForm<cSerialForm>(gate, holder, *data, owner);
  const fs::path path(line.pty.slaveName);
  tree.addEntry(path.filename().string(), "pty");
  tree.pointAt(form->getScan().portCandidates, path.parent_path().string() + "/");
  form->getScan().curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  gate.shut();
  act(336);
  ASSERT_TRUE(gate.holding(std::chrono::milliseconds(30000)));
  owner.requests.clear();
  act(336);
  EXPECT_TRUE(gate.holding()) << "the Search waited for the scan thread";
  EXPECT_EQ(form->getScan().getThreadState(), ox3::oxThread::thread_running) << "the scan thread was cancelled";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped."}));

  gate.open();
  ASSERT_TRUE(pumpUntilRecorded(15, "Port scan complete.", 60000));
  const std::vector<cZelAction> added = recorded(236);
  ASSERT_EQ(added.size(), 1u) << "the new scan did not find the module";
  ox3::cDevice* device = data->findCrate(static_cast<unsigned>(added[0].getIntArgument(0)));
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->mPortName, line.pty.slaveName);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Port scan complete."}));
  EXPECT_TRUE(form->getPortChoice().checkWidgetIsEnabled());
  delete form;
  form = nullptr;
}

TEST_F(cZelSerialDeviceScannerWallClockTest, EditionsChooseTheExpectedKindAndTheScpiOption) {
  data->mFlagUsedInVorlekControl = true;
  data->mFlagUsedInQuarnZozZuzControl = true;
  form = new cSerialForm(holder, *data, owner);
  EXPECT_FALSE(form->getScan().curveData.lockAndGetFlagOptionScpiIsAvailable());
  tree.pointAt(form->getScan().portCandidates, tree.root().string() + "/");
  act(336);
  EXPECT_EQ(form->getScan().expectedInterfaceType, zel::interface_do51r);
  act(73);
  delete form;
  data->mFlagUsedInQuarnZozZuzControl = false;
  form = new cSerialForm(holder, *data, owner);
  EXPECT_TRUE(form->getScan().curveData.lockAndGetFlagOptionScpiIsAvailable());
}

TEST_F(cZelSerialDeviceScannerWallClockTest, NothingReachesThePageBeforeTheApplicationHasStarted) {
  data->mFlagStarted = false;
  build();
  act(336);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !form->getScan().getFlagRunning(); }, 30000));
  ox3::test::gtkPumpFor(50);
  EXPECT_TRUE(owner.requests.empty());
}

// The members of the family differ in their texts only, as far as a form
// without ports shows.
TEST_F(cZelSerialDeviceScannerWallClockTest, TheFamilyShowsItsOwnTexts) {
  struct {
    gtkOxChoice* choice;
    const char* entry;
  } cases[] = {
      {&(new cZelVirtualWithTreadQueue<cZelSerialDeviceScanner>(holder, *data, owner))->getPortChoice(),
       "Search all serial ports"},
      {&(new cZelVirtualWithTreadQueue<cZelWindowsCanBusScanner>(holder, *data, owner))->getPortChoice(),
       "Search all CAN bus ports"},
      {&(new cZelVirtualWithTreadQueue<cZelSocketCanBusScanner>(holder, *data, owner))->getPortChoice(),
       "Select socket CAN bus port"},
      {&(new cZelVirtualWithTreadQueue<cZelSerialCanBusScanner>(holder, *data, owner))->getPortChoice(),
       "Search all serial ports"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.choice->getText(0), c.entry);
    EXPECT_EQ(c.choice->getChoice(), 0u);
  }
  EXPECT_TRUE(owner.requests.empty()) << "building sends nothing";
}

}  // namespace
