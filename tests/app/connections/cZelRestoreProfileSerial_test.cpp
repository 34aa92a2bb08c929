// Profiles applied through the real "Apply Profile" dialog to ZOZ and ZUZ
// modules simulated at the far end of pseudo-terminals, under the
// program's main window and controller: what the summary on "Messages"
// says is what the far end received and holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "app/connections/cZelRestoreProfileDialog.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/connections/profileTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

using quarnZozSerialDevice::cChannel;

// A spreadsheet whose profile file the test names.
class cNamedFileSheet : public cZelMainSpreadSheet {
 public:
  using cZelMainSpreadSheet::cZelMainSpreadSheet;
  std::string chooseProfileFile(bool) override { return file; }
  std::string file;
};

// A ZOZ/ZUZ module simulated at the far end of a pseudo-terminal, and the
// program's device that controls it over the line.
struct cLineModule {
  explicit cLineModule(zel::zel_agent_device_type agent) : module(curves) { module.createAgent(agent); }
  void start() { far = std::make_unique<cSimulatedSerialModule>(pty, module, cSimulatedSerialModule::Framing::plainEcho); }
  // The module's own set values, read between two requests.
  std::vector<double> held(double cChannel::*field) {
    std::vector<double> values;
    far->withModule([&](cSerialDevice& d) {
      for (const cChannel& c : static_cast<cQuarnZozSerialDevice&>(d).channels) values.push_back(c.*field);
    });
    return values;
  }
  // The requests of the far end that start with prefix.
  std::vector<std::string> requestsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& r : far->requests())
      if (r.rfind(prefix, 0) == 0) found.push_back(r);
    return found;
  }

  cZelCurveData curves;
  cQuarnZozSerialDevice module;
  cPtyPair pty;
  std::unique_ptr<cSimulatedSerialModule> far;
  cDevice* device = nullptr;  // the program's, owned by the registry
};

class RestoreProfileSerialWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
    gtk_widget_show_all(window->getGtkWidget());
    data().mFlagStarted = true;
    data().mFlagConfirmWrites = false;
  }
  void TearDown() override {
    window.reset();
    root.reset();
    modules.clear();
  }
  cZelGuiMainData& data() { return window->getMainData(); }

  // Connects the program to a simulated module of kind and waits until it
  // has read the module's set voltages.
  cLineModule& connect(zel::zel_agent_device_type agent, zel::device_interface_type kind,
                       const std::string& serial) {
    modules.push_back(std::make_unique<cLineModule>(agent));
    cLineModule& line = *modules.back();
    line.module.serialNumber = serial;
    for (size_t c = 0; c < line.module.channels.size(); ++c) line.module.channels[c].setVoltage = 100.0 + 10.0 * c;
    EXPECT_TRUE(line.pty.ok());
    line.start();
    std::unique_ptr<cDevice> made = data().createNewDevice(kind);
    EXPECT_NE(made, nullptr);
    made->mPortName = line.pty.slaveName;
    line.device = data().appendManagedDevice(std::move(made));
    EXPECT_TRUE(line.device->deviceVirtualStartReadingOfData());
    auto* program = static_cast<cQuarnZozSerialDevice*>(line.device);
    EXPECT_TRUE(gtkPumpUntil(
        [&] {
          cOxScopedLock lock(program->mMutex);
          if (!program->mFlagConnected || program->channels.size() != line.module.channels.size()) return false;
          // A profile saves what the program read: every value it holds.
          for (const cChannel& c : program->channels)
            if (!std::isfinite(c.currentTrip) || (program->isZuz && !std::isfinite(c.currentTripMicroRange)))
              return false;
          return program->channels.back().setVoltage == line.module.channels.back().setVoltage;
        },
        60000))
        << "the module on " << line.pty.slaveName << " was never read";
    return line;
  }

  // A sheet of the device's page under the controller, as a page has one.
  cNamedFileSheet* pageOf(const cLineModule& line) {
    auto* sheet = new cNamedFileSheet(window->getController(), data(), *window->getController(), 4);
    cZelAction show(zel::act_show_crate_details, static_cast<long long>(line.device->mDeviceId));
    sheet->executeAction(show);
    std::vector<zelMainTreeGrid::cChannel> entries;
    sheet->generateHandledDevices(entries);
    EXPECT_EQ(entries.size(), 1u);
    return sheet;
  }

  // "Restore Profile" from the sheet, the real dialog answered with "Ok"
  // after the check boxes of unchecked are unchecked.
  static void restoreWithOk(cNamedFileSheet& sheet, std::vector<std::string> unchecked = {}) {
    applyProfileAnswer ok("Ok", std::move(unchecked));
    cZelAction restore(172);
    sheet.executeAction(restore);
    EXPECT_TRUE(ok.answered()) << "no \"Apply Profile\" dialog";
  }

  // The rows the "Messages" page shows, oldest first: what the person
  // reads there, after the page's selection and severity filter.
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    cZelTabs* tabs = window->getController()->getTabs();
    if (tabs == nullptr || tabs->getMessagesPage() == nullptr) return texts;
    cZelDeviceLogger* log = tabs->getMessagesPage()->getContents()->getMessageLog();
    if (log == nullptr) return texts;
    log->processLoggerEvent();
    const auto& list = log->grid->messages;
    for (unsigned row = 0; row < list.getNumberOfRows(); ++row) texts.push_back(list.shownMessage(row)->text);
    return texts;
  }
  // The text, from prefix on, of the first row that holds prefix, once it
  // came (a row of a device's line starts with the device's name).
  std::string waitForMessage(const std::string& prefix, int timeoutMs) {
    std::string found;
    gtkPumpUntil(
        [&] {
          for (const std::string& text : messages())
            if (found.empty() && text.find(prefix) != std::string::npos) found = text.substr(text.find(prefix));
          return !found.empty();
        },
        timeoutMs);
    return found;
  }
  // The first row that holds text.
  size_t indexOf(const std::string& text) {
    const std::vector<std::string> all = messages();
    return static_cast<size_t>(std::find_if(all.begin(), all.end(),
                                            [&](const std::string& row) { return row.find(text) != std::string::npos; }) -
                               all.begin());
  }
  size_t countContaining(const std::string& part) {
    const std::vector<std::string> all = messages();
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
  }

  oxTestTempDirectory home{"oxprofileserial"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
  std::vector<std::unique_ptr<cLineModule>> modules;
};

// A profile applied while the ZUZ's line is stalled is said at once, as
// taken by none, with the module named; once
// the line answers again the same profile is said as taken whole, and the
// far end holds its set voltages.
TEST_F(RestoreProfileSerialWallClockTest, TheSummaryOfAProfileAppliedDuringAnOutageSaysWhatTheModuleTook) {
  cLineModule& zuz = connect(zel::zel_agent_device_zuz, zel::interface_zuz, "484378");
  cNamedFileSheet* sheet = pageOf(zuz);
  sheet->file = home.string() + "/zuz.db";
  cZelAction save(171);
  sheet->executeAction(save);
  ASSERT_EQ(data().mSavedProfile.modules.size(), 1u);
  const size_t channels = zuz.module.channels.size();

  zuz.far->setSilent(true);
  zuz.far->withModule([](cSerialDevice& d) {
    for (cChannel& c : static_cast<cQuarnZozSerialDevice&>(d).channels) c.setVoltage = 42.0;
  });
  // Only the set voltages, so that the outage's waits stay short.
  restoreWithOk(*sheet, {"Load currents.", "Load ramp speeds."});
  EXPECT_EQ(countContaining("The profile was applied"), 0u) << "said before any answer";
  const std::string stalled = waitForMessage("The profile was applied", 180000);
  ASSERT_FALSE(stalled.empty()) << ::testing::PrintToString(messages());
  EXPECT_TRUE(stalled.rfind("The profile was applied to 0 of 1 devices: ", 0) == 0) << stalled;
  // Each write was said as not written when the next pass found the line
  // silent: none is left for a late watch to find taken.
  EXPECT_NE(stalled.find(" took 0 of " + std::to_string(channels) + " values."), std::string::npos) << stalled;
  EXPECT_EQ(countContaining("was not written: the link to serial:"), channels) << ::testing::PrintToString(messages());
  EXPECT_NE(stalled.find("484378"), std::string::npos) << "the module is named: " << stalled;
  // None of them is held for the module to come back, nor reaches the far
  // end while it is silent.
  EXPECT_EQ(zuz.held(&cChannel::setVoltage), std::vector<double>(channels, 42.0));

  // A profile file that is gone is refused by name on "Messages" too.
  sheet->file = home.string() + "/missing.db";
  cZelAction missing(172);
  sheet->executeAction(missing);
  EXPECT_FALSE(waitForMessage("Failed to open file. \"" + sheet->file + "\": no such file.", 5000).empty())
      << ::testing::PrintToString(messages());
  sheet->file = home.string() + "/zuz.db";

  zuz.far->setSilent(false);
  restoreWithOk(*sheet);
  const std::string answered = waitForMessage("The profile was applied to 1 device: ", 120000);
  ASSERT_FALSE(answered.empty()) << ::testing::PrintToString(messages());
  const size_t values = static_cast<size_t>(std::stoul(answered.substr(answered.rfind(" of ") + 4)));
  EXPECT_NE(answered.find(" took " + std::to_string(values) + " of " + std::to_string(values) + " values."),
            std::string::npos)
      << answered;
  std::vector<double> saved;
  for (size_t c = 0; c < channels; ++c) saved.push_back(100.0 + 10.0 * c);
  EXPECT_EQ(zuz.held(&cChannel::setVoltage), saved);
  zuz.device->deviceVirtualStopReadingOfData();
}

// A ZUZ's profile restored on a ZOZ of the same serial number: the ZOZ is
// sent no current-range write of a ZUZ and told of none as set; what it has
// no place for is named; the set voltages and ramp speeds it has reach it,
// and the summary counts only those.
TEST_F(RestoreProfileSerialWallClockTest, AProfileOfAnotherKindIsWrittenOnlyInTheTargetsForms) {
  cLineModule& zuz = connect(zel::zel_agent_device_zuz, zel::interface_zuz, "484377");
  cNamedFileSheet* zuzPage = pageOf(zuz);
  zuzPage->file = home.string() + "/zuz.db";
  cZelAction save(171);
  zuzPage->executeAction(save);
  ASSERT_EQ(data().mSavedProfile.modules.size(), 1u);
  ASSERT_EQ(data().mSavedProfile.modules.front().deviceKind, static_cast<uint32_t>(zel::interface_zuz));

  cLineModule& zoz = connect(zel::zel_agent_device_zoz, zel::interface_zoz, "484377");
  zoz.far->withModule([](cSerialDevice& d) {
    for (cChannel& c : static_cast<cQuarnZozSerialDevice&>(d).channels) c.setVoltage = 42.0;
  });
  zoz.far->clearRequests();
  cNamedFileSheet* sheet = pageOf(zoz);
  sheet->file = zuzPage->file;
  // The edition's "Messages" shows one module's crate, here the ZOZ's, as
  // in a run with the ZOZ alone.
  cZelAction shown(zel::act_show_crate_details, static_cast<long long>(zoz.device->mDeviceId));
  window->getController()->getTabs()->getMessagesPage()->executeAction(shown);
  ASSERT_EQ(window->getController()->getTabs()->getMessagesPage()->contents()->mCrate,
            static_cast<int32_t>(zoz.device->mDeviceId));
  restoreWithOk(*sheet);
  const std::string summary = waitForMessage("The profile was applied", 120000);
  ASSERT_FALSE(summary.empty()) << ::testing::PrintToString(messages());
  EXPECT_TRUE(summary.rfind("The profile was applied to 1 device: ", 0) == 0) << summary;

  EXPECT_EQ(zoz.requestsStartingWith("LB"), std::vector<std::string>{});
  EXPECT_EQ(zoz.requestsStartingWith("LS"), std::vector<std::string>{});
  EXPECT_EQ(countContaining("Iset (mA range) set to"), 0u);
  EXPECT_EQ(countContaining("Iset (uA range) set to"), 0u);
  const std::string unplaced = waitForMessage("The profile's ", 1000);
  EXPECT_NE(unplaced.find("(mA Range)"), std::string::npos) << unplaced;
  EXPECT_NE(unplaced.find("(uA Range)"), std::string::npos) << unplaced;
  EXPECT_NE(unplaced.find("484377: not written."), std::string::npos) << unplaced;
  EXPECT_LT(indexOf(unplaced), indexOf(summary));
  const size_t channels = zoz.module.channels.size();
  EXPECT_EQ(zoz.requestsStartingWith("D1=").size() + zoz.requestsStartingWith("D2=").size(), channels);
  EXPECT_NE(summary.find(" took " + std::to_string(2 * channels) + " of " + std::to_string(2 * channels) + " values."),
            std::string::npos)
      << "a set voltage and a ramp speed per channel: " << summary;
  std::vector<double> saved;
  for (size_t c = 0; c < channels; ++c) saved.push_back(100.0 + 10.0 * c);
  EXPECT_EQ(zoz.held(&cChannel::setVoltage), saved);
  zoz.device->deviceVirtualStopReadingOfData();
  zuz.device->deviceVirtualStopReadingOfData();
}

}  // namespace
}  // namespace ox3::test
