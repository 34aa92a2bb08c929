#include "app/embedding/cZelWaveViewerTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelSettingsLock.h"
#include "app/embedding/zelEmbeddedStatusText.h"
#include "devices/livedata/cZelCurveData.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereNotebookType.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {
namespace {

// The viewer page in a shown window, recording every command its wrapper
// sends after start-up into a file.
class cZelWaveViewerTabTest : public appWindowFixture {
 protected:
  cZelWaveViewerTabTest() : appWindowFixture("viewertab", "Viewer tab") {}
  void SetUp() override {
    appWindowFixture::SetUp();
    if (IsSkipped()) return;
    showWindow();
    tab = new cZelWaveViewerTab(holder, *data, owner);
    ASSERT_NE(tab->getWrapper(), nullptr);
    ASSERT_TRUE(clientViewerReady(tab->getWrapper()->getDidIvovWidget()));
    ASSERT_EQ(tab->getWrapper()->cmdStd("register_command_file \"" + recording + "\""), 0);
  }
  void TearDown() override {
    delete tab;
    tab = nullptr;
    appWindowFixture::TearDown();
  }
  std::vector<std::string> recorded() {
    if (tab->getWrapper() != nullptr) {
      EXPECT_EQ(tab->getWrapper()->cmdStd("unregister_command_file \"" + recording + "\""), 0);
    }
    std::vector<std::string> lines = clientRecordedLines(recording);
    if (!lines.empty() && lines.back().rfind("unregister_command_file", 0) == 0) lines.pop_back();
    return lines;
  }

  // A command file run in the viewer's worker thread holds the viewer's
  // command lock until its last line, which the GUI thread must run: until
  // the test pumps the GUI, the viewer is held. The file's line writes the
  // viewer's settings into saved.
  void holdWithACommandFile(const std::filesystem::path& saved) {
    cZelDidIvovWrapper& wrapper = *tab->getWrapper();
    const auto file = home / "run.cmd";
    std::ofstream(file) << "# written by the test\nsave_configuration_file \"" << saved.string() << "\"\n";
    ASSERT_EQ(wrapper.cmdStd("execute_command_file \"" + file.string() + "\""), 11);
    // Without the GUI thread the worker stops at the file's first step with
    // the lock taken: a comment is then refused (13, not run, before it has
    // the lock).
    int probe = 13;
    for (int i = 0; i < 3000 && (probe = wrapper.cmdStd("# probe")) == 13; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(probe, 1) << "the command file does not hold the viewer";
  }
  // Pumps the GUI until the file has written saved and let the viewer go.
  bool letTheCommandFileEnd(const std::filesystem::path& saved) {
    cZelDidIvovWrapper& wrapper = *tab->getWrapper();
    if (!gtkPumpUntil([&] { return std::filesystem::exists(saved) && wrapper.cmdStd("# probe") == 0; }))
      return false;
    gtkPumpFor(100);
    return true;
  }
  // The log lines that say a command failed, but for the test's own probes,
  // which the held viewer refuses.
  std::vector<std::string> failuresLogged() const {
    std::vector<std::string> failed;
    for (const cZelAction& report : owner.requests) {
      const std::string& text = report.getStringArgument(0);
      if (report.type == zel::act_log_message_request && text.find("failed") != std::string::npos &&
          text.find("\"# probe\"") == std::string::npos)
        failed.push_back(text);
    }
    return failed;
  }

  std::string recording = (home / "recording.cmd").string();
  cZelWaveViewerTab* tab = nullptr;
};

TEST_F(cZelWaveViewerTabTest, DeviceCurveActionsBecomeViewerLines) {
  data->mUnitImeas = 1;
  data->mUnitImeasType1 = 0;
  data->mViewerUserZoomTimeout = 20.0;
  data->mViewerAutoZoomInterval = 0.5;
  data->mFlagShowSymbols = false;
  const struct {
    cZelAction action;
    bool result;
  } actions[] = {
      {cZelAction(324, std::string("P"), 0LL, 3LL), false},  // section 0: nothing
      {cZelAction(324, std::string("P"), 4294967301LL, 3LL), false},
      {cZelAction(325, std::string("Q"), 9LL, 1LL), false},
      {cZelAction(329, std::string("R")), false},
      {cZelAction(331, std::string("R")), false},
      {cZelAction(351, std::string("R")), true},
  };
  for (const auto& a : actions) {
    cZelAction action = a.action;
    EXPECT_EQ(tab->executeAction(action), a.result) << a.action.type;
  }
  const std::vector<std::string> expected = {
      "add_curve_to_plot_by_id_and_index \"P\" 5 3 0",
      "set_plot_axis_scale_factor \"P\" V 1.0",
      "set_plot_axis_scale_factor \"P\" A 1e-3",
      "add_curve_to_plot_by_id_and_index \"Q\" 9 1 0",
      "set_plot_axis_scale_factor \"Q\" V 1.0",
      "set_plot_axis_scale_factor \"Q\" A 1.0",
      "clear_plot \"R\"",
      "define_sliding_plot_window \"R\" 20 0.5",
      "set_curve_style * * x \"no symbol\" -1 -1 -1 -1 x \"no symbol\" -1 -1 -1",
      "set_option make_curve_style_changes_global \"R\" 1",
      "set_x_axis_type \"R\" linear",
      "clear_annotations_in_plot \"R\"",
  };
  EXPECT_EQ(recorded(), expected);
}

TEST_F(cZelWaveViewerTabTest, AnAnnotationTheViewerRefusesAnswersFalse) {
  // No such plot or curve: the viewer refuses and the action says so.
  cZelAction refused(350, std::string("nowhere"), std::string("mark"), 7LL);
  refused.intArguments = {7, 0, 1500};
  EXPECT_FALSE(tab->executeAction(refused));
  cZelAction incomplete(350, std::string("nowhere"), std::string("mark"), 7LL);
  EXPECT_FALSE(tab->executeAction(incomplete));
  EXPECT_EQ(recorded(), std::vector<std::string>{
                            "add_curve_annotation_to_plot_by_id_and_index \"nowhere\" 7 0 point  \"mark\" 1.5"});
}

TEST_F(cZelWaveViewerTabTest, ViewerReportsBecomeActionsToTheNotebook) {
  cZelDidIvovWrapper& wrapper = *tab->getWrapper();
  const struct {
    unsigned type;
    const char* text;
    unsigned value;
    unsigned action;
    std::string actionText;
  } notes[] = {
      {8, "m", 3, 14, "Vantor Wave error: m"}, {8, "m", 1, 14, "Vantor Wave: m"},
      {8, "m", 5, 14, "Vantor Wave warning: m"}, {8, "m", 6, 14, "Vantor Wave debug: m"},
      {8, "m", 0, 14, ""}, {8, "m", 7, 14, ""}, {7, "m", 3, 13, "m"},
      {1, "", 0, 29, ""}, {2, "", 0, 30, ""}, {3, "", 0, 31, ""},
  };
  for (const auto& n : notes) {
    owner.requests.clear();
    const _ox_didivov_callback_notification_type record{n.type, n.text, n.value};
    gtk_vnt_wave_wrapper_notify(&static_cast<gtkDidIvovWrapperImpl&>(wrapper), &record);
    ASSERT_EQ(owner.numbers(), std::vector<unsigned>{n.action}) << n.type << " " << n.value;
    EXPECT_EQ(owner.requests[0].getStringArgument(0), n.actionText);
  }

  // Plot requests pair with new pages in order of arrival: the viewer's
  // pages for the "live" and the "lower" plot answer requesters 5 and 7. A
  // request for "live" again finds the plot there: it asks for nothing,
  // waits for no page and leaves no refusal in the log; a page announced
  // later answers nobody. The legend placement went once, before the first
  // plot. The viewer's lines of the requests' commands come beside them,
  // before the commands return.
  const auto pagesAnnounced = [&] {
    std::vector<cZelAction> pages;
    for (const cZelAction& request : owner.requests)
      if (request.type == 23) pages.push_back(request);
    return pages;
  };
  owner.requests.clear();
  const std::pair<const char*, long long> requests[] = {{"live", 5}, {"lower", 7}, {"live", 9}};
  for (const auto& [plot, requester] : requests) {
    cZelAction request(97, std::string(plot), requester);
    tab->executeAction(request);
  }
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
  EXPECT_TRUE(wrapper.getPendingPlotRequests().empty());
  const std::vector<cZelAction> pages = pagesAnnounced();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].getStringArgument(0), "live");
  EXPECT_EQ(pages[0].intArguments, std::vector<int64_t>{5});
  EXPECT_NE(pages[0].mContext, nullptr);
  EXPECT_EQ(pages[1].getStringArgument(0), "lower");
  EXPECT_EQ(pages[1].intArguments, std::vector<int64_t>{7});
  owner.requests.clear();
  GtkWidget* page = gtk_label_new("page");
  g_object_ref_sink(page);
  gtk_vnt_wave_wrapper_tab_ctrl_page_added(&static_cast<gtkDidIvovWrapperImpl&>(wrapper), "p", page);
  gtk_vnt_wave_wrapper_tab_ctrl_page_added(&static_cast<gtkDidIvovWrapperImpl&>(wrapper), nullptr, page);
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{23}));
  EXPECT_TRUE(owner.requests[0].intArguments.empty());
  EXPECT_EQ(owner.requests[0].mContext, page);
  g_object_unref(page);
  const std::vector<std::string> lines = recorded();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "add_plot \"live\" analog 1 0"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "add_plot \"lower\" analog 1 0"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "set_option legend_position \"No Legend\""), 1);
}

// The viewer's own tabs ("Text Editor" for a command file, "Message
// Logger", "Configure") are no plot pages: a plot request waiting for its
// page keeps waiting for the next plot page.
TEST_F(cZelWaveViewerTabTest, TheViewersOwnTabsAnswerNoPlotRequest) {
  cZelDidIvovWrapper& wrapper = *tab->getWrapper();
  // The viewer's word of the new page has not come (its tab records are
  // withdrawn while it makes the page): the request waits for a page.
  ASSERT_EQ(wrapper.unregisterWidgetCallbackFunctions(), 0);
  cZelAction request(97, std::string("live"), 7LL);
  tab->executeAction(request);
  ASSERT_EQ(wrapper.registerWidgetCallbackFunctions(), 0);
  ASSERT_EQ(wrapper.getPendingPlotRequests(), std::list<int>{7});
  owner.requests.clear();
  ASSERT_EQ(wrapper.cmdStd("show_text_editor 1"), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return !owner.requests.empty(); }));
  EXPECT_EQ(owner.requests[0].type, 23u);
  EXPECT_EQ(owner.requests[0].getStringArgument(0), "Text Editor");
  EXPECT_TRUE(owner.requests[0].intArguments.empty());
  GtkWidget* page = gtk_label_new("page");
  g_object_ref_sink(page);
  auto& client = static_cast<gtkDidIvovWrapperImpl&>(wrapper);
  for (const char* own : {"Message Logger", "Configure"}) gtk_vnt_wave_wrapper_tab_ctrl_page_added(&client, own, page);
  EXPECT_EQ(wrapper.getPendingPlotRequests(), std::list<int>{7});
  owner.requests.clear();
  gtk_vnt_wave_wrapper_tab_ctrl_page_added(&client, "plot 3", page);
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{23});
  EXPECT_EQ(owner.requests[0].intArguments, std::vector<int64_t>{7});
  g_object_unref(page);
}

// A plot request made while a command file holds the viewer waits unsent,
// so no page is paired with it, and the first update tick after the file
// sends it. The program's other own commands (the page's placement, a live
// plot's annotations) wait with it, in the order given, and none is
// refused into the log.
TEST_F(cZelWaveViewerTabTest, TheProgramsCommandsMadeWhileACommandFileRunsAreSentAtTheNextTick) {
  cZelDidIvovWrapper& wrapper = *tab->getWrapper();
  const auto saved = home / "viewer_settings.db";
  ASSERT_NO_FATAL_FAILURE(holdWithACommandFile(saved));

  owner.requests.clear();
  cZelAction request(97, std::string("live"), 5LL);
  tab->executeAction(request);
  cZelAction floating(zel::act_page_floating);
  tab->executeAction(floating);
  cZelAction clearNotes(zel::act_clear_annotations, std::string("live"));
  tab->executeAction(clearNotes);
  cZelAction tick(276);
  tab->executeAction(tick);
  EXPECT_TRUE(wrapper.getPendingPlotRequests().empty());
  EXPECT_EQ(wrapper.countUnsentPlotRequests(), 1u);
  // The live plots' options, the request, two placement lines, the clear.
  EXPECT_EQ(wrapper.countWaitingSteps(), 5u);
  // A held viewer takes no exit question: nothing is asked, nothing refused.
  EXPECT_TRUE(wrapper.askToExit());

  ASSERT_TRUE(letTheCommandFileEnd(saved)) << "the command file did not end";
  for (const cZelAction& report : owner.requests)
    EXPECT_TRUE(report.type != 23 || report.intArguments.empty()) << report.getStringArgument(0);
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
  owner.requests.clear();
  tab->executeAction(tick);
  gtkPumpFor(100);
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
  const auto isPage = [](const cZelAction& report) { return report.type == 23; };
  ASSERT_EQ(std::count_if(owner.requests.begin(), owner.requests.end(), isPage), 1);
  const auto page = std::find_if(owner.requests.begin(), owner.requests.end(), isPage);
  EXPECT_EQ(page->intArguments, std::vector<int64_t>{5});
  EXPECT_NE(page->mContext, nullptr);
  EXPECT_TRUE(wrapper.getPendingPlotRequests().empty());
  EXPECT_EQ(wrapper.countUnsentPlotRequests(), 0u);
  EXPECT_EQ(wrapper.countWaitingSteps(), 0u);

  std::vector<std::string> lines = recorded();
  ASSERT_GE(lines.size(), 5u);
  lines.erase(lines.begin(), lines.end() - 5);
  EXPECT_EQ(lines[0], "set_option legend_position \"No Legend\"");
  EXPECT_EQ(lines[1], "add_plot \"live\" analog 1 0");
  EXPECT_EQ(lines[2].rfind("set_option default_background_color 0x", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "set_option show_menu_bar 1");
  EXPECT_EQ(lines[4], "clear_annotations_in_plot \"live\"");
}

// The split's new plot is named in the action as soon as it returns, so a
// split asked for while a command file holds the viewer is not sent: the
// Messages page and the status bar say why, with a warning, and the log
// holds no refusal. Once the file has ended the split gives its new plot.
TEST_F(cZelWaveViewerTabTest, ASplitWhileACommandFileHoldsTheViewerIsToldAndNotRefused) {
  cZelAction request(zel::act_create_plot, std::string("live"), 5LL);
  tab->executeAction(request);
  const auto saved = home / "viewer_settings.db";
  ASSERT_NO_FATAL_FAILURE(holdWithACommandFile(saved));

  owner.requests.clear();
  cZelAction held(zel::act_split_plot, std::string("live"));
  tab->executeAction(held);
  EXPECT_FALSE(held.handled);
  EXPECT_EQ(held.getStringReturnValue(0), "");
  const std::string why = "The plot \"live\" is not split now: a command file or a command dialogue holds the "
                          "viewer's commands; ask for the two plots again once it has ended.";
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{zel::act_log_message_request, zel::act_status_message_request}));
  EXPECT_EQ(owner.requests[0].getStringArgument(0), why);
  EXPECT_EQ(owner.requests[0].intArguments, std::vector<int64_t>{severity_warning});
  EXPECT_EQ(owner.requests[1].getStringArgument(0), "Vantor Wave warning: " + why);

  ASSERT_TRUE(letTheCommandFileEnd(saved)) << "the command file did not end";
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
  cZelAction split(zel::act_split_plot, std::string("live"));
  tab->executeAction(split);
  EXPECT_TRUE(split.handled);
  const std::string lower = split.getStringReturnValue(0);
  EXPECT_FALSE(lower.empty());
  EXPECT_NE(lower, "live");
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
}

// The program opens its live data (the data plug-in's file, named after the
// edition) again whenever the crate's structure changes. An open the
// viewer holds in its queue (here behind a wait) runs on the viewer's
// synchronous road; the changed live data is read again there too, and the
// Messages page hears of no failure.
TEST_F(cZelWaveViewerTabTest, TheLiveDataOpenedAgainFromTheViewersQueueIsReadAgain) {
  cZelDidIvovWrapper& wrapper = *tab->getWrapper();
  ox3::cZelCurveData& live = data->getCurveData();
  // A module's channel appears: a section of the live data with one curve.
  const auto addModule = [&](const std::string& name) {
    cOxWpDataSection* section = live.lockAndFindOrPushSection(name);
    ASSERT_NE(section, nullptr);
    const unsigned curve = section->lockAndFindOrPushTimeVariable("Vmeas[0]", live.getCurveBufferSize(), ox_wp_volt);
    section->lockAndPushData(curve, 1.0, 10.0);
    section->lockAndPushData(curve, 2.0, 11.0);
  };
  const auto sections = [&] {
    int count = -1;
    return wrapper.cmdGetNbOfSections(count) == 0 ? count : -1;
  };
  const auto reopen = [&] {
    cZelAction structureChanged(zel::act_viewer_open_plugin_file);
    tab->executeAction(structureChanged);
  };
  addModule("module A");
  reopen();
  ASSERT_TRUE(gtkPumpUntil([&] { return sections() == 1; }, 20000)) << sections();

  addModule("module B");
  ASSERT_EQ(wrapper.cmdStd("wait 0.3"), 0);
  reopen();
  EXPECT_TRUE(gtkPumpUntil([&] { return sections() == 2; }, 20000)) << sections();
  EXPECT_TRUE(gtkPumpUntil([&] { return clientViewerReady(wrapper.getDidIvovWidget()); }));
  EXPECT_EQ(failuresLogged(), std::vector<std::string>{});
}

TEST_F(cZelWaveViewerTabTest, ThePageSizesTheViewerAndCloseDeletesIt) {
  GtkWidget* viewer = tab->getWrapper()->getDidIvovWidget();
  tab->on_size(640, 480);
  GtkAllocation allocation{};
  gtk_widget_get_allocation(viewer, &allocation);
  EXPECT_EQ(allocation.width, 640);
  EXPECT_EQ(allocation.height, 480);

  cZelAction floating(77);
  tab->executeAction(floating);
  std::vector<std::string> lines = recorded();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("set_option default_background_color 0x", 0), 0u);
  EXPECT_EQ(lines[1], "set_option show_menu_bar 1");

  cZelAction close(73);
  EXPECT_FALSE(tab->executeAction(close));
  EXPECT_EQ(tab->getWrapper(), nullptr);
  EXPECT_FALSE(tab->executeAction(floating));
}

// The program's end from an event that a command file's wait handles (a
// file run on the GUI thread from the viewer's text editor): the file
// stops in its wait and runs no more lines, the viewer's settings are
// written, and the viewer goes only with the page, after the file's code
// has returned.
TEST_F(cZelWaveViewerTabTest, AnEndDuringTheWaitOfAFileRunOnTheGuiThreadStopsIt) {
  const auto file = home / "gui.cmd";
  const auto after = home / "after_the_wait.db";
  std::ofstream(file) << "wait 600\nsave_configuration_file \"" << after.string() << "\"\n";
  struct cRun {
    cZelWaveViewerTab* tab;
    std::string file;
    bool returned = false;
  } run{tab, file.string()};
  g_idle_add(
      [](gpointer data) -> gboolean {
        auto* r = static_cast<cRun*>(data);
        gtkDidIvovWidgetMemory().find(r->tab->getWrapper()->getDidIvovWidget())->tryLockAndExecuteCommandFile(r->file);
        r->returned = true;
        return G_SOURCE_REMOVE;
      },
      &run);
  g_timeout_add(
      500,
      [](gpointer data) -> gboolean {
        cZelAction closing(zel::act_closing);
        static_cast<cRun*>(data)->tab->executeAction(closing);
        return G_SOURCE_REMOVE;
      },
      &run);
  ASSERT_TRUE(gtkPumpUntil([&] { return run.returned; })) << "the file's wait did not end";
  EXPECT_EQ(tab->getWrapper(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(after));
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "conf.db"));
}

// Two plots side by side on a split page of the program's viewer, the
// left with a 20 ms transient, the right with a 100 us one dropped into
// it: the program connects the time plots of a page, so both show one x
// range; once the user disconnects the page, each plot keeps the range it
// shows and an unzoom gives each its own data's range.
TEST_F(cZelWaveViewerTabTest, ThePlotsOfAPageShareTheirXRangeUntilTheUserDisconnectsThem) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(home, "slow\nv1 in 0 pulse(0 1 1m 1u 1u 5m 10m)\nr1 in 0 1k\n.tran 10u 20m\n.end\n",
                         "slow.raw", false));
  ASSERT_TRUE(runNgspice(home, "fast\nv1 n0 0 pulse(0 1 1u 1n 1n 50u 100u)\nr1 n0 0 1k\n.tran 100n 100u\n.end\n",
                         "fast.raw", false));
  cZelDidIvovWrapper& viewer = *tab->getWrapper();
  const auto configuration = [&]() -> wxZeruZarurereConfiguration& {
    return gtkDidIvovWidgetMemory().find(viewer.getDidIvovWidget())->getConfiguration();
  };
  // The program's plot options are the last of its start-up.
  ASSERT_TRUE(gtkPumpUntil([&] { return configuration().minimumPlotHeight == 120; }));
  EXPECT_TRUE(configuration().autoConnectPlots);
  wxZeruZarurereWidgetImpl* explorer = gtkDidIvovWidgetMemory().find(viewer.getDidIvovWidget())->getExplorer();
  const auto page = [&] {
    return dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(
        explorer->notebook()->getDrawArea(std::string("L")));
  };
  const auto plots = [&]() -> std::vector<wxSinglePlotWidgetImpl*> {
    if (page() == nullptr || page()->contentImpl == nullptr) return {};
    return {page()->contentImpl->plotWindows.begin(), page()->contentImpl->plotWindows.end()};
  };
  // As a user's command files, run in the viewer's worker as the program runs one.
  const auto run = [&](const std::string& name, const std::string& lines) {
    std::ofstream(home / name) << lines;
    viewer.cmdStd("execute_command_file \"" + (home / name).string() + "\"");
    return gtkPumpUntil([&] { return viewer.cmdStd("# probe") == 0; });
  };
  ASSERT_TRUE(run("left.cmd", "open_file \"" + (home / "slow.raw").string() + "\"\nopen_file \"" +
                                  (home / "fast.raw").string() + "\"\nadd_plot L analog 0 1\n" +
                                  "add_curve_to_plot_by_name L slow.raw v(in) 0\nsplit_vertically L\n"));
  ASSERT_EQ(plots().size(), 2u) << ::testing::PrintToString(failuresLogged());
  wxSinglePlotWidgetImpl& left = *plots()[0];
  wxSinglePlotWidgetImpl& right = *plots()[1];
  // The right curve comes as a drop from the browser ends: the loaded curve
  // offered to the plot under the pointer.
  wxZeruZarurereConfiguration& clip = configuration();
  ox3::cCurvePlotDataSection* fast = clip.dataFile->getDataSectionPtrFromName("fast.raw");
  ASSERT_NE(fast, nullptr);
  clip.initDragAndDropCopyOperation();
  clip.dragAndDropEntries.emplace_back(wxCurveDescription(fast, fast->findVariableIndex("v(n0)")));
  wxZeruZarurereAction drop(false, zeruZarurereActionNumber::act_drop_curves_in_plot);
  right.executeAction(drop);
  ASSERT_EQ(right.curves.size(), 1u) << ::testing::PrintToString(failuresLogged());
  gtkPumpFor(100);
  EXPECT_TRUE(page()->contentImpl->checkIfPlotIsConnected(&left)) << "the program left the page's plots apart";
  EXPECT_DOUBLE_EQ(left.xAxis.minValue, right.xAxis.minValue);
  EXPECT_DOUBLE_EQ(left.xAxis.maxValue, right.xAxis.maxValue);
  const double sharedMax = left.xAxis.maxValue;

  // The page's "Connect Plots" switched off.
  wxZeruZarurereAction disconnect(false, zeruZarurereActionNumber::act_connect_plots, false);
  page()->contentImpl->executeAction(disconnect);
  gtkPumpFor(100);
  EXPECT_FALSE(page()->contentImpl->checkIfPlotIsConnected(&left));
  EXPECT_DOUBLE_EQ(left.xAxis.maxValue, sharedMax);
  EXPECT_DOUBLE_EQ(right.xAxis.maxValue, sharedMax);
  // The shown range has a margin of 1 % beyond the data.
  left.unzoom(true);
  right.unzoom(true);
  gtkPumpFor(100);
  EXPECT_NEAR(left.xAxis.maxValue, 20e-3 * 1.0101, 1e-6);
  EXPECT_NEAR(right.xAxis.maxValue, 100e-6 * 1.0101, 1e-8);
  // "Unzoom" in the left plot leaves the right one alone.
  left.unzoom(true);
  gtkPumpFor(100);
  EXPECT_NEAR(right.xAxis.maxValue, 100e-6 * 1.0101, 1e-8);
}

// The program's viewer speaks of graphs: its four plot options go out in
// their order on every registration, and its calculator's curves are
// "graph", "graph_1", …, where a host's viewer keeps "plot".
TEST_F(cZelWaveViewerTabTest, TheProgramsViewerNamesItsCalculatorCurvesGraphs) {
  cZelDidIvovWrapper& viewer = *tab->getWrapper();
  wxZeruZarurereConfiguration& configuration =
      gtkDidIvovWidgetMemory().find(viewer.getDidIvovWidget())->getConfiguration();
  // The program's plot options are the last of its start-up.
  ASSERT_TRUE(gtkPumpUntil([&] { return configuration.useGraphInsteadOfPlot; }));
  cZelAction again(74);
  EXPECT_TRUE(tab->executeAction(again));
  EXPECT_EQ(recorded(), (std::vector<std::string>{"set_option auto_connect_plots 1",
                                                  "set_option minimum_analog_plot_height 120",
                                                  "set_option draw_delta_labels 0",
                                                  "set_option use_graph_instead_of_plot 1"}));
  ASSERT_EQ(viewer.cmdStd("add_plot C analog"), 0);
  ASSERT_EQ(viewer.cmdStd("add_algebraic_curve_to_plot C \"sin(x)\""), 0);
  ASSERT_EQ(viewer.cmdStd("add_algebraic_curve_to_plot C \"cos(x)\""), 0);
  const ox3::cCurvePlotDataSection* computed =
      configuration.dataFile->getDataSectionPtrFromName("Post Processing - C");
  ASSERT_NE(computed, nullptr);
  std::vector<std::string> names;
  for (const auto& curve : computed->mVariables) names.push_back(curve.name);
  EXPECT_EQ(names, (std::vector<std::string>{"graph", "graph_1"}));
}

// The lock that keeps a second copy off the program's settings is a
// settings file to the viewer's exports: neither its name nor a link to it
// is an export's target, and the refusal names the file.
TEST_F(cZelWaveViewerTabTest, NoExportWritesOverTheSettingsLock) {
  const std::string lock = cZelSettingsLock::lockFileOf(data->getConfigFileName());
  std::filesystem::create_directories(std::filesystem::path(lock).parent_path());
  std::ofstream(lock) << "held";
  const auto link = home / "lock-link.csv";
  std::filesystem::create_symlink(lock, link);
  const wxZeruZarurereConfiguration& viewer =
      gtkDidIvovWidgetMemory().find(tab->getWrapper()->getDidIvovWidget())->getConfiguration();
  for (const std::string& target : {lock, link.string()}) {
    SCOPED_TRACE(target);
    const std::string refusal = viewer.exportRefusal(target);
    EXPECT_NE(refusal.find(".lock"), std::string::npos) << refusal;
  }
  EXPECT_EQ(viewer.exportRefusal((home / "free.csv").string()), "");
}

// A white background and the local time zone are where a viewer without
// settings starts; the user's choices, once saved with the viewer's
// settings, are the ones the next page starts on.
TEST_F(cZelWaveViewerTabTest, TheBackgroundAndTimeZoneChosenByTheUserOutliveARestart) {
  const auto configuration = [&]() -> wxZeruZarurereConfiguration& {
    return gtkDidIvovWidgetMemory().find(tab->getWrapper()->getDidIvovWidget())->getConfiguration();
  };
  EXPECT_TRUE(configuration().mUseWhiteBackground);
  EXPECT_EQ(configuration().timeZoneType, unsigned(zeruZarurereConfiguration::time_zone_local));
  ASSERT_EQ(tab->getWrapper()->cmdStd("set_option use_white_background 0"), 0);
  configuration().timeZoneType = zeruZarurereConfiguration::time_zone_universal;
  ASSERT_EQ(tab->getWrapper()->cmdStd("save_configuration_file"), 0);
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "conf.db"));

  delete tab;
  tab = new cZelWaveViewerTab(holder, *data, owner);
  ASSERT_NE(tab->getWrapper(), nullptr);
  ASSERT_TRUE(clientViewerReady(tab->getWrapper()->getDidIvovWidget()));
  EXPECT_FALSE(configuration().mUseWhiteBackground);
  EXPECT_EQ(configuration().timeZoneType, unsigned(zeruZarurereConfiguration::time_zone_universal));
}

// A first start has no viewer settings to read, which is nothing to tell;
// a settings file that does not read is told as the viewer's
// read_configuration_file tells a file it cannot load, with its reason, on
// the Messages page and in the viewer's --log file, with SQLite's reason in
// the program's words on standard error, and stays as it was: a viewer file cut short as
// a full disk leaves it, and a file that is no database at all. A file of 0
// bytes is an empty store, filled as at a first start, without a word.
TEST_F(cZelWaveViewerTabTest, ASettingsFileThatDoesNotReadIsToldWithItsReasonNotAFirstStart) {
  const std::filesystem::path file = home / ".Marnel" / "conf.db";
  const auto said = [&] {
    gtkPumpFor(100);
    std::vector<std::string> lines;
    for (const cZelAction& request : owner.requests)
      if (request.type == 13 || request.type == 14) lines.push_back(request.getStringArgument(0));
    owner.requests.clear();
    return lines;
  };
  const auto heard = [](const std::vector<std::string>& lines, const std::string& word) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(word) != std::string::npos; });
  };
  // The first start writes its first-start settings at once, without a word.
  EXPECT_EQ(heard(said(), "fail") + heard(said(), "Could not"), 0);
  ASSERT_TRUE(std::filesystem::exists(file));
  delete tab;
  tab = nullptr;
  // The viewer's own file, grown past one page by a stored folder and cut
  // inside its second page.
  ASSERT_EQ(pythonOutput("import sqlite3\n"
                         "c = sqlite3.connect(r'''" + file.string() + "''')\n"
                         "c.execute('create table if not exists filler (x blob)')\n"
                         "c.execute('insert into filler values (zeroblob(20000))')\n"
                         "c.commit()\nprint('ok')\n"),
            "ok\n");
  std::filesystem::resize_file(file, 6000);
  std::ifstream cut(file, std::ios::binary);
  const std::string damaged(std::istreambuf_iterator<char>(cut), {});

  const std::string reason = " (database disk image is malformed). The viewer runs on the default settings and "
                             "will not write over that file.";
  const std::string expected = "Could not read the configuration file " + file.string() + reason;
  // The tab made anew on the file as it stands: the lines it said and what
  // it wrote to standard error.
  const std::filesystem::path log = home / "viewer.log";
  const auto openedAnew = [&] {
    owner.requests.clear();
    data->mProgramArguments = {"oxtuvo", "--log", log.string()};
    testing::internal::CaptureStderr();
    tab = new cZelWaveViewerTab(holder, *data, owner);
    std::vector<std::string> lines = said();
    return std::make_pair(std::move(lines), testing::internal::GetCapturedStderr());
  };
  for (const std::string& kept : {damaged, std::string("no settings here")}) {
    SCOPED_TRACE(kept.size());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kept;
    const auto [lines, errors] = openedAnew();
    ASSERT_NE(tab->getWrapper(), nullptr);
    const std::string line = kept == damaged ? expected
                                             : "Could not read the configuration file " + file.string() +
                                                   " (file is not a database). The viewer runs on the default "
                                                   "settings and will not write over that file.";
    EXPECT_EQ(heard(lines, "Could not load configuration at " + file.string() + "."), 1)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(heard(lines, "Could not"), 1) << ::testing::PrintToString(lines);
    const std::string why = kept == damaged ? "database disk image is malformed" : "file is not a database";
    const std::string reasonLine = "The file \"" + file.string() + "\" cannot be read (" + why + ").";
    EXPECT_EQ(heard(lines, reasonLine), 1) << ::testing::PrintToString(lines);
    std::ifstream logged(log);
    const std::string logText(std::istreambuf_iterator<char>(logged), {});
    // A log file at its default level keeps errors: the reason's line.
    EXPECT_NE(logText.find(reasonLine), std::string::npos) << logText;
    EXPECT_EQ(heard(lines, "read_configuration_file"), 0) << ::testing::PrintToString(lines);
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
    // Only a first start writes at once: a file that does not read stays as it was.
    delete tab;
    tab = nullptr;
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), kept);
  }

  std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
  const auto [lines, errors] = openedAnew();
  ASSERT_NE(tab->getWrapper(), nullptr);
  EXPECT_EQ(heard(lines, "Could not") + heard(lines, "fail") + heard(lines, "write over"), 0)
      << ::testing::PrintToString(lines);
  EXPECT_EQ(errors.find("write over"), std::string::npos) << errors;
  EXPECT_EQ(runSqliteCli(file.string(), home.path(), "select count(*) > 0 from perm_data;"), "1\n");
}

// A home of Latin-1 bytes, as a colleague's account from another machine
// has it: the file the viewer opened is among its recent files after the
// program's end, in the settings file at the home's real bytes as SQLite's
// own tool reads it, and again in "Recently Opened" of the next start.
TEST_F(cZelWaveViewerTabTest, TheRecentFilesOutliveARestartUnderAHomeWhoseNameIsNoUtf8) {
  delete tab;
  tab = nullptr;
  const std::filesystem::path latin1 = home / "M\xfcller";
  ASSERT_TRUE(std::filesystem::create_directory(latin1));
  environment.set("HOME", latin1.string());
  const std::string file = (latin1 / "Pr\xfc" "fung.csv").string();
  ASSERT_TRUE(clientWriteCsv(file));
  const auto recentFiles = [&]() -> const std::list<std::string>& {
    return gtkDidIvovWidgetMemory().find(tab->getWrapper()->getDidIvovWidget())->getConfiguration().recentFiles;
  };
  const auto holdsFile = [&] {
    const std::list<std::string>& recent = recentFiles();
    return std::find(recent.begin(), recent.end(), file) != recent.end();
  };

  tab = new cZelWaveViewerTab(holder, *data, owner);
  ASSERT_NE(tab->getWrapper(), nullptr);
  ASSERT_TRUE(clientViewerReady(tab->getWrapper()->getDidIvovWidget()));
  tab->getWrapper()->cmdOpenFileStd(file);
  ASSERT_TRUE(gtkPumpUntil(holdsFile, 10000)) << "the viewer did not open " << file;
  cZelAction end(zel::act_closing);
  tab->executeAction(end);
  delete tab;
  tab = nullptr;

  const std::filesystem::path settings = latin1 / ".Marnel" / "conf.db";
  std::string hex;
  for (unsigned char c : file) hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
  EXPECT_EQ(runSqliteCli(settings.string(), home.path(),
                         "select count(*) > 0 from perm_data where instr(cast(data as blob), X'" + hex + "') > 0;"),
            "1\n");

  tab = new cZelWaveViewerTab(holder, *data, owner);
  ASSERT_NE(tab->getWrapper(), nullptr);
  ASSERT_TRUE(clientViewerReady(tab->getWrapper()->getDidIvovWidget()));
  EXPECT_TRUE(holdsFile()) << "\"Recently Opened\" of the next start lost " << file;
}

}  // namespace
}  // namespace ox3::test
