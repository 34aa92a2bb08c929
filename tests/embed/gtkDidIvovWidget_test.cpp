#include "embed/viewer/gtkDidIvovWidget.h"

#include <gtest/gtest.h>

#include "tests/embed/embedTestSupport.h"

namespace ox3::test {
namespace {

class gtkDidIvovWidgetTest : public embedViewerFixture {};

TEST_F(gtkDidIvovWidgetTest, ChildViewerFollowsTheAllocationsOfItsHost) {
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer().getWidth() == 640 && viewer().getHeight() == 480; }));
  int x = 0, y = 0, width = 0, height = 0;
  viewer().getManagedWidgetPositionAndSize(x, y, width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);

  gtk_window_resize(GTK_WINDOW(window), 800, 600);
  ASSERT_TRUE(gtkPumpUntil([&] {
    viewer().getManagedWidgetPositionAndSize(x, y, width, height);
    return viewer().getWidth() == 800 && width == 800 && height == 600;
  }));
  GtkRequisition requested{};
  gtk_widget_get_size_request(id, &requested.width, &requested.height);
  EXPECT_EQ(requested.width, 800);
  EXPECT_EQ(requested.height, 600);
}

TEST_F(gtkDidIvovWidgetTest, ZeroSizesBecomeOne) {
  GtkWidget* tiny = gtk_didivov_create_widget(3, 4, 0, 0, 39);
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(viewerOf(tiny)->getWidth(), 1);
  EXPECT_EQ(viewerOf(tiny)->getHeight(), 1);
  EXPECT_EQ(tiny->allocation.width, 1);
  EXPECT_EQ(tiny->allocation.height, 1);
  GtkAllocation empty{0, 0, 0, 0};
  gtk_widget_size_allocate(tiny, &empty);
  EXPECT_EQ(viewerOf(tiny)->getWidth(), 1);
  int width = 0, height = 0;
  gtk_widget_get_size_request(tiny, &width, &height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(gtk_didivov_destroy_widget(tiny), 0);
}

TEST_F(gtkDidIvovWidgetTest, WindowSizeRequisitionAndClose) {
  const struct {
    int width, height, expectedWidth, expectedHeight;
  } cases[] = {{50, 500, 100, 500}, {640, 480, 640, 480}, {-1, -1, 800, 600}};
  for (const auto& c : cases) {
    GtkWidget* top = gtk_didivov_create_main_window(7, 7, c.width, c.height, 0);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(GTK_IS_WINDOW(top));
    int width = 0, height = 0;
    gtk_window_get_default_size(GTK_WINDOW(top), &width, &height);
    EXPECT_EQ(width, c.expectedWidth);
    EXPECT_EQ(height, c.expectedHeight);
    GtkRequisition requisition{};
    gtk_widget_size_request(top, &requisition);
    EXPECT_EQ(requisition.width, 2);
    EXPECT_EQ(requisition.height, 2);
    EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
    gtk_widget_destroy(top);
  }

  GtkWidget* top = gtk_didivov_create_main_window(0, 0, 300, 200, 0);
  ASSERT_NE(top, nullptr);
  gtk_widget_show_all(top);
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(top, &host.record), 0);
  GdkEvent* close = gdk_event_new(GDK_DELETE);
  close->any.window = GDK_WINDOW(g_object_ref(top->window));
  gtk_main_do_event(close);
  gdk_event_free(close);
  gtkTestDrain();
  EXPECT_EQ(host.of(1).size(), 1u);
  // The window stays until its host ends the viewer.
  EXPECT_EQ(viewerOf(top)->getContainer(), top);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(top));
  EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
  gtk_widget_destroy(top);
}

TEST_F(gtkDidIvovWidgetTest, EmbeddingActions) {
  const struct {
    unsigned number;
    bool handled;
  } cases[] = {{271, true}, {272, true}, {231, true}, {230, true}};
  for (const auto& c : cases) {
    wxZeruZarurereAction action(false, c.number);
    viewer().zeruZarurereVirtualCallBackAction(action);
    EXPECT_EQ(action.handled, c.handled) << c.number;
    if (c.number == 230 || c.number == 231) {
      EXPECT_EQ(GTK_WIDGET_VISIBLE(id) != 0, c.number == 230);
    }
  }
  GtkWidget* top = gtk_didivov_create_main_window(0, 0, 300, 200, 0);
  ASSERT_NE(top, nullptr);
  wxZeruZarurereAction panel(false, 271);
  viewerOf(top)->zeruZarurereVirtualCallBackAction(panel);
  EXPECT_FALSE(panel.handled);
  EXPECT_EQ(gtk_didivov_destroy_widget(top), 0);
  gtk_widget_destroy(top);
}

}  // namespace
}  // namespace ox3::test
