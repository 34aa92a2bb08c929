/*
 * Lets tree grid tests run without a real grid widget, from a table held in memory. The client
 * answers questions about size, labels, types and cells from public vectors that a test can
 * change, and counts or records some of the calls. The geometry derives from wxTreeGridGeometry
 * and replaces the widget's operations by empty bodies, fixed answers or counters. load() links
 * the two: it hands the client's counts, labels and types to the geometry without passing on the
 * client itself, so it has to be called again after the table's shape changes.
 */
#ifndef OX_TESTS_GUI_TREEGRID_TREEGRIDTESTSUPPORT_H
#define OX_TESTS_GUI_TREEGRID_TREEGRIDTESTSUPPORT_H

#include <cmath>
#include <string>
#include <vector>

#include "gui/framework/cOxSystemSettings.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

namespace ox3::test {

// A client over a table of texts; real and vector columns read numbers from
// the texts (vectors as blank-separated values). Counts every cell request.
class treeGridTableClient : public wxTreeGridVirtual {
 public:
  // The parameters hide the members of the same name, so each initialiser moves the argument into
  // its member.
  treeGridTableClient(std::vector<std::string> labels, std::vector<treeGridVirtual::data_type> types,
                      std::vector<std::vector<std::string>> rows)
      : labels(std::move(labels)), types(std::move(types)), rows(std::move(rows)) {}

  unsigned treeGridVirtualGetNumberOfColumns() const override { return static_cast<unsigned>(labels.size()); }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(rows.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override { return labels.at(column); }
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override {
    return row < rowLabels.size() ? rowLabels[row] : std::string();
  }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override {
    ++cellRequests;
    // The table is stored by rows, so the row is looked up first although the column comes first
    // in the call. A row shorter than the labels makes at() throw instead of reading beyond it.
    return rows.at(row).at(column);
  }
  double treeGridVirtualGetDoubleValue(unsigned column, unsigned row) override {
    ++cellRequests;
    const std::string& text = rows.at(row).at(column);
    // Text that does not start with a number counts as 0, as strtod defines it, so "abc" sorts
    // like "0".
    return text == "nan" ? std::nan("") : std::strtod(text.c_str(), nullptr);
  }
  void treeGridVirtualGetDoubleVectorValue(unsigned column, unsigned row, std::vector<double>& values) override {
    ++cellRequests;
    // The caller may pass a vector still filled from another cell.
    values.clear();
    const char* p = rows.at(row).at(column).c_str();
    char* end = nullptr;
    // strtod leaves end at p when it finds no further number, which ends the loop. The text "1 2.5
    // 3" gives three values, while "1 x 3" stops at the x and gives only 1.
    for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
      values.push_back(v);
      p = end;
    }
  }
  bool treeGridVirtualGetDefaultExpanded() const override { return defaultExpanded; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return usesExpanders; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override { return types.at(column); }
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override {
    // Chosen by row, for each column alike: with two entries, rows 0 and 1 take those types and
    // row 2 falls back to its column's type.
    return row < cellTypes.size() ? cellTypes[row] : types.at(column);
  }
  bool treeGridVirtualCheckIfSimplifiedSortingIsPossible(int column, unsigned& count, unsigned& stride,
                                                         unsigned& kind) override {
    // The sign is tested before the cast, because a negative column would turn into a huge index.
    // A count of 0, the default, marks a column without a key. The three outputs are left
    // untouched on refusal.
    if (column < 0 || static_cast<size_t>(column) >= keys.size() || keys[column].count == 0) return false;
    count = keys[column].count;
    stride = keys[column].stride;
    kind = keys[column].kind;
    return true;
  }
  bool treeGridVirtualCheckIfColumnAcceptsFilters(unsigned column) override {
    // Columns are accepted unless marked: {false, true} refuses column 1, and column 2 is accepted
    // for lack of an entry.
    return column >= filtersRefused.size() || !filtersRefused[column];
  }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return firstSortableHigh; }
  void treeGridVirtualColumnsWereResized() override { ++resizedCalls; }
  bool treeGridVirtualPrepareColumnSorting(int column, bool ascending) override {
    // Keeps the requests in order, so a test can check which column was asked for and in which
    // direction.
    prepared.emplace_back(column, ascending);
    return false;
  }

  struct key {
    unsigned count = 0, stride = 0, kind = 0;
  };
  std::vector<std::string> labels;
  std::vector<treeGridVirtual::data_type> types;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> rowLabels;
  std::vector<treeGridVirtual::data_type> cellTypes;
  std::vector<key> keys;
  // Columns on which the client takes no filter rules.
  std::vector<bool> filtersRefused;
  bool defaultExpanded = false;
  bool usesExpanders = true;
  bool firstSortableHigh = true;
  int resizedCalls = 0;
  // Raised by the text, number and vector requests alike, so comparing it before and after an
  // operation shows whether cells were read.
  long cellRequests = 0;
  std::vector<std::pair<int, bool>> prepared;
};

// The geometry with the widget's operations answered by counters.
class treeGridTestGeometry : public wxTreeGridGeometry {
 public:
  explicit treeGridTestGeometry(cOxSystemSettings& settings) : wxTreeGridGeometry(settings) {}

  // Takes the client's counts, labels and types as the widget does.
  void load(wxTreeGridVirtual& client, bool automatic = false) {
    // Comes first because the loop below runs over nbOfTotalCols, the geometry's own column count,
    // and not over the client's.
    dataChanged(automatic, client.treeGridVirtualGetNumberOfColumns(), client.treeGridVirtualGetNumberOfRows(), false);
    for (unsigned t = 0; t < nbOfTotalCols; ++t) {
      setTotalColLabel(t, client.treeGridVirtualGetColHeaderLabel(t));
      setTotalColType(t, client.treeGridVirtualGetColType(t));
    }
  }
  // Data rows in the current order.
  std::vector<unsigned> order() const { return rowPermutation; }

  // With the operations empty, a geometry method that calls one can be judged by its effect on the
  // geometry alone. A derived class overrides those it wants to observe.
  void treeGridInternalClearColResizeLine() override {}
  void treeGridInternalDrawColResizeLine(int) override {}
  void treeGridInternalMoveColumns(unsigned, unsigned) override {}
  void treeGridInternalHideColumn(unsigned) override {}
  void treeGridInternalShowAllColumns() override {}
  void treeGridInternalRestoreColumnOrder() override {}
  void treeGridInternalProcessRowMouseWheel(int) override {}
  void treeGridInternalProcessColMouseWheel(int) override {}
  void treeGridInternalRedrawRows() override {}
  void treeGridInternalRedrawCols() override {}
  void treeGridInternalRedrawAll() override {}
  void treeGridInternalRedrawData() override {}
  void treeGridInternalDetectColResizeAttempt(int, int&) override {}
  void treeGridInternalRedrawRowColIfNecessary(int, int) override {}
  void treeGridInternalFindText(unsigned) override {}
  bool treeGridInternalCheckColCanBeRemoved(unsigned) override { return false; }
  bool treeGridInternalCheckRemovableColsSelected() override { return false; }
  void treeGridInternalRemoveColumn(unsigned, bool) override {}
  void treeGridInternalRemoveSelectedColumns(bool) override {}
  void treeGridInternalAppendMenuItemsToColMenu(unsigned, ox3::cOxMenuEntry&, unsigned) override {}
  void treeGridInternalAppendMenuItemsToRowMenu(unsigned, ox3::cOxMenuEntry&, unsigned) override {}
  void treeGridInternalResizeColumn(int, int) override {}
  void treeGridInternalInverseSorting(int) override {}
  void treeGridInternalReSort(int) override {}
  void treeGridInternalReSortLow() override {}
  void treeGridInternalReSortHigh() override {}
  void treeGridInternalShowAllSuppressedRows() override {}
  void treeGridInternalSuppressSelectedRows() override {}
  // Answers yes but leaves the two flags as they are, so a caller that reads them must set them
  // beforehand. The hit test below likewise leaves its four outputs alone.
  bool treeGridInternalCheckIfColCanBeMoved(unsigned, unsigned, bool&, bool&) override { return true; }
  void treeGridInternalCollapseEffectiveColumn(unsigned) override {}
  void treeGridInternalExpandEffectiveColumn(unsigned) override {}
  void treeGridInternalMouseActivityDetected() override {}
  void treeGridInternalHitTest(int, int, unsigned&, unsigned&, unsigned&, unsigned&) const override {}
  void treeGridInternalInverseRowCol() override {}
  // Counted separately for rows, columns and cells, so a test can check which kind of selection
  // was reported as cleared and how often.
  void treeGridInternalRowSelectionCleared() override { ++rowSelectionCleared; }
  void treeGridInternalColSelectionCleared() override { ++colSelectionCleared; }
  void treeGridInternalCellSelectionCleared() override { ++cellSelectionCleared; }
  void treeGridInternalShowFilterDialog(int) override {}
  void treeGridInternalClearColFilters(unsigned) override {}
  void treeGridInternalUpdateFilterRules() override {}
  bool treeGridInternalExpanding(unsigned, bool) override { return true; }

  int rowSelectionCleared = 0;
  int colSelectionCleared = 0;
  int cellSelectionCleared = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_TREEGRID_TREEGRIDTESTSUPPORT_H
