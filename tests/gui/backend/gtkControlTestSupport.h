#ifndef OX_TESTS_GUI_BACKEND_GTKCONTROLTESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_GTKCONTROLTESTSUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {

// The part of a picture that differs from its top-left pixel, the
// background: the ink of a text wherever the text stands in it.
struct cInk {
  int width = 0;
  std::vector<unsigned> pixels;
  bool operator==(const cInk&) const = default;
};

inline cInk inkOf(const std::vector<unsigned>& pixels, int width) {
  cInk ink;
  if (pixels.empty() || width <= 0) return ink;
  const int height = int(pixels.size()) / width;
  int left = width, right = -1, topRow = height, bottom = -1;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (pixels[size_t(row) * size_t(width) + size_t(column)] != pixels[0]) {
        left = std::min(left, column);
        right = std::max(right, column);
        topRow = std::min(topRow, row);
        bottom = std::max(bottom, row);
      }
  if (right < 0) return ink;
  ink.width = right - left + 1;
  for (int row = topRow; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      ink.pixels.push_back(pixels[size_t(row) * size_t(width) + size_t(column)]);
  return ink;
}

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
  // The colour words of a native widget's allocation as the screen shows
  // it, row by row, with what GTK has to draw drawn.
  std::vector<unsigned> shownPixels(GtkWidget* native) {
    gdk_window_process_all_updates();
    gdk_flush();
    int wx = 0, wy = 0;
    gtk_widget_translate_coordinates(native, top->getGtkWidget(), 0, 0, &wx, &wy);
    GtkAllocation area;
    gtk_widget_get_allocation(native, &area);
    return x.screenArea(screenX + wx, screenY + wy, area.width, area.height);
  }
  // The same once the main loop has run what is pending, a new text's
  // layout among it.
  std::vector<unsigned> drawnPixels(GtkWidget* native) {
    gtkTestDrain();
    return shownPixels(native);
  }
  cInk shownInk(GtkWidget* native) { return inkOf(shownPixels(native), native->allocation.width); }
  cInk drawnInk(GtkWidget* native) {
    gtkTestDrain();
    return shownInk(native);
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
