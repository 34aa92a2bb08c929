/*
 * Builds bitmap buttons in a real host window and checks their size limits, names, icons and drawn
 * pixels. The fixture opens and shows the host and sets the button height before a test builds its
 * button. Icons come from a built-in id or from XPM data; their pictures are compared in memory,
 * and the drawing test reads pixels back from the screen. The drawing may not be on the screen at
 * once, so that test pumps events until the expected pixel appears.
 */
#include "gui/widgets/cOxBitmapButton.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

const char* const twoColourXpm[] = {"4 4 2 1", ". c #000000", "# c #FF0000", "..##", "..##", "##..", "##.."};

// The first built-in icon of 16 x 16 pixels.
unsigned sixteenPixelIcon(gtkApplicationRoot& root) {
  // A result of zero means that no id from 1 to 193 fits, so the caller has to check for it.
  for (unsigned id = 1; id < 194; ++id) {
    gtkOxBitmap bitmap;
    bitmap.createFromBitmapId(root, id, false, 0);
    GdkPixbuf* pixbuf = bitmap.getPixbuf();
    if (pixbuf != nullptr && gdk_pixbuf_get_width(pixbuf) == 16 && gdk_pixbuf_get_height(pixbuf) == 16) return id;
  }
  return 0;
}

bool samePixels(const gtkOxBitmap& a, const gtkOxBitmap& b) {
  GdkPixbuf* pa = a.getPixbuf();
  GdkPixbuf* pb = b.getPixbuf();
  // A missing picture never counts as equal, so a true result also shows that both exist.
  if (pa == nullptr || pb == nullptr) return false;
  const size_t size = size_t(gdk_pixbuf_get_rowstride(pa)) * size_t(gdk_pixbuf_get_height(pa));
  return gdk_pixbuf_get_rowstride(pa) == gdk_pixbuf_get_rowstride(pb) &&
         gdk_pixbuf_get_height(pa) == gdk_pixbuf_get_height(pb) &&
         std::memcmp(gdk_pixbuf_get_pixels(pa), gdk_pixbuf_get_pixels(pb), size) == 0;
}

class cOxBitmapButtonWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("bitmap button host", 420, 260, 200, 80);
    showHost("bitmap button host");
    // Pins the button height so that the 28 expected below does not depend on the desktop's
    // setting.
    root->setSystemMetric(oxSystemSettings::metric_button_height, 28);
  }
};

TEST_F(cOxBitmapButtonWallClockTest, ABuiltInIconOfSixteenPixelsMakesATwentyEightPixelSquare) {
  const unsigned id = sixteenPixelIcon(*root);
  ASSERT_NE(id, 0u);
  auto* button = new oxBitmapButton(host, id, "Connect", 7);
  int mw, mh, xw, xh;
  button->getWidgetMinimumSize(mw, mh);
  button->getWidgetMaximumSize(xw, xh);
  EXPECT_EQ(std::vector<int>({mw, mh, xw, xh}), std::vector<int>({28, 28, 32, 32}));
  EXPECT_EQ(button->getWidgetLabel(), "Connect");
  EXPECT_EQ(std::string(button->getToolTipText()), "Connect");
  EXPECT_EQ(button->getBitmapId(), id);
  // A greyed copy is drawn while disabled.
  EXPECT_FALSE(samePixels(button->bitmap(), button->bitmapDisabled()));
  // A menu makes the button square at its minimum height.
  ox3::cOxMenuEntry menu;
  menu.pushItem(71, "One");
  button->setMenuEvents(menu);
  button->getWidgetMinimumSize(mw, mh);
  button->getWidgetMaximumSize(xw, xh);
  EXPECT_EQ(std::vector<int>({mw, mh, xw, xh}), std::vector<int>({28, 28, 28, 28}));
  // The button was made with id 7, yet it answers to 71, the id of its menu entry.
  EXPECT_TRUE(button->checkEventIdMatches(71));
}

TEST_F(cOxBitmapButtonWallClockTest, AnXpmIconLooksTheSameDisabledAndAnEmptyLabelNamesTheButton) {
  auto* button = new oxBitmapButton(host, twoColourXpm, "", 8);
  EXPECT_EQ(button->getWidgetLabel(), "cOxBitmapButton");
  EXPECT_EQ(button->getBitmapId(), 0u);
  ASSERT_NE(button->bitmap().getPixbuf(), nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(button->bitmap().getPixbuf()), 4);
  EXPECT_TRUE(samePixels(button->bitmap(), button->bitmapDisabled()));
  int mw, mh;
  button->getWidgetMinimumSize(mw, mh);
  EXPECT_EQ(mw, 28);
  EXPECT_EQ(mh, 28);
}

TEST_F(cOxBitmapButtonWallClockTest, TheIconIsDrawnCentredInTheHostsBuffer) {
  auto* button = new oxBitmapButton(host, twoColourXpm, "Red", 9);
  button->resizeWidget(10, 10, 28, 28);
  host->redrawRequired(true, false);
  // The 4 x 4 icon sits at (rw + rx - 4 + 2) / 2 = (26 + 1 - 2) / 2 = 12
  // inside the button (frame 1 pixel in), its red quarter two pixels right.
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx(10 + 12 + 2), sy(10 + 12)) == 0x0000FFu; }))
      << std::hex << x.screenPixel(sx(24), sy(22));
  // Two rows lower, the same column is in a black quarter. Screen pixels hold red in the lowest
  // byte, hence 0x0000FF for the XPM's #FF0000.
  EXPECT_NE(x.screenPixel(sx(10 + 12 + 2), sy(10 + 12 + 2)), 0x0000FFu);
}

}  // namespace
}  // namespace ox3::test
