/*
 * Places an image widget in a real host window and checks its minimum size, its label and, through
 * screen pixels, where the image is drawn.
 */
#include "gui/widgets/cOxBitmapWidget.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

const char* const blueXpm[] = {"6 6 1 1", ". c #0000FF", "......", "......", "......", "......", "......", "......"};

class cOxBitmapWidgetWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("bitmap widget host", 300, 820, 120, 60);
  }
};

TEST_F(cOxBitmapWidgetWallClockTest, TheIconSetsTheMinimumAndIsDrawnCentred) {
  auto* widget = new oxBitmapWidget(host, blueXpm);
  int w, h;
  widget->getWidgetMinimumSize(w, h);
  // The minimum is the image plus 4 pixels each way: 6 + 4 = 10, or just 4 without an image, as
  // the second test shows.
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 10);
  EXPECT_EQ(widget->getWidgetLabel(), "cOxBitmapWidget");
  widget->resizeWidget(10, 10, 21, 21);
  showHost("bitmap widget host");
  // (21 - 6 + 1) / 2 = 8: the icon covers 8 to 13 of the widget.
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx(10 + 8), sy(10 + 13)) == 0xFF0000u; }));
  // The column just left of the image, 7, and the one just right of it, 14, must not be blue,
  // which pins its width and place. Blue is in the top byte of a screen pixel's colour, so it
  // reads 0xFF0000.
  EXPECT_NE(x.screenPixel(sx(10 + 7), sy(10 + 8)), 0xFF0000u);
  EXPECT_NE(x.screenPixel(sx(10 + 14), sy(10 + 8)), 0xFF0000u);
  // Larger than the widget: drawn from its corner.
  widget->resizeWidget(10, 10, 4, 4);
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(sx(10), sy(10)) == 0xFF0000u; }));
}

TEST_F(cOxBitmapWidgetWallClockTest, WithoutAnImageTheMinimumIsFourByFour) {
  const char* const broken[] = {"not an image"};
  auto* widget = new oxBitmapWidget(host, broken);
  EXPECT_EQ(widget->bitmap().getPixbuf(), nullptr);
  int w, h;
  widget->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
}

}  // namespace
}  // namespace ox3::test
