// A write the user confirms in the main window's question box while the
// DUDI module it was asked for is swapped on its bus: the module is the
// family's simulated one behind a network gateway (a real UDP peer on
// 127.0.0.2), the question is answered once the gateway's module has
// another serial number and the program has said so. What the module holds
// and what reached its bus are read from the gateway.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "tests/app/connections/profileTestSupport.h"
#include "tests/app/core/dudiGatewayWindowTestSupport.h"
#include "tests/app/core/mainFrameEndsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace dudiSwapTest {

using ox3::test::gtkPumpUntil;

constexpr const char* kQuestion = "Please Confirm";

// The Tuvo LV|HV edition's window reading the gateway's module, asking
// before every write.
class cDudiSwapRun : public ox3::test::cDudiGatewayWindow {
 public:
  void startPolling() {
    showWindow();
    cZelGuiMainData& data = window_->getMainData();
    ASSERT_TRUE(gtkPumpUntil([&] { return data.mFlagStarted; })) << "the window never started";
    data.mFlagConfirmWrites = true;
    ASSERT_NO_FATAL_FAILURE(addTheGatewaysModule());
    ASSERT_TRUE(gtkPumpUntil([&] { return knownSerial() == moduleSerial(); }, 60000)) << "the module was never read";
  }

  // Asks for the Vset of channel `channel` of the gateway's module as the
  // channel list does; `whileAsked` runs in the question's own loop and
  // answers it.
  void writeVset(unsigned channel, double volts, const std::function<void()>& whileAsked) {
    ox3::cDeviceProperty vset(ox3::deviceProperty::type_vset, volts);
    vset.crateIndex = dudi_->mDeviceId;
    vset.slotIndex = 0;
    vset.channelIndex = channel;
    cZelAction request(zel::act_write_device_request, vset);
    ox3::test::gtkTestLater(0, whileAsked);
    window_->getController()->zelVirtualCallBack(request);
  }
  // Clicks "Ok" once the question shows; false when it never did.
  static bool confirm() {
    GtkWidget* ok = nullptr;
    if (!gtkPumpUntil([&] {
          GtkWindow* question = ox3::test::visibleWindowTitled(kQuestion);
          return question != nullptr && (ok = ox3::test::buttonLabelled(GTK_WIDGET(question), "Ok")) != nullptr;
        }))
      return false;
    gtk_button_clicked(GTK_BUTTON(ok));
    return true;
  }

  // Another module put in at the same address, just powered on: it asks
  // to log on. Its serial number is the old one's plus one.
  int swapTheModule() {
    ox3::cOxScopedLock lock(gateway.agent.mMutex);
    ox3::cDevicePropertyCollection& module = gateway.agent.modules()[0];
    int serial = 0;
    module.getPropertyValueAsInteger(ox3::deviceProperty::type_serial_number_525, serial);
    module.createPropertyIntegerValue(ox3::deviceProperty::type_serial_number_525, serial + 1);
    module.createPropertyIntegerValue(ox3::deviceProperty::type_connection_status, 3);
    return serial + 1;
  }
  int moduleSerial() {
    ox3::cOxScopedLock lock(gateway.agent.mMutex);
    int serial = -1;
    gateway.agent.modules()[0].getPropertyValueAsInteger(ox3::deviceProperty::type_serial_number_525, serial);
    return serial;
  }
  // The serial number the program holds for the module; -1 before it read one.
  int knownSerial() {
    ox3::cOxScopedLock lock(dudi_->mMutex);
    int serial = -1;
    if (!dudi_->modules().empty())
      dudi_->modules()[0].getPropertyValueAsInteger(ox3::deviceProperty::type_serial_number_525, serial);
    return serial;
  }
  double moduleVset(unsigned channel) {
    ox3::cOxScopedLock lock(gateway.agent.mMutex);
    double value = 0;
    gateway.agent.modules()[0].channels[channel].getPropertyValueAsDouble(ox3::deviceProperty::type_vset, value);
    return value;
  }
  // Frames of the host writing that Vset to the channel that reached the bus.
  size_t vsetWritesOnTheBus(unsigned channel, float volts) {
    const std::vector<ox3::cQuarnDudiCanFrame> frames = gateway.taken();
    return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const ox3::cQuarnDudiCanFrame& frame) {
      float value = 0;
      return ox3::test::isModuleWrite(frame) && frame.data[0] == 0x41 && frame.data[1] == 0x00 &&
             frame.data[2] == channel && frame.getData(value, 3) && value == volts;
    }));
  }
  std::vector<std::string> queuedWrites() { return dudi_->deviceVirtualDescribeQueuedWrites(); }
  std::vector<std::string> messages() { return ox3::test::mainFrameMessages(*window_); }
  bool says(const std::string& text) {
    const std::vector<std::string> all = messages();
    return std::any_of(all.begin(), all.end(), [&](const std::string& m) { return m.find(text) != std::string::npos; });
  }
};

// Confirmed with the module asked about still in its slot, a Vset reaches
// it. Confirmed after another module logged on there and its serial number
// was read, a Vset is never sent: "Messages" names it as not written with
// both modules, and nothing of it stays queued for the new one.
TEST(gtkTuvoMainFrameDudiSwapWallClockTest, AVsetConfirmedAfterTheSlotsModuleWasReplacedIsNotSent) {
  OX_REQUIRE_DISPLAY();
  cDudiSwapRun run;
  ASSERT_NO_FATAL_FAILURE(run.startPolling());

  bool answered = false;
  run.writeVset(2, 222.0, [&] { answered = cDudiSwapRun::confirm(); });
  ASSERT_TRUE(answered) << "the window did not ask before writing";
  EXPECT_TRUE(gtkPumpUntil([&] { return run.moduleVset(2) == 222.0 && run.says("Vset set to 222 V."); }, 30000))
      << "the module holds " << run.moduleVset(2) << "; " << testing::PrintToString(run.messages());

  const int oldSerial = run.knownSerial();
  int newSerial = 0;
  answered = false;
  run.writeVset(3, 333.0, [&] {
    if (!gtkPumpUntil([] { return ox3::test::visibleWindowTitled(kQuestion) != nullptr; })) return;
    newSerial = run.swapTheModule();
    if (!gtkPumpUntil([&] { return run.knownSerial() == newSerial; }, 30000)) return;
    answered = cDudiSwapRun::confirm();
  });
  ASSERT_TRUE(answered) << "the question was not answered after the swap";

  const std::string replaced = " - " + std::to_string(oldSerial) + " was replaced by ";
  const std::string notWritten = "Vset 333 V was not written: ";
  const auto namesBoth = [&] {
    for (const std::string& m : run.messages())
      if (m.find(notWritten) != std::string::npos && m.find(replaced) != std::string::npos &&
          m.find(" - " + std::to_string(newSerial) + ".") != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(gtkPumpUntil(namesBoth, 10000)) << testing::PrintToString(run.messages());
  EXPECT_TRUE(run.queuedWrites().empty()) << testing::PrintToString(run.queuedWrites());
  EXPECT_EQ(run.vsetWritesOnTheBus(3, 333.0f), 0u) << "the Vset reached the module put in its place";
  EXPECT_NE(run.moduleVset(3), 333.0);
}

}  // namespace dudiSwapTest
