#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/backend/gtkOxEditedText.h"
#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "tests/gui/treegrid/treeGridWidgetTestSupport.h"

namespace ox3::test {
namespace {

using wxTreeGridDataWindowImplTest = treeGridWidgetFixture;
using wxTreeGridDataWindowImplWallClockTest = treeGridWidgetInputFixture;

// A client-built tree in one column: group A (rows 0-3) holds group B
// (rows 1-2); rows 4 and 5 stand alone. Both groups start collapsed.
void buildTree(wxTreeGridImpl& grid) {
  grid.treeMode = true;
  wxTreeGridExpander a;
  a.totalPermutedRow = 0;
  a.nbRows = 4;
  wxTreeGridExpander b;
  b.totalPermutedRow = 1;
  b.nbRows = 2;
  b.level = 1;
  b.previousIdentical = 1;
  grid.addExpander(a);
  grid.addExpander(b);
  grid.effectiveNbOfRows = 3;
  grid.dataChanged(false, true);
}

bool inked(cXTestClient& x, int sx, int sy, int w, int h, unsigned background) {
  for (int dx = 0; dx < w; ++dx)
    for (int dy = 0; dy < h; ++dy)
      if (x.screenPixel(sx + dx, sy + dy) != background) return true;
  return false;
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, EnsureVisibleOpensNestedGroupsAndMarksAreDrawn) {
  client->rows = numberedRows(6);
  buildTree(*grid);
  paint();
  EXPECT_EQ(grid->convertVisibleToDataRow(1), 4u);
  grid->ensureVisible(2);
  EXPECT_TRUE(grid->expander(0).expanded);
  EXPECT_TRUE(grid->expander(1).expanded);
  EXPECT_EQ(grid->effectiveNbOfRows, 6u);
  paint();
  EXPECT_TRUE(grid->checkIsVisible(2));
  // The mark of B stands one indent in on its row, that of A at the margin.
  int sx, sy;
  screenOf(grid->cellMargin + grid->expanderIndent, grid->rowHeight + grid->expanderOffset, sx, sy);
  EXPECT_TRUE(inked(x, sx, sy, 14, 13, grid->backgroundColour));
  screenOf(grid->cellMargin, grid->expanderOffset, sx, sy);
  EXPECT_TRUE(inked(x, sx, sy, 14, 13, grid->backgroundColour));
  // A plain row has no mark there.
  screenOf(grid->cellMargin, 4 * grid->rowHeight + grid->expanderOffset, sx, sy);
  EXPECT_FALSE(inked(x, sx, sy, 14, 13, grid->backgroundColour));

  // Collapsing A hides B's rows too; B keeps its state.
  grid->dataWindow->expandedBySoftware(0);
  EXPECT_EQ(grid->effectiveNbOfRows, 3u);
  EXPECT_TRUE(grid->expander(1).expanded);
  // Toggling B inside the collapsed A changes no visible row.
  grid->dataWindow->expandedBySoftware(1);
  EXPECT_EQ(grid->effectiveNbOfRows, 3u);
}

// Two groups, A (rows 0-2) and B (rows 3-5), both collapsed and painted.
// A opened by the program (as a rebuild of the browser reopens it) moves B
// down; a press on B's mark before the next paint opens B, not nothing:
// a busy machine may paint long after the press.
TEST_F(wxTreeGridDataWindowImplWallClockTest, APressOnAMarkBeforeThePaintAfterAChangeOpensItsGroup) {
  client->rows = numberedRows(6);
  grid->treeMode = true;
  for (unsigned first : {0u, 3u}) {
    wxTreeGridExpander e;
    e.totalPermutedRow = first;
    e.nbRows = 3;
    grid->addExpander(e);
  }
  grid->effectiveNbOfRows = 2;
  grid->dataChanged(false, true);
  paint();
  grid->dataWindow->expandedBySoftware(0);
  ASSERT_TRUE(grid->expander(0).expanded);
  ASSERT_FALSE(grid->expander(1).expanded);
  // B's row is visible row 3 with A open; its mark stands at the margin.
  int vx = 0, vy = 0;
  grid->getDataWindowViewStart(vx, vy);
  grid->dataWindow->on_leftDown(grid->cellMargin + grid->expanderIndent / 2 - vx,
                                3 * grid->rowHeight + grid->rowHeight / 2 - vy);
  grid->dataWindow->on_leftUp(grid->cellMargin + grid->expanderIndent / 2 - vx, 0);
  EXPECT_TRUE(grid->expander(1).expanded);
  EXPECT_TRUE(grid->expander(0).expanded);
  EXPECT_EQ(grid->effectiveNbOfRows, 6u);
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, WithoutExpanderRowCellsAGroupValueStandsOnItsOwnRowOnly) {
  client->rows = {{"a", "1", "x1"}, {"a", "2", "x2"}, {"a", "3", "x3"}, {"b", "4", "x4"}};
  client->defaultExpanded = true;
  load(true);
  // Column 0's text, one indent after the mark, on visible row 0 and row 1.
  auto textInked = [&](unsigned row) {
    int sx, sy;
    screenOf(grid->cellMargin + grid->expanderIndent, static_cast<int>(row) * grid->rowHeight + 2, sx, sy);
    return inked(x, sx, sy, 12, grid->rowHeight - 4, grid->backgroundColour);
  };
  EXPECT_TRUE(textInked(0));
  EXPECT_TRUE(textInked(1));
  grid->expanderRowCellsShown = false;
  paint();
  EXPECT_TRUE(textInked(0));
  EXPECT_FALSE(textInked(1));
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, TheInvertedViewDrawsGroupMarksWhereAClickTogglesThem) {
  client->rows = {{"a", "1", "x1"}, {"a", "1", "x2"}, {"a", "3", "x3"}, {"b", "4", "x4"}};
  load(true);
  const unsigned before = grid->effectiveNbOfRows;
  ASSERT_LT(before, 4u);  // a collapsed group hides rows
  grid->inverseRowCol();
  paint();
  ASSERT_TRUE(grid->rowsAndColumnsInverted);
  ASSERT_FALSE(grid->expanderPositions.empty());
  // The switch keeps the groups and what they hide.
  EXPECT_EQ(grid->effectiveNbOfRows, before);
  // Inverted, a group's mark stands in the screen column of its data row,
  // on the screen row of its grouping column.
  auto markOrigin = [&](unsigned visible, unsigned effectiveCol, int& cx, int& cy) {
    grid->computeEffectiveColXStartPositions();
    cx = static_cast<int>(grid->effectiveColXStart[visible]) + grid->cellMargin +
         static_cast<int>(grid->expander(grid->expanderPositions.front().second).level) * grid->expanderIndent;
    cy = static_cast<int>(effectiveCol) * grid->rowHeight + grid->expanderOffset;
  };
  for (const auto& [visible, index] : grid->expanderPositions) {
    int cx, cy, sx, sy;
    markOrigin(visible, grid->expander(index).effectiveCol, cx, cy);
    screenOf(cx, cy, sx, sy);
    EXPECT_TRUE(inked(x, sx, sy, 14, 13, grid->backgroundColour)) << "group " << index;
    unsigned hit = 99;
    EXPECT_TRUE(grid->dataWindow->expanderHitTest(cx + grid->expanderIndent / 2,
                                                  grid->expander(index).totalPermutedRow, visible,
                                                  grid->expander(index).effectiveCol, hit));
    EXPECT_EQ(hit, index);
    // The cell right of the mark's band is no mark.
    EXPECT_FALSE(grid->dataWindow->expanderHitTest(cx + 2 * grid->expanderIndent,
                                                   grid->expander(index).totalPermutedRow, visible,
                                                   grid->expander(index).effectiveCol, hit));
  }

  // A click on the first group's mark opens it: its rows become screen
  // columns of their own.
  const auto [visible, index] = grid->expanderPositions.front();
  ASSERT_FALSE(grid->expander(index).expanded);
  // Collapsed, its head shows its own column only: the cells below are
  // blank (inside their grid lines).
  for (unsigned e = grid->expander(index).effectiveCol + 1; e < grid->nbOfEffectiveCols; ++e) {
    int sx, sy;
    screenOf(static_cast<int>(grid->effectiveColXStart[visible]) + 1, static_cast<int>(e) * grid->rowHeight + 1, sx,
             sy);
    const int w = static_cast<int>(grid->effectiveColXStart[visible + 1] - grid->effectiveColXStart[visible]) - 3;
    EXPECT_FALSE(inked(x, sx, sy, w, grid->rowHeight - 3, grid->backgroundColour)) << "screen row " << e;
  }
  int cx, cy, sx, sy;
  markOrigin(visible, grid->expander(index).effectiveCol, cx, cy);
  screenOf(cx + grid->expanderIndent / 2, cy + 6, sx, sy);
  x.moveTo(sx - 1, sy);
  gtkPumpFor(20);
  x.moveTo(sx, sy);
  gtkPumpFor(40);
  x.button(1, true);
  gtkPumpFor(40);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->expander(index).expanded; }));
  EXPECT_GT(grid->effectiveNbOfRows, before);
}

TEST_F(wxTreeGridDataWindowImplTest, OnlyTreeCellsAskTheClientForAFont) {
  struct fonts : treeGridWidgetClient {
    using treeGridWidgetClient::treeGridWidgetClient;
    bool treeGridVirtualGetFont(unsigned, unsigned row, unsigned& type, std::string&) override {
      ++asked;
      type = oxSystemSettings::font_bold;
      return row == 4;
    }
    int asked = 0;
  };
  fonts other(client->labels, client->types, numberedRows(6));
  wxTreeGridImpl* second = new wxTreeGridImpl(owner, other, 0, 0, 400, 300);
  second->resizeWidget(0, 0, 400, 300);
  second->showWidget();
  second->dataChanged(false, false);
  second->redraw(true, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return other.cellRequests > 0; }));
  EXPECT_EQ(other.asked, 0);
  delete second;
  second = new wxTreeGridImpl(owner, other, 0, 0, 400, 300);
  second->resizeWidget(0, 0, 400, 300);
  second->showWidget();
  buildTree(*second);
  second->redraw(true, true);
  EXPECT_TRUE(gtkPumpUntil([&] { return other.asked > 0; }));
  delete second;
}

TEST_F(wxTreeGridDataWindowImplTest, AClientRefusalKeepsAGroupOnlyWhenConsentIsNeeded) {
  struct refusing : treeGridWidgetClient {
    using treeGridWidgetClient::treeGridWidgetClient;
    bool treeGridVirtualExpanding(unsigned, bool) override { return false; }
  };
  refusing other(client->labels, client->types, numberedRows(6));
  wxTreeGridImpl* second = new wxTreeGridImpl(owner, other, 0, 0, 300, 200);
  buildTree(*second);
  second->expandNeedsConsent = true;
  second->dataWindow->expandedByUser(0);
  EXPECT_FALSE(second->expander(0).expanded);
  second->expandNeedsConsent = false;
  second->dataWindow->expandedByUser(0);
  EXPECT_TRUE(second->expander(0).expanded);
  delete second;
}

TEST_F(wxTreeGridDataWindowImplTest, InvertedViewShowsRowsAsColumnsOfOneWidth) {
  load();
  grid->inverseRowCol();
  paint();
  EXPECT_TRUE(grid->rowsAndColumnsInverted);
  ASSERT_EQ(grid->colWidths.size(), 8u);
  EXPECT_GE(grid->invertedColWidth, 70);
  EXPECT_LE(grid->invertedColWidth, 140);
  for (int w : grid->colWidths) EXPECT_EQ(w, grid->invertedColWidth);
  // A data cell takes its row from the column header and its column from
  // the row header.
  unsigned totalRow, visibleRow, totalCol, effectiveCol;
  grid->treeGridInternalHitTest(grid->rowHeaderWidth + grid->invertedColWidth + 5,
                                grid->colHeaderHeight + 2 * grid->rowHeight + 3, totalRow, visibleRow, totalCol,
                                effectiveCol);
  EXPECT_EQ(visibleRow, 1u);
  EXPECT_EQ(effectiveCol, 2u);
  grid->inverseRowCol();
  EXPECT_FALSE(grid->rowsAndColumnsInverted);
  EXPECT_EQ(grid->colWidths.size(), 3u);
}

TEST_F(wxTreeGridDataWindowImplTest, AResizedColumnOfTheInvertedViewKeepsItsWidthWithItsRow) {
  load();
  grid->setTotalColIsSortedAscending(0);  // "1" < "2" < ...: row 7 comes first
  grid->treeGridInternalReSort(0);
  ASSERT_EQ(grid->rowPermutation.front(), 7u);
  grid->inverseRowCol();
  paint();
  grid->treeGridInternalResizeColumn(0, 30);  // the screen column showing data row 7
  EXPECT_EQ(grid->colWidths[7], grid->invertedColWidth + 30);
  EXPECT_EQ(grid->colWidths[0], grid->invertedColWidth);
}

TEST_F(wxTreeGridDataWindowImplTest, AStretchedLastColumnFillsTheWindowButNeverShrinksBelow100) {
  grid->lastColStretched = true;
  load();
  int w = 0, h = 0;
  grid->dataWindow->getWidgetSize(w, h);
  EXPECT_EQ(static_cast<int>(grid->getWidthOfAllActiveCells()), w);
  grid->resizeWidget(0, 0, 150, 200);
  gtkPumpFor(80);
  grid->dataWindow->updateScrollbars();
  EXPECT_EQ(grid->colWidths[2], 100);

  // An area no larger than the headers leaves no room for cells.
  grid->resizeWidget(0, 0, grid->rowHeaderWidth, 200);
  ASSERT_TRUE(gtkPumpUntil([&] { return !grid->dataWindow->checkWidgetIsShown(); }));
  grid->resizeWidget(0, 0, 300, 200);
  ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->checkWidgetIsShown(); }));
}

TEST_F(wxTreeGridDataWindowImplTest, APaintAsksOnlyTheCellsOnTheScreen) {
  client->rows = numberedRows(20000);
  load();
  client->cellRequests = 0;
  paint();
  int w = 0, h = 0;
  grid->dataWindow->getWidgetSize(w, h);
  const long shownRows = h / grid->rowHeight + 2;
  EXPECT_GT(client->cellRequests, 0);
  EXPECT_LE(client->cellRequests, 3 * shownRows);
}

TEST_F(wxTreeGridDataWindowImplTest, ABooleanCellTogglesOnEveryPressEvenInASelectedRow) {
  client->types[2] = treeGridVirtual::type_boolean;
  for (auto& row : client->rows) row[2] = "0";
  client->editableColumn = 2;
  grid->inPlaceEditing = true;
  load();
  grid->computeEffectiveColXStartPositions();
  const int x = static_cast<int>(grid->effectiveColXStart[2]) + 20, y = 3 * grid->rowHeight + 4;
  grid->dataWindow->on_leftDown(x, y);
  grid->dataWindow->on_leftUp(x, y);
  EXPECT_EQ(client->rows[3][2], "1");
  EXPECT_TRUE(grid->getDataRowIsSelected(3));
  grid->dataWindow->on_leftDown(x, y);
  grid->dataWindow->on_leftUp(x, y);
  EXPECT_EQ(client->rows[3][2], "0");
  EXPECT_EQ(count("toggled 2 3"), 2);
  EXPECT_FALSE(grid->dataWindow->checkTextEditorShown());
}

// A bitmap made from an icon id (as the status icons are) has no size of
// its own; in a bitmap cell and before a cell's text it still stands
// inside its row, above the row's grid line.
TEST_F(wxTreeGridDataWindowImplWallClockTest, AnIconStaysInsideItsOwnRow) {
  gtkOxBitmap icon;
  icon.createFromBitmapId(*root, 4, false, 0);
  ASSERT_NE(icon.getPixbuf(), nullptr);
  client->bitmap = &icon;
  client->bitmapRow = 2;
  client->bitmapColumn = 1;
  for (treeGridVirtual::data_type type : {treeGridVirtual::type_number, treeGridVirtual::type_text}) {
    client->types[1] = type;
    load();
    const int h = grid->rowHeight;
    ASSERT_LE(gdk_pixbuf_get_height(icon.getPixbuf()), h - 1);
    const std::pair<int, int> changed = rowsChangedByTheBitmap(*grid->dataWindow, 300, 5 * h);
    ASSERT_GE(changed.first, 0) << "the icon is drawn, type " << type;
    EXPECT_GE(changed.first, 2 * h) << "type " << type;
    EXPECT_LE(changed.second, 3 * h - 2) << "type " << type;
  }
}

// Check-box cells: every box stands inside its own row, off the grid lines
// between the rows, and so does the check mark of a ticked one.
TEST_F(wxTreeGridDataWindowImplWallClockTest, CheckBoxesAndTheirMarksStayInsideTheirRows) {
  for (auto& row : client->rows) row[1] = "";
  client->types[1] = treeGridVirtual::type_boolean;
  load();
  const int h = grid->rowHeight;
  const std::vector<bool> boxes = pixelRowsChangedBy(*grid->dataWindow, 300, 5 * h, [&](bool on) {
    client->types[1] = on ? treeGridVirtual::type_boolean : treeGridVirtual::type_text;
    grid->dataChanged(false, false);
  });
  for (int r = 0; r < 5; ++r) {
    EXPECT_FALSE(boxes[size_t((r + 1) * h - 1)]) << "the grid line below row " << r;
    EXPECT_FALSE(boxes[size_t(r * h)]) << "the first pixel row of row " << r;
    EXPECT_TRUE(std::find(boxes.begin() + r * h, boxes.begin() + (r + 1) * h, true) != boxes.begin() + (r + 1) * h)
        << "a box in row " << r;
  }
  for (auto& row : client->rows) row[1] = "0";
  const std::pair<int, int> mark =
      rowsChangedBy(*grid->dataWindow, 300, 5 * h, [&](bool on) { client->rows[2][1] = on ? "1" : "0"; });
  ASSERT_GE(mark.first, 0) << "the mark is drawn";
  EXPECT_GT(mark.first, 2 * h);
  EXPECT_LE(mark.second, 3 * h - 2);
}

// The keyboard reaches a check box as the mouse does: with its row
// selected (a click on the row's name), space toggles it, also after the
// view was scrolled with Right.
TEST_F(wxTreeGridDataWindowImplWallClockTest, SpaceTogglesTheCheckBoxOfTheSelectedRow) {
  for (auto& row : client->rows) row[1] = "0";
  client->types[1] = treeGridVirtual::type_boolean;
  client->editableColumn = 1;
  grid->inPlaceEditing = true;
  load();
  clickCell(2, 0);
  ASSERT_TRUE(grid->getDataRowIsSelected(2));
  x.type(XK_Right);
  gtkPumpFor(50);
  x.type(XK_space);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("toggled 1 2") == 1; }));
  EXPECT_EQ(client->rows[2][1], "1");
  x.type(XK_space);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("toggled 1 2") == 2; }));
  EXPECT_EQ(client->rows[2][1], "0");
  EXPECT_EQ(client->rows[1][1], "0");
  // A grid that edits nothing in place leaves space alone.
  grid->inPlaceEditing = false;
  EXPECT_FALSE(grid->dataWindow->on_keyDown(oxSystemSettings::key_space, " "));
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, OpeningASecondCellWritesTheFirstBackAndAnUnchangedTextIsNotWritten) {
  client->editableColumn = 1;
  grid->inPlaceEditing = true;
  load();
  grid->computeEffectiveColXStartPositions();
  const int x = static_cast<int>(grid->effectiveColXStart[1]) + 20;
  gtkOxEditedText* editor = grid->dataWindow->getTextEditor();
  grid->dataWindow->on_leftDown(x, 2 * grid->rowHeight + 4);
  ASSERT_TRUE(grid->dataWindow->checkTextEditorShown());
  EXPECT_EQ(editor->text(), "v2");
  editor->init("changed");
  grid->dataWindow->on_leftDown(x, 3 * grid->rowHeight + 4);
  const std::vector<std::string> expected{"set 1 2 changed", "editor off", "editor on"};
  ASSERT_GE(client->log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(client->log.end() - 3, client->log.end()), expected);
  EXPECT_EQ(editor->text(), "v3");
  EXPECT_TRUE(grid->on_keyDown(oxSystemSettings::key_return, ""));  // the grid hands it to the editor
  EXPECT_EQ(client->log.back(), "editor off");
  EXPECT_EQ(count("set 1 3 v3"), 0);
  EXPECT_FALSE(grid->dataWindow->checkTextEditorShown());
}

// A cell the client edits itself takes the client's answer only when it
// differs from the cell, and opens no text editor.
TEST_F(wxTreeGridDataWindowImplTest, AClientEditedCellTakesTheClientsAnswerOnlyWhenItChanged) {
  client->types[1] = treeGridVirtual::type_client_edited_text;
  client->editableColumn = 1;
  client->clientEdit = [](std::string& text) {
    text += "!";
    return true;
  };
  grid->inPlaceEditing = true;
  load();
  grid->computeEffectiveColXStartPositions();
  const int x = static_cast<int>(grid->effectiveColXStart[1]) + 20;
  grid->dataWindow->on_leftDown(x, 2 * grid->rowHeight + 4);
  EXPECT_EQ(count("set 1 2 v2!"), 1);
  EXPECT_FALSE(grid->dataWindow->checkTextEditorShown());
  client->clientEdit = [](std::string&) { return true; };
  grid->dataWindow->on_leftDown(x, 3 * grid->rowHeight + 4);
  EXPECT_EQ(count("set 1 3 v3"), 0);
  EXPECT_FALSE(grid->dataWindow->checkTextEditorShown());
}

TEST_F(wxTreeGridDataWindowImplTest, ATruncatedCellTextBecomesTheToolTip) {
  grid->truncatedTextToolTips = true;
  client->rows[1][1] = "a value far wider than its narrow column";
  load();
  grid->treeGridInternalResizeColumn(1, -60);
  paint();
  grid->computeEffectiveColXStartPositions();
  const int x = static_cast<int>(grid->effectiveColXStart[1]) + 10;
  grid->dataWindow->on_motion(x, grid->rowHeight + 4);
  EXPECT_EQ(static_cast<const std::string&>(grid->dataWindow->getToolTipText()), client->rows[1][1]);
  grid->dataWindow->on_motion(x, 2 * grid->rowHeight + 4);  // "v2" fits
  EXPECT_TRUE(grid->dataWindow->getToolTipText().empty());
}

TEST_F(wxTreeGridDataWindowImplTest, BusyDisablesTheElements) {
  load();
  grid->setBusy(true);
  EXPECT_FALSE(grid->dataWindow->checkWidgetIsEnabled());
  EXPECT_FALSE(grid->colHeader->checkWidgetIsEnabled());
  grid->setBusy(false);
  EXPECT_TRUE(grid->dataWindow->checkWidgetIsEnabled());
  EXPECT_TRUE(grid->rowHeader->checkWidgetIsEnabled());
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, CellSelectionWithModifiersAndTheReleaseOutsideTheCells) {
  grid->cellSelectionEnabled = true;
  load();
  clickCell(1, 1);
  EXPECT_EQ(client->log.back(), "cellSelected 1 1 all");
  clickCell(3, 2, {XK_Control_L});
  EXPECT_EQ(client->log.back(), "cellSelected 2 3");
  gtkPumpFor(root->getSystemMetric(oxSystemSettings::metric_double_click_time) + 50);
  clickCell(2, 2, {XK_Shift_L});  // the rectangle from the anchor (3, 2) to (2, 2)
  EXPECT_EQ(client->log.back(), "cellSelected 2 2");
  EXPECT_FALSE(grid->getDataRowIsSelected(1));
  // A press below the last row clears everything on release.
  int sx, sy;
  screenOf(20, 12 * grid->rowHeight, sx, sy);
  x.click(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("cellDeselected 4294967295 4294967295 all") == 1; }));
  EXPECT_EQ(std::count(grid->cellIsSelected.begin(), grid->cellIsSelected.end(), true), 0);
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, ShiftClickExtendsFromARowSelectedByProgram) {
  load();
  grid->selectRow(5, true);
  grid->computeEffectiveColXStartPositions();
  x.key(XK_Shift_L, true);
  gtkPumpFor(30);
  grid->dataWindow->on_leftDown(20, 2 * grid->rowHeight + 4);
  x.key(XK_Shift_L, false);
  gtkPumpFor(30);
  EXPECT_EQ(grid->countSelectedRows(), 4u);  // rows 2 to 5
  EXPECT_TRUE(grid->getDataRowIsSelected(2));
  EXPECT_FALSE(grid->getDataRowIsSelected(1));
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, AnEnumerationCellIsChosenFromItsMenu) {
  client->types[2] = treeGridVirtual::type_enum;
  client->enumLabels = {"off", "on", "auto"};
  client->enumValue = 2;
  client->editableColumn = 2;
  grid->inPlaceEditing = true;
  load();
  // The menu is modal: the keys are typed from inside its loop.
  struct typing {
    cXTestClient* x;
    bool done = false;
  } keys{&x};
  const guint source = g_timeout_add(
      400,
      [](gpointer data) -> gboolean {
        auto* k = static_cast<typing*>(data);
        k->x->type(XK_Down);
        k->x->type(XK_Return);
        k->done = true;
        return FALSE;
      },
      &keys);
  clickCell(1, 2);
  const bool chosen = gtkPumpUntil([&] { return client->menuDepth == 0 && count("integer 2 1 0") == 1; });
  if (!keys.done) g_source_remove(source);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(client->enumValue, 0);
}

TEST_F(wxTreeGridDataWindowImplWallClockTest, ContextMenuDoubleClickAndDragReachTheClient) {
  grid->cellDragDistance = 4;
  load();
  int sx, sy;
  cellPoint(2, 1, sx, sy);
  x.moveTo(sx, sy);
  gtkPumpFor(30);
  x.button(3, true);
  gtkPumpFor(40);
  x.button(3, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("menu 1 2 100") == 1; }));
  screenOf(20, 12 * grid->rowHeight, sx, sy);
  x.moveTo(sx, sy);
  gtkPumpFor(30);
  x.button(3, true);
  gtkPumpFor(40);
  x.button(3, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("menu 3 108 100") == 1; }));

  cellPoint(4, 0, sx, sy);
  x.click(sx, sy);
  gtkPumpFor(30);
  x.click(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("activated 0 4") == 1; }));

  // A control press on the selected row schedules its deselection; a drag
  // beyond the distance is the client's and cancels it.
  gtkPumpFor(root->getSystemMetric(oxSystemSettings::metric_double_click_time) + 50);
  ASSERT_TRUE(grid->getDataRowIsSelected(4));
  cellPoint(4, 0, sx, sy);
  x.moveTo(sx, sy);
  gtkPumpFor(30);
  x.key(XK_Control_L, true);
  gtkPumpFor(20);
  x.button(1, true);
  gtkPumpFor(40);
  x.key(XK_Control_L, false);
  x.moveTo(sx + 20, sy);
  gtkPumpFor(40);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return count("dragged 0 4") >= 1; }));
  gtkPumpFor(40);
  EXPECT_TRUE(grid->getDataRowIsSelected(4));
}

}  // namespace
}  // namespace ox3::test
