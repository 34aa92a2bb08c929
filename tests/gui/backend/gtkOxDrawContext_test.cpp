/*
 * Draws through the draw contexts and reads the resulting pixels back, from a bitmap's cairo
 * surface or from the X screen. Memory contexts mostly live in an inner scope, and the surface is
 * copied for checking once that scope has ended. Buffered contexts draw into a widget's buffer and
 * copy it to the window when they are destroyed, so the closing brace is the step that makes a
 * picture visible. Expected and measured colours share one word layout and compare directly. The
 * fixture holds the application root that supplies fonts and system colours to the contexts.
 */
#include "gui/backend/gtkOxDrawContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "base/cExceptions.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "tests/gui/backend/cairoSurfaceTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::test::colourWords::blue;
using ox3::test::colourWords::green;
using ox3::test::colourWords::red;
using ox3::test::colourWords::white;

// Any cairo surface read back as colour words 0x00BBGGRR through an image copy.
class cReadBack {
 public:
  // The copy is taken here, once. Later drawing on the source does not show in this object, so
  // construct it after the drawing that is to be checked.
  explicit cReadBack(cairo_surface_t* surface, int width, int height)
      : image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    cairo_t* cr = cairo_create(image_);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory of an image surface is read directly.
    cairo_surface_flush(image_);
  }
  ~cReadBack() { cairo_surface_destroy(image_); }
  unsigned pixel(int x, int y) const {
    // The stride counts bytes and may include padding, so the row is found with byte arithmetic
    // before the cast to 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(image_) + y * cairo_image_surface_get_stride(image_);
    const unsigned v = reinterpret_cast<const uint32_t*>(row)[x];
    // RGB24 keeps red in bits 16 to 23, so red and blue change places: a stored 0x00123456 comes
    // back as 0x00563412.
    return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }
  // First row from the top with a pixel of another colour than c, or -1.
  int firstRowNot(unsigned c) const {
    for (int y = 0; y < cairo_image_surface_get_height(image_); ++y)
      for (int x = 0; x < cairo_image_surface_get_width(image_); ++x)
        if (pixel(x, y) != c) return y;
    return -1;
  }

 private:
  cairo_surface_t* image_;
};

// The colour of a pixel of a window as the X server shows it.
unsigned screenPixel(GdkWindow* window, int x, int y) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, window, nullptr, x, y, 0, 0, 1, 1);
  // The failure value cannot be mistaken for a colour, because the words built below have a zero
  // top byte.
  if (pixbuf == nullptr) return 0xFFFFFFFF;
  const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
  const unsigned colour = p[0] | (p[1] << 8) | (p[2] << 16);
  g_object_unref(pixbuf);
  return colour;
}

// Runs the main loop until done() holds or the span is over. It does not report which of the two
// ended it, so callers must check the awaited state themselves afterwards.
void pumpFor(std::chrono::milliseconds span, const std::function<bool()>& done = [] { return false; }) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end && !done()) {
    // FALSE keeps the iteration from blocking when no event is pending; otherwise the time limit
    // could be overrun.
    gtk_main_iteration_do(FALSE);
    g_usleep(1000);
  }
}

// Paints its whole picture in one colour through the buffered context when
// asked to redraw, and only shows the buffer otherwise.
class cPaintingWidget : public gtkOxWidget {
 public:
  cPaintingWidget(gtkApplicationRoot& root, GtkWidget* container, int width, int height)
      : gtkOxWidget(root, container, 0, 0, width, height) {
    registerEventHandlers(true, false, false, false, false, false);
  }
  void on_display() override {
    gtkOxBufferedDrawContext dc(this, false);
    // Without a required redraw nothing is drawn here, and the destructor of dc still copies the
    // existing buffer to the window. The paints counter therefore counts real repaints, not calls
    // of on_display.
    if (getFlagRedrawRequired()) {
      dc.initWithColour(colour);
      ++paints;
    }
  }
  unsigned colour = red;
  int paints = 0;
};

class gtkOxDrawContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns before root_ is set. Google Test then leaves out the test body, so root()
    // is not called on an empty pointer.
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root_ = std::make_unique<gtkApplicationRoot>();
  }
  gtkApplicationRoot& root() { return *root_; }

 private:
  std::unique_ptr<gtkApplicationRoot> root_;
};

TEST_F(gtkOxDrawContextTest, MemoryContextOnABitmapWithoutWidgetUsesCairoFonts) {
  gtkOxDrawableBitmap bitmap;
  // The cast selects the overload: createBitmap also accepts a pointer to a widget, and a bare
  // nullptr would not say which one is meant.
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), 60, 30);
  ASSERT_NE(bitmap.getSurface(), nullptr);
  EXPECT_EQ(cairo_surface_get_type(bitmap.getSurface()), CAIRO_SURFACE_TYPE_IMAGE);
  EXPECT_EQ(cairo_image_surface_get_format(bitmap.getSurface()), CAIRO_FORMAT_RGB24);
  EXPECT_EQ(cairo_image_surface_get_width(bitmap.getSurface()), 60);
  {
    gtkOxMemoryDrawContext dc(root(), bitmap);
    EXPECT_EQ(dc.getArrowSize(), 5u);
    dc.initWithColour(white);
    EXPECT_EQ(dc.getPangoLayout(), nullptr);
    int height = 0;
    dc.getDcTextHeight(height);
    EXPECT_GT(height, 0);  // measured by cairo's own font interface
    dc.dText("Ox", 2, 20);
    dc.setDcPen(blue);
    dc.dLine(0, 28, 59, 28);
  }
  cReadBack back(bitmap.getSurface(), 60, 30);
  EXPECT_EQ(back.pixel(30, 28), blue);
  EXPECT_NE(back.firstRowNot(white), -1);
  // The line drawn at row 28 would alone satisfy the check above. A changed row above the baseline
  // at 20 shows that the text was drawn too.
  EXPECT_LT(back.firstRowNot(white), 20);

  // A drawable that is no window gives no surface, and a context that draws nothing.
  GdkPixmap* pixmap = gdk_pixmap_new(gdk_get_default_root_window(), 4, 4, -1);
  bitmap.createBitmap(GDK_DRAWABLE(pixmap), 4, 4);
  EXPECT_EQ(bitmap.getSurface(), nullptr);
  gtkOxMemoryDrawContext none(root(), bitmap);
  none.initWithColour(red);
  none.dLine(0, 0, 3, 3);
  EXPECT_EQ(none.getCairoRenderer(), nullptr);
  g_object_unref(pixmap);
}

TEST_F(gtkOxDrawContextTest, TheDrawingVocabularyUsesTheRootsSystemColours) {
  // Three different bytes, so a swap of red and blue on the way to the surface would read back as
  // 0x563412 and fail.
  root().setSystemColor(oxSystemSettings::col_widget_background, 0x123456);
  gtkOxDrawableBitmap bitmap;
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), 20, 20);
  {
    gtkOxMemoryDrawContext dc(root(), bitmap);
    dc.initWithBackgroundColour(oxSystemSettings::bg_style_widget, 0);
    dc.setDcPen(red);
    // Runs from x = 2 towards x = 8 on row 5. The checks take 7 as painted and 9 as untouched, and
    // leave the end pixel 8 open.
    dc.dHorLine(2, 8, 5);
  }
  cReadBack back(bitmap.getSurface(), 20, 20);
  EXPECT_EQ(back.pixel(0, 0), 0x123456u);
  EXPECT_EQ(back.pixel(19, 19), 0x123456u);
  EXPECT_EQ(back.pixel(2, 5), red);
  EXPECT_EQ(back.pixel(7, 5), red);
  EXPECT_EQ(back.pixel(9, 5), 0x123456u);
  EXPECT_EQ(back.pixel(5, 4), 0x123456u);
}

TEST_F(gtkOxDrawContextTest, InvertedContextsMirrorIntegerCoordinatesOnly) {
  gtkOxDrawableBitmap bitmap;
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), 40, 120);
  {
    gtkOxMemoryDrawContextInverted dc(root(), bitmap);
    EXPECT_EQ(dc.getHeight(), 0);
    EXPECT_EQ(dc.getTextAscent(), 0);
    dc.initWithColour(white);  // a fill: the whole surface whatever the height
    // Differs from the surface height of 120 on purpose: y = 10 must land on 100 - 10 = 90, while
    // mirroring about the surface would give 110.
    dc.setHeight(100);
    dc.setDcPen(red);
    dc.dLine(0, 10, 20, 10);  // device row 90
    dc.setDcBrush(green);
    // With no outline, the edges of the rectangle are those of the fill alone, which the checks on
    // rows 69, 70, 89 and 90 depend on.
    dc.setDcPenTransparent();
    dc.dRectangle(25, 10, 5, 20);  // rows 70 to 89
    // The square spans rows 2 to 6, so its middle is (36, 4). Mirrored like the integer calls it
    // would lie between rows 94 and 98.
    dc.flagStartNewPolygon = true;  // floating-point points keep screen coordinates
    dc.pushDoublePoint(34, 2);
    dc.pushDoublePoint(38, 2);
    dc.pushDoublePoint(38, 6);
    dc.pushDoublePoint(34, 6);
    dc.dPolygon();
  }
  cReadBack back(bitmap.getSurface(), 40, 120);
  EXPECT_EQ(back.pixel(10, 90), red);
  EXPECT_EQ(back.pixel(10, 10), white);
  EXPECT_EQ(back.pixel(27, 70), green);
  EXPECT_EQ(back.pixel(27, 89), green);
  EXPECT_EQ(back.pixel(27, 69), white);
  EXPECT_EQ(back.pixel(27, 90), white);
  EXPECT_EQ(back.pixel(36, 4), green);

  // A text placed at y has its top edge at y in plot terms.
  gtkOxDrawableBitmap text;
  text.createBitmap(static_cast<GdkDrawable*>(nullptr), 60, 100);
  {
    gtkOxMemoryDrawContextInverted dc(root(), text);
    dc.initWithColour(white);
    dc.setHeight(100);
    int ascent = 0;
    dc.getDcTextAscentHeight(ascent);
    // The ascent has to be measured first and handed back, since the context starts with 0. With
    // an ascent of 12 the baseline is 100 + 12 - 60 = 52, which puts the top of the text box at
    // 40.
    dc.setTextAscent(ascent);
    dc.dText("H", 5, 60);  // baseline at 100 + ascent - 60, top edge near screen row 40
  }
  cReadBack letters(text.getSurface(), 60, 100);
  const int top = letters.firstRowNot(white);
  EXPECT_GE(top, 40);
  // A capital letter starts somewhat below the top of the font's ascent, hence the slack of a few
  // rows.
  EXPECT_LE(top, 46);
}

TEST_F(gtkOxDrawContextTest, InvertedContextsDrawBitmapsUpright) {
  // Bitmaps keep screen coordinates: an icon comes out as on a plain context.
  gtkOxDrawableBitmap plain, inverted;
  plain.createBitmap(static_cast<GdkDrawable*>(nullptr), 40, 40);
  inverted.createBitmap(static_cast<GdkDrawable*>(nullptr), 40, 40);
  {
    gtkOxMemoryDrawContext dc(root(), plain);
    dc.initWithColour(white);
    dc.dImageId(114, 4, 6, white, 0);
  }
  {
    gtkOxMemoryDrawContextInverted dc(root(), inverted);
    dc.initWithColour(white);
    dc.setHeight(40);
    dc.dImageId(114, 4, 6, white, 0);
  }
  cReadBack a(plain.getSurface(), 40, 40), b(inverted.getSurface(), 40, 40);
  // Guards the comparison below: two blank white surfaces would be equal as well.
  ASSERT_NE(a.firstRowNot(white), -1);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(b.pixel(x, y), a.pixel(x, y)) << x << "," << y;
}

TEST_F(gtkOxDrawContextTest, BitmapsPixbufsAndChangedColours) {
  gtkOxDrawableBitmap bitmap;
  bitmap.createBitmap(static_cast<GdkDrawable*>(nullptr), 40, 40);
  gtkOxDrawableBitmap tile;
  tile.createBitmap(static_cast<GdkDrawable*>(nullptr), 4, 4);
  {
    // The tile's context ends before the tile is used as a source for the other bitmap.
    gtkOxMemoryDrawContext t(root(), tile);
    t.initWithColour(blue);
  }
  // An image of 2 by 1 pixels, with two colours and one character per pixel: green on the left,
  // transparent on the right. Drawn at (1, 1), it colours that pixel and leaves (2, 1) white.
  const char* const xpm[] = {"2 1 2 1", "  c None", "x c #00FF00", "x "};
  gtkOxBitmap image(xpm);
  gtkOxBitmap empty;
  {
    gtkOxMemoryDrawContext dc(root(), bitmap);
    dc.initWithColour(white);
    dc.dBitmap(image, 1, 1);
    // An empty bitmap and a null pixbuf are accepted and draw nothing; pixel (0, 0) is checked for
    // white below.
    dc.dBitmap(empty, 0, 0);
    dc.dBitmap(static_cast<GdkPixbuf*>(nullptr), 0, 0);
    // Four pixels from 10 cover 10 to 13, so 13 is the last blue one and 14 is white again.
    dc.dBitmap(tile, 10, 10);
    // The two calls differ in the third argument and are placed 20 rows apart, so row y of the
    // first is compared with row y + 20 of the second.
    dc.dBitmapChangeColors(114, red, 1, 20, 0);  // the check mark: dark pixels to recolour
    dc.dBitmapChangeColors(114, red, 2, 20, 20);
  }
  cReadBack back(bitmap.getSurface(), 40, 40);
  EXPECT_EQ(back.pixel(1, 1), green);
  EXPECT_EQ(back.pixel(2, 1), white);  // the pixbuf's alpha is honoured
  EXPECT_EQ(back.pixel(0, 0), white);
  EXPECT_EQ(back.pixel(13, 13), blue);
  EXPECT_EQ(back.pixel(14, 14), white);
  int differing = 0, coloured = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 20; x < 32; ++x) {
      differing += back.pixel(x, y) != back.pixel(x, y + 20);
      const unsigned p = back.pixel(x, y);
      // Compares red with green: white gives 255 against 295 and does not count, while pure red
      // gives 255 against 40 and does.
      coloured += (p & 0xFF) > ((p >> 8) & 0xFF) + 40;  // the dark pixels in red, over white
    }
  EXPECT_EQ(differing, 0);  // the third argument makes no difference
  EXPECT_GT(coloured, 0);
}

// Reads the screen back, so it runs on an X server of its own (the
// WallClockTest suffix): no other test's window may cover its own.
class gtkOxDrawContextScreenWallClockTest : public gtkOxDrawContextTest {};

TEST_F(gtkOxDrawContextScreenWallClockTest, BufferedContextCopiesTheBufferToTheWindowWhenItEnds) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_move(GTK_WINDOW(window), 30, 30);
  gtk_window_set_default_size(GTK_WINDOW(window), 80, 60);
  {
    // The inner scope destroys the widget before its container window is destroyed at the end of
    // the test.
    cPaintingWidget widget(root(), window, 80, 60);
    gtk_widget_show_all(window);
    GdkWindow* drawable = nullptr;
    // Waits for the red pixel on the screen itself, since a paint may have run before the window
    // was viewable. The null test must stay ahead of the calls that use drawable.
    pumpFor(std::chrono::seconds(5), [&] {
      drawable = widget.getDrawableWindow();
      return widget.paints > 0 && drawable != nullptr && gdk_window_is_viewable(drawable) &&
             screenPixel(drawable, 40, 30) == red;
    });
    ASSERT_NE(drawable, nullptr);
    EXPECT_EQ(screenPixel(drawable, 40, 30), red);
    EXPECT_EQ(screenPixel(drawable, 79, 59), red);

    // Same size: the buffer still holds the last picture.
    gtkOxDrawableBitmap* buffer = widget.getBitmapBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(cairo_surface_get_content(buffer->getSurface()), CAIRO_CONTENT_COLOR);
    cairo_surface_t* before = buffer->getSurface();
    {
      gtkOxBufferedDrawContext dc(&widget, true);
      EXPECT_EQ(dc.estimateBgColour(&widget), 0);
      // Read while the new context is open: starting one must not clear the picture in the buffer.
      cReadBack kept(before, 80, 60);
      EXPECT_EQ(kept.pixel(5, 5), red);
      dc.setDcPen(blue);
      dc.dLine(0, 10, 79, 10);
      EXPECT_EQ(screenPixel(drawable, 40, 10), red);  // nothing on screen before the end
    }
    EXPECT_EQ(screenPixel(drawable, 40, 10), blue);

    {
      // This context bypasses the buffer, so its line does not wait for a copy at the end of the
      // scope.
      gtkOxDrawContext direct(widget);  // straight onto the window
      EXPECT_EQ(direct.getDcWidth(), 80);
      direct.setDcPen(green);
      direct.dLine(0, 20, 79, 20);
    }
    // Sends the queued drawing requests and waits until the X server has processed them, before
    // the screen is read.
    gdk_flush();
    EXPECT_EQ(screenPixel(drawable, 40, 20), green);

    {
      gtkOxBufferedDrawContextInverted dc(&widget);  // a plot: y up from the bottom edge
      // The last row of a window 60 pixels high, so y = 0 falls on the bottom row and y = 5 on 59
      // - 5 = 54.
      dc.setHeight(59);
      dc.setDcPen(green);
      dc.dLine(0, 5, 79, 5);
    }
    EXPECT_EQ(screenPixel(drawable, 40, 54), green);

    // A new size: a new, empty buffer.
    widget.resizeWidget(0, 0, 90, 60);
    gtkOxDrawableBitmap* resized = widget.getBitmapBuffer();
    EXPECT_EQ(resized->getWidth(), 90);
    cReadBack fresh(resized->getSurface(), 90, 60);
    // Asks just that the old picture is gone; the content of the new buffer is not specified
    // further.
    EXPECT_NE(fresh.pixel(5, 5), red);
  }
  gtk_widget_destroy(window);
  // Lets the events caused by the destruction be handled here instead of in a later test.
  pumpFor(std::chrono::milliseconds(50));
}

TEST_F(gtkOxDrawContextTest, WidgetsWithoutWindowDrawNowhereAndDirectContextsReportIt) {
  gtkOxWidget bare(root());
  {
    gtkOxBufferedDrawContext dc(&bare, false);  // no native widget: nothing reaches a screen
    dc.initWithColour(red);
    dc.dLine(0, 0, 5, 5);
  }
  {
    gtkOxBufferedDrawContextInverted dc(&bare);
    dc.setHeight(10);
    dc.dLine(0, 0, 5, 5);
  }
  // The object needs its name: gtkOxDrawContext(bare); would declare a new variable called bare
  // instead of passing the widget. Unlike the buffered contexts above, a direct one throws when
  // the widget has no window.
  EXPECT_THROW(gtkOxDrawContext direct(bare), ox3::cLoggedException);
  // Built from the root alone, the context has no target. Drawing calls are ignored and the
  // renderer stays null.
  gtkOxDrawContext nothing(root());
  nothing.dText("x", 0, 0);
  EXPECT_EQ(nothing.getCairoRenderer(), nullptr);
}

TEST_F(gtkOxDrawContextTest, FontsComeFromTheRootThroughTheWidgetsPango) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  {
    gtkOxWidget widget(root(), window, 0, 0, 100, 40);
    gtkOxDrawableBitmap bitmap;
    // Creating the bitmap from a widget is what gives the context a Pango layout; the bitmap made
    // without one had none.
    bitmap.createBitmap(&widget, 100, 40);
    ASSERT_NE(bitmap.getSurface(), nullptr);  // not realized: an image surface
    gtkOxMemoryDrawContext dc(root(), bitmap);
    ASSERT_NE(dc.getPangoLayout(), nullptr);
    dc.setDcFont("DejaVu Sans 20");
    int big = 0;
    dc.getDcTextHeight(big);
    dc.setDcFont("DejaVu Sans 8");
    int small = 0;
    dc.getDcTextHeight(small);
    EXPECT_GT(big, small);
    int cached = 0, ascent = 0, width = 0;
    // Asked for the same font name, the root must report the height the context has just measured.
    root().getSystemTextMetric("DejaVu Sans 8", cached, ascent, width);
    EXPECT_EQ(cached, small);
    dc.initWithColour(white);  // back to the default font
    int normal = 0;
    dc.getDcTextHeight(normal);
    EXPECT_GT(normal, 0);
  }
  gtk_widget_destroy(window);
}

}  // namespace
