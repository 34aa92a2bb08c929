#include "gui/treegrid/wxTreeGridImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxEditedText.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

// The recording table client, with the widget's own questions answered
// from fields: fixed widths, cell colours, editable cells, the values the
// editor writes back.
class cGridClient : public treeGridRecordingClient {
 public:
  using treeGridRecordingClient::treeGridRecordingClient;

  bool treeGridVirtualGetFixedColWidth(unsigned column, int& width) override {
    if (column >= fixedWidths.size() || fixedWidths[column] == 0) return false;
    width = fixedWidths[column];
    return true;
  }
  bool treeGridVirtualGetCellColours(unsigned, unsigned row, bool, unsigned& text, unsigned& background) override {
    if (row >= rowColours.size() || rowColours[row] == 0) return false;
    text = 0;
    background = rowColours[row];
    return true;
  }
  bool treeGridVirtualIsEditable(unsigned column, unsigned) override { return column == editableColumn; }
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override {
    rows.at(row).at(column) = text;
    log.push_back("set " + std::to_string(column) + " " + std::to_string(row) + " " + text);
  }
  void treeGridVirtualTextEditorShown(bool shown) override { log.push_back(shown ? "editor on" : "editor off"); }
  void treeGridVirtualColumnsWereResizedByUser() override { log.push_back("resized by user"); }
  void treeGridVirtualElementSelected(unsigned column, unsigned row, bool flag) override {
    note(("cellSelected " + std::to_string(column)).c_str(), row, flag);
  }

  std::vector<int> fixedWidths;
  std::vector<unsigned> rowColours;
  unsigned editableColumn = 99;
};

std::vector<std::vector<std::string>> numberedRows(unsigned n) {
  std::vector<std::vector<std::string>> rows;
  for (unsigned i = 0; i < n; ++i) rows.push_back({std::to_string(n - i), "v" + std::to_string(i), "g" + std::to_string(i / 3)});
  return rows;
}

// A shown window whose contents hold one grid over a table client: three
// text columns "Number", "Name", "Group", filled by numberedRows.
class wxTreeGridImplTest : public ::testing::Test {
 public:
  static constexpr const char* windowTitle = "Tree grid widget test";

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    client = std::make_unique<cGridClient>(
        std::vector<std::string>{"Number", "Name", "Group"},
        std::vector<treeGridVirtual::data_type>(3, treeGridVirtual::type_text), numberedRows(8));
    top = new gtkOxTopWidget(*root, nullptr, 520, 360);
    owner = new cRecordingWidget(top);
    top->setContents(windowTitle, owner);
    grid = new wxTreeGridImpl(owner, *client, 0, 0, 500, 340);
    gtk_window_move(GTK_WINDOW(top->getGtkWidget()), 120, 100);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return owner->checkWidgetIsShown(); }));
    grid->resizeWidget(0, 0, 500, 340);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    client.reset();
    root.reset();
  }

  // Loads the client and waits until the data window painted it.
  void load(bool automatic = false) {
    grid->dataChanged(automatic, false);
    grid->resizeWindows();
    paint();
  }
  void paint() {
    grid->redraw(true, true);
    ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->checkWidgetIsShown(); }));
    gtkPumpFor(60);
  }
  int textWidth(const std::string& text) {
    int w = 0, h = 0;
    grid->getWidgetTextExtent(text, w, h);
    return w;
  }
  // Data window content point (x, y) on the screen; valid after the
  // window is mapped.
  void screenOf(int x, int y, int& sx, int& sy) {
    int vx = 0, vy = 0;
    grid->getDataWindowViewStart(vx, vy);
    grid->dataWindow->getWidgetScreenPosition(sx, sy);
    sx += x - vx;
    sy += y - vy;
  }
  // Middle of the cell of visible row v in effective column e.
  void cellPoint(unsigned v, unsigned e, int& sx, int& sy, int dx = -1) {
    grid->computeEffectiveColXStartPositions();
    const int x = static_cast<int>(grid->effectiveColXStart[e]) + (dx < 0 ? grid->colWidths[grid->effectiveToTotalCol[e]] / 2 : dx);
    screenOf(x, static_cast<int>(v) * grid->rowHeight + grid->rowHeight / 2, sx, sy);
  }
  long count(const std::string& entry) const { return std::count(client->log.begin(), client->log.end(), entry); }

  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cGridClient> client;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* owner = nullptr;
  wxTreeGridImpl* grid = nullptr;
};

TEST_F(wxTreeGridImplTest, DataChangedAsksLabelsOnceAndNamesEmptyLabels) {
  client->labels[2].clear();
  grid->dataChanged(false, false);
  EXPECT_EQ(grid->nbOfTotalCols, 3u);
  EXPECT_EQ(grid->nbOfTotalRows, 8u);
  EXPECT_EQ(grid->effectiveNbOfRows, 8u);
  EXPECT_EQ(grid->colLabels[2], "Column 3");
  EXPECT_EQ(grid->convertVisibleToDataRow(0), 0u);  // mapped before any paint
  // Without measured rows a short label gets the label minimum.
  EXPECT_EQ(grid->colWidths[0], 100);
  EXPECT_EQ(client->cellRequests, 0);
}

TEST_F(wxTreeGridImplTest, WidthsFollowValuesLabelsAndFixedWidths) {
  client->rows[3][1] = "a considerably longer value than the label minimum allows";
  client->fixedWidths = {0, 0, 30};
  grid->nbOfRowsForColWidth = 8;
  load();
  grid->setWidgetFont(grid->headerFont);
  EXPECT_EQ(grid->colWidths[1], textWidth(client->rows[3][1]) + 2 * grid->cellMargin);
  EXPECT_EQ(grid->colWidths[2], 100);  // the label pass raises the fixed 30

  grid->simplifiedColHeader = true;
  grid->configurationChanged();
  EXPECT_EQ(grid->colWidths[2], 30);

  // A refresh with the same counts keeps widths: nothing is measured again.
  grid->colWidths[1] = 55;
  grid->dataChanged(false, false);
  EXPECT_EQ(grid->colWidths[1], 55);
}

TEST_F(wxTreeGridImplTest, UserResizeKeepsMinimumsAndStopsStretching) {
  load();
  grid->lastColStretched = true;
  grid->treeGridInternalResizeColumn(0, -95);
  EXPECT_EQ(grid->colWidths[0], 20);
  EXPECT_FALSE(grid->lastColStretched);
  EXPECT_EQ(count("resized by user"), 1);
  grid->treeGridInternalResizeColumn(-1, -1000);
  EXPECT_EQ(grid->rowHeaderWidth, 10);
  grid->treeGridInternalResizeColumn(7, 10);  // no such column: refused
  EXPECT_EQ(count("resized by user"), 2);
}

TEST_F(wxTreeGridImplTest, HidingShowingAndMovingColumnsKeepTheMapsInverse) {
  load();
  auto consistent = [&] {
    for (unsigned e = 0; e < grid->nbOfEffectiveCols; ++e)
      if (grid->totalToEffectiveCol[grid->effectiveToTotalCol[e]] != e) return false;
    return grid->effectiveToTotalCol.size() == grid->nbOfEffectiveCols;
  };
  grid->hideTotalColumn(0);
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{1, 2}));
  EXPECT_TRUE(consistent());
  grid->showTotalColumn(0);  // back at the right end
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{1, 2, 0}));
  EXPECT_TRUE(consistent());
  grid->moveColumnsImpl(2, 0);
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{0, 1, 2}));
  grid->moveColumnsImpl(0, 2);
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{1, 2, 0}));
  grid->treeGridInternalHideColumn(0);
  grid->treeGridInternalHideColumn(0);
  grid->treeGridInternalHideColumn(0);
  EXPECT_EQ(grid->nbOfEffectiveCols, 0u);
  paint();  // a grid without shown columns still paints
  grid->treeGridInternalShowAllColumns();
  EXPECT_EQ(grid->nbOfEffectiveCols, 3u);
  EXPECT_TRUE(consistent());
  grid->restoreColumnOrderImpl();
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{0, 1, 2}));
}

TEST_F(wxTreeGridImplTest, ProgramSelectionTellsTheClientOnce) {
  load();
  grid->selectCol(1, true);
  grid->selectRow(2, true);
  EXPECT_TRUE(grid->getDataRowIsSelected(2));
  EXPECT_FALSE(grid->getTotalColIsSelected(1));
  EXPECT_EQ(grid->getLastSelectedDataRow(), 2);
  grid->selectRow(2, false);  // already selected: nothing
  EXPECT_EQ(count("rowSelected 2 all"), 1);
  EXPECT_EQ(count("rowSelected 2"), 0);
  grid->selectRow(5, false);
  EXPECT_EQ(grid->countSelectedRows(), 2u);
  grid->deselectRow(5, false);
  EXPECT_EQ(count("rowDeselected 5"), 1);
  grid->deselectRow(0, true);  // clears all, silently
  EXPECT_EQ(grid->countSelectedRows(), 0u);
  EXPECT_EQ(client->log.back(), "rowDeselected 5");
  EXPECT_EQ(grid->getLastSelectedDataRow(), -1);
}

TEST_F(wxTreeGridImplTest, SetFontDerivesRowAndHeaderHeights) {
  grid->setFont("");
  int height = 0;
  grid->getWidgetTextHeight(height);
  EXPECT_EQ(grid->rowHeight, height + 3 + (height >= 11 ? 1 : 0));
  EXPECT_EQ(grid->colHeaderHeight, grid->rowHeight + 5);
}

TEST_F(wxTreeGridImplTest, ExportWritesTheShownColumnsInScreenOrder) {
  load();
  grid->hideTotalColumn(2);
  grid->moveColumnsImpl(1, 0);
  std::ostringstream out;
  ASSERT_TRUE(grid->exportColumns(out, false, false, export_text, false, ",", "\"", -1e301, 1e301));
  std::istringstream lines(out.str());
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_EQ(header, "\"Name\",\"Number\"");
  EXPECT_EQ(first, "v0,8");
}

TEST_F(wxTreeGridImplTest, RowsArePaintedInTheirColoursAndSelectionColour) {
  client->rowColours = {0, 0x00FF00u, 0};
  load();
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  int sx, sy;
  cellPoint(1, 2, sx, sy, 60);
  EXPECT_EQ(x.screenPixel(sx, sy), 0x00FF00u);
  cellPoint(0, 2, sx, sy, 60);
  EXPECT_EQ(x.screenPixel(sx, sy), grid->backgroundColour);
  grid->selectRow(0, true);
  paint();
  EXPECT_EQ(x.screenPixel(sx, sy), grid->selectedBackgroundColour);
  // The text of a cell is drawn: some pixel of its text band differs.
  cellPoint(0, 1, sx, sy, grid->cellMargin);
  bool inked = false;
  for (int dx = 0; dx < textWidth("v0") && !inked; ++dx)
    for (int dy = -4; dy <= 4 && !inked; ++dy) inked = x.screenPixel(sx + dx, sy + dy) != grid->selectedBackgroundColour;
  EXPECT_TRUE(inked);
}

// Suites below drive the shared X server with clicks and keys.
class wxTreeGridImplWallClockTest : public wxTreeGridImplTest {
 public:
  void SetUp() override {
    wxTreeGridImplTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(x.valid());
    Window w = 0;
    ASSERT_TRUE(gtkPumpUntil([&] { return (w = x.findWindowByTitle(windowTitle)) != 0 && x.isViewable(w); }));
    x.focusWindow(w);
  }
  // The backend reads buttons and modifiers when it handles an event, so
  // each step is let through before the next.
  void clickCell(unsigned v, unsigned e, const std::vector<KeySym>& modifiers = {}, int dx = -1) {
    int sx, sy;
    cellPoint(v, e, sx, sy, dx);
    x.moveTo(sx - 1, sy);
    gtkPumpFor(20);
    x.moveTo(sx, sy);
    gtkPumpFor(30);
    for (KeySym m : modifiers) x.key(m, true);
    gtkPumpFor(20);
    x.button(1, true);
    gtkPumpFor(50);
    x.button(1, false);
    gtkPumpFor(50);
    for (KeySym m : modifiers) x.key(m, false);
    gtkPumpFor(30);
  }
  cXTestClient x;
};

TEST_F(wxTreeGridImplWallClockTest, ClicksSelectRowsWithShiftAndControl) {
  load();
  clickCell(1, 0);
  EXPECT_EQ(client->log.back(), "rowSelected 1 all");
  clickCell(3, 1, {XK_Shift_L});
  EXPECT_EQ(grid->countSelectedRows(), 3u);
  EXPECT_EQ(count("rowSelected 2"), 1);
  EXPECT_EQ(count("rowSelected 3"), 1);
  clickCell(2, 0, {XK_Control_L});  // a selected row: deselected on release
  EXPECT_FALSE(grid->getDataRowIsSelected(2));
  EXPECT_EQ(client->log.back(), "rowDeselected 2");
  clickCell(1, 0);  // plain click into an extended selection: cleared on release
  EXPECT_EQ(grid->countSelectedRows(), 0u);
  EXPECT_EQ(client->log.back(), "rowDeselected 1 all");
  clickCell(6, 0);
  EXPECT_EQ(client->log.back(), "rowSelected 6 all");
  EXPECT_EQ(grid->countSelectedRows(), 1u);
}

TEST_F(wxTreeGridImplWallClockTest, ClickOnTheSortIndicatorSortsTheRows) {
  grid->sortingAllowed = grid->sortIndicatorsShown = grid->sortByHeaderClick = true;
  client->rows = {{"b"}, {"c"}, {"a"}};
  for (auto& r : client->rows) r.insert(r.end(), {"n", "g"});
  load();
  grid->computeEffectiveColXStartPositions();
  int sx, sy;
  grid->colHeader->getWidgetScreenPosition(sx, sy);
  x.moveTo(sx + static_cast<int>(grid->effectiveColXStart[1]) - 8, sy + 5);
  gtkPumpFor(40);
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->checkTotalColIsSorted(0); }));
  EXPECT_TRUE(grid->checkTotalColIsSortedAscending(0));
  EXPECT_EQ(grid->rowPermutation, (std::vector<unsigned>{2, 0, 1}));
  paint();
  EXPECT_EQ(grid->convertVisibleToDataRow(0), 2u);
}

TEST_F(wxTreeGridImplWallClockTest, ExpandersOpenAndCloseByClickOnTheMark) {
  client->rows = {{"a", "1", "x1"}, {"a", "2", "x2"}, {"a", "3", "x3"},
                  {"b", "4", "x4"}, {"b", "5", "x5"}, {"c", "6", "x6"}};
  load(true);
  ASSERT_EQ(grid->getNumberOfExpanders(), 2u);
  EXPECT_EQ(grid->effectiveNbOfRows, 3u);  // two collapsed groups and "c"
  clickCell(0, 0, {}, grid->cellMargin + 6);
  EXPECT_TRUE(grid->expander(0).expanded);
  EXPECT_EQ(grid->effectiveNbOfRows, 5u);
  paint();
  EXPECT_EQ(grid->convertVisibleToDataRow(3), 3u);
  // A second press within the double-click time would be a double click.
  gtkPumpFor(root->getSystemMetric(oxSystemSettings::metric_double_click_time) + 50);
  clickCell(0, 0, {}, grid->cellMargin + 6);
  EXPECT_FALSE(grid->expander(0).expanded);
  EXPECT_EQ(grid->effectiveNbOfRows, 3u);
}

TEST_F(wxTreeGridImplWallClockTest, TextTypedIntoTheEditorReachesTheClient) {
  grid->inPlaceEditing = true;
  client->editableColumn = 1;
  load();
  clickCell(2, 1);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("editor on") == 1; }));
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->getTextEditor()->checkWidgetHasFocus(); }));
  x.type(XK_End);
  x.type(XK_4);
  x.type(XK_2);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->getTextEditor()->text() == "v242"; }));
  x.type(XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("editor off") == 1; }));
  EXPECT_EQ(count("set 1 2 v242"), 1);
  EXPECT_EQ(client->rows[2][1], "v242");
  EXPECT_FALSE(grid->dataWindow->checkTextEditorShown());

  // Escape drops the typed text.
  clickCell(4, 1);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("editor on") == 2; }));
  x.type(XK_End);
  x.type(XK_9);
  gtkPumpFor(50);
  x.type(XK_Escape);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("editor off") == 2; }));
  EXPECT_EQ(client->rows[4][1], "v4");
}

TEST_F(wxTreeGridImplWallClockTest, KeysAndPagesMoveTheFirstShownRow) {
  client->rows = numberedRows(300);
  load();
  EXPECT_EQ(grid->getFirstVisibleRow(), 0u);
  grid->scrollPage(100000);
  paint();
  EXPECT_GT(grid->getFirstVisibleRow(), 250u);
  grid->scrollPage(-100000);
  paint();
  EXPECT_EQ(grid->getFirstVisibleRow(), 0u);

  grid->setFocusToWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->checkWidgetHasFocus(); }));
  x.type(XK_Next);
  ASSERT_TRUE(gtkPumpUntil([&] {
    grid->redraw(false, false);
    return grid->getFirstVisibleRow() > 3;
  }));
  x.type(XK_End);
  ASSERT_TRUE(gtkPumpUntil([&] {
    grid->redraw(false, false);
    return grid->getFirstVisibleRow() > 250;
  }));

  // A row far below comes into view.
  grid->scrollPage(-100000);
  grid->ensureVisible(150);
  paint();
  EXPECT_TRUE(grid->checkIsVisible(150));
  EXPECT_EQ(grid->getFirstVisibleRow(), 148u);
}

}  // namespace
}  // namespace ox3::test
