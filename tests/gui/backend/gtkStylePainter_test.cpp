#include "gui/backend/gtkStylePainter.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

constexpr unsigned background = 0x00C8A064;  // not a theme colour

// A realized window whose GDK window the pixmaps are made for, theme
// widgets of the kinds the painter is given, and a memory context on an
// image surface that receives the painted elements.
class gtkStylePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    button_ = gtk_button_new();
    tree_ = gtk_tree_view_new();
    gtk_box_pack_start(GTK_BOX(box), button_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), tree_, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window_), box);
    gtk_widget_realize(window_);
    gtk_widget_realize(button_);
    gtk_widget_realize(tree_);
    bitmap_.createBitmap(static_cast<GdkDrawable*>(nullptr), 64, 32);
    dc_ = std::make_unique<gtkOxMemoryDrawContext>(*root_, bitmap_);
    dc_->initWithColour(0xFFFFFF);
  }
  void TearDown() override {
    dc_.reset();
    if (window_ != nullptr) gtk_widget_destroy(window_);
  }
  GdkDrawable* drawable() { return GDK_DRAWABLE(gtk_widget_get_window(window_)); }
  // Pixels of the rectangle that differ from the background.
  int painted(int x, int y, int width, int height) {
    cairo_surface_flush(bitmap_.getSurface());
    const unsigned char* data = cairo_image_surface_get_data(bitmap_.getSurface());
    const int stride = cairo_image_surface_get_stride(bitmap_.getSurface());
    const unsigned expected = ((background & 0xFF) << 16) | (background & 0xFF00) | ((background >> 16) & 0xFF);
    int n = 0;
    for (int j = y; j < y + height; ++j)
      for (int i = x; i < x + width; ++i)
        n += (reinterpret_cast<const uint32_t*>(data + j * stride)[i] & 0xFFFFFF) != expected;
    return n;
  }

  std::unique_ptr<gtkApplicationRoot> root_;
  GtkWidget* window_ = nullptr;
  GtkWidget* button_ = nullptr;
  GtkWidget* tree_ = nullptr;
  gtkOxDrawableBitmap bitmap_;
  std::unique_ptr<gtkOxMemoryDrawContext> dc_;
  gtkStylePainter painter_;
};

TEST_F(gtkStylePainterTest, ToolButtonFramesFollowTheFlags) {
  // Enabled without any flag: no frame and, without arrow, only background.
  ASSERT_TRUE(painter_.paintToolButton(button_, drawable(), *dc_, true, false, false, false, 0, 0, 24, 20, background,
                                       oxSystemSettings::arrow_none));
  EXPECT_EQ(painted(0, 0, 24, 20), 0);
  // The arrow alone stays within its 5 pixels, 10 from the right edge.
  ASSERT_TRUE(painter_.paintToolButton(button_, drawable(), *dc_, true, false, false, false, 0, 0, 24, 20, background,
                                       oxSystemSettings::arrow_down));
  EXPECT_GT(painted(14, 0, 5, 20), 0);
  EXPECT_EQ(painted(0, 0, 14, 20), 0);
  // Clicked, under the mouse or checked: a frame around the whole button.
  for (int c = 0; c < 3; ++c) {
    ASSERT_TRUE(painter_.paintToolButton(button_, drawable(), *dc_, true, c == 1, c == 0, c == 2, 30, 0, 24, 20,
                                         background, oxSystemSettings::arrow_none));
    EXPECT_GT(painted(30, 0, 2, 20), 0) << c;
  }
  // Disabled: no frame whatever the other flags.
  ASSERT_TRUE(painter_.paintToolButton(button_, drawable(), *dc_, false, true, true, true, 0, 0, 24, 20, background,
                                       oxSystemSettings::arrow_none));
  EXPECT_EQ(painted(0, 0, 24, 20), 0);
}

TEST_F(gtkStylePainterTest, ExpanderCheckAndArrowAndTheCachedPixbuf) {
  ASSERT_TRUE(painter_.paintExpander(tree_, drawable(), *dc_, true, false, false, true, 0, 0, 11, 11, background));
  GdkPixbuf* first = painter_.getCachedPixbuf();
  EXPECT_GT(painted(0, 0, 11, 11), 0);
  EXPECT_EQ(gdk_pixbuf_get_width(first), 11);

  ASSERT_TRUE(painter_.paintCheck(button_, drawable(), *dc_, true, true, 20, 0, 16, 16, background));
  GdkPixbuf* check = painter_.getCachedPixbuf();
  EXPECT_EQ(gdk_pixbuf_get_width(check), 16);
  EXPECT_GT(painted(20, 0, 16, 16), 0);
  ASSERT_TRUE(painter_.paintCheck(button_, drawable(), *dc_, false, true, 40, 0, 16, 16, background));
  EXPECT_EQ(painter_.getCachedPixbuf(), check);  // same size: the same pixbuf
  EXPECT_GT(painted(40, 0, 16, 16), 0);

  ASSERT_TRUE(painter_.paintArrow(button_, drawable(), *dc_, true, true, false, 0, 16, 12, 12, background,
                                  oxSystemSettings::arrow_none));
  EXPECT_GT(painted(0, 16, 12, 12), 0);
  EXPECT_EQ(painter_.createPixbuf(12, 12), painter_.getCachedPixbuf());
}

TEST_F(gtkStylePainterTest, NothingIsPaintedWithoutWidgetOrDrawable) {
  EXPECT_FALSE(painter_.paintCheck(nullptr, drawable(), *dc_, true, true, 0, 0, 16, 16, background));
  EXPECT_FALSE(painter_.paintExpander(tree_, nullptr, *dc_, true, false, false, false, 0, 0, 11, 11, background));
  EXPECT_FALSE(painter_.paintToolButton(button_, drawable(), *dc_, true, false, true, false, 0, 0, 0, 20, background,
                                        oxSystemSettings::arrow_none));
  GtkWidget* unrealized = gtk_check_button_new();  // its style belongs to no screen yet
  g_object_ref_sink(unrealized);
  EXPECT_FALSE(painter_.paintCheck(unrealized, drawable(), *dc_, true, true, 0, 0, 16, 16, background));
  g_object_unref(unrealized);
  EXPECT_EQ(painter_.getCachedPixbuf(), nullptr);
  EXPECT_EQ(painted(0, 0, 64, 32), 64 * 32);  // the white canvas is untouched
}

}  // namespace
