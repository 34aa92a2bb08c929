#include "gui/backend/gtkOxTopWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxTopWidgetWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 240, 160);
    contents = new cRecordingWidget(top);
    contents->colour = 0xFF0000;
    top->setContents("Top window test", contents);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 400, 300);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("Top window test")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && contents->paints > 0; }));
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* contents = nullptr;
  Window xWindow = 0;
};

TEST_F(gtkOxTopWidgetWallClockTest, ContentsCoverTheWholeWindowAndFollowItsSize) {
  int width, height;
  contents->getWidgetSize(width, height);
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 160);
  top->getTopWidgetSize(width, height);
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 160);
  int sx, sy;
  x.windowOrigin(xWindow, sx, sy);
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx + 235, sy + 155) == 0xFF0000; }));
  XResizeWindow(x.display(), xWindow, 320, 200);
  XSync(x.display(), False);
  ASSERT_TRUE(gtkPumpUntil([&] {
    contents->getWidgetSize(width, height);
    return width == 320 && height == 200;
  }));
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx + 315, sy + 195) == 0xFF0000; }));
}

TEST_F(gtkOxTopWidgetWallClockTest, ARefusedCloseKeepsTheWindowOpen) {
  top->setFlagRefuseClose(true);
  x.sendDeleteWindow(xWindow);
  gtkPumpFor(150);
  EXPECT_NE(top->getGtkWidget(), nullptr);
  EXPECT_TRUE(x.isViewable(xWindow));
}

TEST_F(gtkOxTopWidgetWallClockTest, AnAcceptedCloseLeavesNoPointerToTheDestroyedWindow) {
  contents->insertCommandEvent(77);
  x.sendDeleteWindow(xWindow);
  ASSERT_TRUE(gtkPumpUntil([&] { return top->getGtkWidget() == nullptr; }));
  EXPECT_EQ(contents->getGtkWidget(), nullptr);
  EXPECT_FALSE(contents->has("command 77"));
  // Everything still callable on the framework side, and deleting is safe.
  top->setWindowTitle("gone");
  top->bringToFront();
  contents->redrawRequired(true, true);
  EXPECT_FALSE(contents->resizeWidget(0, 0, 10, 10));
  gtkPumpFor(30);
}

TEST_F(gtkOxTopWidgetWallClockTest, ARunEventLoopEndsAtTheCloseAndKeepsTheWindow) {
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* test = static_cast<gtkOxTopWidgetWallClockTest*>(data);
        test->x.sendDeleteWindow(test->xWindow);
        return FALSE;
      },
      this);
  EXPECT_TRUE(top->runEventLoop());
  EXPECT_NE(top->getGtkWidget(), nullptr);
}

TEST_F(gtkOxTopWidgetWallClockTest, DefaultSizesBelowOneBecomeAHundred) {
  top->setTopWidgetSize(0, 500);
  int width = 0, height = 0;
  gtk_window_get_default_size(GTK_WINDOW(top->getGtkWidget()), &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 500);
  GtkAllocation empty = {0, 0, 0, 0};
  top->handleTopWidgetSizeAllocation(&empty);
  top->getTopWidgetSize(width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  contents->getWidgetSize(width, height);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
}

TEST_F(gtkOxTopWidgetWallClockTest, AWindowBuiltOnAParentIsIndependent) {
  gtkOxTopWidget second(top, true);
  EXPECT_EQ(&second.getRoot(), root.get());
  EXPECT_EQ(second.getParentWidgetPtr(), nullptr);
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(second.getGtkWidget())), nullptr);
  EXPECT_EQ(second.getWidgetLabel(), "gtkOxTopWidget");
}

TEST_F(gtkOxTopWidgetWallClockTest, IconsFromXpmDataBecomeTheDefaultIconList) {
  static const char* const icon[] = {"2 2 2 1", "a c #FF0000", "b c None", "ab", "ba"};
  static const char* const broken[] = {"x"};
  top->setIcons(icon, broken);
  GList* icons = gtk_window_get_default_icon_list();
  EXPECT_EQ(g_list_length(icons), 1u);
  g_list_free(icons);
  top->setIcons();
  icons = gtk_window_get_default_icon_list();
  ASSERT_EQ(g_list_length(icons), 2u);
  EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(icons->data)), 32);
  EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(icons->next->data)), 64);
  g_list_free(icons);
  gtk_window_set_default_icon_list(nullptr);
}

}  // namespace
}  // namespace ox3::test
