#ifndef OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H
#define OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace ox3::test {

// The labels and sensitivity of the top items of the pop-up menu GTK
// shows; the item with the given label is activated.
struct shownPopupMenu {
  std::vector<std::string> labels;
  std::vector<bool> sensitive;
};

inline void answerShownPopupMenu(shownPopupMenu& shown, const std::string& choose) {
  gtkTestLater(300, [&shown, choose] {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      GtkWidget* child = gtk_bin_get_child(GTK_BIN(w->data));
      if (child == nullptr || !GTK_IS_MENU(child) || !gtk_widget_get_visible(child)) continue;
      GtkWidget* chosen = nullptr;
      GList* items = gtk_container_get_children(GTK_CONTAINER(child));
      for (GList* i = items; i != nullptr; i = i->next) {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(i->data));
        const std::string text = label != nullptr && GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "-";
        shown.labels.push_back(text);
        shown.sensitive.push_back(gtk_widget_is_sensitive(GTK_WIDGET(i->data)) != FALSE);
        if (text == choose) chosen = GTK_WIDGET(i->data);
      }
      g_list_free(items);
      if (chosen != nullptr) gtk_menu_item_activate(GTK_MENU_ITEM(chosen));
      gtk_menu_shell_deactivate(GTK_MENU_SHELL(child));
    }
    g_list_free(windows);
  });
}

// One plot of W x H pixels filling a window of its own, on a page that
// records its call-backs. A test's SetUp sets the configuration up, then
// calls showPlot.
template <int W, int H>
class shownSinglePlotFixture : public plotDrawingFixture {
 protected:
  static constexpr int width = W;
  static constexpr int height = H;
  plotsRecordingPage page{&root};
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;

  // At (offsetX, offsetY) in a window that much larger, as the viewer
  // places its plots below bars and beside its list.
  void showPlot(const char* title, int offsetX = 0, int offsetY = 0) {
    top = new gtkOxTopWidget(guiRoot(), nullptr, width + offsetX, height + offsetY);
    gtkOxWidget* parent = top;
    if (offsetX != 0 || offsetY != 0) {
      parent = new gtkOxWidget(top, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0);
      top->setContents(title, parent);
    }
    plot = new wxSinglePlotWidgetImpl(parent, configuration, page, offsetX, offsetY, width, height);
    if (parent == top) top->setContents(title, plot);
    plot->resizeWidget(offsetX, offsetY, width, height);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return plot->checkWidgetIsShown(); }));
  }
  // The view x 0 ... 10, y 0 ... 5.
  void showTenByFive() {
    plot->setBoundingBox(0, 10, 0, 5, 0, 1);
    ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  }
  void TearDown() override {
    delete top;
    gtkTestDrain();
  }
  // The plot area's left and bottom edges.
  int left() const { return plot->y2Axis.axisPosition; }
  int bottom() const { return plot->xAxis.axisPosition; }
  // The real pointer to (px, py upward), waiting until the plot saw it.
  bool pointerTo(cXTestClient& x, int px, int py) {
    int sx = 0, sy = 0;
    plot->getWidgetScreenPosition(sx, sy);
    x.moveTo(sx + px, sy + height - py);
    return gtkPumpUntil([&] { return plot->mouseX == px && plot->mouseY == py; });
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H
