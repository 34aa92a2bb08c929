/*
 * Runs a plug-in page against a loaded plug-in library and checks both directions of the traffic
 * between them. The fixture puts the library into the configuration, sets the library's own test
 * variables and then has the page create its plug-in widget. Commands start in the library and
 * come back to the page, which carries them out on its plot or passes them to the viewer, played
 * here by host.answer. Actions given to the page travel the other way and are read back from a log
 * inside the library.
 */
#include "viewer/plots/wxPostProcessPlugin.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

// A plug-in page over a real plug-in library built by the tests; its
// exported test variables and call-back drivers are found with dlsym.
class postProcessPluginTest : public ox3::test::plotPageFixture<wxPostProcessPlugin> {
 protected:
  // Stays null in a test that does not call open, and then symbol and the helpers built on it must
  // not be used.
  void* library = nullptr;
  std::string libraryPath;

  // T may be the type of a variable or of a function. The name must be exported by the library:
  // dlsym returns null for an unknown one, and the callers use the result at once.
  template <class T>
  T* symbol(const char* name) {
    return reinterpret_cast<T*>(::dlsym(library, name));
  }
  int run(const char* command) { return symbol<int(const char*)>("ox_test_run_command")(command); }
  std::vector<std::string> result() {
    std::vector<std::string> lines;
    const char** array = symbol<const char**()>("ox_test_command_result")();
    // A null array gets a marker line of its own, so that it can be told from an empty list.
    if (array == nullptr) return {"<null>"};
    // The array ends with a null pointer. The lines are copied, so they stay valid when a later
    // command changes the library's result.
    for (; *array != nullptr; ++array) lines.push_back(*array);
    return lines;
  }
  // Loads the kind into the configuration's plug-in list and builds the
  // page for its first widget entry.
  void open(const std::string& kind, int showPlot = 1, int maxCurves = -1) {
    libraryPath = std::string(OX_TEST_PAGE_PLUGIN_DIR) + "/libox_plugin_page_" + kind + ".so";
    wxZeruZarurerePluginConfiguration plugin;
    ASSERT_TRUE(plugin.loadPluginLibrary(libraryPath)) << sink.all();
    ASSERT_EQ(plugin.mMenuEntries.size(), 1u);
    // Set before push_back, which copies the entry into the list. The page takes its menu id from
    // there.
    plugin.mMenuEntries[0].mCommandId = 4711;
    configuration.plugins.push_back(plugin);
    // RTLD_NOLOAD gives a handle only if the library is already loaded, so the variables found
    // through it are the ones the page's plug-in uses. The handle counts as a reference of its own
    // and needs the dlclose in TearDown.
    library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    *symbol<int>("ox_test_show_plot") = showPlot;
    *symbol<int>("ox_test_max_curves") = maxCurves;
    *symbol<int>("ox_test_property_calls") = 0;
    *symbol<int>("ox_test_action_count") = 0;
    // Comes after the variables are set, because the plug-in's properties are read while the page
    // is created. The counters start from 0 here, since a library that stays loaded keeps its old
    // values.
    page->createProcessPlugin(0, 0);
    settle();
  }
  std::vector<int> widgetActions() {
    const int* actions = symbol<int>("ox_test_actions");
    return std::vector<int>(actions, actions + *symbol<int>("ox_test_action_count"));
  }
  void TearDown() override {
    // The page goes first, while this handle still keeps the library loaded for it.
    ox3::test::plotPageFixture<wxPostProcessPlugin>::TearDown();
    if (library != nullptr) ::dlclose(library);
  }
};

TEST_F(postProcessPluginTest, PropertiesShapeThePageAndCommandsDriveIt) {
  open("well_behaved", 0, 3);
  ASSERT_NE(page->pluginPage, nullptr);
  ASSERT_EQ(page->plotWindows.size(), 1u);
  wxSinglePlotWidgetImpl* plot = page->plotWindows.front();
  EXPECT_EQ(page->analogPlotVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::plugin);
  EXPECT_EQ(page->pluginMenuId, 4711);
  EXPECT_EQ(page->pluginLibraryName, libraryPath);
  EXPECT_FALSE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer()) << "property 8 was 0";
  EXPECT_EQ(page->analogPlotVirtualGetNumberOfAllowedCurves(plot), 3);
  EXPECT_EQ(page->analogPlotVirtualGetNumberOfAllowedCurves(nullptr), -1);
  EXPECT_EQ(*symbol<int>("ox_test_access_table_seen"), 0) << "this host fills no access table";
  EXPECT_NE(page->dataPluginContext, 0u) << "the parser table joined the loaded data";

  // The plot starts hidden, so the toggle has to show it. Hide and show then each start from the
  // opposite state and must change something.
  EXPECT_EQ(run("show_or_hide_plot_widget"), 0);
  EXPECT_TRUE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(run("hide_plot_widget"), 0);
  EXPECT_FALSE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(run("show_plot_widget"), 0);
  EXPECT_TRUE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(run("get_current_plot_name"), 0);
  EXPECT_EQ(result(), std::vector<std::string>{page->pageName});

  // Other commands go to the viewer; only a command it marks done with a
  // result of 0 succeeds, and then its replies become the result lines.
  EXPECT_EQ(run("zoom_plot 1 2"), 1);
  EXPECT_EQ(result(), std::vector<std::string>{page->pageName}) << "results stay without an answer";
  std::vector<std::vector<std::string>> seen;
  // Answers only types 258 and 296 and leaves other actions unhandled. The arguments are saved
  // before the reply overwrites argument 0, so seen[0] keeps the command while the result lines
  // become "reply" and the untouched page name.
  host.answer = [&](wxZeruZarurereAction& action) {
    if (action.type != 258 && action.type != 296) return;
    seen.push_back(action.stringArguments);
    action.handled = true;
    action.setIntReturnValue(action.type == 258 ? 0 : 5, 0);
    if (action.type == 258) action.setStringArgument("reply", 0);
  };
  EXPECT_EQ(run("zoom_plot 1 2"), 0);
  EXPECT_EQ(result(), (std::vector<std::string>{"reply", page->pageName}));
  // The action was marked handled, yet its value 5 is not 0, so the command counts as failed.
  EXPECT_EQ(run("register_as_data_plugin"), 1) << "the viewer answered 5";
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"zoom_plot 1 2", page->pageName}));
  EXPECT_EQ(seen[1], std::vector<std::string>{libraryPath});

  // Careless calls: a null command or a null page.
  EXPECT_EQ(symbol<int(void*, const char*)>("ox_test_run_command_with")(page, nullptr), 1);
  EXPECT_EQ(symbol<int(void*, const char*)>("ox_test_run_command_with")(nullptr, "show_plot_widget"), 1);
  EXPECT_EQ(symbol<const char**(void*)>("ox_test_command_result_with")(nullptr), nullptr);
}

TEST_F(postProcessPluginTest, PageActionsReachThePluginAndTheTabClosesOnce) {
  open("well_behaved");
  wxSinglePlotWidgetImpl* plot = page->plotWindows.front();
  EXPECT_TRUE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(page->analogPlotVirtualGetNumberOfAllowedCurves(plot), -1);

  for (unsigned number : {149u, 150u}) {
    wxZeruZarurereAction action(std::string(), number);
    page->executeAction(action);
  }
  // A plug-in is addressed by its library path with 154 and by its menu id with 155. An id that
  // does not match, such as 4712, must leave flagFound unset so that the search can go on
  // elsewhere.
  wxZeruZarurereAction byName(std::string(), 154u, libraryPath);
  page->executeAction(byName);
  EXPECT_TRUE(byName.flagFound && byName.handled);
  wxZeruZarurereAction byId(std::string(), 155u);
  byId.setIntArgument(4711, 0);
  page->executeAction(byId);
  EXPECT_TRUE(byId.flagFound && byId.handled);
  wxZeruZarurereAction otherId(std::string(), 155u);
  otherId.setIntArgument(4712, 0);
  page->executeAction(otherId);
  EXPECT_FALSE(otherId.flagFound);

  // Neither closing the plot nor a triggered event may remove the page's plot or add to the
  // plug-in's log, as the exact list below shows.
  page->analogPlotVirtualCloseChildWindow(plot);
  page->analogPlotVirtualTriggerEvent(7);
  EXPECT_EQ(page->plotWindows.size(), 1u);

  page->postProcessPlotWidgetVirtualTabCloses();
  page->postProcessPlotWidgetVirtualTabCloses();
  // Actions 149 and 150 arrive as 14 and 15, and the two closes leave a single 13.
  EXPECT_EQ(widgetActions(), (std::vector<int>{14, 15, 13}));
  EXPECT_EQ(page->dataPluginContext, 0u);
}

TEST_F(postProcessPluginTest, APluginThatNeverEndsItsPropertyWalkIsCutOff) {
  open("endless");
  // The library keeps offering properties, so the page's own limit has to end the walk. The page
  // and its plot are still built afterwards.
  EXPECT_EQ(*symbol<int>("ox_test_property_calls"), wxPostProcessPlugin::maxWidgetPropertyIds);
  ASSERT_NE(page->pluginPage, nullptr);
  EXPECT_TRUE(page->plotWindows.front()->boxSizerVirtualCheckWidgetIsVisibleToSizer());
}

TEST_F(postProcessPluginTest, NumbersOutsideThePluginListGiveAPlotOnly) {
  // The list has no entry 3. The page then has a plot but no plug-in behind it: showing and hiding
  // still work, while registering the plug-in fails.
  page->createProcessPlugin(3, 0);
  settle();
  EXPECT_EQ(page->pluginPage, nullptr);
  ASSERT_EQ(page->plotWindows.size(), 1u);
  EXPECT_TRUE(page->plotWindows.front()->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(page->executePluginCommand("register_as_data_plugin"), 1);
  EXPECT_EQ(page->executePluginCommand("hide_plot_widget"), 0);
}

}  // namespace
