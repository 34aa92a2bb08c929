#ifndef OX_GUI_TREEGRID_WXTREEGRIDIMPL_H
#define OX_GUI_TREEGRID_WXTREEGRIDIMPL_H

#include <ostream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridExport.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class wxTreeGridCornerHeader;
class wxTreeGridColHeader;
class wxTreeGridRowHeader;
class wxTreeGridDataWindowImpl;

// The tree grid control every table and tree of the program derives from.
// It shows what its client (wxTreeGridVirtual, usually the derived class
// itself) reports: it asks the counts, labels and types once per
// dataChanged and afterwards only the cells it measures, sorts, groups,
// paints or exports. The geometry it derives from holds the state; the four
// child elements (corner, column header, row header, data window) read the
// geometry and make the grid act through the treeGridInternal* operations.
//
// The elements are child widgets made by the constructor and destroyed with
// the grid; every pointer is valid from construction on, but a request that
// needs the data window tests it first. Nothing asks the client before the
// client's first dataChanged. GUI thread only; the client must outlive the
// grid.
class wxTreeGridImpl : public gtkOxWidget, public wxTreeGridGeometry {
 public:
  wxTreeGridImpl(gtkOxWidget* parent, wxTreeGridVirtual& client, int x, int y, int width, int height);
  ~wxTreeGridImpl() override;
  wxTreeGridImpl(const wxTreeGridImpl&) = delete;
  wxTreeGridImpl& operator=(const wxTreeGridImpl&) = delete;

  // --- defaults and looks ---
  // Expander list cleared, every switch to its default, the default font,
  // the data window's hover state reset.
  void setDefaults();
  // Empty: the default font. Row height and header height follow the text
  // height; widths are kept (clients call configurationChanged).
  void setFont(const std::string& description);
  // Watch cursor and disabled elements while busy.
  void setBusy(bool busy);
  void resetCursor();

  // --- layout and redrawing ---
  // Each element cuts its own area out of the grid's size.
  void resizeWindows();
  // The data window always; in the inverted view the two flags swap, since
  // the row header then shows the columns. Each flag also redraws the corner.
  void redraw(bool rowHeaderToo, bool colHeaderToo);
  void updateScrollbars();
  void removeScrollBars(bool horizontal, bool vertical);
  void raiseTreeGridScrollbars();
  // Ends an in-place edit, writing a changed text back.
  void hideTextEditor();
  void getDataWindowClientSize(int& width, int& height) const;
  void getDataWindowMinimumSize(int& width, int& height) const;
  // Width at least the width of all shown columns.
  void getDataWindowExpectedClientSize(int& width, int& height);
  // First visible row of the window last painted.
  unsigned getFirstVisibleRow() const { return mapFirstVisibleRow; }
  // -1 unless the data window's last selected row is still selected.
  int getLastSelectedDataRow() const;

  // --- refreshing after the client's data changed ---
  // automaticExpanders: the grid groups equal leading values itself;
  // keepExpanders: the client's rows, expanders and visible-row count still
  // hold. Counts are asked once; widths are measured for new columns only.
  void dataChanged(bool automaticExpanders, bool keepExpanders);
  void dataChangedRowColInversion();
  // Every width and the row header width measured again.
  void configurationChanged();
  // An empty label becomes "Column " and the column's number from 1.
  void setColLabelsAndType(unsigned first, unsigned end);

  // --- selection (data rows, total columns) ---
  void selectRow(unsigned dataRow, bool clearFirst);
  // clearAll clears every selection without telling the client.
  void deselectRow(unsigned dataRow, bool clearAll);
  // The caller redraws.
  void selectCol(unsigned totalCol, bool clearFirst);
  void selectAllColumns();
  void clearSelection();
  void treeGridInternalColumnWasSelected(unsigned effective, bool clearOthers);
  bool checkAllColumnsAreSelected() const;
  unsigned countSelectedRows() const;
  // Whether the row is among the rows of the window last painted.
  bool checkIsVisible(unsigned dataRow) const;

  // --- scrolling (ignored without a data window) ---
  void scroll(int dx, int dy);
  void scrollPage(int pages);
  void scrollPageX(int pages);
  // Expands collapsed groups around the row.
  void ensureVisible(unsigned dataRow);
  void setAbsoluteScrollPosition(int x, int y);
  void setDataWindowViewStart(int x, int y) { setAbsoluteScrollPosition(x, y); }
  // Outputs untouched without a data window.
  void getAbsoluteScrollPosition(int& x, int& y) const;
  // (0, 0) without a data window.
  void getDataWindowViewStart(int& x, int& y) const;

  // The cell under the mouse: the data row is nbOfUnsuppressedRows over the
  // column header. False when nothing is hit or the mouse is elsewhere.
  bool hitTest(unsigned& dataRow, unsigned& totalCol) const;
  void showFindTextDialog(unsigned col);

  // --- columns ---
  // Row header width (first 0, widths not kept), then the column widths;
  // places the elements, redraws, updates the scroll bars.
  void updateHeaderAndColWidth(unsigned first, unsigned end);
  // True when a width changed. A computed width never shrinks a column; a
  // fixed width from the client is taken as it is.
  bool updateColWidth(unsigned first, unsigned end);
  // Widens the text columns to what the rows on the screen show now, so a
  // value that grew (a longer status) is not cut, and first narrows those
  // wider than every row and their label need, so that a column takes its
  // width back when such a value goes (up to shrinkRowLimit rows). A column
  // the user sized keeps its width. True when one changed.
  bool growColWidthsToShownRows();
  bool shrinkColWidthsToAllRows();
  // Neither sized by the user nor given a width by the client.
  bool sizedByTheRows(unsigned col);
  // What the value of the data row, or the column's label, needs.
  int cellWidth(unsigned col, unsigned dataRow) const;
  int labelWidth(unsigned col);
  void hideTotalColumn(unsigned total);
  // A shown column goes to the right end.
  void showTotalColumn(unsigned total);
  void moveTotalColumn(unsigned fromTotal, unsigned toTotal);
  void moveColumnsImpl(unsigned from, unsigned to);
  void restoreColumnOrderImpl();
  void reorderColumns(unsigned first, const std::vector<bool>& expanded);
  // One entry per total column: the client's default, or its opposite for
  // a column whose groups the user all toggled the other way.
  void computeArrayTotalColShouldBeExpanded(std::vector<bool>& expanded, unsigned first) const;
  // The client has already added the columns.
  void insertEffectiveColumn(unsigned effective, unsigned count);
  void insertTotalColumn(unsigned total, unsigned count);
  void removeTotalColumn(unsigned total);
  void treeGridInternalCollapseOrExpandEffectiveColumn(unsigned effective, bool expand);
  void inverseRowCol() { treeGridInternalInverseRowCol(); }

  // --- rows ---
  // Sorts the rows in play by the sort marks.
  void sort();

  // --- groups (each ignored without a data window) ---
  // Toggles the group and redraws; nothing for an index beyond the list.
  void expand(unsigned index);
  // Sets the state and the visible-row count; the caller redraws.
  void expandNoRefresh(unsigned index, bool expand);
  // Toggles a group as a program request.
  void expandedBySoftware(unsigned index);
  // Toggles when the client consents or consent is not needed.
  void expandedByUser(unsigned index);
  // The same, except while the mouse hovers a mark, whose click toggles.
  void expanderActivatedByUser(unsigned index);
  // The group and every group nested in it, then one redraw.
  void expandRecursive(unsigned index, bool expand);

  // --- filters (each change re-applies the rules and redraws) ---
  // Hides the rows showing text in the column; false when the client
  // refuses filters there or the text is hidden already. The column's
  // bounds are dropped.
  bool addFilterRule(unsigned column, const std::string& text);
  // Bounds of a real (2 values) or complex (4 values) column; a descending
  // pair hides the interval instead of keeping it. The column's texts stay.
  bool addFilterRule(unsigned column, const std::vector<double>& values);
  // Nothing when no column has a rule.
  void clearAllFilters();

  // --- export ---
  // False when the geometry does not match its counts.
  bool exportColumns(std::ostream& out, bool selectedColumnsOnly, bool visibleRowsOnly,
                     TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                     const std::string& quote, double from, double to);
  // The selected cells (wxTreeGridExport::exportSelection); false when none.
  bool exportSelection(std::ostream& out, TreeGridExportFormatType format, bool decimalComma,
                       const std::string& separator, const std::string& quote);

  // --- events ---
  void on_show() override;
  void on_size(int width, int height) override;
  // The in-place editor first, then the scrolling keys; others go on up.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type key, const std::string& text, bool flag) override;

  // --- the geometry's operations ---
  void treeGridInternalClearColResizeLine() override;
  void treeGridInternalDrawColResizeLine(int x) override;
  void treeGridInternalMoveColumns(unsigned from, unsigned to) override;
  void treeGridInternalHideColumn(unsigned effective) override;
  void treeGridInternalShowAllColumns() override;
  void treeGridInternalRestoreColumnOrder() override;
  void treeGridInternalProcessRowMouseWheel(int delta) override;
  void treeGridInternalProcessColMouseWheel(int delta) override;
  void treeGridInternalRedrawRows() override;
  void treeGridInternalRedrawCols() override;
  void treeGridInternalRedrawAll() override { redraw(true, true); }
  void treeGridInternalRedrawData() override { redraw(false, false); }
  void treeGridInternalDetectColResizeAttempt(int x, int& effective) override;
  void treeGridInternalRedrawRowColIfNecessary(int x, int y) override;
  void treeGridInternalFindText(unsigned col) override { showFindTextDialog(col); }
  bool treeGridInternalCheckColCanBeRemoved(unsigned effective) override;
  bool treeGridInternalCheckRemovableColsSelected() override;
  void treeGridInternalRemoveColumn(unsigned effective, bool refresh) override;
  void treeGridInternalRemoveSelectedColumns(bool refresh) override;
  void treeGridInternalAppendMenuItemsToColMenu(unsigned effective, ox3::cOxMenuEntry& menu,
                                                unsigned firstId) override;
  void treeGridInternalAppendMenuItemsToRowMenu(unsigned visibleRow, ox3::cOxMenuEntry& menu,
                                                unsigned firstId) override;
  void treeGridInternalResizeColumn(int effective, int delta) override;
  void treeGridInternalInverseSorting(int column) override;
  void treeGridInternalReSort(int column) override;
  void treeGridInternalReSortLow() override;
  void treeGridInternalReSortHigh() override;
  void treeGridInternalShowAllSuppressedRows() override;
  void treeGridInternalSuppressSelectedRows() override;
  bool treeGridInternalCheckIfColCanBeMoved(unsigned from, unsigned to, bool& first, bool& second) override;
  void treeGridInternalCollapseEffectiveColumn(unsigned effective) override {
    treeGridInternalCollapseOrExpandEffectiveColumn(effective, false);
  }
  void treeGridInternalExpandEffectiveColumn(unsigned effective) override {
    treeGridInternalCollapseOrExpandEffectiveColumn(effective, true);
  }
  void treeGridInternalMouseActivityDetected() override;
  // x, y in grid coordinates; misses answer the counts.
  void treeGridInternalHitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol,
                               unsigned& effectiveCol) const override;
  void treeGridInternalInverseRowCol() override;
  void treeGridInternalRowSelectionCleared() override;
  void treeGridInternalColSelectionCleared() override;
  void treeGridInternalCellSelectionCleared() override;
  void treeGridInternalShowFilterDialog(int column) override;
  void treeGridInternalClearColFilters(unsigned column) override;
  void treeGridInternalUpdateFilterRules() override;
  bool treeGridInternalExpanding(unsigned index, bool expand) override;

  // The client; owners reach it directly.
  wxTreeGridVirtual& callBack;
  wxTreeGridCornerHeader* cornerHeader = nullptr;
  wxTreeGridColHeader* colHeader = nullptr;
  wxTreeGridRowHeader* rowHeader = nullptr;
  wxTreeGridDataWindowImpl* dataWindow = nullptr;
  bool invertedColWidthDone = false;
  int invertedColWidth = 70;
  // The colours are derived on the first show.
  bool coloursPending = true;
  // Total columns whose width the user set; emptied when the columns change.
  std::vector<bool> colSizedByUser;

 private:
  void create(int x, int y, int width, int height);
  // The header that shows rows: the column header in the inverted view.
  void clearRowAnchor();
  void clearColAnchor();
  void applyFiltersAfterChange();
  void afterRowOrderChange();
  // Fills the visible-row map for the data window's current view.
  void mapWindowRows();
  int measure(const std::string& text) const;
  // The row header width a data row's label needs.
  int rowLabelRoom(unsigned dataRow, const std::string& label) const;
  // The same for a column's label, which the inverted grid shows there.
  int columnLabelRoom(unsigned column, const std::string& label) const;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDIMPL_H
