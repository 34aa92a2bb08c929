#include "gui/treegrid/wxTreeGridRowHeader.h"

#include "gui/treegrid/wxTreeGridFilterApplication.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"
#include "tests/gui/treegrid/treeGridWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A row header 70 pixels wide below a 30 pixel column header, rows 25
// pixels high, room for ten rows and five data rows.
class wxTreeGridRowHeaderTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    header = new wxTreeGridRowHeader(grid, *client, *geometry);
    header->resize(0, 0, 300, 30 + 250);
  }
  void paint(size_t cells) {
    show(header);
    header->labelTruncated.clear();
    header->redraw();
    ASSERT_TRUE(gtkPumpUntil([&] { return header->labelTruncated.size() == cells; }));
  }

  wxTreeGridRowHeader* header = nullptr;
};

using wxTreeGridRowHeaderWallClockTest = treeGridWidgetInputFixture;

TEST_F(wxTreeGridRowHeaderTest, LabelsMoveToTheEdgeOnceADataRowIsPainted) {
  EXPECT_EQ(header->getLabelX(), 20);
  paint(5);
  EXPECT_EQ(header->getLabelX(), 3);
  geometry->rowHeaderWidth = 6;
  EXPECT_EQ(header->getLabelX(), 2) << "never more than a third of the width";
}

// The dark pixels of label text on the light header background, read
// back from the screen from `from` pixels below the header's top.
long textPixels(cXTestClient& x, wxTreeGridRowHeader& header, int rowHeaderWidth, int from = 0) {
  int left = 0, top = 0;
  gdk_window_get_origin(header.getGtkWidget()->window, &left, &top);
  int width = 0, height = 0;
  header.getWidgetSize(width, height);
  const int columns = std::min(width, rowHeaderWidth) - 4;
  const std::vector<unsigned> pixels = x.screenArea(left + 2, top + from + 2, columns, height - from - 4);
  return std::count_if(pixels.begin(), pixels.end(), [](unsigned c) {
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 0x60;
  });
}

// A table without rows shows no row numbers (as a table with rows numbers
// the empty rows below its data), read back from the screen's pixels.
TEST_F(wxTreeGridRowHeaderTest, ATableWithoutRowsShowsNoRowNumbers) {
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  const auto textPixels = [&] { return ox3::test::textPixels(x, *header, geometry->rowHeaderWidth); };
  paint(5);
  gtkPumpFor(100);
  ASSERT_GT(textPixels(), 0) << "the numbers of a table with rows did not show";
  geometry->nbOfTotalRows = 0;
  geometry->nbOfUnsuppressedRows = 0;
  geometry->effectiveNbOfRows = 0;
  paint(0);
  gtkPumpFor(100);
  EXPECT_EQ(textPixels(), 0);
}

// A filtered table numbers the rows that pass and no empty row below them,
// which would read as one more row that passed.
TEST_F(wxTreeGridRowHeaderTest, AFilteredTableNumbersOnlyTheRowsThatPass) {
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  paint(5);
  gtkPumpFor(100);
  const int belowTwoRows = 2 * geometry->rowHeight;
  ASSERT_GT(textPixels(x, *header, geometry->rowHeaderWidth, belowTwoRows), 0) << "rows 3 to 10 are numbered";

  geometry->filtersEnabled = true;
  geometry->defineFilterRules(0, {"2", "4", "5"}, treeGridFilters::wxNumericalFilter());
  wxTreeGridFilterApplication(*geometry, *client).filterRulesChanged();
  ASSERT_EQ(geometry->effectiveNbOfRows, 2u);
  paint(2);
  gtkPumpFor(100);
  EXPECT_GT(textPixels(x, *header, geometry->rowHeaderWidth), 0);
  EXPECT_EQ(textPixels(x, *header, geometry->rowHeaderWidth, belowTwoRows), 0);
}

TEST_F(wxTreeGridRowHeaderTest, AShortenedClientLabelIsTheToolTipUnlessTheClientGivesOne) {
  geometry->clientRowLabels = true;
  client->rowLabels = {"CH0", "High-voltage channel 1 of crate 7", "CH2", "CH3", "CH4"};
  paint(5);
  EXPECT_EQ(header->labelTruncated, (std::vector<bool>{false, true, false, false, false}));
  std::string text;
  header->toolTipRow = 1;
  ASSERT_TRUE(header->getToolTipText(text));
  EXPECT_EQ(text, "High-voltage channel 1 of crate 7");
  header->toolTipRow = 0;
  EXPECT_FALSE(header->getToolTipText(text));
  header->toolTipOff();
  EXPECT_EQ(header->toolTipRow, static_cast<unsigned>(-1));
}

TEST_F(wxTreeGridRowHeaderTest, PressesSelectTheRowBelowABoundaryAndDoubleClicksActivate) {
  paint(5);
  header->processLeftDownEvent(10, 25, false, false);
  EXPECT_TRUE(geometry->getDataRowIsSelected(1));
  EXPECT_EQ(client->log.back(), "rowSelected 1 all");
  header->processLeftDownEvent(10, 99, true, false);
  for (unsigned r : {1u, 2u, 3u}) EXPECT_TRUE(geometry->getDataRowIsSelected(r)) << r;

  client->log.clear();
  header->on_doubleLeftDown(10, 25 * 7);
  EXPECT_TRUE(client->log.empty()) << "nothing below the last row";
  header->on_doubleLeftDown(10, 60);
  EXPECT_EQ(client->log.back(), "rowActivated 2");

  unsigned totalRow, visibleRow, totalCol, effectiveCol;
  ASSERT_TRUE(header->hitTest(10, 30 + 60, totalRow, visibleRow, totalCol, effectiveCol));
  EXPECT_EQ(visibleRow, 2u);
  EXPECT_EQ(effectiveCol, geometry->nbOfEffectiveCols);
  EXPECT_FALSE(header->hitTest(10, 30 + 125, totalRow, visibleRow, totalCol, effectiveCol));
}

TEST_F(wxTreeGridRowHeaderTest, TheLastThreePixelsResizeTheRowHeader) {
  paint(5);
  header->on_motion(66, 40);
  EXPECT_FALSE(header->resizeArmed);
  header->on_motion(67, 40);
  ASSERT_TRUE(header->resizeArmed);
  header->on_leftDown(67, 40);
  EXPECT_TRUE(header->resizing);
  EXPECT_EQ(geometry->last(), "drawResizeLine 67");
  header->on_leftUp(90, 40);
  EXPECT_NE(std::find(geometry->log.begin(), geometry->log.end(), "resizeColumn -1 20"), geometry->log.end());
  EXPECT_FALSE(header->resizing);

  // Without room for labels every x is in the resize zone.
  geometry->rowHeaderWidth = 3;
  header->on_motion(0, 40);
  EXPECT_TRUE(header->resizeArmed);

  header->drawRowWindowColResizeLine(30);
  EXPECT_EQ(header->resizeLineX, 30);
  header->clearRowWindowColResizeLine();
  EXPECT_EQ(header->resizeLineX, -1);
  EXPECT_TRUE(header->on_mouseWheel(120));
  EXPECT_EQ(geometry->last(), "rowWheel 120");
}

TEST_F(wxTreeGridRowHeaderTest, InvertedItShowsColumnsAndClicksSortAndMoveThem) {
  geometry->rowsAndColumnsInverted = true;
  geometry->sortingAllowed = geometry->sortByHeaderClick = true;
  paint(3);
  // Column 1's cell spans y 25 to 50; its indicator 54 < x < 70, 25 <= y < 37.
  header->processLeftDownEvent(60, 30, false, false);
  EXPECT_EQ(geometry->last(), "reSort 1");
  EXPECT_FALSE(header->moving);
  header->processLeftDownEvent(20, 30, false, false);
  ASSERT_TRUE(header->moving);
  header->moveCurrentY = 80;
  header->moveTarget = 2;
  header->on_leftUp(20, 80);
  EXPECT_NE(std::find(geometry->log.begin(), geometry->log.end(), "moveColumns 1 2"), geometry->log.end());

  unsigned totalRow, visibleRow, totalCol, effectiveCol;
  ASSERT_TRUE(header->hitTest(10, 30 + 60, totalRow, visibleRow, totalCol, effectiveCol));
  EXPECT_EQ(effectiveCol, 2u);
  EXPECT_EQ(visibleRow, geometry->effectiveNbOfRows);
}

// The client's row icon (a status icon made from an id, with no size of its
// own) stands inside its row.
TEST_F(wxTreeGridRowHeaderWallClockTest, ARowIconStaysInsideItsRow) {
  gtkOxBitmap icon;
  icon.createFromBitmapId(*root, 4, false, 0);
  ASSERT_NE(icon.getPixbuf(), nullptr);
  client->bitmap = &icon;
  client->bitmapRow = 2;
  grid->clientRowLabels = true;
  client->rowLabels = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7"};
  load();
  const int h = grid->rowHeight;
  const std::pair<int, int> changed = rowsChangedByTheBitmap(*grid->rowHeader, grid->rowHeaderWidth - 1, 5 * h);
  ASSERT_GE(changed.first, 0) << "the icon is drawn";
  EXPECT_GE(changed.first, 2 * h);
  EXPECT_LT(changed.second, 3 * h);
}

using wxTreeGridRowHeaderWidthTest = treeGridWidgetFixture;

// A name wider than a narrow grid's row header may grow takes its whole
// width in a wide grid, up to half the grid, and is painted whole.
TEST_F(wxTreeGridRowHeaderWidthTest, ALongNameShowsWholeInAWideGrid) {
  grid->clientRowLabels = true;
  const std::string name = "network-scpi://192.168.100.200:5025 | quarn DIZ | Channel 15";
  client->rowLabels = {"Channel 0", name, "Channel 2"};
  gtk_window_resize(GTK_WINDOW(top->getGtkWidget()), 1000, 360);
  ASSERT_TRUE(gtkPumpUntil([&] {
    int w = 0, h = 0;
    owner->getWidgetSize(w, h);
    return w >= 980;
  }));
  grid->resizeWidget(0, 0, 980, 340);
  load();
  ASSERT_GT(textWidth(name), 280) << "the name must be wider than a narrow grid gives";
  EXPECT_GE(grid->rowHeaderWidth, grid->rowHeader->getLabelX() + textWidth(name));
  EXPECT_LE(grid->rowHeaderWidth, 980 / 2);
  grid->rowHeader->labelTruncated.clear();
  grid->rowHeader->redraw();
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->rowHeader->labelTruncated.size() >= 3; }));
  for (size_t row = 0; row < 3; ++row) EXPECT_FALSE(grid->rowHeader->labelTruncated[row]) << row;
}

}  // namespace
}  // namespace ox3::test
