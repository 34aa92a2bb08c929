// Writes queued for a ZUZ module on a serial line when the program ends:
// the module (simulated, on a pseudo-terminal) stalls while a Vset, its
// confirm, a second Vset and its confirm wait, then each of the program's
// ends. What reached the module is read at the far end of the line; a
// write that did not is named as not sent, one that did and went
// unacknowledged as sent and not confirmed, and from the moment the end
// begins the module is asked nothing.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/app/core/mainFrameEndsTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace serialEndTest {

using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;

using cEnd = ox3::test::cMainFrameEnd;

// The writes and, for each, its command on the line and its line at the end.
struct cWrite {
  ox3::cDeviceProperty property;
  std::string command;
  std::string named;
};

ox3::cDeviceProperty onChannel(ox3::cDeviceProperty property) {
  property.channelIndex = 0;
  return property;
}

std::vector<cWrite> writes() {
  using namespace ox3::deviceProperty;
  return {
      {onChannel(ox3::cDeviceProperty(type_vset, 1501.0)), "D1=1501.00", "Vset 1501 V for channel 1"},
      {onChannel(ox3::cDeviceProperty(type_confirm_channel_voltage_settings)), "G1",
       "Confirm Voltage Settings (Start Ramping) for channel 1"},
      {onChannel(ox3::cDeviceProperty(type_vset, 1601.0)), "D1=1601.00", "Vset 1601 V for channel 1"},
      {onChannel(ox3::cDeviceProperty(type_confirm_channel_voltage_settings)), "G1",
       "Confirm Voltage Settings (Start Ramping) for channel 1"},
  };
}

// The program of the ZOZ/ZUZ edition controlling the ZUZ on the line.
class cZuzRun {
 public:
  cZuzRun() : module_(moduleCurves_) {
    environment_.set("HOME", home_.string());
    module_.createAgent(zel::zel_agent_device_zuz);
  }
  ~cZuzRun() {
    window_.reset();
    root_.reset();
    far.reset();
  }

  void startPolling() {
    ASSERT_TRUE(pty_.ok());
    far = std::make_unique<ox3::test::cSimulatedSerialModule>(pty_, module_,
                                                               ox3::test::cSimulatedSerialModule::Framing::plainEcho);
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr);
    gtk_widget_show_all(window_->getGtkWidget());
    cZelGuiMainData& data = window_->getMainData();
    std::unique_ptr<ox3::cDevice> made = data.createNewDevice(zel::interface_zuz);
    ASSERT_NE(made, nullptr);
    made->mPortName = pty_.slaveName;
    device_ = data.appendManagedDevice(std::move(made));
    ASSERT_TRUE(device_->deviceVirtualStartReadingOfData());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return device_->deviceVirtualCheckLinkIsUp(); }, 60000))
        << "the ZUZ was never connected";
  }
  void queueWrites() {
    for (const cWrite& write : writes())
      ASSERT_TRUE(device_->deviceVirtualWriteData(write.property, ox3::device::cWriteDataOptions()));
  }
  // While the device lives (the end deletes it).
  std::string connection() const { return device_->getConnectionAsStringWithoutCommunity(); }

  // Runs the main loop until the end has ended it; false when it did not.
  bool end(const cEnd& how, std::string* asked) { return ox3::test::runUntilTheEnd(*window_, how, asked); }
  std::vector<std::string> messages() { return ox3::test::mainFrameMessages(*window_); }

  std::unique_ptr<ox3::test::cSimulatedSerialModule> far;

 private:
  oxTestTempDirectory home_;
  oxTestEnvironment environment_;
  ox3::cZelCurveData moduleCurves_;
  ox3::test::cPtyPair pty_;
  ox3::cQuarnZozSerialDevice module_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
  ox3::cDevice* device_ = nullptr;
};

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The module stalls 0.2 s before the end: Exit and the window's close count
// the writes in their question, every end says it sends them, each write
// reached the module or is named with the connection, a Vset that reached
// the stalled module is named as sent and not confirmed and never as not
// sent, and nothing but the writes reached the module once the end began.
TEST(gtkTuvoMainFrameSerialEndWallClockTest, EveryEndSendsOrNamesTheSerialModulesWrites) {
  OX_REQUIRE_DISPLAY();
  for (const cEnd& how : ox3::test::mainFrameEnds()) {
    SCOPED_TRACE(how.name);
    cZuzRun run;
    ASSERT_NO_FATAL_FAILURE(run.startPolling());
    run.far->setSilent(true);
    ASSERT_NO_FATAL_FAILURE(run.queueWrites());
    ox3::test::gtkPumpUntil([] { return false; }, 200);
    const size_t before = run.far->requests().size();
    // The end deletes the device.
    const std::string connection = run.connection();
    std::string asked;
    ASSERT_TRUE(run.end(how, &asked)) << "the main loop was never ended";
    if (how.asks) {
      EXPECT_TRUE(std::regex_search(asked, std::regex("^[1-4] writes? (is|are) still queued for the devices\\.")))
          << asked;
    }
    const std::vector<std::string> messages = run.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
      return std::regex_search(m, std::regex("^Sending [1-4] queued writes? to the devices before ending"));
    })) << testing::PrintToString(messages);
    const std::vector<std::string> requests = run.far->requests();
    const std::vector<std::string> afterTheEnd(requests.begin() + static_cast<long>(std::min(before, requests.size())),
                                               requests.end());
    const std::vector<cWrite> all = writes();
    for (const cWrite& write : all) {
      const bool reached = holds(requests, write.command);
      const bool named = holds(messages, "Not sent before the end: " + write.named + " of " + connection + ".");
      EXPECT_TRUE(reached || named) << write.command << " neither reached the module nor was named";
      // A confirm's command is sent twice; a Vset's once.
      if (write.property.type != ox3::deviceProperty::type_vset || !reached) continue;
      EXPECT_FALSE(named) << write.command << " reached the module but was named as not sent";
      EXPECT_TRUE(holds(messages, "Sent but not confirmed before the end: " + write.named + " of " + connection + "."))
          << write.command << " reached the stalled module but was not named as unconfirmed: "
          << testing::PrintToString(messages);
    }
    for (const std::string& request : afterTheEnd) {
      const bool aWrite =
          std::any_of(all.begin(), all.end(), [&](const cWrite& write) { return write.command == request; });
      EXPECT_TRUE(aWrite) << "asked after the end began: " << request;
    }
  }
}

}  // namespace serialEndTest
