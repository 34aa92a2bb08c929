// The notebook in the real main window, over the simulated SCPI module on
// loopback reconnected at start-up.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelProgramCommandLine.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {
namespace {

// Whether the page shows a device-menu button with that tip.
bool showsDeviceButton(const cZelGenericPage& page, const std::string& tip) {
  for (const oxBitmapButton* button : page.getButtonBar()->buttons())
    if (button->getFlagShown() && std::string(button->getToolTipText()) == tip) return true;
  return false;
}

// The tab titles of the embedded viewer's own notebook, in order.
std::vector<std::string> viewerTabTitles(cZelWaveViewerTab& page) {
  std::vector<std::string> titles;
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(page.getWrapper()->getDidIvovWidget());
  if (viewer == nullptr || viewer->getExplorer() == nullptr) return titles;
  const wxZeruZarurereViewerNotebook* book = viewer->getExplorer()->notebook();
  for (int i = 0; i < book->getNbOfNotebookPages(); ++i) titles.push_back(book->getNotebookPageText(i));
  return titles;
}

// Settings of a last run with the module as its one device, reconnected
// automatically, in the edition or style `choose` sets; written through the
// program's own settings code.
template <class Choose>
bool seedSettings(const std::string& connection, Choose&& choose) {
  cOxLogger log;
  cZelGuiMainData data;
  choose(data);
  data.mFlagAutoReconnect = true;
  data.mPreviouslyConnectedDevices = {connection};
  std::unique_ptr<cDevice> device = data.createNewDevice(zel::interface_network_scpi);
  if (!device) return false;
  device->initForNetworkScpi(connection);
  data.appendManagedDevice(std::move(device));
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved;
}

// The Quarn ZOZ/ZUZ edition's settings.
bool seedSettings(const std::string& connection) {
  return seedSettings(connection, [](cZelGuiMainData& data) { data.setFlagUsedInQuarnZozZuzControl(true); });
}

// The HV control edition's settings in the "Complete" style.
bool seedCompleteStyleSettings(const std::string& connection) {
  return seedSettings(connection, [](cZelGuiMainData& data) { data.mGuiStyle = 2; });
}

// A fresh HOME and the simulated module; each case seeds the settings of a
// last run with the module and opens the real main window on them.
class cZelTabsWithDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    ASSERT_NE(module.port(), 0);
    root = std::make_unique<gtkApplicationRoot>();
  }
  // The HV control edition in the "Complete" style, as its command line
  // gives it; null when the settings could not be written.
  std::unique_ptr<gtkTuvoMainFrame> startCompleteStyle() {
    if (!seedCompleteStyleSettings(module.connection())) return nullptr;
    return show(std::make_unique<gtkTuvoMainFrame>(*root, nullptr, hvControl));
  }
  // The Quarn ZOZ/ZUZ edition, which no command-line word gives.
  std::unique_ptr<gtkTuvoMainFrame> startQuarnZozZuz() {
    if (!seedSettings(module.connection())) return nullptr;
    return show(std::make_unique<gtkTuvoMainFrame>(*root, nullptr));
  }

  oxTestTempDirectory home{"oxpagesdevice"};
  oxTestEnvironment environment;
  cScpiSimulatedServer module;
  std::unique_ptr<gtkApplicationRoot> root;  // once GTK has a display

 private:
  static std::unique_ptr<gtkTuvoMainFrame> show(std::unique_ptr<gtkTuvoMainFrame> window) {
    gtk_widget_show_all(window->getGtkWidget());
    return window;
  }
  static constexpr const char* kHvControl[] = {"oxtuvo", "--hv_control"};
  const cZelProgramCommandLine hvControl{2, kHvControl};
};

TEST_F(cZelTabsWithDevice, ThePropertiesPageShowsTheSettingsOfTheReconnectedModule) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  ASSERT_EQ(data.mGuiStyle, 2u);
  ASSERT_FALSE(data.checkIfReducedNotebookIsUsed());
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelGenericPage* properties = tabs.getPropertiesPage();
  ASSERT_NE(properties, nullptr);

  cDevice* device = nullptr;
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        const auto& managed = data.getManagedDevices();
        device = managed.size() == 1 ? managed.front().get() : nullptr;
        return device != nullptr;
      },
      15000));
  // "Show Device Properties" brings the page to the front as it is.
  cZelAction show(125);
  tabs.executeAction(show);
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(properties));
  const zel::cPageContents* shown = properties->contents();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->mPageType, 5u);
  EXPECT_EQ(shown->mCrate, static_cast<int32_t>(device->mDeviceId));
  EXPECT_EQ(shown->mText1, device->getDeviceName());
  window.reset();
}

TEST_F(cZelTabsWithDevice, AReconnectedModuleBringsItsCrateOnTheChannelListToTheFront) {
  auto window = startQuarnZozZuz();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelGenericPage* channelList = tabs.getSingleDetailsPage();
  ASSERT_NE(channelList, nullptr);

  cDevice* device = nullptr;
  const bool inFront = gtkPumpUntil(
      [&] {
        const auto& managed = window->getMainData().getManagedDevices();
        device = managed.size() == 1 ? managed.front().get() : nullptr;
        const zel::cPageContents* shown = channelList->contents();
        return device != nullptr && tabs.getCurrentNotebookPage() == static_cast<gtkOxWidget*>(channelList) &&
               shown != nullptr && shown->mPageType == 5 && shown->mCrate == static_cast<int32_t>(device->mDeviceId);
      },
      15000);
  ASSERT_TRUE(inFront) << "the module's crate on the channel list, in front";
  int index = 0;
  ASSERT_TRUE(tabs.getCurrentNotebookPageIndex(index));
  EXPECT_EQ(tabs.getNotebookPageText(index), "Channel List");
  EXPECT_TRUE(window->getMainData().mPageFlags[zelPageFlags::channel_list]);
  // The module's channels arrive once the reading thread has read it.
  const cZelMainSpreadSheet* sheet = channelList->getContents()->getSpreadSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        const auto& rows = sheet->getRows();
        return sheet->treeGridVirtualGetNumberOfRows() > 1 && rows.back().mDevice == device &&
               rows.back().mRow.type == ox3::deviceProperty::type_channel;
      },
      15000))
      << "the module's channels in the spreadsheet; rows: " << sheet->getRows().size();
  EXPECT_GT(module.answered(), 0u);
  EXPECT_TRUE(gtkPumpUntil([&] { return showsDeviceButton(*channelList, "Reconnect"); }, 15000))
      << "a Reconnect button on the channel list";
  window.reset();
}

// The reconnect opens a crate page that the first tick takes out again, as
// the crate has no channel to show yet, before the page's plot request. The
// live plot takes the viewer's first plot page; opening the viewer shows
// its own first page alone, with no empty page left over for the crate.
TEST_F(cZelTabsWithDevice, TheViewerOpensOnItsOwnPlotPageAloneAfterTheReconnect) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelWaveViewerTab* viewer = tabs.getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
  ASSERT_NE(live, nullptr);
  // The crate page retires on one tick and is deleted on the next.
  unsigned retiredKind = 0, retiredId = 0;
  const bool settled = gtkPumpUntil(
      [&] {
        const std::list<cZelGenericPage*>& retired = tabs.getRetiredPages();
        if (!retired.empty() && retiredId == 0) {
          retiredKind = retired.front()->getPageType();
          retiredId = retired.front()->getGenericPageUniqueId();
        }
        return retiredId != 0 && retired.empty() && !live->checkIsEmpty();
      },
      20000);
  ASSERT_TRUE(settled) << "retired page " << retiredId << ", live plot empty: " << live->checkIsEmpty();
  EXPECT_EQ(retiredKind, 5u);
  EXPECT_EQ(retiredId, 114u);
  EXPECT_EQ(live->getPlotName(), "plot 1");
  // A plot page for the crate page would come by the next tick at the latest.
  gtkPumpUntil([&] { return viewerTabTitles(*viewer).size() > 1; }, 3000);

  cZelAction show(89);
  tabs.executeAction(show);
  int index = 0;
  ASSERT_TRUE(tabs.getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(viewer));
  EXPECT_EQ(viewerTabTitles(*viewer), (std::vector<std::string>{"plot 2"}));
  window.reset();
}

}  // namespace
}  // namespace ox3::test
