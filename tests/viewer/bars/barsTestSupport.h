#ifndef OX_TESTS_VIEWER_BARS_BARSTESTSUPPORT_H
#define OX_TESTS_VIEWER_BARS_BARSTESTSUPPORT_H

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkOxMenuBar.h"
#include "gui/panels/wxSidebarWidget.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"

namespace ox3::test {

// The viewer that records every forward and call-back action it receives.
// Forward actions are only recorded (a pick must not open files or pages
// behind the test's back) unless passForward is set; call-back actions go
// on to the viewer as usual.
class barsRecordingViewer : public wxZeruZarurereWidgetImpl {
 public:
  using wxZeruZarurereWidgetImpl::wxZeruZarurereWidgetImpl;

  void zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) override {
    received.push_back(action);
    if (passForward) wxZeruZarurereWidgetImpl::zeruZarurereVirtualForwardAction(action);
  }
  using wxZeruZarurereWidgetImpl::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    received.push_back(action);
    wxZeruZarurereWidgetImpl::zeruZarurereVirtualCallBackAction(action);
  }

  bool passForward = false;
  std::vector<wxZeruZarurereAction> received;
};

// A shown viewer with its bars as the configuration asks (set `configure`
// before SetUp runs), not started: nothing runs behind the test.
class barsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    configuration.autoReloadInterval = 0.0;
    if (configure) configure(configuration);
    app = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
    viewer = new barsRecordingViewer(*app, window, configuration, host, 0, 0, 900, 650);
    gtk_widget_show_all(window);
    ASSERT_TRUE(gtkPumpUntil([&] { return viewer->checkWidgetIsShown(); }));
    gtkPumpFor(50);
    viewer->received.clear();
  }
  void TearDown() override {
    delete viewer;
    viewer = nullptr;
    if (window != nullptr) gtk_widget_destroy(window);
    gdk_flush();
    app.reset();
  }

  // --- the menu bar as GTK holds it ---
  static std::string label(GtkWidget* item) {
    const gchar* text = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    return text != nullptr ? text : "";
  }
  // The labels of the items of a menu shell, separators left out.
  static std::vector<std::string> labels(GtkWidget* shell) {
    std::vector<std::string> result;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* c = children; c != nullptr; c = c->next)
      if (!GTK_IS_SEPARATOR_MENU_ITEM(c->data)) result.push_back(label(GTK_WIDGET(c->data)));
    g_list_free(children);
    return result;
  }
  static GtkWidget* child(GtkWidget* shell, const std::string& name) {
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* c = children; c != nullptr && found == nullptr; c = c->next)
      if (GTK_IS_MENU_ITEM(c->data) && label(GTK_WIDGET(c->data)) == name) found = GTK_WIDGET(c->data);
    g_list_free(children);
    return found;
  }
  GtkWidget* bar() const { return viewer->menuBar != nullptr ? viewer->menuBar->getGtkWidget() : nullptr; }
  // The item at the end of a path of labels from the bar, or null.
  GtkWidget* item(const std::vector<std::string>& path) const {
    GtkWidget* shell = bar();
    GtkWidget* found = nullptr;
    for (const std::string& name : path) {
      if (shell == nullptr) return nullptr;
      found = child(shell, name);
      if (found == nullptr) return nullptr;
      shell = gtk_menu_item_get_submenu(GTK_MENU_ITEM(found));
    }
    return found;
  }
  GtkWidget* submenu(const std::vector<std::string>& path) const {
    GtkWidget* head = item(path);
    return head != nullptr ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(head)) : nullptr;
  }
  // The key the accelerator map holds for the item: "" for none, else the
  // modifiers and the key's name as GTK writes them ("<Primary>o").
  static std::string shortcut(GtkWidget* item) {
    const gchar* path = gtk_menu_item_get_accel_path(GTK_MENU_ITEM(item));
    GtkAccelKey key{};
    if (path == nullptr || !gtk_accel_map_lookup_entry(path, &key) || key.accel_key == 0) return "";
    gchar* name = gtk_accelerator_name(key.accel_key, key.accel_mods);
    std::string text = name;
    g_free(name);
    return text;
  }

  // What the viewer received after the call, then forgotten.
  std::vector<wxZeruZarurereAction> take() {
    std::vector<wxZeruZarurereAction> taken;
    taken.swap(viewer->received);
    return taken;
  }

  std::function<void(wxZeruZarurereConfiguration&)> configure;
  wxZeruZarurereConfiguration configuration;
  shellRecordingHost host;
  std::unique_ptr<gtkApplicationRoot> app;
  GtkWidget* window = nullptr;
  barsRecordingViewer* viewer = nullptr;
};

// One expected pick: the forward action (0: none) with its integer
// arguments and flag, and the call-back action (0: none).
struct barsExpectedPick {
  unsigned forward;
  std::vector<long long> ints;
  bool flag;
  unsigned callBack;
};

// The actions a pick sent, against the expectation: each queued as a
// command, forward first.
inline ::testing::AssertionResult barsPickSent(const std::vector<wxZeruZarurereAction>& sent,
                                               const barsExpectedPick& want) {
  size_t at = 0;
  const size_t count = size_t(want.forward != 0) + size_t(want.callBack != 0);
  if (sent.size() != count) return ::testing::AssertionFailure() << sent.size() << " actions, not " << count;
  if (want.forward != 0) {
    const wxZeruZarurereAction& f = sent[at++];
    if (f.actionNumber() != want.forward)
      return ::testing::AssertionFailure() << "forward " << f.actionNumber() << ", not " << want.forward;
    for (size_t i = 0; i < want.ints.size(); ++i)
      if (f.getIntArgument(unsigned(i)) != want.ints[i])
        return ::testing::AssertionFailure() << "integer " << i << " is " << f.getIntArgument(unsigned(i));
    if (f.flagArgument != want.flag) return ::testing::AssertionFailure() << "flag " << f.flagArgument;
    if (!f.flagQueueAsCommand || f.flagAllPlots) return ::testing::AssertionFailure() << "not queued as a command";
  }
  if (want.callBack != 0) {
    const wxZeruZarurereAction& b = sent[at];
    if (b.actionNumber() != want.callBack)
      return ::testing::AssertionFailure() << "call-back " << b.actionNumber() << ", not " << want.callBack;
    if (!b.flagQueueAsCommand) return ::testing::AssertionFailure() << "call-back not queued as a command";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_BARS_BARSTESTSUPPORT_H
