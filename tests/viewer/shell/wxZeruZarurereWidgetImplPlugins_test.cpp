/*
 * Loads and unloads copied plug-in libraries in a started viewer by sending numbered actions
 * straight to it, then compares what the viewer reports in several places: the action's handled
 * flag, the configured plug-in list, the host's log, the GTK menu tree and the notebook's pages.
 * Libraries are installed into bin/ before the command that should find them, and the paths
 * returned by the install step are compared as text with the list and the log. Menu entries are
 * looked up afresh by label, since loading and unloading change them.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "gui/backend/gtkOxMenuBar.h"
#include "tests/viewer/shell/shellTestSupport.h"

namespace ox3::test {
namespace {

// A started viewer with its menu bar, whose executable file location lies
// in a temporary directory that each test fills with copies of the test
// plug-ins (fresh copies load as libraries of their own).
class pluginRegistrationTest : public shellFixture {
 protected:
  // The menu bar flag is set before the base set-up so that it is already on while that set-up
  // runs. Without a menu bar, item() returns null for every path.
  void SetUp() override {
    configuration.sideBarSettings.showMenuBar = true;
    shellFixture::SetUp();
    std::filesystem::create_directories(path("bin"));
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so it
    // is on disk before the location names it.
    std::ofstream(path("bin/viewer")) << "code";
    configuration.executableFileLocation = path("bin/viewer");
  }

  // Copies the test library of that kind ("gui", "data", "neither") into
  // bin/ under the name; its full path.
  std::string install(const std::string& kind, const std::string& name) {
    const std::string target = path("bin/" + name);
    // Overwriting lets a test install the same name twice; without the option, copy_file throws
    // when the target exists.
    std::filesystem::copy_file(std::string(OX_TEST_SHELL_PLUGIN_DIR) + "/libox_plugin_" + kind + ".so", target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
  }
  // Runs the action in the calling thread and reads the handled flag from the same object
  // afterwards. An empty argument is not set at all, so it cannot be told from a call without one.
  bool command(unsigned number, const std::string& argument = std::string()) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
    if (!argument.empty()) action.setStringArgument(argument, 0);
    viewer->executeAction(action);
    return action.handled;
  }
  // A multiset ignores the order of registration but keeps duplicates, so a library registered
  // twice under one path would show. Data plug-ins do not appear here, only in the log.
  std::multiset<std::string> registered() const {
    std::multiset<std::string> paths;
    for (const auto& plugin : configuration.plugins) paths.insert(plugin.mLibraryPath);
    return paths;
  }
  // Matches whole lines, not parts of them. Counts add up within a test until host.reset(), which
  // is why a second registration of the same data plug-in is expected as 2.
  size_t count(unsigned severity, const std::string& text) {
    const auto texts = host.logged(severity);
    return size_t(std::count(texts.begin(), texts.end(), text));
  }

  // --- the menu bar as GTK holds it ---
  static std::string label(GtkWidget* item) {
    const gchar* text = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    return text != nullptr ? text : "";
  }
  // Takes a null shell as an empty menu, so a missing sub-menu ends in a failed size check and not
  // in a crash. The widgets stay owned by GTK.
  static std::vector<GtkWidget*> items(GtkWidget* shell) {
    std::vector<GtkWidget*> result;
    if (shell == nullptr) return result;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* c = children; c != nullptr; c = c->next)
      if (GTK_IS_MENU_ITEM(c->data) && !GTK_IS_SEPARATOR_MENU_ITEM(c->data)) result.push_back(GTK_WIDGET(c->data));
    // Frees the list only, not the widgets in it.
    g_list_free(children);
    return result;
  }
  static std::vector<std::string> labels(GtkWidget* shell) {
    std::vector<std::string> result;
    for (GtkWidget* item : items(shell)) result.push_back(label(item));
    return result;
  }
  // Walks down from the menu bar, one label per level. Among equal labels the last one wins: with
  // two "Eye Lab" entries the second is returned. An empty path gives null.
  GtkWidget* item(const std::vector<std::string>& path) const {
    GtkWidget* shell = viewer->menuBar != nullptr ? viewer->menuBar->getGtkWidget() : nullptr;
    GtkWidget* found = nullptr;
    for (const std::string& name : path) {
      // Cleared at each level, otherwise a miss further down would return the parent entry.
      found = nullptr;
      for (GtkWidget* each : items(shell))
        if (label(each) == name) found = each;
      if (found == nullptr) return nullptr;
      shell = gtk_menu_item_get_submenu(GTK_MENU_ITEM(found));
    }
    return found;
  }
  GtkWidget* submenu(const std::vector<std::string>& path) const {
    GtkWidget* head = item(path);
    return head != nullptr ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(head)) : nullptr;
  }
  bool hasPage(const std::string& name) { return book().getDrawArea(name) != nullptr; }
};

TEST_F(pluginRegistrationTest, DiscoveryRegistersCandidatesByNameAndKindAndTellsTheMenuOnce) {
  // Only "[lib]ox_plugin_" names ending in ".so" in any case are tried.
  const std::string gui = install("gui", "libox_plugin_a.so");
  const std::string upper = install("gui", "ox_plugin_f.SO");
  const std::string data = install("data", "ox_plugin_b.so");
  const std::string neither = install("neither", "ox_plugin_n.so");
  for (const char* name : {"other.so", "Ox_plugin_c.so", "ox_plugin_d.so.1", "liblibox_plugin_e.so"})
    install("gui", name);

  ASSERT_EQ(item({"Extensions"}), nullptr);
  // One candidate that fails to load does not turn the answer false when others register.
  EXPECT_TRUE(command(485));
  EXPECT_EQ(registered(), (std::multiset<std::string>{gui, upper}));
  EXPECT_EQ(count(1, "The plugin library \"" + gui + "\" was registered."), 1u);
  EXPECT_EQ(count(1, "The data plugin \"" + data + "\" was registered."), 1u);
  EXPECT_EQ(count(3, "Failed to register the library \"" + neither + "\"."), 1u);
  // These are copies of the loadable library, so a wrong attempt would show in registered() above;
  // this loop rules out a failed attempt as well.
  for (const char* name : {"other.so", "Ox_plugin_c.so", "ox_plugin_d.so.1", "liblibox_plugin_e.so"})
    EXPECT_EQ(count(3, "Failed to register the library \"" + path(std::string("bin/") + name) + "\"."), 0u) << name;
  // One sub-menu per plug-in, with its two entries.
  EXPECT_EQ(labels(submenu({"Extensions"})), (std::vector<std::string>{"Eye Lab", "Eye Lab"}));
  EXPECT_EQ(labels(submenu({"Extensions", "Eye Lab"})), (std::vector<std::string>{"Open Eye", "Open Jitter"}));

  // Registered libraries are refused again; nothing new, no new entries.
  EXPECT_FALSE(command(485));
  EXPECT_EQ(count(3, "The plugin library \"" + gui + "\" has already been registered."), 1u);
  EXPECT_EQ(configuration.plugins.size(), 2u);
  EXPECT_EQ(items(submenu({"Extensions"})).size(), 2u);
}

TEST_F(pluginRegistrationTest, DataPluginsAloneAnswerFalseAndMakeNoMenu) {
  const std::string data = install("data", "ox_plugin_b.so");
  EXPECT_FALSE(command(485));
  EXPECT_EQ(count(1, "The data plugin \"" + data + "\" was registered."), 1u);
  EXPECT_TRUE(configuration.plugins.empty());
  EXPECT_EQ(item({"Extensions"}), nullptr);

  // A data plug-in loaded twice replaces its first registration; it is
  // removed once.
  EXPECT_FALSE(command(487, "ox_plugin_b.so"));
  EXPECT_EQ(count(1, "The data plugin \"" + data + "\" was registered."), 2u);
  // The bare name is enough to unload; the log line carries the full path beside the executable.
  EXPECT_TRUE(command(488, "ox_plugin_b.so"));
  EXPECT_EQ(count(1, "The data plugin \"" + data + "\" was unregistered."), 1u);
  EXPECT_FALSE(command(488, "ox_plugin_b.so"));
  EXPECT_EQ(count(3, "Failed to unregister the library \"" + data + "\"."), 1u);
}

TEST_F(pluginRegistrationTest, MissingLocationSearchesNothing) {
  install("gui", "libox_plugin_a.so");
  // The second location lies in the directory that holds a loadable plug-in, so the directory
  // alone must not start a search.
  for (const std::string& location : {std::string(), path("bin/missing")}) {
    configuration.executableFileLocation = location;
    host.reset();
    EXPECT_FALSE(command(485)) << location;
    EXPECT_TRUE(configuration.plugins.empty());
    EXPECT_TRUE(host.logged(3).empty() && host.logged(1).empty()) << location;
  }
}

TEST_F(pluginRegistrationTest, RelativeNamesResolveBesideTheExecutableNotTheWorkingDirectory) {
  const std::string gui = install("gui", "libox_plugin_a.so");
  // The same name in the working directory is a library that fails.
  const auto cwd = std::filesystem::current_path();
  // A lookup in the working directory would find this copy of the "neither" library and the load
  // would fail.
  std::filesystem::create_directories(path("cwd"));
  std::filesystem::copy_file(std::string(OX_TEST_SHELL_PLUGIN_DIR) + "/libox_plugin_neither.so",
                             path("cwd/libox_plugin_a.so"));
  std::filesystem::current_path(path("cwd"));
  const bool loaded = command(487, "libox_plugin_a.so");
  // Restored before any expectation, because the working directory belongs to the whole process
  // and later tests would inherit it.
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(registered(), (std::multiset<std::string>{gui}));

  // The path is the identity: the same file written otherwise is another
  // plug-in, the same text is refused.
  EXPECT_FALSE(command(487, gui));
  EXPECT_EQ(count(3, "The plugin library \"" + gui + "\" has already been registered."), 1u);
  EXPECT_TRUE(command(487, path("bin/./libox_plugin_a.so")));
  EXPECT_EQ(configuration.plugins.size(), 2u);

  EXPECT_FALSE(command(487, "ox_plugin_none.so"));
  EXPECT_EQ(count(3, "Failed to register the library \"" + path("bin/ox_plugin_none.so") + "\"."), 1u);
}

TEST_F(pluginRegistrationTest, PickOpensThePluginPageAndUnloadingClosesItAndItsEntries) {
  const std::string first = install("gui", "libox_plugin_a.so");
  const std::string second = install("gui", "libox_plugin_z.so");
  ASSERT_TRUE(command(487, first));
  ASSERT_TRUE(command(487, second));
  ASSERT_EQ(items(submenu({"Extensions"})).size(), 2u);

  // A pick through GTK reaches the notebook as the plug-in's page.
  GtkWidget* entry = items(submenu({"Extensions"}))[0];
  // Index 1 is the second entry of the first registered plug-in; the label check below guards that
  // order.
  GtkWidget* open = items(gtk_menu_item_get_submenu(GTK_MENU_ITEM(entry)))[1];
  ASSERT_EQ(label(open), "Open Jitter");
  gtk_menu_item_activate(GTK_MENU_ITEM(open));
  ASSERT_TRUE(gtkPumpUntil([&] { return hasPage("Open Jitter"); }));
  wxCurveDrawWidget* page = book().getDrawArea("Open Jitter");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->curveDrawWidgetVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::plugin);
  // A single-page entry picked again shows the same page.
  gtk_menu_item_activate(GTK_MENU_ITEM(open));
  // An absent page cannot be waited for, so the loop runs a while to give a wrong second page time
  // to appear.
  gtkPumpFor(100);
  EXPECT_FALSE(hasPage("Open Jitter 1"));

  EXPECT_TRUE(command(488, first));
  EXPECT_EQ(count(1, "The plugin library \"" + first + "\" was unregistered."), 1u);
  EXPECT_EQ(registered(), (std::multiset<std::string>{second}));
  EXPECT_EQ(items(submenu({"Extensions"})).size(), 1u);
  // Checked without pumping: the page must be gone when the command returns. The entry picked
  // above has left the menu too, so its pointers are not used again.
  EXPECT_FALSE(hasPage("Open Jitter"));

  // Loaded again, it comes last with new entries.
  EXPECT_TRUE(command(487, first));
  EXPECT_EQ(configuration.plugins.back().mLibraryPath, first);
  EXPECT_EQ(items(submenu({"Extensions"})).size(), 2u);
  // The front is now the library that stayed loaded; the reloaded one must get a higher command id
  // than it.
  EXPECT_GT(configuration.plugins.back().mMenuCommandId, configuration.plugins.front().mMenuCommandId);
}

}  // namespace
}  // namespace ox3::test
