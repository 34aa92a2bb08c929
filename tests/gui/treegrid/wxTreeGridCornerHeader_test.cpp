/*
 * Drives a corner header by direct calls to its layout and pointer methods and checks the outcome
 * in its public state and in the text log that geometry keeps of requests such as resizeColumn.
 * Header sizes and button flags go into geometry first, and resize is called after them.
 */
#include "gui/treegrid/wxTreeGridCornerHeader.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

class wxTreeGridCornerHeaderTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the corner
    // would be built on a fixture that was not set up.
    if (IsSkipped()) return;
    corner = new wxTreeGridCornerHeader(grid, *geometry);
  }
  // Gives the headers the same size as the corner, so that resize has nothing to clip.
  void place(int w, int h) {
    geometry->rowHeaderWidth = w;
    geometry->colHeaderHeight = h;
    corner->resize(0, 0, w, h);
  }

  wxTreeGridCornerHeader* corner = nullptr;
};

TEST_F(wxTreeGridCornerHeaderTest, ButtonsSitInTheLowerRightWithinTheirClippedMargins) {
  geometry->inverseButtonShown = true;
  geometry->filterButtonShown = true;
  // The expected origins fit x0 = w - 19 held within 1 to 3 and y0 = h - 19 held within 1 to 4: 21
  // x 21 gives 2, 2, while 12 x 10 would go negative and stays at 1, 1.
  struct {
    int w, h, x0, y0;
  } cases[] = {{70, 30, 3, 4}, {20, 20, 1, 1}, {21, 21, 2, 2}, {22, 22, 3, 3}, {23, 23, 3, 4}, {12, 10, 1, 1}};
  for (const auto& c : cases) {
    place(c.w, c.h);
    int x0, y0, x1, y1;
    corner->getInverseButtonCoordinates(x0, y0, x1, y1);
    EXPECT_EQ(x0, c.x0) << c.w << " x " << c.h;
    EXPECT_EQ(y0, c.y0) << c.w << " x " << c.h;
    EXPECT_EQ(x1, x0 + 16);
    EXPECT_EQ(y1, y0 + 16);
    corner->getFilterButtonCoordinates(x0, y0, x1, y1);
    EXPECT_EQ(x0, c.x0 + 21);
  }
  // With the inverse button hidden, the filter button moves from x 24 into the first place at 3.
  geometry->inverseButtonShown = false;
  place(70, 30);
  int x0, y0, x1, y1;
  corner->getFilterButtonCoordinates(x0, y0, x1, y1);
  EXPECT_EQ(x0, 3);
  EXPECT_EQ(y0, 4);
}

TEST_F(wxTreeGridCornerHeaderTest, SizeIsClippedToTheHeadersAndAnEmptyCornerIsHidden) {
  show(corner);
  geometry->rowHeaderWidth = 40;
  geometry->colHeaderHeight = 25;
  corner->resize(0, 0, 300, 200);
  int w, h;
  corner->getWidgetSize(w, h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 25);
  EXPECT_TRUE(corner->getFlagShown());
  // One zero dimension is enough to hide the corner; the column header height is still 25.
  geometry->rowHeaderWidth = 0;
  corner->resize(0, 0, 300, 200);
  EXPECT_FALSE(corner->getFlagShown());
}

TEST_F(wxTreeGridCornerHeaderTest, ButtonsHighlightUnderThePointerAndActOnAClick) {
  geometry->inverseButtonShown = true;
  geometry->filterButtonShown = true;
  place(70, 30);
  // Inverse button (3, 4) to (19, 20), filter button (24, 4) to (40, 20):
  // only the strict inside counts.
  corner->on_motion(3, 10);
  EXPECT_FALSE(corner->inverseButtonHighlighted);
  corner->on_motion(10, 10);
  EXPECT_TRUE(corner->inverseButtonHighlighted);
  EXPECT_EQ(std::string(corner->getToolTipText()), "Invert rows and columns");
  corner->on_leftDown(10, 10);
  EXPECT_EQ(geometry->last(), "inverseRowCol");

  corner->on_motion(30, 10);
  EXPECT_FALSE(corner->inverseButtonHighlighted);
  EXPECT_TRUE(corner->filterButtonHighlighted);
  EXPECT_EQ(std::string(corner->getToolTipText()), "Define or clear filters");
  corner->on_leftDown(30, 10);
  EXPECT_EQ(geometry->last(), "showFilterDialog -2");
  // The click itself drops the highlight, with no further motion.
  EXPECT_FALSE(corner->filterButtonHighlighted);

  corner->on_motion(50, 25);
  EXPECT_EQ(std::string(corner->getToolTipText()), "");

  // A hidden button does not act, even when its highlight is left set.
  geometry->inverseButtonShown = false;
  corner->inverseButtonHighlighted = true;
  geometry->log.clear();
  corner->on_leftDown(10, 10);
  EXPECT_TRUE(geometry->log.empty());
}

TEST_F(wxTreeGridCornerHeaderTest, DraggingTheRightEdgeResizesTheRowHeaderByTheDistance) {
  place(70, 30);
  corner->on_motion(60, 10);
  EXPECT_FALSE(corner->resizeArmed);
  // Two pixels from the right edge at 70 arms the resize; ten pixels away did not.
  corner->on_motion(68, 10);
  ASSERT_TRUE(corner->resizeArmed);
  EXPECT_EQ(corner->resizeTarget, -1);
  corner->on_leftDown(68, 10);
  EXPECT_TRUE(corner->resizing);
  corner->on_motion(50, 10);
  EXPECT_EQ(geometry->last(), "drawResizeLine 50");
  corner->on_leftUp(45, 10);
  // The change is counted from the old edge, not from the press at 68: 45 - 70 = -25. It is logged
  // before the line is cleared, hence the last entry but one.
  EXPECT_EQ(geometry->log[geometry->log.size() - 2], "resizeColumn -1 -25");
  EXPECT_EQ(geometry->last(), "clearResizeLine");
  EXPECT_FALSE(corner->resizeArmed);
  EXPECT_FALSE(corner->resizing);
}

TEST_F(wxTreeGridCornerHeaderTest, WheelStepsGoOnToTheGrid) {
  // False reports the step as not consumed, yet it still counts as mouse activity.
  EXPECT_FALSE(corner->on_mouseWheel(120));
  EXPECT_EQ(geometry->mouseActivity, 1);
}

}  // namespace
}  // namespace ox3::test
