#ifndef OX_GUI_FRAMEWORK_COXBOXSIZER_H
#define OX_GUI_FRAMEWORK_COXBOXSIZER_H

#include <vector>

#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/framework/oxSystemSettingsTypes.h"

// One cell: the child (not owned), the origin the last layout gave the cell
// and how the child sits in it. Row and column operations move only the
// child pointers; alignment and origin stay with the cell.
struct cOxBoxSizerItem {
  cOxBoxSizerVirtual* widget = nullptr;
  int x = 0;
  int y = 0;
  oxSystemSettings::cell_align_type alignment = oxSystemSettings::align_fill;
};

// The GUI's layout manager: a grid of cells (row-major, index = row x
// columns + column) holding child widgets, which it does not own. Rows and
// columns take the largest minimum size of their visible children; spare
// space goes first to padding inside each cell (up to maxPadding*), then to
// the growable rows and columns; the integer remainder stays at the right
// and bottom. A child standing in several cells of a row spans them.
//
// Every operation on a missing cell does nothing or answers false or null.
class cOxBoxSizer {
 public:
  cOxBoxSizer() { clear(); }
  cOxBoxSizer(unsigned rows, unsigned cols) {
    clear();
    setNumberOfRowsAndCols(rows, cols);
  }

  // --- shape ---
  void clear();
  void setNumberOfRowsAndCols(unsigned rows, unsigned cols);
  // Nothing when unchanged; otherwise reshapes and forces the next layout.
  void rearrangeSizer(unsigned rows, unsigned cols);
  // Shrinking packs the children to the front first; children beyond the
  // new grid leave the sizer (they are not deleted).
  void setNumberOfRows(unsigned n);
  void setNumberOfCols(unsigned n);
  // rows x cols new cells, each existing child at its (row, column).
  void copyItemsToNewVector(std::vector<cOxBoxSizerItem>& items, unsigned rows, unsigned cols) const;
  void incrementNbOfRows();
  void incrementNbOfCols();
  void removeRow(unsigned row);
  void removeCol(unsigned col);
  void setOffset(int left, int top, int right, int bottom);
  void setRowIsGrowable(unsigned row, bool growable);
  void setColIsGrowable(unsigned col, bool growable);
  // Also sets every existing row and column.
  void setGrowableDefaults(bool rows, bool cols);
  void setCellAlignment(unsigned row, unsigned col, oxSystemSettings::cell_align_type alignment);
  unsigned getNbOfRows() const { return rows_; }
  unsigned getNbOfCols() const { return cols_; }

  // --- children ---
  // First empty cell in row-major order, adding a row when full.
  bool addManagedWidget(cOxBoxSizerVirtual* widget);
  // Displaced children move one cell on; false (after adding at the end)
  // for an index beyond the grid.
  bool insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget);
  bool setManagedWidget(unsigned index, cOxBoxSizerVirtual* widget);
  cOxBoxSizerVirtual* getManagedWidget(unsigned index) const;
  cOxBoxSizerItem* getItem(unsigned row, unsigned col);
  const cOxBoxSizerItem* getItem(unsigned row, unsigned col) const;
  cOxBoxSizerItem* getItemHoldingWidget(const cOxBoxSizerVirtual* widget);
  // Empties the first cell holding the child; always false.
  bool detachWidget(cOxBoxSizerVirtual* widget);
  void removeEmptyItemsInVector();
  // Cell i receives the child cell perm[i] held. Does nothing unless perm
  // names every cell exactly once.
  void applyPermutation(const std::vector<unsigned>& perm);
  bool getPositionOfWidget(const cOxBoxSizerVirtual* widget, unsigned& row, unsigned& col) const;
  bool getPositionCorrespondingToCoordinates(int x, int y, unsigned& row, unsigned& col) const;

  // --- visibility ---
  unsigned getNbOfShownWidgets() const;
  bool checkIfWidgetIsShown(unsigned index) const;
  void maximizeWidget(cOxBoxSizerVirtual* widget);
  void saveShownWidgets(std::vector<bool>& shown) const;
  // Cells beyond a short vector are shown.
  void restoreShownWidgets(std::vector<bool>& shown);
  bool checkIfLayoutHasBeenMessedUp() const;
  void p() const {}

  // --- layout ---
  // Places the children for a client of width x height (maxima 0: none).
  // False when skipped (same size, not forced) or the grid is empty.
  bool updateLayout(int width, int height, int maxWidth, int maxHeight, bool force);
  void computeMinimumSize(int& width, int& height, bool includeHidden) const;
  // Offsets included; 1 x 1 after clear.
  void getSizerSize(int& width, int& height) const {
    width = sizerWidth_;
    height = sizerHeight_;
  }
  const std::vector<int>& getRowHeights() const { return rowHeights_; }
  const std::vector<int>& getColWidths() const { return colWidths_; }
  bool setFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus);

  bool flagUniformCells = false;
  unsigned maxPaddingVer = 0;
  unsigned maxPaddingHor = 0;

 private:
  unsigned rows_ = 0, cols_ = 0;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int lastWidth_ = 0, lastHeight_ = 0;
  int sizerWidth_ = 1, sizerHeight_ = 1;
  std::vector<cOxBoxSizerItem> cells_;
  std::vector<bool> rowGrowable_, colGrowable_;
  std::vector<int> rowHeights_, colWidths_;
  bool defaultRowGrowable_ = true, defaultColGrowable_ = true;
};

#endif  // OX_GUI_FRAMEWORK_COXBOXSIZER_H
