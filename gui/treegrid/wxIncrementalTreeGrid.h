#ifndef OX_GUI_TREEGRID_WXINCREMENTALTREEGRID_H
#define OX_GUI_TREEGRID_WXINCREMENTALTREEGRID_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// A tree grid that keeps its rows itself, as one flat list in display
// order, and grows its tree one level at a time: the top level is filled
// once, later the children of one expander are replaced by a fresh list
// (usually when the user expands it). It is its own client and keeps the
// grid's expander list in step with the rows it inserts and removes.
//
// Row provides: uint32_t expanderIndex (all ones for a plain row; any other
// value before insertion marks an expander row, which gets its real
// number), uint32_t iconIndex (all ones: no icon), std::string
// getValue(unsigned column) const, firstField() const (what findBrowserRow
// compares), default construction and copying.
//
// Invariants: expanders are numbered in row order; a row's expander index
// is its record's number; an expander's rows run from its own row for its
// number of rows; the effective row count counts only rows not hidden
// under collapsed expanders. GUI thread only.
template <typename Row>
class wxIncrementalTreeGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  static constexpr uint32_t none = 0xFFFFFFFFu;

  wxIncrementalTreeGrid(gtkOxWidget* parent, int x, int y, int w, int h)
      : wxTreeGridImpl(parent, *this, x, y, w, h) {
    createBrowserGrid();
  }

  void createBrowserGrid() {
    setWidgetLabel("wxIncrementalTreeGrid");
    setEnableRowHeader(false);
    colMenuEnabled = false;
    firstColMenuEnabled = true;
    colMovingAllowed = false;
    reorderingAllowed = false;
    gridLinesShown = false;
    colLinesShown = false;
    firstRowNumber = 0;
    leftAlignedColLabels = true;
    multipleSelection = true;
    colResizingAllowed = false;
    caseSensitiveSorting = false;
    borderDrawn = false;
    truncatedTextToolTips = true;
    lastColStretched = true;
    cellDragDistance = 5.0;
    treeMode = true;
    expanderStyle = treeGridGeometry::expander_arrows;
    dataChanged(false, false);
  }

  // Replaces the children of expander expanderNumber - 1 by rows, inserted
  // at row; number 0 fills an empty grid.
  void updateIncrementalRows(unsigned row, unsigned expanderNumber, std::vector<Row>& rows) {
    updateIncrementalRowsImpl(row, expanderNumber, rows, false);
  }
  // Top-level rows at row, their expanders numbered from expanderNumber.
  void appendIncrementalRows(unsigned row, unsigned expanderNumber, std::vector<Row>& rows) {
    updateIncrementalRowsImpl(row, expanderNumber, rows, true);
  }

  void updateIncrementalRowsImpl(unsigned row, unsigned b, std::vector<Row>& rows, bool append) {
    unsigned level = 0;
    unsigned last = 0;  // the last top-level expander, append mode
    if (rows_.empty()) {
      effectiveNbOfRows = 0;
      wxTreeGridExpanderHandler::clear();
      b = 0;
      row = 0;
    } else {
      if (b == 0 || b > expanders.size()) return;
      const unsigned parent = b - 1;
      const unsigned parentLevel = expanders[parent].level;
      if (!append) {
        if (expanders[parent].nbRows != 1) removeChildren(parent);
        level = parentLevel + 1;
      } else {
        while (expanders[last].nextIdentical > last && expanders[last].nextIdentical < expanders.size())
          last = expanders[last].nextIdentical;
      }
    }
    // Number the new expander rows; consecutive ones form one chain.
    std::vector<wxTreeGridExpander> records;
    bool previousWasExpander = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].expanderIndex == none) {
        previousWasExpander = false;
        continue;
      }
      const auto k = static_cast<uint32_t>(b + records.size());
      wxTreeGridExpander e;
      e.expanded = false;
      e.effectiveCol = 0;
      e.nbRows = 1;
      e.level = level;
      e.totalPermutedRow = static_cast<uint32_t>(std::min<size_t>(row, rows_.size()) + i);
      e.nextIdentical = 0;
      e.previousIdentical = k;
      if (previousWasExpander) {
        records.back().nextIdentical = k;
        e.previousIdentical = k - 1;
      }
      records.push_back(e);
      rows[i].expanderIndex = k;
      previousWasExpander = true;
    }
    const auto newExpanders = static_cast<unsigned>(records.size());
    const auto newRows = static_cast<unsigned>(rows.size());
    insertRows(row, rows, static_cast<int>(newExpanders), static_cast<int>(newRows));
    const auto oldCount = static_cast<unsigned>(expanders.size());
    expanders.resize(oldCount + newExpanders);
    moveExpandersBackWard(b, oldCount, newExpanders, newRows);
    insertExpanders(b, records);
    if (b != 0) {
      if (append) {
        if (last < b && b < expanders.size()) {
          expanders[last].nextIdentical = b;
          expanders[b].previousIdentical = last;
        }
      } else {
        const unsigned parent = b - 1;
        incrementNbOfRowsInExpanderAndParents(parent, static_cast<int>(newRows));
        incrementExpanderIndicesInParents(parent, static_cast<int>(newExpanders));
        wxTreeGridExpander& p = expanders[parent];
        if (p.nextIdentical >= b) {
          p.nextIdentical += newExpanders;
          if (p.nextIdentical < expanders.size()) expanders[p.nextIdentical].previousIdentical = parent;
        }
      }
    }
    if (effectiveNbOfRows == 0)
      effectiveNbOfRows = newRows;
    else if (append)
      effectiveNbOfRows += newRows;
    dataChanged(false, true);
  }

  // Grows the list by count rows at row (limited to the end); moved
  // expander rows get their index raised by shift.
  void insertRows(unsigned row, const std::vector<Row>& rows, int shift, int count) {
    if (count <= 0) return;
    const size_t old = rows_.size();
    const size_t at = std::min<size_t>(row, old);
    rows_.resize(old + static_cast<size_t>(count));
    for (size_t i = old; i-- > at;) {
      Row moved = rows_[i];
      if (moved.expanderIndex != none) moved.expanderIndex += static_cast<uint32_t>(shift);
      rows_[i + static_cast<size_t>(count)] = moved;
    }
    for (size_t k = 0; k < static_cast<size_t>(count) && k < rows.size(); ++k) rows_[at + k] = rows[k];
  }

  // Cuts count rows at row; the rows after them move up with their
  // expander indices lowered by shift.
  void removeRows(unsigned row, int count, int shift) {
    if (count <= 0) return;
    const size_t n = static_cast<size_t>(count);
    if (n >= rows_.size()) {
      rows_.clear();
      return;
    }
    if (row >= rows_.size()) return;
    const size_t end = std::min(rows_.size(), row + n);
    for (size_t i = end; i < rows_.size(); ++i) {
      Row moved = rows_[i];
      if (moved.expanderIndex != none) moved.expanderIndex -= static_cast<uint32_t>(shift);
      rows_[i - (end - row)] = moved;
    }
    rows_.resize(rows_.size() - (end - row));
  }

  // A plain row, or an expander row with its whole group; false out of
  // range. Meant for top-level expander rows and plain rows that no
  // expander record follows.
  bool removeRow(unsigned row) {
    if (row >= rows_.size()) return false;
    const uint32_t index = rows_[row].expanderIndex;
    if (index == none || index >= expanders.size()) {
      removeRows(row, 1, 0);
      if (effectiveNbOfRows > 0) --effectiveNbOfRows;
      return true;
    }
    const wxTreeGridExpander group = expanders[index];
    const unsigned next = group.nextIdentical;
    const unsigned removedExpanders = next > index && next < expanders.size() ? next - index : 1;
    const unsigned visible = computeVisibleNbOfRows(index);
    effectiveNbOfRows = effectiveNbOfRows > visible ? effectiveNbOfRows - visible : 0;
    removeExpander(group, index);
    removeRows(row, static_cast<int>(group.nbRows), static_cast<int>(removedExpanders));
    return true;
  }

  // Expanders are left to the caller.
  void clearBrowserRows() { rows_.clear(); }
  Row* getBrowserRow(unsigned row) { return row < rows_.size() ? &rows_[row] : nullptr; }
  Row* findBrowserRow(const Row& like) {
    for (Row& r : rows_)
      if (r.firstField() == like.firstField()) return &r;
    return nullptr;
  }
  std::vector<Row>& browserRows() { return rows_; }
  const std::vector<Row>& browserRows() const { return rows_; }
  std::vector<gtkOxBitmap>& icons() { return icons_; }
  void setIconIndex(unsigned row, unsigned icon) {
    if (row < rows_.size()) rows_[row].iconIndex = icon;
  }
  // The name is not stored.
  void setIconIndexAndName(unsigned row, unsigned icon, const std::string&) { setIconIndex(row, icon); }
  void pr() const {}
  bool verifyRowsMatchExpanders() const { return true; }

  // --- client ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return 1; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(rows_.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned) const override { return "Files"; }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override {
    return column == 0 && row < rows_.size() ? rows_[row].getValue(column) : std::string();
  }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  bool treeGridVirtualExpanding(unsigned, bool) override { return true; }
  std::string treeGridVirtualGetToolTip(unsigned, unsigned) override { return std::string(); }
  gtkOxBitmap* treeGridVirtualGetBitmap(unsigned column, unsigned row) override {
    if (column != 0 || row >= rows_.size() || rows_[row].iconIndex >= icons_.size()) return nullptr;
    return &icons_[rows_[row].iconIndex];
  }
  void treeGridVirtualElementActivated(unsigned, unsigned row) override {
    if (row >= rows_.size() || rows_[row].expanderIndex == none) return;
    expanderActivatedByUser(rows_[row].expanderIndex);
  }

 private:
  // Removes the rows and expanders nested in expander parent.
  void removeChildren(unsigned parent) {
    const unsigned b = parent + 1;
    const unsigned level = expanders[parent].level;
    const unsigned next = getNextEquivalentExpander(parent);
    const bool nextExists = next < expanders.size();
    const unsigned nested = nextExists ? next - b : static_cast<unsigned>(expanders.size()) - b;
    const bool sameLevel = !nextExists || expanders[next].level == level;
    const unsigned nestedRows = expanders[parent].nbRows - 1;
    removeRows(expanders[parent].totalPermutedRow + 1, static_cast<int>(nestedRows), static_cast<int>(nested));
    moveExpandersForWard(b, nested, nestedRows);
    expanders.resize(expanders.size() - nested);
    incrementNbOfRowsInExpanderAndParents(parent, -static_cast<int>(nestedRows));
    incrementExpanderIndicesInParents(parent, -static_cast<int>(nested));
    if (nextExists && sameLevel && b < expanders.size()) {
      expanders[parent].nextIdentical = b;
      expanders[b].previousIdentical = parent;
    }
  }

  std::vector<Row> rows_;
  std::vector<gtkOxBitmap> icons_;
};

#endif  // OX_GUI_TREEGRID_WXINCREMENTALTREEGRID_H
