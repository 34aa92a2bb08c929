/*
 * Lists the filters of one column or of all accepting columns as numbered dialog rows, holds the
 * edits in per-column tables and writes them back on request. Loading fills the tables and counts
 * the rows; cell queries and edits then turn a row number into kind, column and entry through
 * getRowIndices. The main grid's filter store stays unchanged until copyFiltersToGeometry runs.
 * Loading, getRowIndices and showSelectedRows each compute the block sizes themselves, so a change
 * to the row layout must be made in all three.
 */
#include "gui/treegrid/wxTreeGridFilterModel.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "base/text/cOxString.h"

namespace treeGridFilterDialog {

namespace {

// NaN marks an open bound. It compares unequal even to itself, so tests for it must use
// std::isnan.
constexpr double unset = std::numeric_limits<double>::quiet_NaN();
// Rows of a column block before its check list: heading, number heading,
// four bounds, discrete heading.
constexpr unsigned blockHead = 7;

// Relies on the four bound kinds being consecutive in row_type. bound and setBound also subtract
// row_min_real to get the index 0 to 3.
bool isBound(row_type kind) { return kind >= row_min_real && kind <= row_max_imag; }
bool isCheckBox(row_type kind) { return kind == row_all_columns || kind == row_all_values || kind == row_value; }

// The row count includes the heading itself: group(0, 5, 0) covers rows 0 to 4. Callers set the
// links between neighbouring groups.
wxTreeGridExpander group(unsigned start, unsigned rows, unsigned level) {
  wxTreeGridExpander e;
  e.expanded = true;
  e.totalPermutedRow = start;
  e.nbRows = rows;
  e.level = level;
  return e;
}

}  // namespace

// Column -1, or one at or past the column count, selects all-columns mode and leaves mColumn at 0.
// mSingleColumn is declared before mColumn and so is already set when mColumn's initializer reads
// it.
wxFilterModel::wxFilterModel(wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column)
    : mGeometry(geometry),
      mData(data),
      mSingleColumn(column >= 0 && static_cast<unsigned>(column) < geometry.nbOfTotalCols),
      mColumn(mSingleColumn ? static_cast<unsigned>(column) : 0u) {}

// Grows all five tables together and never shrinks them, so one size check on mRules covers the
// rest. New columns start with everything marked and the interval kept inside.
void wxFilterModel::resizeIfNecessary(unsigned column) {
  if (column < mRules.size()) return;
  const size_t n = column + 1;
  mRules.resize(n);
  mValueIndex.resize(n);
  mBounds.resize(n);
  mAllValuesMarked.resize(n, true);
  mKeepInside.resize(n, true);
}

unsigned wxFilterModel::entries(unsigned column) const {
  return column < mRules.size() ? static_cast<unsigned>(mRules[column].size()) : 0u;
}

// A column without a recorded type counts as text, which disables its bounds.
treeGridVirtual::data_type wxFilterModel::columnType(unsigned column) const {
  return column < mGeometry.colTypes.size() ? mGeometry.colTypes[column] : treeGridVirtual::type_text;
}

// In single-column mode the client is not asked, so the chosen column stays listed even if it
// accepts no filters.
bool wxFilterModel::listed(unsigned column) const {
  if (mSingleColumn) return column == mColumn;
  return column < mGeometry.nbOfTotalCols && mData.treeGridVirtualCheckIfColumnAcceptsFilters(column);
}

// --- reading and writing the filter store ---

void wxFilterModel::copyFiltersToDialog(std::vector<wxTreeGridExpander>& groups) {
  mNumberOfRows = 0;
  mAllColumnsMarked = true;
  groups.clear();
  if (mSingleColumn) {
    // There is no column heading row in this mode, hence six rows. The count must be set before
    // the column is loaded, because loading adds the check list rows to it.
    mNumberOfRows = blockHead - 1;
    resizeIfNecessary(mColumn);
    if (mData.treeGridVirtualCheckIfColumnAcceptsFilters(mColumn)) copyFiltersToDialog(mColumn);
    // With three entries there are 6 + 4 = 10 rows: numbers cover rows 0 to 4, and discrete covers
    // rows 5 to 9 (heading, "All" and the three values).
    wxTreeGridExpander numbers = group(0, 5, 0), discrete = group(5, mNumberOfRows - 5, 0);
    numbers.nextIdentical = 1;
    groups = {numbers, discrete};
    return;
  }
  // Row 0 is the "All" box over every column, so the first block starts at row 1.
  mNumberOfRows = 1;
  unsigned previousColumnGroup = 0;
  for (unsigned c = 0; c < mGeometry.nbOfTotalCols; ++c) {
    if (!listed(c)) continue;
    const unsigned b = mNumberOfRows;
    mNumberOfRows += blockHead;
    copyFiltersToDialog(c);
    const unsigned end = mNumberOfRows;
    const auto index = static_cast<uint32_t>(groups.size());
    wxTreeGridExpander columnGroup = group(b, end - b, 0);
    wxTreeGridExpander numbers = group(b + 1, 5, 1);
    // With b = 1 and two entries, end is 1 + 7 + 3 = 11: the column group covers rows 1 to 10,
    // numbers rows 2 to 6 and discrete rows 7 to 10.
    wxTreeGridExpander discrete = group(b + 6, end - (b + 6), 1);
    // Links are indices into groups. The first group of a level points back to itself; each later
    // column group points to the one before, whose forward link is filled in only now that the
    // index is known.
    columnGroup.previousIdentical = groups.empty() ? index : previousColumnGroup;
    if (!groups.empty()) groups[previousColumnGroup].nextIdentical = index;
    numbers.previousIdentical = index + 1;
    numbers.nextIdentical = index + 2;
    discrete.previousIdentical = index + 1;
    previousColumnGroup = index;
    groups.push_back(columnGroup);
    groups.push_back(numbers);
    groups.push_back(discrete);
  }
}

void wxFilterModel::copyFiltersToDialog(unsigned column) {
  unsigned count = 0, stride = 1, kind = 0;
  // A client that reports an array shape lets the scan visit only count rows: count 3 with stride
  // 4 reads rows 0, 4 and 8.
  if (!mData.treeGridVirtualCheckIfSimplifiedSortingIsPossible(static_cast<int>(column), count, stride, kind)) {
    count = mGeometry.nbOfTotalRows;
    stride = 1;
  }
  resizeIfNecessary(column);
  // Everything is reset first, so loading the same column again does not pile up entries.
  mBounds[column].assign(4, unset);
  mKeepInside[column] = true;
  mAllValuesMarked[column] = true;
  mRules[column].clear();
  mValueIndex[column].clear();
  mRules[column].reserve(count);
  const bool active = mGeometry.checkIfColHasActiveFilters(column);
  const treeGridFilters::wxFilter* rule = active ? &mGeometry.filterRules[column] : nullptr;
  for (unsigned k = 0; k < count; ++k) {
    // The product is formed in 64 bits so that it cannot wrap around and slip past the range
    // check.
    const unsigned long long row = static_cast<unsigned long long>(k) * stride;
    if (row >= mGeometry.nbOfTotalRows) break;
    const std::string text = mData.treeGridVirtualGetValue(column, static_cast<unsigned>(row));
    // emplace refuses a text already present, so the first row holding it stands for all of them:
    // texts a, b, a give entry 0 at row 0 and entry 1 at row 1. The stored index is the place the
    // entry takes in mRules below.
    auto [at, inserted] = mValueIndex[column].emplace(text, static_cast<unsigned>(mRules[column].size()));
    if (!inserted) continue;
    wxFilterRule entry;
    entry.mRowIndex = static_cast<uint32_t>(row);
    // The store records only hidden texts, so a text it does not know appears marked.
    entry.mIsMarked = rule == nullptr || rule->hiddenTexts.count(text) == 0;
    if (!entry.mIsMarked) mAllValuesMarked[column] = false;
    mRules[column].push_back(entry);
  }
  if (rule != nullptr) {
    for (size_t i = 0; i < rule->bounds.size() && i < 4; ++i) mBounds[column][i] = rule->bounds[i];
    mKeepInside[column] = rule->keepInside;
  }
  // The extra row is the "All" box; a column without entries has neither that box nor values.
  if (!mRules[column].empty()) mNumberOfRows += entries(column) + 1;
}

// A column that was never loaded is left alone. The hidden set is built only from the texts now
// listed and replaces the stored one as a whole.
void wxFilterModel::copyFiltersToGeometry(unsigned column) {
  if (column >= mRules.size()) return;
  std::set<std::string> hidden;
  for (const auto& [text, index] : mValueIndex[column])
    if (!mRules[column][index].mIsMarked) hidden.insert(text);
  treeGridFilters::wxNumericalFilter numerical;
  numerical.keepInside = mKeepInside[column];
  numerical.bounds.assign(4, unset);
  const treeGridVirtual::data_type type = columnType(column);
  // A real column uses bounds 0 and 1, a complex one all four; any other type writes none.
  const size_t used = type == treeGridVirtual::type_real ? 2 : type == treeGridVirtual::type_complex ? 4 : 0;
  bool anySet = false;
  for (size_t i = 0; i < used && i < mBounds[column].size(); ++i) {
    numerical.bounds[i] = mBounds[column][i];
    anySet = anySet || !std::isnan(numerical.bounds[i]);
  }
  // The store treats a non-empty bounds list as an active rule even if every bound is NaN, so the
  // list is emptied when nothing is set.
  if (!anySet) {
    numerical.bounds.clear();
    numerical.keepInside = true;
  }
  mGeometry.defineFilterRules(column, hidden, numerical);
}

void wxFilterModel::copyFiltersToGeometry() {
  for (unsigned c = 0; c < mGeometry.nbOfTotalCols; ++c)
    if (listed(c)) copyFiltersToGeometry(c);
}

// --- the row model ---

bool wxFilterModel::getRowIndicesImpl(unsigned position, row_type& kind, unsigned& rule) {
  // This order is the layout of a column block: the blockHead rows, then the "All" box. Position 9
  // is past these eight, giving row_value with entry 1.
  static constexpr row_type head[] = {row_column,   row_number_filters, row_min_real,         row_max_real,
                                      row_min_imag, row_max_imag,       row_discrete_filters, row_all_values};
  rule = 0;
  constexpr unsigned headRows = std::size(head);
  if (position < headRows) {
    kind = head[position];
    return false;
  }
  kind = row_value;
  rule = position - headRows;
  return true;
}

// Walks the blocks from the top on every call, so the set of listed columns must not change after
// loading, or rows would map to the wrong column.
void wxFilterModel::getRowIndices(unsigned row, row_type& kind, unsigned& column, unsigned& rule) const {
  kind = row_none;
  column = mColumn;
  rule = 0;
  if (row >= mNumberOfRows) return;
  if (mSingleColumn) {
    // Adding 1 skips the missing column heading: row 5 becomes position 6, the discrete heading,
    // and row 7 becomes entry 0.
    getRowIndicesImpl(row + 1, kind, rule);
    return;
  }
  if (row == 0) {
    kind = row_all_columns;
    return;
  }
  unsigned b = 1;
  for (unsigned c = 0; c < mGeometry.nbOfTotalCols; ++c) {
    if (!listed(c)) continue;
    const unsigned n = entries(c);
    // Two entries make 7 + 3 = 10 rows, so a first block covers rows 1 to 10 and the next starts
    // at 11.
    const unsigned size = blockHead + (n > 0 ? n + 1 : 0);
    if (row < b + size) {
      column = c;
      getRowIndicesImpl(row - b, kind, rule);
      return;
    }
    b += size;
  }
}

// --- cells ---

std::string wxFilterModel::columnLabel(unsigned column) const {
  const std::string label = column < mGeometry.colLabels.size() ? mGeometry.colLabels[column] : std::string();
  return label.empty() ? "Column " + std::to_string(column) : label;
}

// The label is read from the main grid each time, while write-back uses the keys of mValueIndex,
// so the main rows must keep their texts while the model is in use.
std::string wxFilterModel::ruleText(unsigned column, unsigned rule) const {
  if (column >= mRules.size() || rule >= mRules[column].size()) return std::string();
  return mData.treeGridVirtualGetValue(column, mRules[column][rule].mRowIndex);
}

std::string wxFilterModel::headerLabel() const {
  if (!mSingleColumn) return "All Filters";
  return "Filters for " + columnLabel(mColumn);
}

std::string wxFilterModel::label(unsigned row) const {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  switch (kind) {
    case row_all_columns:
    case row_all_values: return "All";
    case row_column: return columnLabel(column);
    case row_number_filters: return "Number filters";
    case row_min_real: return "Minimum real part";
    case row_max_real: return "Maximum real part";
    case row_min_imag: return "Minimum imaginary part";
    case row_max_imag: return "Maximum imaginary part";
    case row_discrete_filters: return "Discrete filters";
    case row_value: return ruleText(column, rule);
    default: return std::string();
  }
}

double wxFilterModel::bound(unsigned row) const {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  if (!isBound(kind) || column >= mBounds.size() || mBounds[column].size() < 4) return unset;
  return mBounds[column][kind - row_min_real];
}

std::string wxFilterModel::value(unsigned row) const {
  const double v = bound(row);
  if (std::isnan(v)) return std::string();
  // Default stream formatting shows six significant digits, so 1234567 appears as 1.23457e+06; the
  // stored bound keeps its full value.
  std::ostringstream out;
  out << v;
  return out.str();
}

bool wxFilterModel::marked(unsigned row) const {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  switch (kind) {
    case row_all_columns: return mAllColumnsMarked;
    case row_all_values: return column < mAllValuesMarked.size() && mAllValuesMarked[column];
    case row_value: return column < mRules.size() && rule < mRules[column].size() && mRules[column][rule].mIsMarked;
    default: return false;
  }
}

bool wxFilterModel::enabled(unsigned row) const {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  const treeGridVirtual::data_type type = columnType(column);
  const bool real = type == treeGridVirtual::type_real || type == treeGridVirtual::type_complex;
  switch (kind) {
    case row_number_filters:
    case row_min_real:
    case row_max_real: return real;
    case row_min_imag:
    case row_max_imag: return type == treeGridVirtual::type_complex;
    default: return true;
  }
}

bool wxFilterModel::editable(unsigned row) const {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  if (isCheckBox(kind)) return true;
  return isBound(kind) && enabled(row);
}

void wxFilterModel::setBound(unsigned row, const std::string& text) {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  if (!isBound(kind) || column >= mBounds.size() || mBounds[column].size() < 4) return;
  std::string trimmed = text;
  ox3::oxString::trim(trimmed);
  double v = unset;
  // Blank text skips the conversion and stores NaN. Text that is not a number returns here, before
  // the write, so the old bound stays.
  if (!trimmed.empty() && !ox3::cOxString(trimmed).toDouble(v)) return;
  mBounds[column][kind - row_min_real] = v;
}

// The clicked box decides one new state for all selected rows; they are not inverted one by one.
void wxFilterModel::toggle(unsigned row, const std::function<bool(unsigned)>& selected) {
  row_type kind;
  unsigned column, rule;
  getRowIndices(row, kind, column, rule);
  if (isCheckBox(kind)) showSelectedRows(!marked(row), selected);
}

void wxFilterModel::showTotalColumn(unsigned column, bool v) {
  resizeIfNecessary(column);
  mAllValuesMarked[column] = v;
  for (wxFilterRule& r : mRules[column]) r.mIsMarked = v;
}

// A selected "All" row outranks single entries: row 0 sets every column, and a block's own box
// sets that whole column.
void wxFilterModel::showSelectedRows(bool v, const std::function<bool(unsigned)>& selected) {
  auto block = [&](unsigned column, unsigned allRow) {
    const unsigned n = entries(column);
    // Without entries there is no "All" row, and allRow would already be the next block's first
    // row, so this test must come before the selection is asked.
    if (n == 0) return;
    if (selected(allRow)) {
      showTotalColumn(column, v);
      return;
    }
    for (unsigned i = 0; i < n; ++i)
      if (selected(allRow + 1 + i)) mRules[column][i].mIsMarked = v;
  };
  if (mSingleColumn) {
    block(mColumn, blockHead - 1);
    return;
  }
  if (selected(0)) {
    mAllColumnsMarked = v;
    for (unsigned c = 0; c < mRules.size(); ++c) showTotalColumn(c, v);
    return;
  }
  unsigned b = 1;
  for (unsigned c = 0; c < mGeometry.nbOfTotalCols; ++c) {
    if (!listed(c)) continue;
    block(c, b + blockHead);
    const unsigned n = entries(c);
    b += blockHead + (n > 0 ? n + 1 : 0);
  }
}

}  // namespace treeGridFilterDialog
