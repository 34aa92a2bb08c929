#ifndef OX_TESTS_GUI_WIDGETS_HOSTWIDGETTESTSUPPORT_H
#define OX_TESTS_GUI_WIDGETS_HOSTWIDGETTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {

// Keys typed a little later, from the main loop that an open menu or a
// modal dialog runs.
inline void typeLater(cXTestClient& x, std::vector<KeySym> keys, int ms = 100) {
  struct cPending {
    cXTestClient* x;
    std::vector<KeySym> keys;
  };
  g_timeout_add(
      ms,
      [](gpointer data) -> gboolean {
        auto* pending = static_cast<cPending*>(data);
        for (KeySym key : pending->keys) pending->x->type(key);
        delete pending;
        return FALSE;
      },
      new cPending{&x, std::move(keys)});
}

// A widget that paints its light-weight children over system colour 18 and
// logs the commands that reach it ("command 42").
class cHostWidget : public gtkOxWidget {
 public:
  cHostWidget(gtkApplicationRoot& root, GtkWidget* container) : gtkOxWidget(root, container) { setUp(); }
  explicit cHostWidget(gtkOxWidget* parent) : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    setUp();
  }

  void on_commandEvent(long id) override { log.push_back("command " + std::to_string(id)); }
  void on_display() override {
    ++paints;
    if (!getFlagRedrawRequired()) {
      drawBufferedBitmap();
      return;
    }
    gtkOxBufferedDrawContext dc(this, false);
    dc.initWithSystemColor(oxSystemSettings::col_widget_background);
    drawAlienWidgets(dc, 0, 0);
  }
  bool has(const std::string& entry) const {
    for (const std::string& e : log)
      if (e == entry) return true;
    return false;
  }

  std::vector<std::string> log;
  int paints = 0;

 private:
  void setUp() {
    registerEventHandlers(true, true, true, true, false, true);
    setWidgetLabel("host");
  }
};

// A titled window at (originX, originY) on the shared X server holding a
// host widget of width x height, shown and painted; X input reaches it
// through the test client. Widgets inside the host go with it.
class cHostWindowFixture : public ::testing::Test {
 protected:
  void openHost(const char* title, int originX, int originY, int width, int height) {
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>(title, originX, originY, width, height);
    host = new cHostWidget(*root, window->window);
    host->resizeWidget(0, 0, width, height);
  }
  // Shows the window and waits until it is on the screen.
  void showHost(const char* title) {
    gtk_widget_show_all(window->window);
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle(title)) != 0; }));
    // Children may cover the whole host, which then never paints.
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && GTK_WIDGET_MAPPED(host->getGtkWidget()); }));
    gtkPumpFor(100);
    x.windowOrigin(xWindow, screenX, screenY);
  }
  void TearDown() override {
    delete host;
    window.reset();
    root.reset();
  }
  // Screen position of a host point.
  int sx(int x0) const { return screenX + x0; }
  int sy(int y0) const { return screenY + y0; }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cHostWidget* host = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_WIDGETS_HOSTWIDGETTESTSUPPORT_H
