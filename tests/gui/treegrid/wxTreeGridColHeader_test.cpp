/*
 * Tests the column header at three levels. The first group calls its handlers directly and reads
 * the requests logged by a recording geometry object, without a real pointer. The second sends
 * clicks and keys through the X server to the same header, so it has to wait for results to
 * arrive. The last sorts a complete grid and compares screen pixels to see which mark is drawn.
 */
#include "gui/treegrid/wxTreeGridColHeader.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"
#include "tests/gui/treegrid/treeGridWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A column header right of a 70 pixel row header; columns 100 pixels wide
// unless a test sets other widths.
class wxTreeGridColHeaderTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    header = new wxTreeGridColHeader(grid, *client, *geometry);
    header->resize(0, 0, 480, 30);
  }
  void widths(std::vector<int> w) {
    geometry->colWidths = std::move(w);
    // The start positions are computed from the widths and kept, so they are marked as outdated
    // before the new computation.
    geometry->setFlagEffectiveColXStartPositionNeedsUpdate();
    geometry->computeEffectiveColXStartPositions();
  }
  // Shows the header and waits for a paint of all three cells.
  void paint() {
    show(header);
    // Entries of an earlier paint are dropped, so that reaching three again shows a new one.
    header->labelTruncated.clear();
    header->redraw();
    ASSERT_TRUE(gtkPumpUntil([&] { return header->labelTruncated.size() == 3; }));
  }
  std::string toolTip(unsigned col) {
    // Sets the column under the pointer directly, without waiting for a real tool tip to pop up.
    header->toolTipColumn = col;
    std::string text;
    return header->getToolTipText(text) ? text : "<none>";
  }

  wxTreeGridColHeader* header = nullptr;
};

TEST_F(wxTreeGridColHeaderTest, LabelsWiderThanTheirCellAreShortenedAndShownInFullAsToolTip) {
  const int margin = geometry->cellMargin;
  // Column 0 has 4 pixels to spare, column 1 room for half its label, and column 2 plenty.
  widths({textWidth(*header, "Voltage") + margin + 4, textWidth(*header, "Current") / 2 + margin, 200});
  paint();
  EXPECT_EQ(header->labelTruncated, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(toolTip(0), "<none>");
  EXPECT_EQ(toolTip(1), "Current");
  client->colToolTips = {"Output voltage in V", " "};
  EXPECT_EQ(toolTip(0), "Output voltage in V");
  EXPECT_EQ(toolTip(1), "<none>") << "one blank suppresses the tip, also of a shortened label";

  // A sort indicator takes 16 pixels from the label.
  geometry->sortIndicatorsShown = true;
  geometry->sortingAllowed = true;
  // The 10 spare pixels would be enough for the label alone but not for the 16 of the indicator as
  // well.
  widths({textWidth(*header, "Voltage") + margin + 10, 100, 200});
  paint();
  EXPECT_TRUE(header->labelTruncated[0]);
}

TEST_F(wxTreeGridColHeaderTest, ThePointerFindsColumnsAndBordersWithinTwoPixels) {
  paint();
  struct {
    int x;
    unsigned col;
  } columns[] = {{1, 0}, {100, 0}, {101, 1}, {300, 2}, {301, 3}};
  for (const auto& c : columns) EXPECT_EQ(header->findCurrentEffectiveCol(c.x), c.col) << c.x;

  struct {
    int x;
    bool armed;
    int col;
  } borders[] = {{97, false, 0}, {98, true, 0}, {100, true, 0}, {102, true, 0}, {103, false, 1}, {2, true, -1},
                 {3, false, 0}, {198, true, 1}, {299, true, 2}};
  for (const auto& b : borders) {
    int col = 99;
    EXPECT_EQ(header->detectColResizeAttempt(b.x, col), b.armed) << b.x;
    // Without a border nearby only the return value is checked, not the column.
    if (b.armed) {
      EXPECT_EQ(col, b.col) << b.x;
    }
  }
  geometry->colResizingAllowed = false;
  int col = 0;
  EXPECT_FALSE(header->detectColResizeAttempt(100, col));

  unsigned totalRow, visibleRow, totalCol, effectiveCol;
  // Unlike the functions above, hitTest counts x from the left of the row header, hence the 70. A
  // header cell belongs to no row, so both row results are the row counts, one past the last row.
  ASSERT_TRUE(header->hitTest(70 + 150, 10, totalRow, visibleRow, totalCol, effectiveCol));
  EXPECT_EQ(effectiveCol, 1u);
  EXPECT_EQ(totalCol, 1u);
  EXPECT_EQ(visibleRow, geometry->effectiveNbOfRows);
  EXPECT_EQ(totalRow, geometry->nbOfUnsuppressedRows);
  // The columns end at 300, so 350 hits nothing.
  EXPECT_FALSE(header->hitTest(70 + 350, 10, totalRow, visibleRow, totalCol, effectiveCol));
}

TEST_F(wxTreeGridColHeaderTest, DraggingABorderResizesItsColumnOrTheRowHeader) {
  paint();
  // The motion arms the resize and the press only starts it, so a press without a motion before it
  // would not drag the border.
  header->on_motion(198, 10);
  ASSERT_TRUE(header->resizeArmed);
  header->on_leftDown(198, 10);
  // The line is placed in grid coordinates: 70 for the row header plus 198.
  EXPECT_EQ(geometry->last(), "drawResizeLine 268");
  header->on_leftUp(230, 10);
  // The change is measured from the border at 200 and not from the press at 198, so a release at
  // 230 gives 30.
  EXPECT_NE(std::find(geometry->log.begin(), geometry->log.end(), "resizeColumn 1 30"), geometry->log.end());
  EXPECT_FALSE(header->resizeArmed);

  header->on_motion(1, 10);
  ASSERT_TRUE(header->resizeArmed);
  EXPECT_EQ(header->resizeTarget, -1);
  header->on_leftDown(1, 10);
  header->on_leftUp(20, 10);
  // The row header's border is at 0 here, so a release at 20 gives 20.
  EXPECT_NE(std::find(geometry->log.begin(), geometry->log.end(), "resizeColumn -1 20"), geometry->log.end());

  // A double click on a border activates nothing; on a cell it does.
  header->on_motion(98, 10);
  header->on_doubleLeftDown(98, 10);
  EXPECT_TRUE(client->log.empty());
  // Ends the armed state left by the motion; otherwise the next double click would still count as
  // one on a border.
  header->resetCursor();
  header->on_doubleLeftDown(50, 10);
  EXPECT_EQ(client->log.back(), "colActivated 0");
}

TEST_F(wxTreeGridColHeaderTest, DraggingACellMovesItsColumnWithinTheEnds) {
  paint();
  struct {
    int press, release;
    std::string expected;
  } cases[] = {{150, -40, "moveColumns 1 0"}, {150, 900, "moveColumns 1 2"}, {150, 160, "moveColumns 1 1"},
               {50, 250, "moveColumns 0 2"}};
  for (const auto& c : cases) {
    // Cleared for each case, so that an entry from the previous one can't satisfy the search.
    geometry->log.clear();
    header->on_leftDown(c.press, 10);
    ASSERT_TRUE(header->moving);
    header->on_motion(c.release, 10);
    header->on_leftUp(c.release, 10);
    EXPECT_NE(std::find(geometry->log.begin(), geometry->log.end(), c.expected), geometry->log.end()) << c.press;
    EXPECT_FALSE(header->moving);
  }
  geometry->rowsAndColumnsInverted = false;
  EXPECT_TRUE(header->on_mouseWheel(-120));
  EXPECT_EQ(geometry->last(), "colWheel -120");
}

// The user's own clicks through the X server.
class wxTreeGridColHeaderWallClockTest : public wxTreeGridColHeaderTest {
 public:
  void SetUp() override {
    wxTreeGridColHeaderTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(x.valid());
    paint();
    GdkWindow* window = header->getDrawableWindow();
    ASSERT_NE(window, nullptr);
    // Clicks are sent in screen coordinates, so window positions are added to this origin.
    gdk_window_get_origin(window, &originX, &originY);
  }
  // Clicks arrive through the event loop some time after they are sent, so the log is polled while
  // events are handled. On a timeout the message prints what was logged instead.
  void pumpUntilLogged(const std::string& entry) {
    EXPECT_TRUE(gtkPumpUntil([&] {
      return std::find(geometry->log.begin(), geometry->log.end(), entry) != geometry->log.end();
    })) << entry << " not in: " << ::testing::PrintToString(geometry->log);
  }

  cXTestClient x;
  int originX = 0, originY = 0;
};

TEST_F(wxTreeGridColHeaderWallClockTest, AClickOnTheSortIndicatorSortsAndADragResizes) {
  geometry->sortingAllowed = geometry->sortByHeaderClick = geometry->sortIndicatorsShown = true;
  header->redraw();
  // Column 1 ends at 200, so 190 lies within the 16 pixels of the indicator but outside the two
  // pixels that would start a resize.
  x.click(originX + 190, originY + 5);
  pumpUntilLogged("reSort 1");
  EXPECT_TRUE(geometry->checkTotalColIsSortedAscending(1));
  gtkPumpFor(600);  // not a double click
  x.click(originX + 190, originY + 5);
  pumpUntilLogged("inverseSorting 1");
  EXPECT_TRUE(geometry->checkTotalColIsSortedDescending(1));

  x.moveTo(originX + 150, originY + 15);
  gtkPumpFor(600);
  // One pixel before the border at 200, which arms the resize of column 1; the release at 240 then
  // gives 40.
  x.moveTo(originX + 199, originY + 15);
  ASSERT_TRUE(gtkPumpUntil([&] { return header->resizeArmed; }));
  x.button(1, true);
  gtkPumpFor(50);
  x.moveTo(originX + 240, originY + 15);
  gtkPumpFor(50);
  x.button(1, false);
  pumpUntilLogged("resizeColumn 1 40");
}

TEST_F(wxTreeGridColHeaderWallClockTest, TheColumnMenuOpensAtARightClickAndRunsTheChosenEntry) {
  geometry->hidingAllowed = true;
  struct cKeys {
    cXTestClient* x;
    bool fired = false;
  } keys{&x};
  // The keys are sent from a timer, so they reach the menu once it is open, even while the menu
  // runs an event loop of its own.
  const guint source = g_timeout_add(
      300,
      [](gpointer data) -> gboolean {
        auto* k = static_cast<cKeys*>(data);
        k->fired = true;
        k->x->type(XK_Down);
        k->x->type(XK_Return);
        // Returning FALSE removes the timer.
        return FALSE;
      },
      &keys);
  x.click(originX + 250, originY + 15, 3);
  pumpUntilLogged("hideColumn 2");
  // A timer that has fired is already gone and must not be removed again. One that has not must go
  // now, because it points to keys, a local of this test.
  if (!keys.fired) g_source_remove(source);
  EXPECT_EQ(client->menuDepth, 0) << "every shown menu is reported closed";
}

// A whole grid sorted by the user: the indicator at the right end of the
// header cell shows the direction, a triangle pointing down while the
// column is sorted ascending and up while descending.
using wxTreeGridColHeaderGridWallClockTest = treeGridWidgetInputFixture;

TEST_F(wxTreeGridColHeaderGridWallClockTest, ClicksOnTheIndicatorSortAndTheMarkFollowsTheDirection) {
  grid->sortingAllowed = grid->sortByHeaderClick = true;
  load();
  grid->computeEffectiveColXStartPositions();
  int hx = 0, hy = 0;
  grid->colHeader->getWidgetScreenPosition(hx, hy);
  // The cell of column 0 ends at R in the header.
  const int R = static_cast<int>(grid->effectiveColXStart[1]);
  // The area runs from 17 pixels left of the cell's end to the end itself, wide enough for the
  // mark and its outline.
  const int left = hx + R - 17, width = 18, height = 14;
  // Taken before the indicators are turned on, as the picture every later one is compared with.
  const std::vector<unsigned> plain = x.screenArea(left, hy, width, height);
  // The width of the mark on each pixel row where it differs from the
  // header without indicators.
  auto mark = [&] {
    paint();
    const std::vector<unsigned> now = x.screenArea(left, hy, width, height);
    std::vector<int> widths;
    // If the two pictures differ in size the loop is skipped and the empty result fails the checks
    // below.
    for (int y = 0; y < height && now.size() == plain.size(); ++y) {
      int n = 0;
      for (int i = y * width; i < (y + 1) * width; ++i) n += now[size_t(i)] != plain[size_t(i)] ? 1 : 0;
      if (n > 0) widths.push_back(n);
    }
    return widths;
  };
  // The rows are numbered 8 down to 1, so the first shown is "8" unsorted, "1" ascending and "8"
  // again descending.
  auto firstName = [&] { return client->rows.at(grid->rowPermutation.at(0)).at(0); };

  grid->sortIndicatorsShown = true;
  std::vector<int> bar = mark();
  // The bar is filled 12 x 4 and outlined with the pen, so one pixel more
  // each way.
  EXPECT_EQ(bar, std::vector<int>(5, 13)) << "an unsorted column shows a bar";
  EXPECT_EQ(firstName(), "8");

  // 8 pixels before the end hits the indicator and stays clear of the resize border.
  x.click(hx + R - 8, hy + 5);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->checkTotalColIsSortedAscending(0); }));
  EXPECT_EQ(firstName(), "1");
  std::vector<int> down = mark();
  ASSERT_GE(down.size(), 5u);
  // The rows are listed from top to bottom, so a wide first and a narrow last one mean that the
  // tip is below. The 4 pixels of difference rule out the even bar.
  EXPECT_GT(down.front(), down.back() + 4) << "ascending: a triangle pointing down";

  gtkPumpFor(600);  // not a double click
  x.click(hx + R - 8, hy + 5);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->checkTotalColIsSortedDescending(0); }));
  EXPECT_EQ(firstName(), "8");
  std::vector<int> up = mark();
  ASSERT_GE(up.size(), 5u);
  EXPECT_LT(up.front() + 4, up.back()) << "descending: a triangle pointing up";
}

}  // namespace
}  // namespace ox3::test
