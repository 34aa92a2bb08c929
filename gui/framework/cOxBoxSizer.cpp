#include "gui/framework/cOxBoxSizer.h"

#include <algorithm>

using namespace oxSystemSettings;

void cOxBoxSizer::clear() {
  rows_ = cols_ = 0;
  left_ = top_ = right_ = bottom_ = 0;
  lastWidth_ = lastHeight_ = 0;
  sizerWidth_ = sizerHeight_ = 1;
  cells_.clear();
  rowGrowable_.clear();
  colGrowable_.clear();
  rowHeights_.clear();
  colWidths_.clear();
  defaultRowGrowable_ = defaultColGrowable_ = true;
  flagUniformCells = false;
  maxPaddingVer = maxPaddingHor = 0;
}

void cOxBoxSizer::setNumberOfRowsAndCols(unsigned rows, unsigned cols) {
  rearrangeSizer(rows, cols);
  rowHeights_.resize(rows, 0);
  colWidths_.resize(cols, 0);
}

void cOxBoxSizer::rearrangeSizer(unsigned rows, unsigned cols) {
  if (rows == rows_ && cols == cols_) return;
  rows_ = rows;
  cols_ = cols;
  cells_.resize(size_t(rows) * cols);
  rowGrowable_.resize(rows, defaultRowGrowable_);
  colGrowable_.resize(cols, defaultColGrowable_);
  lastWidth_ = lastHeight_ = 0;
}

void cOxBoxSizer::copyItemsToNewVector(std::vector<cOxBoxSizerItem>& items, unsigned rows, unsigned cols) const {
  items.assign(size_t(rows) * cols, cOxBoxSizerItem());
  for (unsigned r = 0; r < std::min(rows, rows_); ++r)
    for (unsigned c = 0; c < std::min(cols, cols_); ++c) items[r * cols + c] = cells_[r * cols_ + c];
}

void cOxBoxSizer::setNumberOfRows(unsigned n) {
  if (n == rows_) return;
  if (n < rows_) removeEmptyItemsInVector();
  cells_.resize(size_t(n) * cols_);
  rows_ = n;
  rowGrowable_.resize(n, defaultRowGrowable_);
  rowHeights_.resize(n, 0);
}

void cOxBoxSizer::setNumberOfCols(unsigned n) {
  if (n == cols_) return;
  if (n > cols_) {
    std::vector<cOxBoxSizerItem> items;
    copyItemsToNewVector(items, rows_, n);
    cells_.swap(items);
  } else {
    removeEmptyItemsInVector();
    cells_.resize(size_t(rows_) * n);
  }
  cols_ = n;
  colGrowable_.resize(n, defaultColGrowable_);
  colWidths_.resize(n, 0);
}

void cOxBoxSizer::incrementNbOfRows() {
  if (cols_ == 0) setNumberOfCols(1);
  setNumberOfRows(rows_ + 1);
}

void cOxBoxSizer::incrementNbOfCols() {
  if (rows_ == 0) setNumberOfRows(1);
  setNumberOfCols(cols_ + 1);
}

void cOxBoxSizer::removeRow(unsigned row) {
  if (row >= rows_) return;
  for (size_t i = size_t(row) * cols_; i + cols_ < cells_.size(); ++i) cells_[i].widget = cells_[i + cols_].widget;
  --rows_;
  cells_.resize(size_t(rows_) * cols_);
  rowGrowable_.erase(rowGrowable_.begin() + row);
  if (row < rowHeights_.size()) rowHeights_.erase(rowHeights_.begin() + row);
}

void cOxBoxSizer::removeCol(unsigned col) {
  if (col >= cols_) return;
  colGrowable_.erase(colGrowable_.begin() + col);
  std::vector<cOxBoxSizerVirtual*> kept;
  for (unsigned r = 0; r < rows_; ++r)
    for (unsigned c = 0; c < cols_; ++c)
      if (c != col) kept.push_back(cells_[r * cols_ + c].widget);
  --cols_;
  cells_.resize(size_t(rows_) * cols_);
  for (size_t i = 0; i < kept.size(); ++i) cells_[i].widget = kept[i];
  if (col < colWidths_.size()) colWidths_.erase(colWidths_.begin() + col);
}

void cOxBoxSizer::setOffset(int left, int top, int right, int bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

void cOxBoxSizer::setRowIsGrowable(unsigned row, bool growable) {
  if (row < rowGrowable_.size()) rowGrowable_[row] = growable;
}

void cOxBoxSizer::setColIsGrowable(unsigned col, bool growable) {
  if (col < colGrowable_.size()) colGrowable_[col] = growable;
}

void cOxBoxSizer::setGrowableDefaults(bool rows, bool cols) {
  defaultRowGrowable_ = rows;
  defaultColGrowable_ = cols;
  std::fill(rowGrowable_.begin(), rowGrowable_.end(), rows);
  std::fill(colGrowable_.begin(), colGrowable_.end(), cols);
}

void cOxBoxSizer::setCellAlignment(unsigned row, unsigned col, cell_align_type alignment) {
  if (cOxBoxSizerItem* item = getItem(row, col)) item->alignment = alignment;
}

bool cOxBoxSizer::addManagedWidget(cOxBoxSizerVirtual* widget) {
  if (cols_ == 0) setNumberOfCols(1);
  if (rows_ == 0) setNumberOfRows(1);
  for (;;) {
    for (auto& cell : cells_) {
      if (cell.widget == nullptr) {
        cell.widget = widget;
        return true;
      }
    }
    incrementNbOfRows();
  }
}

bool cOxBoxSizer::insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget) {
  if (index >= cells_.size()) {
    addManagedWidget(widget);
    return false;
  }
  cOxBoxSizerVirtual* carried = widget;
  for (size_t i = index; i < cells_.size() && carried != nullptr; ++i) std::swap(cells_[i].widget, carried);
  if (carried != nullptr) addManagedWidget(carried);
  return true;
}

bool cOxBoxSizer::setManagedWidget(unsigned index, cOxBoxSizerVirtual* widget) {
  if (index >= cells_.size()) return false;
  cells_[index].widget = widget;
  return true;
}

cOxBoxSizerVirtual* cOxBoxSizer::getManagedWidget(unsigned index) const {
  return index < cells_.size() ? cells_[index].widget : nullptr;
}

cOxBoxSizerItem* cOxBoxSizer::getItem(unsigned row, unsigned col) {
  return row < rows_ && col < cols_ ? &cells_[row * cols_ + col] : nullptr;
}

const cOxBoxSizerItem* cOxBoxSizer::getItem(unsigned row, unsigned col) const {
  return row < rows_ && col < cols_ ? &cells_[row * cols_ + col] : nullptr;
}

cOxBoxSizerItem* cOxBoxSizer::getItemHoldingWidget(const cOxBoxSizerVirtual* widget) {
  for (auto& cell : cells_)
    if (cell.widget == widget) return &cell;
  return nullptr;
}

bool cOxBoxSizer::detachWidget(cOxBoxSizerVirtual* widget) {
  if (cOxBoxSizerItem* item = getItemHoldingWidget(widget)) item->widget = nullptr;
  return false;
}

void cOxBoxSizer::removeEmptyItemsInVector() {
  size_t next = 0;
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].widget == nullptr) continue;
    cOxBoxSizerVirtual* widget = cells_[i].widget;
    cells_[i].widget = nullptr;
    cells_[next++].widget = widget;
  }
}

void cOxBoxSizer::applyPermutation(const std::vector<unsigned>& perm) {
  // A short vector or a bad index would read past the cells.
  if (perm.size() != cells_.size()) return;
  std::vector<bool> seen(cells_.size(), false);
  for (unsigned index : perm) {
    if (index >= cells_.size() || seen[index]) return;
    seen[index] = true;
  }
  std::vector<cOxBoxSizerVirtual*> before;
  for (const auto& cell : cells_) before.push_back(cell.widget);
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i].widget = before[perm[i]];
}

bool cOxBoxSizer::getPositionOfWidget(const cOxBoxSizerVirtual* widget, unsigned& row, unsigned& col) const {
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].widget == widget) {
      row = unsigned(i / cols_);
      col = unsigned(i % cols_);
      return true;
    }
  }
  return false;
}

bool cOxBoxSizer::getPositionCorrespondingToCoordinates(int x, int y, unsigned& row, unsigned& col) const {
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].widget != nullptr && cells_[i].widget->boxSizerVirtualCheckIsInWidgetBBoxInParentCoordinates(x, y)) {
      row = unsigned(i / cols_);
      col = unsigned(i % cols_);
      return true;
    }
  }
  return false;
}

unsigned cOxBoxSizer::getNbOfShownWidgets() const {
  unsigned count = 0;
  for (const auto& cell : cells_)
    if (cell.widget != nullptr && cell.widget->boxSizerVirtualCheckWidgetIsVisibleToSizer()) ++count;
  return count;
}

bool cOxBoxSizer::checkIfWidgetIsShown(unsigned index) const {
  const cOxBoxSizerVirtual* widget = getManagedWidget(index);
  return widget != nullptr && widget->boxSizerVirtualCheckWidgetIsVisibleToSizer();
}

void cOxBoxSizer::maximizeWidget(cOxBoxSizerVirtual* widget) {
  if (widget == nullptr) return;
  for (auto& cell : cells_) {
    if (cell.widget == nullptr) continue;
    if (cell.widget == widget)
      cell.widget->boxSizerVirtualShowWidget();
    else
      cell.widget->boxSizerVirtualHideWidget();
  }
}

void cOxBoxSizer::saveShownWidgets(std::vector<bool>& shown) const {
  shown.clear();
  for (const auto& cell : cells_)
    shown.push_back(cell.widget != nullptr && cell.widget->boxSizerVirtualCheckWidgetIsVisibleToSizer());
}

void cOxBoxSizer::restoreShownWidgets(std::vector<bool>& shown) {
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].widget == nullptr) continue;
    if (i >= shown.size() || shown[i])
      cells_[i].widget->boxSizerVirtualShowWidget();
    else
      cells_[i].widget->boxSizerVirtualHideWidget();
  }
}

bool cOxBoxSizer::checkIfLayoutHasBeenMessedUp() const {
  for (const auto& cell : cells_)
    if (cell.widget != nullptr && cell.widget->boxSizerVirtualCheckWidgetLayoutHasBeenMessedUp()) return true;
  return false;
}

void cOxBoxSizer::computeMinimumSize(int& width, int& height, bool includeHidden) const {
  std::vector<int> heights(rows_, 0), widths(cols_, 0);
  for (size_t i = 0; i < cells_.size(); ++i) {
    const cOxBoxSizerVirtual* child = cells_[i].widget;
    if (child == nullptr || !(includeHidden || child->boxSizerVirtualCheckWidgetIsVisibleToSizer())) continue;
    int w = 0, h = 0;
    child->boxSizerVirtualGetWidgetMinimumSize(w, h);
    heights[i / cols_] = std::max(heights[i / cols_], h);
    widths[i % cols_] = std::max(widths[i % cols_], w);
  }
  width = left_ + right_;
  height = top_ + bottom_;
  for (int w : widths) width += w;
  for (int h : heights) height += h;
}

namespace {

// Steps 5 to 9 of a layout for one direction: falls back to the fixed sizes
// when the space is short, then hands out padding and growth and limits the
// running extent to the maximum. Answers the extent.
struct cAxis {
  std::vector<int>& sizes;
  const std::vector<int>& fixed;
  const std::vector<bool>& used;
  const std::vector<bool>& growable;
  int offsets;
  int space;
  unsigned maxPadding;
  int maximum;
  int padding = 0;

  bool prepare(int& usedCount) {
    int total = offsets;
    for (int s : sizes) total += s;
    if (space < total) {
      sizes = fixed;
      total = offsets;
      for (int s : sizes) total += s;
    }
    usedCount = 0;
    int growCount = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (!used[i]) continue;
      ++usedCount;
      if (growable[i]) ++growCount;
    }
    extra = 0;
    if (usedCount > 0 && space > total) {
      padding = std::min((space - total) / (2 * usedCount), int(maxPadding));
      if (growCount > 0) extra = (space - total - 2 * padding * usedCount) / growCount;
    }
    return usedCount > 0;
  }

  int assign() {
    int extent = offsets;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (!used[i]) {
        sizes[i] = 0;
        continue;
      }
      sizes[i] += (growable[i] ? extra : 0) + 2 * padding;
      extent += sizes[i];
      if (maximum != 0 && extent > maximum) {
        sizes[i] -= extent - maximum;
        if (sizes[i] <= 0) sizes[i] = 1;
        extent = maximum;
      }
    }
    return extent;
  }

  int extra = 0;
};

}  // namespace

bool cOxBoxSizer::updateLayout(int width, int height, int maxWidth, int maxHeight, bool force) {
  if (width == lastWidth_ && height == lastHeight_ && !force) return false;
  lastWidth_ = width;
  lastHeight_ = height;
  if (rows_ == 0 || cols_ == 0) return false;

  rowHeights_.assign(rows_, 0);
  colWidths_.assign(cols_, 0);
  std::vector<int> fixedHeights(rows_, 0), fixedWidths(cols_, 0);
  std::vector<bool> usedRows(rows_, false), usedCols(cols_, false);
  for (size_t i = 0; i < cells_.size(); ++i) {
    cOxBoxSizerVirtual* child = cells_[i].widget;
    if (child == nullptr || !child->boxSizerVirtualCheckWidgetIsVisibleToSizer()) continue;
    const size_t r = i / cols_, c = i % cols_;
    int w = 0, h = 0;
    child->boxSizerVirtualGetWidgetMinimumSize(w, h);
    colWidths_[c] = std::max(colWidths_[c], w);
    rowHeights_[r] = std::max(rowHeights_[r], h);
    if (!child->boxSizerVirtualCheckIsScrollableHor()) fixedWidths[c] = std::max(fixedWidths[c], w);
    if (!child->boxSizerVirtualCheckIsScrollableVer()) fixedHeights[r] = std::max(fixedHeights[r], h);
    usedRows[r] = usedCols[c] = true;
  }
  if (flagUniformCells) {
    const int tallest = *std::max_element(rowHeights_.begin(), rowHeights_.end());
    const int widest = *std::max_element(colWidths_.begin(), colWidths_.end());
    std::fill(rowHeights_.begin(), rowHeights_.end(), tallest);
    std::fill(colWidths_.begin(), colWidths_.end(), widest);
    std::fill(usedRows.begin(), usedRows.end(), true);
    std::fill(usedCols.begin(), usedCols.end(), true);
  }

  cAxis columns{colWidths_, fixedWidths, usedCols, colGrowable_, left_ + right_, width, maxPaddingHor, maxWidth};
  cAxis rows{rowHeights_, fixedHeights, usedRows, rowGrowable_, top_ + bottom_, height, maxPaddingVer, maxHeight};
  int usedColCount = 0, usedRowCount = 0;
  const bool anyCol = columns.prepare(usedColCount);
  const bool anyRow = rows.prepare(usedRowCount);
  if (!anyCol || !anyRow) return true;
  const int extentX = columns.assign();
  const int extentY = rows.assign();
  const int padX = columns.padding, padY = rows.padding;

  int y = top_;
  for (unsigned r = 0; r < rows_; ++r) {
    int x = left_;
    const int rh = std::max(rowHeights_[r], 1);
    for (unsigned c = 0; c < cols_; ++c) {
      cOxBoxSizerItem& cell = cells_[r * cols_ + c];
      const int cw = std::max(colWidths_[c], 1);
      if (cOxBoxSizerVirtual* child = cell.widget) {
        if (!child->boxSizerVirtualCheckWidgetIsVisibleToSizer()) {
          child->boxSizerVirtualHideWidget();
        } else {
          child->boxSizerVirtualShowWidget();
          int mw = 0, mh = 0;
          if (cell.alignment == align_centre || cell.alignment == align_centre_vertical)
            child->boxSizerVirtualGetWidgetMaximumSize(mw, mh);
          if (cell.alignment == align_centre) {
            // A maximum of 0 is no maximum: the child then fills that way.
            const int left = x + (mw > 0 && mw < cw ? (cw - mw) / 2 : 0);
            const int top = y + (mh > 0 && mh < rh ? (rh - mh) / 2 : 0);
            child->boxSizerVirtualResizeWidget(left + padX, top + padY, cw - 2 * padX, rh - 2 * padY);
          } else if (cell.alignment == align_centre_vertical) {
            const int top = y + (mh > 0 && mh < rh ? (rh - mh) / 2 : 0);
            child->boxSizerVirtualResizeWidget(x + padX, top + padY, cw - 2 * padX, rh - 2 * padY);
          } else if (c + 1 < cols_ && cells_[r * cols_ + c + 1].widget == child) {
            // The span's last cell places the child: a size given and taken
            // back in one layout would ask GTK for another allocation each time.
          } else {
            unsigned first = c;
            while (first > 0 && cells_[r * cols_ + first - 1].widget == child) --first;
            int spanX = x, spanWidth = cw;
            if (first < c) {
              spanX = cells_[r * cols_ + first].x;
              spanWidth = 0;
              for (unsigned k = first; k <= c; ++k) spanWidth += std::max(colWidths_[k], 1);
            }
            child->boxSizerVirtualResizeWidget(spanX + padX, y + padY, spanWidth - 2 * padX, rh - 2 * padY);
          }
        }
      }
      cell.x = x;
      cell.y = y;
      x += colWidths_[c];
    }
    y += rowHeights_[r];
  }
  sizerWidth_ = extentX;
  sizerHeight_ = extentY;
  return true;
}

bool cOxBoxSizer::setFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus) {
  const size_t n = cells_.size();
  cOxBoxSizerVirtual* previous = nullptr;
  for (size_t k = 0; k < n; ++k) {
    cOxBoxSizerVirtual* child = cells_[forward ? k : n - 1 - k].widget;
    if (child == nullptr || child == previous) {
      previous = child;
      continue;
    }
    previous = child;
    if (child->boxSizerVirtualSetFocusForTraversal(steps, forward, searching, takeFocus)) return true;
  }
  return false;
}
