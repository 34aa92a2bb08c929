#include "gui/treegrid/wxTreeGridImpl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxEditedText.h"
#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxIncrementalTreeGrid.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "tests/gui/treegrid/treeGridWidgetTestSupport.h"

namespace ox3::test {
namespace {

using wxTreeGridImplTest = treeGridWidgetFixture;
using wxTreeGridImplWallClockTest = treeGridWidgetInputFixture;

// A row of the device tree: a name, and a group mark for the rows whose
// children the device lists when the row is expanded.
struct deviceTreeRow {
  deviceTreeRow() = default;
  deviceTreeRow(std::string name, bool group) : name(std::move(name)) {
    if (group) expanderIndex = 0;
  }
  std::string getValue(unsigned) const { return name; }
  const std::string& firstField() const { return name; }

  std::string name;
  uint32_t expanderIndex = 0xFFFFFFFFu;
  uint32_t iconIndex = 0xFFFFFFFFu;
};

// A device tree over one crate with Module A (two channels and its
// monitoring group) and Module B, grown as the program's device tree grows:
// each expansion asks the device for the row's children afresh.
class deviceTreeGrid : public wxIncrementalTreeGrid<deviceTreeRow> {
 public:
  explicit deviceTreeGrid(gtkOxWidget* parent) : wxIncrementalTreeGrid<deviceTreeRow>(parent, 0, 0, 300, 300) {
    std::vector<deviceTreeRow> top{{"System", false}, {"Crate 11", true}};
    updateIncrementalRows(0, 0, top);
  }
  bool treeGridVirtualExpanding(unsigned index, bool expand) override {
    if (refused) return false;
    if (!expand || index >= expanders.size()) return true;
    const unsigned row = expanders[index].totalPermutedRow;
    std::vector<deviceTreeRow> children;
    if (browserRows()[row].name == "Crate 11") children = {{"Module A", true}, {"Module B", true}};
    if (browserRows()[row].name == "Module A")
      children = {{"Channel 0", false}, {"Channel 1", false}, {"Module Monitoring", true}};
    updateIncrementalRows(row + 1, index + 1, children);
    return true;
  }
  // The names of the visible rows in order.
  std::vector<std::string> shown() {
    std::vector<unsigned> total;
    updateVisibleToTotalPermutedRowIndexMap(0, effectiveNbOfRows, total);
    std::vector<std::string> names;
    for (unsigned t : total) names.push_back(browserRows().at(rowPermutation.at(t)).name);
    return names;
  }
  unsigned expanderOf(const std::string& name) const {
    for (const deviceTreeRow& r : browserRows())
      if (r.name == name) return r.expanderIndex;
    return none;
  }

  bool refused = false;
};

using rowNames = std::vector<std::string>;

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
  // Only the cells on the screen are asked, for their widths.
  EXPECT_LE(client->cellRequests, static_cast<long>(grid->visibleToTotalPermutedRowIndexMap.size() * 3));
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

  // A width the user gives stays over a refresh with the same counts.
  const int measured = grid->colWidths[1];
  grid->treeGridInternalResizeColumn(1, 55 - measured);
  grid->dataChanged(false, false);
  EXPECT_EQ(grid->colWidths[1], 55);
}

// Rows that come later and values that grow on a refresh widen their
// columns and the row header, so that no text on the screen is cut; the
// row header leaves room for a row's indentation and picture.
TEST_F(wxTreeGridImplTest, LaterRowsAndLongerValuesWidenTheirColumnsAndTheRowHeader) {
  client->rows.resize(1);
  load();
  const int header = grid->rowHeaderWidth, name = grid->colWidths[1];
  client->rows = numberedRows(8);
  client->rows[5][1] = "a value that came with a later row, longer than any before";
  client->rowLabels = std::vector<std::string>(8, "Channel");
  client->rowLabels[6] = "Channel 15 of the module";
  grid->dataChanged(false, false);
  paint();
  EXPECT_GE(grid->colWidths[1], textWidth(client->rows[5][1]) + 2 * grid->cellMargin);
  EXPECT_GT(grid->colWidths[1], name);
  grid->setWidgetFont(grid->headerFont);
  EXPECT_GT(grid->rowHeaderWidth, textWidth(client->rowLabels[6])) << "was " << header;
  grid->setWidgetFont(grid->font);

  client->rows[2][2] = "a group name that grew on a refresh of the same rows";
  grid->dataChanged(false, false);
  EXPECT_GE(grid->colWidths[2], textWidth(client->rows[2][2]) + 2 * grid->cellMargin);
}

// A long value that goes (a notice in a status cell) gives its column's
// width back, down to what the label and the other rows need; a column the
// user sized keeps its width.
TEST_F(wxTreeGridImplTest, AColumnTakesItsWidthBackWhenItsLongValueGoes) {
  client->rows = numberedRows(4);
  load();
  const int before = grid->colWidths[1];
  const std::string usual = client->rows[2][1];
  client->rows[2][1] = "Output voltage 333 V was not written: the link to network-can://127.0.0.2 is down.";
  grid->dataChanged(false, false);
  paint();
  ASSERT_GE(grid->colWidths[1], textWidth(client->rows[2][1]) + 2 * grid->cellMargin);
  client->rows[2][1] = usual;
  grid->dataChanged(false, false);
  paint();
  EXPECT_EQ(grid->colWidths[1], before);

  client->rows[2][2] = "a long value in a column the user sized, long enough to widen it";
  grid->dataChanged(false, false);
  const int measured = grid->colWidths[2];
  grid->treeGridInternalResizeColumn(2, 300 - measured);
  client->rows[2][2] = usual;
  grid->dataChanged(false, false);
  EXPECT_EQ(grid->colWidths[2], 300);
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

TEST_F(wxTreeGridImplTest, ColumnsAreInsertedAndRemovedWithTheClientsConsent) {
  client->labels = {"A", "B", "C", "D", "E"};
  client->types.assign(5, treeGridVirtual::type_text);
  for (auto& row : client->rows) row = {"a", "b", "c", "d", "e"};
  load();
  grid->selectCol(1, false);
  grid->selectCol(3, false);
  grid->treeGridInternalRemoveSelectedColumns(true);
  // The later column goes first, so each report names the index it had.
  EXPECT_EQ(count("removed 3"), 1);
  EXPECT_EQ(count("removed 1"), 1);
  EXPECT_LT(std::find(client->log.begin(), client->log.end(), "removed 3"),
            std::find(client->log.begin(), client->log.end(), "removed 1"));
  EXPECT_EQ(grid->nbOfTotalCols, 3u);
  EXPECT_EQ(grid->colLabels, (std::vector<std::string>{"A", "C", "E"}));
  client->keptColumn = 0;
  grid->removeTotalColumn(0);  // refused
  EXPECT_EQ(grid->nbOfTotalCols, 3u);

  // The client adds a column before "C"; the grid takes its label and width.
  client->labels.insert(client->labels.begin() + 1, "New");
  client->types.insert(client->types.begin() + 1, treeGridVirtual::type_text);
  for (auto& row : client->rows) row.insert(row.begin() + 1, "n");
  grid->insertTotalColumn(1, 4);  // cut to the one new column
  EXPECT_EQ(grid->nbOfTotalCols, 4u);
  EXPECT_EQ(grid->colLabels, (std::vector<std::string>{"A", "New", "C", "E"}));
  EXPECT_EQ(grid->effectiveToTotalCol, (std::vector<unsigned>{0, 1, 2, 3}));
  EXPECT_EQ(grid->colWidths[1], 100);
  paint();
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

TEST_F(wxTreeGridImplTest, ActivatingAModuleOfTheDeviceTreeShowsAndHidesItsRowsEachTime) {
  auto* tree = new deviceTreeGrid(owner);  // owned by the window
  tree->expanderActivatedByUser(tree->expanderOf("Crate 11"));
  EXPECT_EQ(tree->shown(), (rowNames{"System", "Crate 11", "Module A", "Module B"}));
  const rowNames open{"System", "Crate 11", "Module A", "Channel 0", "Channel 1", "Module Monitoring", "Module B"};
  const unsigned moduleA = tree->expanderOf("Module A");
  tree->expanderActivatedByUser(moduleA);
  EXPECT_EQ(tree->shown(), open);
  tree->expanderActivatedByUser(moduleA);
  EXPECT_EQ(tree->effectiveNbOfRows, 4u);
  EXPECT_EQ(tree->shown(), (rowNames{"System", "Crate 11", "Module A", "Module B"}));
  // The device lists the children again; they replace the old ones.
  tree->expanderActivatedByUser(moduleA);
  EXPECT_EQ(tree->effectiveNbOfRows, 7u);
  EXPECT_EQ(tree->shown(), open);
  EXPECT_EQ(tree->browserRows().size(), 7u);

  // A refusing client keeps the group as it is while consent is needed.
  tree->expandNeedsConsent = true;
  tree->refused = true;
  tree->expandedByUser(moduleA);
  EXPECT_TRUE(tree->expander(moduleA).expanded);
  tree->expandNoRefresh(moduleA, false);
  EXPECT_EQ(tree->effectiveNbOfRows, 4u);
  tree->expand(moduleA);
  EXPECT_EQ(tree->shown(), open);
}

TEST_F(wxTreeGridImplTest, RecursiveExpansionReachesEveryNestedGroupAndNoFurther) {
  auto* tree = new deviceTreeGrid(owner);
  tree->expanderActivatedByUser(tree->expanderOf("Crate 11"));
  tree->expanderActivatedByUser(tree->expanderOf("Module A"));
  ASSERT_EQ(tree->effectiveNbOfRows, 7u);
  tree->expandRecursive(tree->expanderOf("Crate 11"), false);
  EXPECT_EQ(tree->shown(), (rowNames{"System", "Crate 11"}));
  for (unsigned i = 0; i < tree->getNumberOfExpanders(); ++i) EXPECT_FALSE(tree->expander(i).expanded) << i;
  tree->expand(tree->expanderOf("Crate 11"));
  EXPECT_EQ(tree->shown(), (rowNames{"System", "Crate 11", "Module A", "Module B"}));
  tree->expandRecursive(tree->expanderOf("Crate 11"), true);
  EXPECT_EQ(tree->effectiveNbOfRows, 7u);
  for (unsigned i = 0; i < tree->getNumberOfExpanders(); ++i) EXPECT_TRUE(tree->expander(i).expanded) << i;
  tree->expandRecursive(99, false);
  EXPECT_EQ(tree->effectiveNbOfRows, 7u);

  // Grouped by column: the groups of column 1 inside "a" follow it, the
  // later group "b" keeps its state.
  client->rows = {{"a", "x", "1"}, {"a", "x", "2"}, {"a", "y", "3"}, {"a", "y", "4"}, {"b", "z", "5"}, {"b", "w", "6"}};
  load(true);
  ASSERT_EQ(grid->getNumberOfExpanders(), 4u);
  ASSERT_EQ(grid->effectiveNbOfRows, 2u);
  ASSERT_FALSE(grid->dataWindow->getFlagRedrawRequired());
  grid->expandRecursive(0, true);
  EXPECT_EQ(grid->effectiveNbOfRows, 5u);
  EXPECT_FALSE(grid->expander(3).expanded);
  EXPECT_TRUE(grid->dataWindow->getFlagRedrawRequired());
  EXPECT_TRUE(grid->rowHeader->getFlagRedrawRequired());
  grid->expandRecursive(0, false);
  grid->expand(0);
  EXPECT_EQ(grid->effectiveNbOfRows, 3u) << "the inner groups stay collapsed";
}

TEST_F(wxTreeGridImplTest, FilterRulesAreAppliedAndRedrawnAtOnce) {
  client->labels = {"V", "Name"};
  client->types = {treeGridVirtual::type_real, treeGridVirtual::type_text};
  client->rows = {{"10", "a"}, {"3", "b"}, {"n/a", "c"}, {"5", "d"}, {"0.5", "e"}};
  client->filtersRefused = {false, true};
  grid->filtersEnabled = true;
  load();
  auto shown = [&] {
    std::vector<int> out;
    for (unsigned r = 0; r < 5; ++r) out.push_back(grid->checkIfRowIsShown(r) ? 1 : 0);
    return out;
  };
  auto pending = [&] {
    return std::vector<bool>{grid->dataWindow->getFlagRedrawRequired(), grid->colHeader->getFlagRedrawRequired(),
                             grid->rowHeader->getFlagRedrawRequired()};
  };
  const std::vector<bool> all(3, true), none(3, false);
  ASSERT_EQ(pending(), none);

  EXPECT_FALSE(grid->addFilterRule(1, std::vector<double>{1, 2}));
  EXPECT_FALSE(grid->addFilterRule(1, "a"));
  EXPECT_EQ(pending(), none);

  ASSERT_TRUE(grid->addFilterRule(0, std::vector<double>{5, 1}));
  EXPECT_EQ(shown(), (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_EQ(grid->effectiveNbOfRows, 3u);
  EXPECT_EQ(grid->convertVisibleToDataRow(1), 2u);
  EXPECT_EQ(pending(), all);
  paint();

  // A text replaces the bounds.
  ASSERT_TRUE(grid->addFilterRule(0, "10"));
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 1, 1, 1}));
  EXPECT_EQ(grid->convertVisibleToDataRow(0), 1u);
  EXPECT_EQ(pending(), all);
  paint();
  EXPECT_FALSE(grid->addFilterRule(0, "10"));
  EXPECT_EQ(pending(), none);

  // Bounds keep the text.
  ASSERT_TRUE(grid->addFilterRule(0, std::vector<double>{1, 5}));
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(grid->effectiveNbOfRows, 2u);
  paint();

  grid->clearAllFilters();
  EXPECT_EQ(shown(), (std::vector<int>(5, 1)));
  EXPECT_EQ(grid->effectiveNbOfRows, 5u);
  EXPECT_EQ(grid->convertVisibleToDataRow(4), 4u);
  EXPECT_EQ(pending(), all);
  paint();
  grid->clearAllFilters();  // no rule left: nothing to redraw
  EXPECT_EQ(pending(), none);
}

TEST_F(wxTreeGridImplWallClockTest, RowsArePaintedInTheirColoursAndSelectionColour) {
  client->rowColours = {0, 0x00FF00u, 0};
  load();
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

// A double click is how a user opens a cell, on a row selected or not: the
// first press on a selected row only deselects it, so the second opens the
// editor; on another row the first opens it and the second lands on the
// editor. Either way the editor starts with the old text selected, and what
// is typed replaces it.
TEST_F(wxTreeGridImplWallClockTest, ADoubleClickedCellTakesTheTypedTextInPlaceOfItsOld) {
  grid->inPlaceEditing = true;
  client->editableColumn = 1;
  load();
  gtkOxEditedText* editor = grid->dataWindow->getTextEditor();
  const struct {
    unsigned row;
    KeySym digit;
    const char* typed;
  } rounds[] = {{2, XK_4, "4"}, {2, XK_5, "5"}, {3, XK_6, "6"}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.typed);
    int sx, sy;
    cellPoint(round.row, 1, sx, sy);
    x.moveTo(sx, sy);
    gtkPumpFor(30);
    for (int press = 0; press < 2; ++press) {
      x.button(1, true);
      gtkPumpFor(20);
      x.button(1, false);
      gtkPumpFor(20);
    }
    ASSERT_TRUE(gtkPumpUntil([&] { return grid->dataWindow->checkTextEditorShown() && editor->checkWidgetHasFocus(); }));
    x.type(round.digit);
    ASSERT_TRUE(gtkPumpUntil([&] { return editor->text() == round.typed; })) << editor->text();
    x.type(XK_Return);
    ASSERT_TRUE(gtkPumpUntil([&] { return !grid->dataWindow->checkTextEditorShown(); }));
    EXPECT_EQ(client->rows[round.row][1], round.typed);
    // The next double click comes after the double-click time.
    gtkPumpFor(root->getSystemMetric(oxSystemSettings::metric_double_click_time) + 50);
  }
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
