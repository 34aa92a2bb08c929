#ifndef OX_TESTS_GUI_BACKEND_GTKCONTROLTESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_GTKCONTROLTESTSUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {

// A shown top window at (200, 150) whose recording contents own the native
// controls under test: their command events and forwarded keys end up in
// the contents' log. Controls are placed with place() and clicked or typed
// at through the second X client.
class cControlWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 400, 300);
    owner = new cRecordingWidget(top);
    top->setContents("Controls", owner);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 200, 150);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("Controls")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && owner->checkWidgetIsShown(); }));
    x.windowOrigin(xWindow, screenX, screenY);
    x.focusWindow(xWindow);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }

  // Lays the control out and shows it, as a parent's layout does, and
  // waits until GTK shows it there.
  void place(gtkOxWidget* control, int cx, int cy, int width, int height) {
    control->resizeWidget(cx, cy, width, height);
    control->showWidget();
    ASSERT_TRUE(gtkPumpUntil([&] { return control->checkWidgetIsShown() && control->checkIfAllocationMatchesSize(); }));
    gtkPumpFor(30);
  }
  void clickAt(gtkOxWidget* control, int dx = 5, int dy = 5, unsigned button = 1) {
    int cx, cy;
    control->getWidgetPosition(cx, cy);
    x.click(screenX + cx + dx, screenY + cy + dy, button);
  }
  long commandsOf(long id) const {
    return std::count(owner->log.begin(), owner->log.end(), "command " + std::to_string(id));
  }
  bool waitForCommand(long id, long count = 1) {
    return gtkPumpUntil([&] { return commandsOf(id) >= count; });
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* owner = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_GTKCONTROLTESTSUPPORT_H
