#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

// The channel list of the Tuvo LV|HV window on a DUDI module behind the
// simulated UDP gateway, which loses every second frame: a request that
// reaches the module always loses its first answer, so of a read of every
// channel only the odd channels' answers come. Each channel's row shows
// what came for it: the even channels' rows turn grey, as the File Logger
// writes "nan" for them, and the odd ones' stay live.

namespace ox3::test {
namespace {

constexpr unsigned kChannelRow = 32;
constexpr unsigned kChannels = 16;

class MainSpreadSheetDudiWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
    controller = window->getController();
    gtk_widget_show_all(window->getGtkWidget());
    data().mFlagStarted = true;
    auto made = std::make_unique<cQuarnDudiNetworkCanDevice>();
    made->mInterfaceType = zel::interface_network_can_dudi;
    made->mIpAddress = cIpAddress("127.0.0.2");
    made->mPort = gateway.sendPort();
    made->mSecondPort = gateway.receivePort;
    device = data().appendManagedDevice(std::move(made));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
  }
  void TearDown() override {
    window.reset();
    root.reset();
  }
  cZelGuiMainData& data() { return window->getMainData(); }

  cSimulatedGateway gateway{24, 5};
  oxTestTempDirectory home{"oxviewsdudi"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
  cZelController* controller = nullptr;
  cDevice* device = nullptr;  // owned by the registry
};

TEST_F(MainSpreadSheetDudiWallClockTest, EachChannelsRowIsGreyedByItsOwnAnswers) {
  auto* sheet = new cZelMainSpreadSheet(controller, data(), *controller, 4);  // owned by the controller
  sheet->resizeWidget(0, 0, 800, 600);
  sheet->showWidget();
  const auto tick = [&] {
    cZelAction overview(108);
    sheet->executeAction(overview);
    cZelAction update(zel::act_update_tick);
    sheet->executeAction(update);
  };
  // The list's rows of the channels, by channel.
  const auto channelRows = [&] {
    std::vector<int> rows(kChannels, -1);
    for (unsigned r = 0; r < sheet->getRows().size(); ++r) {
      const cDeviceProperty& row = sheet->getRows()[r].mRow;
      if (row.type == kChannelRow && row.channelIndex < kChannels) rows[row.channelIndex] = static_cast<int>(r);
    }
    return rows;
  };
  const auto greyed = [&](int row) {
    unsigned text = 0, background = 0;
    return sheet->treeGridVirtualGetCellColours(0, static_cast<unsigned>(row), false, text, background) &&
           text == sheet->systemSettings().getSystemColor(oxSystemSettings::col_disabled_text);
  };
  // What the File Logger writes of each channel's Vmeas now.
  const auto logged = [&] {
    std::vector<cDeviceProperty> readings;
    for (unsigned c = 0; c < kChannels; ++c) {
      cDeviceProperty vmeas(deviceProperty::type_vmeas);
      vmeas.crateIndex = device->mDeviceId;
      vmeas.slotIndex = 0;
      vmeas.channelIndex = c;
      readings.push_back(vmeas);
    }
    device->deviceVirtualUpdateLoggedReadings(readings);
    return readings;
  };
  // Every channel listed and read, no row greyed.
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        tick();
        const std::vector<int> rows = channelRows();
        for (unsigned c = 0; c < kChannels; ++c)
          if (rows[c] < 0 || greyed(rows[c]) || device->checkReadingIsStale(0, c) ||
              device->mReadingFreshness.ageMs(0, c, cReadingFreshness::nowMs()) == 0)
            return false;
        return true;
      },
      60000))
      << "the channels were never all listed and read";

  gateway.dropEvery = 2;
  const auto shownAsTheAnswersCame = [&] {
    tick();
    const std::vector<int> rows = channelRows();
    for (unsigned c = 0; c < kChannels; ++c)
      if (greyed(rows[c]) != (c % 2 == 0)) return false;
    return true;
  };
  ASSERT_TRUE(gtkPumpUntil(shownAsTheAnswersCame, 60000)) << "the even channels' rows never alone turned grey";
  // So it stays over the next measured reads, beside the logger's "nan".
  const auto voltageReads = [&] {
    size_t reads = 0;
    for (const cQuarnDudiCanFrame& f : gateway.taken())
      reads += (f.identifier & 1) != 0 && f.length >= 2 && f.data[0] == 0x61 && f.data[1] == 0x02 ? 1 : 0;
    return reads;
  };
  constexpr size_t kReadsWatched = 10;
  const size_t readsBefore = voltageReads();
  size_t looks = 0, wrongRows = 0, wrongLogs = 0;
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        ++looks;
        const std::vector<cDeviceProperty> readings = logged();
        if (!shownAsTheAnswersCame()) ++wrongRows;
        const std::vector<int> rows = channelRows();
        for (unsigned c = 0; c < kChannels; c += 2) {
          if (!std::isnan(readings[c].realValue)) ++wrongLogs;
          if (sheet->treeGridVirtualGetToolTip(0, static_cast<unsigned>(rows[c])).rfind("No reading for ", 0) != 0)
            ++wrongRows;
        }
        return voltageReads() >= readsBefore + kReadsWatched;
      },
      60000));
  EXPECT_EQ(wrongRows, 0u) << "of " << looks << " looks";
  EXPECT_EQ(wrongLogs, 0u) << "an even channel was logged as read, of " << looks << " looks";
  gateway.dropEvery = 0;
  EXPECT_TRUE(readingEnds(*device));
}

}  // namespace
}  // namespace ox3::test
