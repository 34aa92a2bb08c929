#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using pluginPage = wxCurveDrawWidgetImpl<wxPostProcessPlugin>;

// A viewer that registered the post-process test plug-in (a GTK label as
// its widget) and answers the plug-in's viewer commands as an embedding
// program does: it runs them through the viewer's own command language.
class shellPluginPageTest : public shellFixture {
 protected:
  void SetUp() override {
    shellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    libraryPath = path("libox_plugin_page_copy.so");
    std::filesystem::copy_file(std::string(OX_TEST_SHELL_PLUGIN_DIR) + "/libox_plugin_page.so", libraryPath);
    wxZeruZarurereAction registration(false, 487);
    registration.setStringArgument(libraryPath, 0);
    viewer->executeAction(registration);
    ASSERT_TRUE(registration.handled);
    library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    *symbol<int>("ox_test_show_plot") = 1;
    *symbol<int>("ox_test_max_curves") = -1;
    host.onAction = [this](wxZeruZarurereAction& action) {
      if (action.actionNumber() != 258) return;
      wxZeruZarurereCommand command;
      if (!command.parseCommandString(action.getStringArgument(0), viewer->logger())) return;
      const int code = viewer->executeCommand(command, false);
      action.setIntReturnValue(code, 0);
      action.stringArguments = command.returnValues;
      action.handled = true;
    };
  }
  void TearDown() override {
    host.onAction = nullptr;
    shellFixture::TearDown();
    if (library != nullptr) ::dlclose(library);
  }
  template <class T>
  T* symbol(const char* name) {
    return reinterpret_cast<T*>(::dlsym(library, name));
  }
  int run(const char* command) { return symbol<int(const char*)>("ox_test_run_command")(command); }
  std::vector<std::string> result() {
    std::vector<std::string> lines;
    const char** array = symbol<const char**()>("ox_test_command_result")();
    for (; array != nullptr && *array != nullptr; ++array) lines.push_back(*array);
    return lines;
  }
  std::vector<int> widgetActions() {
    const int* actions = symbol<int>("ox_test_actions");
    return std::vector<int>(actions, actions + *symbol<int>("ox_test_action_count"));
  }
  // Opens the plug-in's one widget entry as the viewer's menu does.
  pluginPage* open() {
    wxZeruZarurereAction pick(false, 153);
    pick.setIntArgument(0, 0);
    pick.setIntArgument(0, 1);
    book().executeAction(pick);
    gtkPumpFor(50);
    return dynamic_cast<pluginPage*>(book().getDrawArea("Open Lab"));
  }

  std::string libraryPath;
  void* library = nullptr;
};

TEST_F(shellPluginPageTest, NotebookHostsThePluginsWidgetAndRunsItsCommands) {
  pluginPage* page = open();
  ASSERT_NE(page, nullptr);
  wxPostProcessPlugin& content = *page->contentImpl;
  EXPECT_EQ(page->contentWidget, static_cast<gtkOxWidget*>(&content));
  EXPECT_EQ(page->curveDrawWidgetVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::plugin);
  EXPECT_EQ(content.pluginLibraryName, libraryPath);
  EXPECT_EQ(content.pluginMenuId, configuration.plugins[0].mMenuEntries[0].mCommandId);
  // The plug-in's label sits inside the page and is on the screen.
  ASSERT_NE(content.pluginPage, nullptr);
  GtkWidget* label = content.pluginPage->pluginWidget;
  EXPECT_TRUE(GTK_IS_LABEL(label));
  EXPECT_TRUE(gtk_widget_is_ancestor(label, page->getGtkWidget()));
  EXPECT_TRUE(gtkPumpUntil([&] { return gtk_widget_get_mapped(label) != FALSE; }));
  // Hosted by the viewer, it joined the loaded data as a data plug-in.
  EXPECT_NE(content.dataPluginContext, 0u);

  ASSERT_EQ(content.plotWindows.size(), 1u);
  wxSinglePlotWidgetImpl* plot = content.plotWindows.front();
  EXPECT_EQ(run("hide_plot_widget"), 0);
  EXPECT_FALSE(plot->boxSizerVirtualCheckWidgetIsVisibleToSizer());
  EXPECT_EQ(run("get_current_plot_name"), 0);
  EXPECT_EQ(result(), std::vector<std::string>{"Open Lab"});
  // A command of the viewer's language goes up through the notebook and
  // comes back with the viewer's replies.
  EXPECT_EQ(run("get_number_of_plots"), 0);
  const auto sent = host.numbered(258);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].stringArguments, (std::vector<std::string>{"get_number_of_plots", "Open Lab"}));
  const std::vector<std::string> replies = result();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_GE(std::stoi(replies[0]), 1) << "the plug-in page is a plot page";
  EXPECT_NE(run("no_such_command_at_all"), 0);

  // The page splits in no direction, and closing it tells the plug-in once.
  std::vector<std::string> created;
  EXPECT_FALSE(book().actionSplitHorizontally("", false, "Open Lab", created));
  EXPECT_FALSE(book().actionSplitVertically("", false, "Open Lab", created));
  EXPECT_EQ(content.plotWindows.size(), 1u);
  ASSERT_TRUE(book().closePlot("Open Lab"));
  gtkPumpFor(20);
  EXPECT_EQ(widgetActions(), std::vector<int>{13});
}

}  // namespace
