// The notebook in the real main window, over the simulated SCPI module on
// loopback reconnected at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "app/connections/cZelFileLogger.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/embedding/cZelDidIvovWrapper.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelConfigurePage.h"
#include "app/pages/cZelConfigureTreeGrid.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/cZelToolBar.h"
#include "app/pages/zelPageButtonIds.h"
#include "app/pages/zelPageFlags.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "devices/zel/zelPageTypes.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/connections/loggingTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/bars/wxZeruZarurereBarsIds.h"
#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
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

// The ids of the tools the embedded viewer's tool bar shows, in order.
std::vector<long> shownViewerTools(cZelWaveViewerTab& page) {
  std::vector<long> shown;
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(page.getWrapper()->getDidIvovWidget());
  if (viewer == nullptr || viewer->getExplorer() == nullptr || viewer->getExplorer()->toolBar == nullptr) return shown;
  for (const sidebarMenu::cOxToolOrMenuBarEntry* entry : viewer->getExplorer()->toolBar->entries())
    if (entry->checkIsShown()) shown.push_back(entry->getEventId());
  return shown;
}

// The tools a start in "Complete" shows on the embedded viewer's tool bar
// in the test's window: all but the exit, attach, floating and close-pages
// tools, which the viewer's options hide; a row per group of the bar.
const std::vector<long> kCompleteStartViewerTools = [] {
  using namespace zeruZarurereBarsId;
  return std::vector<long>{
      bar_open_file, bar_recent_files_menu, bar_reload_all_files,
      bar_new_page_menu, bar_new_analog_plot_page, bar_new_spreadsheet_page, bar_change_shown_page_menu,
      bar_previous_view_port, bar_next_view_port, bar_unzoom, bar_zoom_in, bar_zoom_out, bar_zoom_x, bar_zoom_y,
      bar_cursor_mode_tool, bar_annotation_menu, bar_split_page_vertically, bar_split_page_horizontally,
      bar_text_editor, bar_configuration, bar_message_logger};
}();

// The curves the viewer's plot of that name holds, over all its plot
// windows; 0 when there is no such plot.
size_t curvesInViewerPlot(cZelWaveViewerTab& page, const std::string& plot) {
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(page.getWrapper()->getDidIvovWidget());
  if (viewer == nullptr || viewer->getExplorer() == nullptr) return 0;
  auto* area = dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(
      viewer->getExplorer()->notebook()->getDrawArea(plot));
  if (area == nullptr || area->contentImpl == nullptr) return 0;
  size_t curves = 0;
  for (const wxSinglePlotWidgetImpl* window : area->contentImpl->plotWindows) curves += window->curves.size();
  return curves;
}

// The viewer's log reaches "Messages" through the main loop in order: once
// a line logged last stands there, so does every line logged before it.
bool viewerLogHasReachedMessages(cZelDidIvovWrapper& viewer, const cZelGuiMainData& data, const std::string& mark) {
  if (viewer.cmdStd("show_logger_message 1 \"" + mark + "\"") != 0) return false;
  return gtkPumpUntil(
      [&] {
        return std::any_of(data.getMessages().begin(), data.getMessages().end(),
                           [&](const zelGuiMainData::cMessage& m) { return m.mText.find(mark) != std::string::npos; });
      },
      15000);
}

// The tabs in order, a dead (insensitive) one marked "(dead)".
std::vector<std::string> tabTitles(cZelTabs& tabs) {
  std::vector<std::string> titles;
  for (int i = 0; i < tabs.getNbOfNotebookPages(); ++i)
    titles.push_back(tabs.getNotebookPageText(i) + (tabs.getTab(i)->enabled ? "" : " (dead)"));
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

// The HV control edition's settings in the "Single Page" style.
bool seedSinglePageStyleSettings(const std::string& connection) {
  return seedSettings(connection, [](cZelGuiMainData& data) { data.mGuiStyle = zel::style_single_page; });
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
  // The HV control edition in the "Single Page" style.
  std::unique_ptr<gtkTuvoMainFrame> startSinglePageStyle() {
    if (!seedSinglePageStyleSettings(module.connection())) return nullptr;
    return show(std::make_unique<gtkTuvoMainFrame>(*root, nullptr, hvControl));
  }
  // The Tuvo LV|HV edition, as its command line gives it.
  std::unique_ptr<gtkTuvoMainFrame> startTuvoLvHv() {
    if (!seedSettings(module.connection(), [](cZelGuiMainData& data) { data.setFlagUsedInSingleDeviceTuvoLvHv(true); }))
      return nullptr;
    return show(std::make_unique<gtkTuvoMainFrame>(*root, nullptr, tuvoLvHv));
  }
  // The Quarn ZOZ/ZUZ edition, which no command-line word gives.
  std::unique_ptr<gtkTuvoMainFrame> startQuarnZozZuz() {
    if (!seedSettings(module.connection())) return nullptr;
    return show(std::make_unique<gtkTuvoMainFrame>(*root, nullptr));
  }

  // The spreadsheet of the page in front once it lists the module's
  // channels; null when that does not come.
  static cZelMainSpreadSheet* waitForChannelsInFront(cZelTabs& tabs) {
    cZelMainSpreadSheet* sheet = nullptr;
    const bool listed = gtkPumpUntil(
        [&] {
          const cZelGenericPage* page = tabs.getCurrentPage();
          sheet = page != nullptr ? page->getContents()->getSpreadSheet() : nullptr;
          return sheet != nullptr && sheet->treeGridVirtualGetNumberOfRows() > 16;
        },
        20000);
    return listed ? sheet : nullptr;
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
  static constexpr const char* kTuvoLvHv[] = {"oxtuvo", "--tuvo_lv_hv"};
  const cZelProgramCommandLine tuvoLvHv{2, kTuvoLvHv};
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

// The start shows the overview on the channel list; the flags and
// properties pages stay reachable.
TEST_F(cZelTabsWithDevice, TheTuvoEditionStartsWithEveryTabAlive) {
  auto window = startTuvoLvHv();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_TRUE(gtkPumpUntil([&] { return window->getMainData().mFlagStarted; }));
  gtkPumpFor(300);
  EXPECT_EQ(tabTitles(tabs), (std::vector<std::string>{"Connection", "Channel List", "Properties", "Messages",
                                                       "File Logger", "Flags"}));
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
  EXPECT_TRUE(gtkPumpUntil([&] { return showsDeviceButton(*channelList, "Reconnect"); }))
      << "a Reconnect button on the channel list";
  window.reset();
}

// The first start of the "Complete" style: the reconnected module's crate
// page comes to the front and stays while the module is still being read,
// then lists its channels; the fixed pages keep their tabs. The live plot
// takes the viewer's first plot page; opening the viewer shows it.
TEST_F(cZelTabsWithDevice, TheReconnectedModuleShowsItsChannelsOnACratePageInFront) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelWaveViewerTab* viewer = tabs.getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
  ASSERT_NE(live, nullptr);
  cZelGenericPage* crate = nullptr;
  const cZelMainSpreadSheet* sheet = nullptr;
  const bool listed = gtkPumpUntil(
      [&] {
        crate = tabs.getCurrentPage();
        sheet = crate != nullptr && crate->getPageType() == 5 ? crate->getContents()->getSpreadSheet() : nullptr;
        return sheet != nullptr && sheet->treeGridVirtualGetNumberOfRows() > 16 && !live->checkIsEmpty();
      },
      20000);
  ASSERT_TRUE(listed) << "a crate page with the module's channels in front; retired pages: "
                      << tabs.getRetiredPages().size() << ", tabs: " << ::testing::PrintToString(tabTitles(tabs))
                      << ", in front: " << (crate != nullptr ? crate->getPageType() : 0u) << " rows "
                      << (sheet != nullptr ? sheet->treeGridVirtualGetNumberOfRows() : 0u);
  EXPECT_TRUE(tabs.getRetiredPages().empty());
  EXPECT_EQ(sheet->getRows().back().mRow.type, ox3::deviceProperty::type_channel);
  EXPECT_EQ(tabTitles(tabs), (std::vector<std::string>{"Add Connection", "Properties", "Messages", "File Logger",
                                              module.connection()}));
  EXPECT_EQ(live->getPlotName(), "plot 1");

  cZelAction show(89);
  tabs.executeAction(show);
  int index = 0;
  ASSERT_TRUE(tabs.getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(viewer));
  EXPECT_EQ(viewerTabTitles(*viewer), (std::vector<std::string>{"plot 2"}));
  window.reset();
}


// The live plot keeps the curves of the module it shows while devices that
// were found but never added leave the list of found ones, as on a change
// of the connection type, and across a style change.
TEST_F(cZelTabsWithDevice, TheLivePlotKeepsTheCurvesOfTheConnectedModuleWhenFoundDevicesGo) {
  cScpiSimulatedServer other;  // what a search finds beside the module
  ASSERT_NE(other.port(), 0);
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelWaveViewerTab* viewer = tabs.getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
  ASSERT_NE(live, nullptr);
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  const std::string plot = live->getPlotName();
  ASSERT_TRUE(gtkPumpUntil([&] { return curvesInViewerPlot(*viewer, plot) > 0; }, 20000)) << plot;
  const size_t shown = curvesInViewerPlot(*viewer, plot);

  // As a scan adopts what it finds: a found device, never added.
  const auto find = [&] {
    std::unique_ptr<cDevice> prototype = data.createNewDevice(zel::interface_network_scpi);
    prototype->initForNetworkScpi(other.connection());
    return data.appendFoundDevice(*prototype) != nullptr;
  };
  const auto onConnectionPage = [&](zel::zel_action_type type) {
    cZelAction action(type);
    tabs.getConnectionPage()->executeAction(action);
  };
  const struct {
    const char* step;
    bool foundGo;
    std::function<void()> run;
  } steps[] = {
      {"another connection type", true, [&] { onConnectionPage(zel::act_show_serial_form); }},
      {"the style \"Reduced\", then \"Complete\"", false,
       [&] {
         data.mGuiStyle = zel::style_reduced;
         window->getController()->zelVirtualCallBack(8u);
         gtkPumpFor(600);
         data.mGuiStyle = zel::style_complete;
         window->getController()->zelVirtualCallBack(8u);
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    ASSERT_TRUE(find());
    step.run();
    gtkPumpFor(1200);  // the ticks that would show the curves again
    if (step.foundGo) {
      EXPECT_TRUE(data.getFoundDevices().empty()) << "the found device left the list";
    }
    EXPECT_GE(curvesInViewerPlot(*viewer, plot), shown);
    ASSERT_EQ(data.getManagedDevices().size(), 1u);
  }
  window.reset();
}

// A "Messages" row selected, as a click or a Ctrl+C on it selects it, asks
// for its message to be marked on the live plot: where no curve of the
// plot has a reading at its time (the program's own lines before the first
// reading among them) nothing is sent, and the viewer refuses no
// annotation, so no error line stands for something the user did not do.
TEST_F(cZelTabsWithDevice, ASelectedMessageLeavesNoRefusedAnnotation) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelWaveViewerTab* viewer = tabs.getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  const cZelPlotWidgetWrapper* live = window->getController()->getPlot();
  ASSERT_NE(live, nullptr);
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  ASSERT_TRUE(gtkPumpUntil([&] { return curvesInViewerPlot(*viewer, live->getPlotName()) > 0; }, 20000));
  ASSERT_NE(tabs.getMessagesPage(), nullptr);
  cZelDeviceLogger* log = tabs.getMessagesPage()->getContents()->getMessageLog();
  ASSERT_NE(log, nullptr);
  const auto monitoring = [&] {
    return std::find_if(data.getMessages().begin(), data.getMessages().end(),
                        [](const zelGuiMainData::cMessage& m) { return m.mText == "Monitoring starts."; });
  };
  ASSERT_TRUE(gtkPumpUntil([&] { return monitoring() != data.getMessages().end(); }, 20000));
  const std::vector<zelGuiMainData::cMessage> stored(data.getMessages().begin(), data.getMessages().end());
  for (const zelGuiMainData::cMessage& m : stored)
    log->logWidgetVirtualItemSelected(m.mSeverity, m.mTimeStamp, m.mText, m.mId, true);
  cZelDidIvovWrapper& wrapper = *viewer->getWrapper();
  ASSERT_TRUE(gtkPumpUntil([&] { return wrapper.countWaitingSteps() == 0 && wrapper.cmdStd("get_status") == 0; }, 15000));
  ASSERT_TRUE(viewerLogHasReachedMessages(wrapper, data, "Every selected message was sent."));
  std::string refused;
  for (const zelGuiMainData::cMessage& m : data.getMessages())
    if (m.mText.find("add_curve_annotation") != std::string::npos) refused += m.mText + "\n";
  EXPECT_TRUE(refused.empty()) << refused;
  window.reset();
}

// A viewer error stands once on "Messages", also one the viewer reports
// both on its status bar and in its log; the status bar still shows it.
TEST_F(cZelTabsWithDevice, EachViewerErrorStandsOnceOnMessages) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(home,
                         "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n"
                         ".tran 10u 1m\n.end\n",
                         "rc.raw", false));
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  cZelDidIvovWrapper& viewer = *tabs.getWaveViewerPage()->getWrapper();
  wxZeruZarurereWidgetImpl* explorer = gtkDidIvovWidgetMemory().find(viewer.getDidIvovWidget())->getExplorer();
  ASSERT_NE(explorer, nullptr);
  // A command the viewer queues (11) is done once it answers 0 again.
  const auto settled = [&] { return gtkPumpUntil([&] { return viewer.cmdStd("get_status") == 0; }, 15000); };
  constexpr int kQueued = 11;
  const auto linesWith = [&](const std::string& part) {
    return std::count_if(data.getMessages().begin(), data.getMessages().end(),
                         [&](const zelGuiMainData::cMessage& m) { return m.mText.find(part) != std::string::npos; });
  };
  ASSERT_TRUE(settled());
  const int opened = viewer.cmdStd("open_file " + (home / "rc.raw").string());
  ASSERT_TRUE(opened == 0 || opened == kQueued) << opened;
  std::string section;
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        for (const ox3::cCurvePlotDataSection& s : explorer->dataFile.sections)
          if (s.completeName(false).find("rc") != std::string::npos) section = s.completeName(false);
        return !section.empty();
      },
      15000));
  ASSERT_TRUE(settled());
  ASSERT_EQ(viewer.cmdStd("add_plot P analog"), 0);
  const std::string add = "add_curve_to_plot \"" + section + "\" v(out) P";
  ASSERT_EQ(viewer.cmdStd(add), 0);
  ASSERT_TRUE(settled());

  // The log first, then the status bar.
  const std::string already = "The curve \"v(out)\" is already in the plot \"P\".";
  EXPECT_EQ(viewer.cmdStd(add), 0);
  ASSERT_TRUE(settled());

  // The status bar first, then the log: a text never saved does not run.
  const std::string unsaved = "The file must have been saved first.";
  ASSERT_EQ(viewer.cmdStd("show_string_in_text_editor 13 add_section Z"), 0);
  ASSERT_TRUE(settled());
  wxZeruZarurereCommandFileEditor* editor = explorer->notebook()->getTextEditor();
  ASSERT_NE(editor, nullptr);
  editor->executeCurrentCommandFile();
  wxCustomStatusBarImpl* bar = window->getController()->getStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(gtkPumpUntil([&] { return bar->getCurrentMessage().find(unsaved) != std::string::npos; }, 5000))
      << bar->getCurrentMessage();
  gtkPumpFor(300);
  std::string all;
  for (const zelGuiMainData::cMessage& m : data.getMessages()) all += m.mText + "\n";
  EXPECT_EQ(linesWith(already), 1) << all;
  EXPECT_EQ(linesWith(unsaved), 1) << all;
  window.reset();
}

// Every style the configuration applies while the File Logger writes: the
// log goes on through each, its page still shows it running, and no stop is
// reported.
TEST_F(cZelTabsWithDevice, AStyleChangeNeverEndsARunningLog) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  // A start logs something once the module's channels have been read.
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  ox3::cZelFileLogger* logger = tabs.getFileLoggerPage()->getContents()->getFileLogger();
  ASSERT_NE(logger, nullptr);
  const std::string log = home.string() + "/night.csv";
  data.mLogFileName = log;
  data.mLogSampleInterval = 0.2;
  logger->initValues();
  ASSERT_TRUE(logger->startLogging(data.getManagedDevices().front().get()));
  for (const unsigned style : {3u, 0u, 1u, 2u}) {
    SCOPED_TRACE(zel::gui_style_to_string(style));
    data.mGuiStyle = style;
    window->getController()->zelVirtualCallBack(8u);
    const size_t before = readFileLines(log).size();
    EXPECT_TRUE(gtkPumpUntil([&] { return readFileLines(log).size() > before + 1; })) << "no rows written";
    logger = tabs.getFileLoggerPage()->getContents()->getFileLogger();
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->checkLoggerIsRunning());
    device::cDeviceFlags flags;
    logger->getDeviceFlags(flags);
    EXPECT_TRUE(flags.stopDataLogger);
  }
  for (const std::string& line : tabs.getMessageLines())
    EXPECT_EQ(line.find("Data logging stopped."), std::string::npos) << line;
  window.reset();
}

// Every style reaches the module's channel list, "Show Device Information"
// brings it to the front, and going back to "Complete" restores the pages
// that style has.
TEST_F(cZelTabsWithDevice, EveryStyleReachesTheChannelListAndCompleteComesBackWhole) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  std::vector<std::string> complete = tabTitles(tabs);
  std::sort(complete.begin(), complete.end());
  for (const unsigned style : {3u, 0u, 1u}) {
    SCOPED_TRACE(zel::gui_style_to_string(style));
    cZelAction messages(82);
    tabs.executeAction(messages);
    data.mGuiStyle = style;
    window->getController()->zelVirtualCallBack(8u);
    gtkPumpFor(1200);  // the ticks that take pages out
    cZelAction information(116);
    tabs.executeAction(information);
    EXPECT_NE(waitForChannelsInFront(tabs), nullptr) << ::testing::PrintToString(tabTitles(tabs));
  }
  data.mGuiStyle = 2;
  window->getController()->zelVirtualCallBack(8u);
  gtkPumpFor(600);
  std::vector<std::string> back = tabTitles(tabs);
  std::sort(back.begin(), back.end());
  EXPECT_EQ(back, complete);
  window.reset();
}

// "Single Page" and back to "Complete" from the Configuration page: the
// crate page keeps the widths of its names and columns, its name column
// still widens when the user drags its border, and Messages shows the
// system again.
TEST_F(cZelTabsWithDevice, ASinglePageRoundTripLeavesTheChannelListAndMessagesAsTheyWere) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  gtkPumpFor(600);
  const int names = sheet->rowHeaderWidth;
  const std::vector<int> columns = sheet->colWidths;
  const zel::cPageContents* messages = tabs.getMessagesPage()->contents();
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->mPageType, zel::page_system);

  for (const unsigned style : {3u, 2u}) {
    cZelAction configuration(zel::act_show_configuration);
    tabs.executeAction(configuration);
    data.mGuiStyle = style;
    window->getController()->zelVirtualCallBack(zel::act_communication_log_request);
    gtkPumpFor(1200);  // the ticks that take pages out and refresh the flags
  }
  sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  gtkPumpFor(600);
  EXPECT_EQ(sheet->rowHeaderWidth, names);
  EXPECT_EQ(sheet->colWidths, columns);
  messages = tabs.getMessagesPage()->contents();
  ASSERT_NE(messages, nullptr);
  EXPECT_EQ(messages->mPageType, zel::page_system);

  sheet->treeGridInternalResizeColumn(-1, 40);
  gtkPumpFor(1200);
  EXPECT_EQ(sheet->rowHeaderWidth, names + 40) << "the dragged name column keeps its width";
  window.reset();
}

// A start in "Single Page", then "Complete" from the Configuration page:
// "Show Waveform Viewer" gives the viewer the tab and tools a start in
// "Complete" gives it, in front, and the connection page has its tab.
TEST_F(cZelTabsWithDevice, CompleteAfterASinglePageStartShowsTheViewerAsACompleteStartDoes) {
  auto window = startSinglePageStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  ASSERT_EQ(data.mGuiStyle, unsigned(zel::style_single_page));
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_TRUE(gtkPumpUntil([&] { return data.mFlagStarted && data.getManagedDevices().size() == 1; }));
  gtkPumpFor(600);
  cZelAction configuration(zel::act_show_configuration);
  tabs.executeAction(configuration);
  data.mGuiStyle = zel::style_complete;
  window->getController()->zelVirtualCallBack(zel::act_communication_log_request);
  gtkPumpFor(1200);  // the ticks that take pages out and refresh the flags

  cZelAction show(zel::act_show_wave_viewer);
  tabs.executeAction(show);
  gtkPumpFor(600);
  cZelWaveViewerTab* viewer = tabs.getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(shownViewerTools(*viewer), kCompleteStartViewerTools);
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(viewer));
  int index = 0;
  ASSERT_TRUE(tabs.getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs.getNotebookPageText(index), "Waveform Viewer");
  int connection = 0;
  ASSERT_TRUE(tabs.getNotebookPageIndex(tabs.getConnectionPage(), connection));
  EXPECT_EQ(tabs.getNotebookPageText(connection), "Add Connection");
  const oxNotebook::gtkOxNotebookTab* tab = tabs.getTab(index);
  ASSERT_NE(tab, nullptr) << "the viewer page has no tab of its own";
  EXPECT_EQ(tab->page, static_cast<gtkOxWidget*>(viewer));
  EXPECT_NE(tab->image, nullptr) << "the viewer's icon";
  EXPECT_NE(tab->closeButtonWidget, nullptr);
  window.reset();
}

// "Channel List Columns" and the channel list agree: a ticked column the
// module gives no values for is shown as not available, every other ticked
// one is a column of the list.
TEST_F(cZelTabsWithDevice, TheConfigurationShowsWhichTickedColumnsTheChannelListShows) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  const cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> headers;
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    headers.push_back(sheet->treeGridVirtualGetColHeaderLabel(c));
  cZelAction show(81);
  tabs.executeAction(show);
  ASSERT_NE(tabs.getConfigurePage(), nullptr);
  const cZelConfigureTreeGrid& tree = *tabs.getConfigurePage()->getTree();
  unsigned available = 0, unavailable = 0;
  for (unsigned position = 0; position < zelGuiMainData::cFlags::kSpreadsheetColumns; ++position) {
    const auto& entry = tree.entries[tree.getFirstColumnEntry() + position];
    SCOPED_TRACE(entry.name);
    const bool listed = std::any_of(headers.begin(), headers.end(),
                                    [&](const std::string& header) { return header.rfind(entry.name, 0) == 0; });
    if (!data.mSpreadsheetColumnVisible[position]) continue;
    EXPECT_EQ(entry.enabled, listed) << ::testing::PrintToString(headers);
    ++(listed ? available : unavailable);
  }
  EXPECT_EQ(available, headers.size());
  EXPECT_GT(unavailable, 0u) << "the module has columns without values";
  window.reset();
}

// The gaps between the time stamps of a data log's rows, in seconds.
std::vector<double> rowSteps(const std::string& log) {
  std::vector<double> times;
  for (const std::string& line : readFileLines(log))
    if (!line.empty() && line[0] != '#' && line[0] != '"') times.push_back(std::stod(line.substr(0, line.find(','))));
  std::vector<double> steps;
  for (size_t i = 1; i < times.size(); ++i) steps.push_back(times[i] - times[i - 1]);
  return steps;
}

// A widget that runs a step from a command event, as the tool bar's and
// the menus' handlers run.
class cCommandStep : public gtkOxWidget {
 public:
  cCommandStep(gtkOxWidget* parent, std::function<void()> step)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), step_(std::move(step)) {}
  void on_commandEvent(long) override { step_(); }

 private:
  std::function<void()> step_;
};

// Logging at 1 s while a module-wide Vset waits for its confirmation and
// then goes to all sixteen channels: the dialog, run from a command event as
// the tool bar's and menus' handlers run, holds back no row; the writes may
// delay one by the read cycle they take.
TEST_F(cZelTabsWithDevice, TheLogKeepsItsIntervalWhileAModuleWideWriteIsConfirmed) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(data.mFlagConfirmWrites);
  unsigned moduleRow = 0, vset = 0;
  for (unsigned r = 0; r < sheet->getRows().size(); ++r)
    if (sheet->getRows()[r].mRow.type == ox3::deviceProperty::type_module) moduleRow = r;
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    if (sheet->treeGridVirtualGetColHeaderLabel(c).rfind("Vset", 0) == 0) vset = c;
  ASSERT_NE(moduleRow, 0u);

  ox3::cZelFileLogger* logger = tabs.getFileLoggerPage()->getContents()->getFileLogger();
  const std::string log = home.string() + "/night.csv";
  data.mLogFileName = log;
  data.mLogSampleInterval = 1;
  logger->initValues();
  ASSERT_TRUE(logger->startLogging(data.getManagedDevices().front().get()));
  gtkPumpFor(1200);
  // The question stays up for 4 s of rows, looked at from its own modal
  // loop: a logger at 1 s writes about four rows meanwhile, one the
  // dialog holds back writes none; a loaded machine may delay a row by a
  // second or two, never all of them.
  constexpr auto kQuestionHeld = std::chrono::seconds(4);
  const auto rows = [&log] { return rowSteps(log).size() + 1; };
  bool confirmed = false;
  size_t rowsAtQuestion = 0, rowsAtAnswer = 0;
  std::optional<std::chrono::steady_clock::time_point> asked;
  guint pending = 0;
  std::function<void()> look = [&] {
    pending = 0;
    GtkWidget* question = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next)
      if (GTK_IS_WINDOW(w->data) && std::string(gtk_window_get_title(GTK_WINDOW(w->data)) ?: "") == "Please Confirm")
        question = GTK_WIDGET(w->data);
    g_list_free(windows);
    GtkWidget* ok = question != nullptr ? gtk_window_get_default_widget(GTK_WINDOW(question)) : nullptr;
    if (question != nullptr && !asked) {
      asked = std::chrono::steady_clock::now();
      rowsAtQuestion = rows();
    } else if (ok != nullptr && asked && std::chrono::steady_clock::now() - *asked >= kQuestionHeld) {
      rowsAtAnswer = rows();
      gtk_button_clicked(GTK_BUTTON(ok));
      confirmed = true;
      return;
    }
    pending = gtkTestLater(100, look);
  };
  pending = gtkTestLater(100, look);
  auto* step = new cCommandStep(window->getController(),
                                [&] { sheet->treeGridVirtualSetStringValue(vset, moduleRow, "150"); });
  step->insertCommandEvent(1);
  gtkPumpUntil([&] { return confirmed; }, 30000);
  if (pending != 0) g_source_remove(pending);
  ASSERT_TRUE(confirmed) << "no confirmation was asked";
  EXPECT_GE(rowsAtAnswer, rowsAtQuestion + 2) << "the question held back the log's rows";
  EXPECT_TRUE(gtkPumpUntil([&] { return rows() > rowsAtAnswer; }, 10000)) << "no row after the writes";
  delete step;
  window.reset();
}

// The side bar's and the "Actions" menu's commands act on the selection the
// page shows, whatever row its list has selected: on a crate page with a
// channel row selected, "Switch Crate Off" is the crate's main switch,
// which this module has none of, so nothing is asked or sent and the page
// says so once; a command the crate level does not take sends nothing and
// says nothing; "Confirm Voltage Settings" confirms the crate's channels.
// On a module page "Switch All Channels Off" reaches every channel of the
// module, and on a channel page "Switch Channel Off" reaches that channel.
TEST_F(cZelTabsWithDevice, ThePageCommandsActOnThePagesSelectionWhateverRowIsSelected) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelGuiMainData& data = window->getMainData();
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  cZelGenericPage& page = *tabs.getCurrentPage();
  ASSERT_EQ(page.getPageType(), zel::page_crate);
  ASSERT_TRUE(data.mFlagConfirmWrites);
  const auto selectChannelRow = [&](uint32_t channel) {
    const auto& rows = sheet->getRows();
    for (unsigned r = 0; r < rows.size(); ++r)
      if (rows[r].mRow.type == ox3::deviceProperty::type_channel && rows[r].mRow.channelIndex == channel) {
        sheet->selectRow(r, true);
        return sheet->getSelectedRow() == static_cast<int>(r);
      }
    return false;
  };
  const auto onAtModule = [&](unsigned channel) {
    cOxScopedLock lock(module.module().mMutex);
    int value = -1;
    module.module().modules()[0].channels[channel].getPropertyValueAsInteger(ox3::deviceProperty::type_switch, value);
    return (value >> 3 & 1) != 0;
  };
  const auto countSaid = [&](const std::string& text) {
    return std::count_if(data.getMessages().begin(), data.getMessages().end(),
                         [&](const auto& message) { return message.mText == text; });
  };
  std::vector<std::string> questions;
  const auto answerNext = [&](const char* button) {
    gtkWhenShown([] { return gtkShownWindow("Please Confirm"); },
                 [&questions, button](GtkWidget* dialog) {
                   questions.push_back(gtk_window_get_title(GTK_WINDOW(dialog)));
                   if (GtkWidget* b = gtkFindDescendant(
                           dialog, [button](GtkWidget* w) { return GTK_IS_BUTTON(w) && gtkWidgetLabelText(w) == button; }))
                     gtk_button_clicked(GTK_BUTTON(b));
                 });
  };
  using namespace zelPageButton;
  const std::string crateName = data.findCrate(static_cast<uint32_t>(page.contents()->mCrate))->getDeviceName();

  ASSERT_TRUE(selectChannelRow(1));
  answerNext("Ok");
  page.on_commandEvent(button_switch_off);
  // Named as the side bar's button reads: the crate's menu offers no switch.
  const std::string noMainSwitch = "\"Switch Off\": " + crateName + " has no main switch. Nothing was sent.";
  EXPECT_TRUE(gtkPumpUntil([&] { return countSaid(noMainSwitch) > 0; }, 5000));
  // A level the command does not take: no question, no line of its own
  // (the module's own lines, its channels' status among them, go on).
  const size_t linesBefore = data.getMessages().size();
  page.on_commandEvent(menu_emergency_off);
  page.on_commandEvent(menu_clear_emergency);
  gtkPumpFor(500);
  EXPECT_TRUE(questions.empty()) << questions.front();
  EXPECT_EQ(countSaid(noMainSwitch), 1);
  std::string commandLines;
  for (size_t line = linesBefore; line < data.getMessages().size(); ++line) {
    const std::string& text = data.getMessages()[line].mText;
    if (text.rfind("Status changed to", 0) != 0) commandLines += text + "\n";
  }
  EXPECT_EQ(commandLines, "");
  for (unsigned channel = 0; channel < 16; ++channel) EXPECT_TRUE(onAtModule(channel)) << "channel " << channel;

  // The crate's voltage settings: a write for each of its 16 channels,
  // which this module says it has no command for, not one for the row.
  ASSERT_TRUE(selectChannelRow(1));
  answerNext("Ok");
  page.on_commandEvent(button_confirm_voltage_settings);
  ASSERT_TRUE(gtkPumpUntil([&] { return !questions.empty(); }, 5000)) << "no confirmation was asked";
  const std::string noConfirm = "Confirm Voltage Settings (Start Ramping) was not written: the module has no command for it.";
  EXPECT_TRUE(gtkPumpUntil([&] { return countSaid(noConfirm) == 16; }, 15000))
      << countSaid(noConfirm) << " channels confirmed";

  // A module page with one of its channel rows selected.
  page.showModuleDetails(static_cast<unsigned>(page.contents()->mCrate), 0);
  ASSERT_EQ(page.contents()->mPageType, zel::page_module);
  ASSERT_TRUE(gtkPumpUntil([&] { return selectChannelRow(2); }, 5000));
  answerNext("Ok");
  page.on_commandEvent(menu_switch_all_channels_off);
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        for (unsigned channel = 0; channel < 16; ++channel)
          if (onAtModule(channel)) return false;
        return true;
      },
      15000))
      << "the module's channels were not all switched off";

  // A channel page: its channel, whatever the list shows selected.
  page.showChannelDetails(static_cast<unsigned>(page.contents()->mCrate), 0, 5);
  ASSERT_EQ(page.contents()->mPageType, zel::page_channel);
  // Its channel is off: the side bar offers switching it on.
  const auto offers = [&](long id) {
    const oxBitmapButton* button = page.getButtonBar()->findButton(id);
    return button != nullptr && button->getFlagShown() && button->getFlagEnabled();
  };
  EXPECT_TRUE(gtkPumpUntil([&] { return offers(button_switch_on) && !offers(button_switch_off); }, 10000))
      << "on: " << offers(button_switch_on) << ", off: " << offers(button_switch_off);
  answerNext("Ok");
  page.on_commandEvent(button_switch_on);
  EXPECT_TRUE(gtkPumpUntil([&] { return onAtModule(5); }, 15000)) << "channel 5 was not switched on";
  EXPECT_TRUE(gtkPumpUntil([&] { return offers(button_switch_off) && !offers(button_switch_on); }, 10000))
      << "on: " << offers(button_switch_on) << ", off: " << offers(button_switch_off);
  for (unsigned channel = 0; channel < 16; ++channel) {
    if (channel == 5) continue;
    EXPECT_FALSE(onAtModule(channel)) << "channel " << channel;
  }
  window.reset();
}

// The user presses the main tool-bar buttons with the real pointer.
class cZelTabsWithDeviceWallClockTest : public cZelTabsWithDevice {
 protected:
  // One press on the button of that event id; true when the page in front
  // then changes.
  bool press(gtkTuvoMainFrame& window, long eventId) {
    cZelToolBar* bar = window.getController()->getToolBar();
    cZelTabs& tabs = *window.getController()->getTabs();
    oxBitmapButton* button = bar->findButton(eventId);
    if (button == nullptr) return false;
    int barX = 0, barY = 0, bx = 0, by = 0, w = 0, h = 0;
    bar->getWidgetScreenPosition(barX, barY);
    button->getWidgetPosition(bx, by);
    button->getSizeWH(w, h);
    const gtkOxWidget* before = tabs.getCurrentNotebookPage();
    x.moveTo(barX + bx + w / 2, barY + by + h + 6);
    gtkPumpFor(50);
    x.moveTo(barX + bx + w / 2, barY + by + h / 2);
    if (!gtkPumpUntil([&] { return button->getFlagMouseOver(); })) return false;
    x.button(1, true);
    x.button(1, false);
    return gtkPumpUntil([&] { return tabs.getCurrentNotebookPage() != before; }, 10000);
  }

  // A double click on the row header of the sheet's row of that kind and
  // channel index; true when the page then shows another selection.
  bool doubleClickRowHeader(cZelGenericPage& page, int rowKind, uint32_t channel) {
    cZelMainSpreadSheet* sheet = page.getContents()->getSpreadSheet();
    if (sheet == nullptr || sheet->rowHeader == nullptr) return false;
    const auto& rows = sheet->getRows();
    size_t row = 0;
    while (row < rows.size() && (rows[row].mRow.type != rowKind || rows[row].mRow.channelIndex != channel)) ++row;
    if (row == rows.size()) return false;
    const int before = static_cast<int>(page.contents()->mPageType);
    int headerX = 0, headerY = 0;
    sheet->rowHeader->getWidgetScreenPosition(headerX, headerY);
    x.moveTo(headerX + 20, headerY + static_cast<int>(row) * sheet->rowHeight + sheet->rowHeight / 2);
    gtkPumpFor(100);
    for (int click = 0; click < 2; ++click) {
      x.button(1, true);
      x.button(1, false);
    }
    return gtkPumpUntil([&] { return static_cast<int>(page.contents()->mPageType) != before; }, 10000);
  }

  cXTestClient x;
};

// A double click on a channel's row header moves the crate page to the
// channel, and "Show Device Properties" then shows the channel's settings.
TEST_F(cZelTabsWithDeviceWallClockTest, AChannelOpenedFromItsRowHeaderShowsItsSettings) {
  ASSERT_TRUE(x.valid());
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  cZelGenericPage* page = nullptr;
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        page = tabs.getCurrentPage();
        const cZelMainSpreadSheet* sheet = page != nullptr ? page->getContents()->getSpreadSheet() : nullptr;
        return sheet != nullptr && sheet->treeGridVirtualGetNumberOfRows() > 16;
      },
      20000));
  gtkPumpFor(300);

  ASSERT_TRUE(doubleClickRowHeader(*page, ox3::deviceProperty::type_channel, 0)) << "Channel 0";
  EXPECT_EQ(page->contents()->mPageType, 7u);

  ASSERT_TRUE(press(*window, 11139)) << "Show Device Properties";
  const zel::cPageContents* settings = tabs.getPropertiesPage()->contents();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->mPageType, 7u);
  EXPECT_EQ(settings->mChannel, 0);
  EXPECT_EQ(settings->mCrate, page->contents()->mCrate);
  window.reset();
}

// "Show Overview" with the properties in front opens the overview on a tab
// of its own; "Add New Connection" after it closes nothing. Every fixed page
// keeps its title and stays alive.
TEST_F(cZelTabsWithDeviceWallClockTest, ShowingPagesFromTheToolBarKeepsEveryTabItsTitleAndLife) {
  ASSERT_TRUE(x.valid());
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        cZelGenericPage* page = tabs.getCurrentPage();
        const cZelMainSpreadSheet* sheet = page != nullptr ? page->getContents()->getSpreadSheet() : nullptr;
        return sheet != nullptr && sheet->treeGridVirtualGetNumberOfRows() > 16;
      },
      20000));
  const std::string crate = module.connection();
  gtkPumpFor(300);

  ASSERT_TRUE(press(*window, 11139)) << "Show Device Properties";
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(tabs.getPropertiesPage()));
  ASSERT_TRUE(press(*window, 11123)) << "Show Overview";
  cZelGenericPage* overview = tabs.getCurrentPage();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->getPageType(), 4u);
  EXPECT_EQ(tabTitles(tabs),
            (std::vector<std::string>{"Add Connection", "Properties", "Messages", "File Logger", crate, "System"}));
  ASSERT_TRUE(press(*window, 11120)) << "Add New Connection";
  EXPECT_EQ(tabs.getCurrentNotebookPage(), static_cast<gtkOxWidget*>(tabs.getConnectionPage()));
  EXPECT_EQ(tabTitles(tabs),
            (std::vector<std::string>{"Add Connection", "Properties", "Messages", "File Logger", crate, "System"}));
  window.reset();
}

// "Single Page" chosen on the Configuration page, on a window tall enough
// for every channel, and the channel list asked for.
void chooseSinglePage(gtkTuvoMainFrame& window, cZelTabs& tabs) {
  cZelAction configuration(zel::act_show_configuration);
  tabs.executeAction(configuration);
  window.getMainData().mGuiStyle = zel::style_single_page;
  window.getController()->zelVirtualCallBack(zel::act_communication_log_request);
  gtkPumpFor(1200);  // the ticks that take pages out and refresh the flags
  gtk_window_resize(GTK_WINDOW(window.getGtkWidget()), 1000, 1000);
  cZelAction list(zel::act_show_channel_list);
  tabs.executeAction(list);
}

// In "Single Page" every channel name shows whole in the painted row header
// beside the flag table, which lines up with it, and the flag table of a
// crate without flags asks room for no row.
TEST_F(cZelTabsWithDevice, SinglePageShowsEveryNameWholeAndAnEmptyFlagTableHasNoRow) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  chooseSinglePage(*window, tabs);
  cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  gtkPumpFor(1500);
  const cZelFlagSpreadSheet* flags = tabs.getCurrentPage()->getContents()->getFlagTable();
  ASSERT_NE(flags, nullptr);
  ASSERT_TRUE(flags->getFlagShown());

  sheet->rowHeader->labelTruncated.clear();
  sheet->redraw(true, true);
  const unsigned rows = sheet->treeGridVirtualGetNumberOfRows();
  ASSERT_TRUE(gtkPumpUntil([&] { return sheet->rowHeader->labelTruncated.size() >= rows; }))
      << "the row header painted " << sheet->rowHeader->labelTruncated.size() << " of " << rows << " names";
  for (unsigned row = 0; row < rows; ++row) {
    const std::string name = sheet->treeGridVirtualGetRowHeaderLabel(row);
    SCOPED_TRACE(name);
    EXPECT_FALSE(sheet->rowHeader->labelTruncated[row]) << "painted cut in " << sheet->rowHeaderWidth << " px";
    int width = 0, height = 0;
    sheet->rowHeader->getWidgetTextExtent(name, width, height);
    EXPECT_LE(sheet->rowHeader->getLabelX() + sheet->treeGridVirtualGetRowHeaderLabelOffset(row) + width,
              sheet->rowHeaderWidth);
  }
  EXPECT_EQ(flags->rowHeaderWidth, sheet->rowHeaderWidth) << "the flag table lines up with the names";

  EXPECT_EQ(flags->treeGridVirtualGetNumberOfRows(), 0u) << "the simulated module's crate gives no flags";
  int width = 0, height = 0;
  flags->getWidgetMinimumSize(width, height);
  int tableWidth = 0, tableHeight = 0;
  flags->getWidgetSize(tableWidth, tableHeight);
  const bool scrolls = flags->rowHeaderWidth + static_cast<int>(
                           const_cast<cZelFlagSpreadSheet*>(flags)->getWidthOfAllActiveCells()) > tableWidth;
  const int bar = scrolls ? flags->systemSettings().getSystemMetric(oxSystemSettings::metric_hor_scroll_bar_height)
                          : 0;
  EXPECT_EQ(height, flags->colHeaderHeight + bar) << "room for the header and its scroll bar alone";
  EXPECT_GE(tableHeight, flags->colHeaderHeight + bar) << "the scroll bar covers the header";
  window.reset();
}

// "abc" typed into a channel's Vset in "Single Page" is refused on the
// status bar with its whole text, in lines that fit the bar.
TEST_F(cZelTabsWithDevice, SinglePageSaysARefusedVsetWhole) {
  auto window = startCompleteStyle();
  ASSERT_NE(window, nullptr);
  cZelTabs& tabs = *window->getController()->getTabs();
  ASSERT_NE(waitForChannelsInFront(tabs), nullptr);
  chooseSinglePage(*window, tabs);
  cZelMainSpreadSheet* sheet = waitForChannelsInFront(tabs);
  ASSERT_NE(sheet, nullptr);
  unsigned vset = 0;
  while (vset < sheet->treeGridVirtualGetNumberOfColumns() &&
         sheet->treeGridVirtualGetColHeaderLabel(vset).rfind("Vset", 0) != 0)
    ++vset;
  ASSERT_LT(vset, sheet->treeGridVirtualGetNumberOfColumns());
  const unsigned row = 2;
  const zelMainTreeGrid::cChannel& channel = sheet->getRows()[row];
  ASSERT_EQ(channel.mRow.type, ox3::deviceProperty::type_channel);
  const std::string said = "\"abc\" is not a value: nothing was written to " +
                           channel.mDevice->generateDevicePrefix(channel.mRow.crateIndex, channel.mRow.slotIndex,
                                                                 channel.mRow.channelIndex) +
                           ".";
  sheet->treeGridVirtualSetStringValue(vset, row, "abc");

  wxCustomStatusBarImpl* bar = window->getController()->getStatusBar();
  ASSERT_NE(bar, nullptr);
  const auto joined = [&] {
    std::string text = bar->getCurrentMessage();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  };
  ASSERT_TRUE(gtkPumpUntil([&] { return joined() == said; })) << bar->getCurrentMessage();
  gtkPumpFor(100);
  int barWidth = 0, barHeight = 0, textWidth = 0, textHeight = 0, lineWidth = 0, lineHeight = 0;
  bar->getWidgetSize(barWidth, barHeight);
  bar->text().getWidgetSize(textWidth, textHeight);
  const std::string shown = bar->getCurrentMessage();
  unsigned lines = 0;
  for (size_t start = 0; start <= shown.size(); ++lines) {
    const size_t end = std::min(shown.find('\n', start), shown.size());
    bar->text().getWidgetTextExtent(shown.substr(start, end - start), lineWidth, lineHeight);
    EXPECT_LE(lineWidth, textWidth) << shown.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_GE(textHeight, static_cast<int>(lines) * lineHeight) << "every line has room";
  EXPECT_LE(barWidth, 650);
  window.reset();
}

}  // namespace
}  // namespace ox3::test
