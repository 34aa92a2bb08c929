/*
 * Gathers the cells of one table in row-major order, counts the kinds of cells per column while
 * they arrive, and afterwards compares rows and names the columns. A reader adds cells one at a
 * time, which moves mCurrentCol on, and ends each row with newDataLine, which moves mRowIndex on.
 * Where no columns were set beforehand, the first row outside the comments that holds a real cell
 * fixes their number. From then on short rows are padded and surplus cells dropped, because the
 * queries find a cell by row * columns + column. Tables filled from separate blocks of rows are
 * checked with checkRecordedExpectations and then joined with appendBlock, in row order.
 */
#include "waveform/tables/cCsvParserTempData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "base/text/cOxString.h"
#include "waveform/tables/tableTextChars.h"

namespace ox3 {

using namespace csvParserTempData;

namespace {

// A ruler such as a line of dashes names nothing.
bool isRulerText(const std::string& text) {
  // Empty text passes as a ruler too; checkMakesSenseAsColName rejects it separately.
  return text.find_first_not_of("#*+-=^_") == std::string::npos;
}

// The name a cell's text gives a column: blanks, tabs and line breaks
// around it go, those inside it stay (a spreadsheet's header "Spannung",
// break, "[V]" names the column so).
std::string nameOfCellText(const std::string& text) {
  std::string name = text;
  oxString::trim(name);
  return name;
}

}  // namespace

// Enum kinds are not numeric here, although checkRowsAreIdentical compares them by mReal.
bool csvParserTempData::checkIsNumericType(col_type type) {
  switch (type) {
    case col_real:
    case col_complex:
    case col_time_stamp:
    case col_time_stamp_ms:
    case col_date:
    case col_index:
      return true;
    default:
      return false;
  }
}

// ---- cells ----

cCsvParserTempDataEntry::cCsvParserTempDataEntry()
    : mReal(tableText::kNotANumber), mImag(tableText::kNotANumber), mType(col_undefined) {}

// Empty text yields an undefined cell, the same kind as a default one, so later checks for
// col_undefined treat both as nothing there.
cCsvParserTempDataEntry::cCsvParserTempDataEntry(const std::string& text)
    : mText(text), mReal(tableText::kNotANumber), mImag(tableText::kNotANumber),
      mType(text.empty() ? col_undefined : col_string) {}

// The kind is taken from mText because text has been moved from by then. This needs mText declared
// before mType, since members are initialised in the order of declaration.
cCsvParserTempDataEntry::cCsvParserTempDataEntry(std::string&& text)
    : mText(std::move(text)), mReal(tableText::kNotANumber), mImag(tableText::kNotANumber),
      mType(mText.empty() ? col_undefined : col_string) {}

cCsvParserTempDataEntry::cCsvParserTempDataEntry(double value, const std::string& text)
    : mText(text), mReal(value), mImag(tableText::kNotANumber), mType(col_real) {}

cCsvParserTempDataEntry::cCsvParserTempDataEntry(double value, std::string&& text)
    : mText(std::move(text)), mReal(value), mImag(tableText::kNotANumber), mType(col_real) {}

cCsvParserTempDataEntry::cCsvParserTempDataEntry(double re, double im, const std::string& text)
    : mText(text), mReal(re), mImag(im), mType(col_complex) {}

void cCsvParserTempDataEntry::clear() { *this = cCsvParserTempDataEntry(); }

// A complex cell never names a column, and a real one does so only as a whole number in int range:
// 2019 passes, 1.5 does not. The negated comparison also turns NaN away, and the range test turns
// away infinities.
bool cCsvParserTempDataEntry::checkMakesSenseAsColName() const {
  if (mType == col_complex) return false;
  if (mType == col_real) {
    if (!(mReal == std::floor(mReal)) || mReal < INT_MIN || mReal > INT_MAX) return false;
  }
  return !mText.empty() && !isRulerText(mText);
}

// ---- reset ----

cCsvParserTempData::cCsvParserTempData(cOxLogger& logger) : mLogger(logger) {}

// The store is emptied before resizeCols(0), which passes a new column count on to the store only
// when that holds no cells. Dropping the columns also drops their names and counts. mBlockRecord
// stays set.
void cCsvParserTempData::clear() {
  mEntries.clear();
  mCommentLines.clear();
  mCurrentCol = mRowIndex = 0;
  mNbEntries = mNbEmptyEntries = mNbNumericOrEmptyEntries = 0;
  mNbRowsTooLong = mNbRowsIncomplete = mLastRowTooLong = 0;
  mNbWarnedSurplusCells = 0;
  mFirstSurplusWarning.clear();
  mFlagCommentRow = false;
  mFlagChecks = true;
  resizeCols(0);
}

void cCsvParserTempData::resizeCols(unsigned n) {
  // Records of columns that remain keep their names and counts; added ones start blank.
  mCols.resize(n);
  // Rows hold exactly the column count of cells from here on.
  if (mEntries.empty()) mEntries.arrangeInColumns(n);
}

void cCsvParserTempData::reserveEntries(size_t n) {
  mEntries.reserve(n);
  mEntries.adviseHugePages();
}

void cCsvParserTempData::populateEntries(size_t n) { mEntries.populate(n); }

// ---- filling ----

template <class Describe>
bool cCsvParserTempData::storeEntry(cCsvParserTempDataEntry&& entry, Describe describe) {
  const size_t nbCols = mCols.size();
  // The column moves on for a dropped cell as well, so newDataLine does not take an overlong row
  // for an incomplete one.
  const uint32_t col = mCurrentCol++;
  // Until the columns are known every cell is kept, as newDataLine needs the whole row to decide
  // on their number.
  if (nbCols == 0) {
    mEntries.push_back(entry);
    return true;
  }
  if (col < nbCols) {
    mEntries.push_back(entry);
    return true;
  }
  // Remembering the row last counted keeps a row with several surplus cells from being counted
  // again for each of them.
  if (mRowIndex != mLastRowTooLong) {
    ++mNbRowsTooLong;
    mLastRowTooLong = mRowIndex;
  }
  // Surplus cells in a comment row raise no warning, only a flag that
  // getNumberOfColNamesFromFirstCommentRow reads. The row must be marked as a comment before its
  // cells are added, or they are treated as data.
  if (mFlagCommentRow) {
    if (!mCommentLines.empty()) mCommentLines.back().mFlagMoreEntriesThanCols = true;
  } else if (mFlagChecks) {
    std::ostringstream text;
    describe(text);
    text << " exceeds the number of defined columns.\n";
    if (mNbWarnedSurplusCells++ == 0) mFirstSurplusWarning = text.str();
    if (mBlockRecord != nullptr)
      mBlockRecord->warnings.push_back(text.str());
    else
      mLogger.warnMsg(text.str());
  }
  // False tells the caller to leave its counters alone, so dropped cells do not enter the counts
  // of stored ones.
  return false;
}

void cCsvParserTempData::countStoredEntry(col_type kind) {
  ++mNbEntries;
  // Complex cells count here along with reals and empties; only text is left out.
  if (kind != col_string) ++mNbNumericOrEmptyEntries;
}

void cCsvParserTempData::addDoubleValue(double value, const std::string& text) {
  addDoubleValue(value, std::string(text));
}

void cCsvParserTempData::addDoubleValue(double value, std::string&& text) {
  const uint32_t col = mCurrentCol;
  if (col < mCols.size()) {
    // The common case of a large read, without the detour of storeEntry.
    mEntries.emplaceReal(value, text.data(), text.size());
    ++mCurrentCol;
    ++mCols[col].mNbReal;
    countStoredEntry(col_real);
    return;
  }
  // Two cases get this far: no columns are defined, and the cell is stored without a count per
  // column, or the row is full, and the cell is dropped.
  const bool counted = col < mCols.size();
  if (storeEntry(cCsvParserTempDataEntry(value, std::move(text)), [&](std::ostream& out) {
        out << "CSV Parser : The entry " << value << " in row " << mRowIndex;
      })) {
    if (counted) ++mCols[col].mNbReal;
    countStoredEntry(col_real);
  }
}

void cCsvParserTempData::addComplexValue(double re, double im, const std::string& text) {
  // The column is read before storeEntry, which advances mCurrentCol.
  const uint32_t col = mCurrentCol;
  const bool counted = col < mCols.size();
  if (storeEntry(cCsvParserTempDataEntry(re, im, text), [&](std::ostream& out) {
        out << "CSV Parser : The entry (" << re << "," << im << ") in row " << mRowIndex;
      })) {
    if (counted) ++mCols[col].mNbComplex;
    countStoredEntry(col_complex);
  }
}

void cCsvParserTempData::addStringValue(const std::string& text) {
  addStringValue(std::string(text));
}

void cCsvParserTempData::addStringValue(std::string&& text) {
  const uint32_t col = mCurrentCol;
  const bool counted = col < mCols.size();
  // The text is moved into the cell before the warning is built, so the warning needs its own
  // copy. It is made only for a surplus cell, which spares stored cells the cost.
  std::string shown = mCols.empty() || counted ? std::string() : text;
  if (storeEntry(cCsvParserTempDataEntry(std::move(text)), [&](std::ostream& out) {
        out << "CSV Parser : The entry " << shown << " in row " << mRowIndex;
      })) {
    if (counted) ++mCols[col].mNbString;
    countStoredEntry(col_string);
  }
}

void cCsvParserTempData::addEmptyValue() {
  const uint32_t col = mCurrentCol;
  const bool counted = col < mCols.size();
  // Counted before storing, so surplus empty cells are included here though they are dropped.
  ++mNbEmptyEntries;
  if (storeEntry(cCsvParserTempDataEntry(), [&](std::ostream& out) {
        out << "CSV Parser : The empty entry in row " << mRowIndex;
      })) {
    if (counted) ++mCols[col].mNbEmpty;
    countStoredEntry(col_undefined);
  }
}

// Padding changes neither the empty counts nor the number of entries, so those tell only of cells
// the reader added itself.
void cCsvParserTempData::addEmptyValueToIncompleteRow() {
  storeEntry(cCsvParserTempDataEntry(), [&](std::ostream& out) {
    out << "CSV Parser : The empty entry in incomplete row " << mRowIndex;
  });
}

// With columns defined, any short row is padded, comment rows and rows without cells included, and
// counts as incomplete. Without columns, a row of text or a comment row just ends, its cells
// staying in the store until a later row defines the columns.
void cCsvParserTempData::newDataLine() {
  const size_t nbCols = mCols.size();
  if (nbCols > 0) {
    if (mCurrentCol < nbCols) {
      ++mNbRowsIncomplete;
      while (mCurrentCol < nbCols) addEmptyValueToIncompleteRow();
    }
  } else if (!mFlagCommentRow && mCurrentCol > 0) {
    // The row under way is the last mCurrentCol cells of the store.
    const size_t k = std::min<size_t>(mCurrentCol, mEntries.size());
    const size_t rowStart = mEntries.size() - k;
    bool hasReal = false;
    for (size_t i = rowStart; i < mEntries.size() && !hasReal; ++i)
      hasReal = mEntries.type(i) == col_real;
    if (hasReal) {
      resizeCols(mCurrentCol);
      // The row must start at mRowIndex * columns for the index arithmetic to hold. With three
      // rows before it and 4 cells in it, that is cell 12: if 14 cells precede it, two are erased,
      // and if 10 do, two empty ones are inserted just before it.
      const size_t wanted = static_cast<size_t>(mRowIndex) * mCurrentCol;
      if (rowStart > wanted) {
        mEntries.erase(wanted, rowStart);
      } else if (rowStart < wanted) {
        mEntries.insertEmpty(rowStart, wanted - rowStart);
      }
      // The store is arranged only after the fitting, and explicitly, because resizeCols skips
      // this step when cells are already stored.
      mEntries.arrangeInColumns(mCurrentCol);
    }
  }
  ++mRowIndex;
  mFlagCommentRow = false;
  mCurrentCol = 0;
}

// Comment rows are recorded as they are met, which keeps mCommentLines in ascending row order. The
// search for the leading comment block depends on that order.
void cCsvParserTempData::markCurrentRowAsCommentLine(const std::string& text) {
  mFlagCommentRow = true;
  mCommentLines.push_back({mRowIndex, text, false});
}

// Counts a row without padding it or defining columns from it. If columns are still undefined, the
// newDataLine that defines them makes up for any cells this row lacks.
void cCsvParserTempData::headerWasRead() {
  ++mRowIndex;
  mFlagCommentRow = false;
  mCurrentCol = 0;
}

// Steps back to the previous row and treats it as full, so currentLineContainsOnlyStrings looks at
// its cells again and newDataLine ends it without padding. Stored cells and counters stay as they
// are.
void cCsvParserTempData::removeLastDataLine() {
  if (mRowIndex > 0) --mRowIndex;
  mFlagCommentRow = false;
  mCurrentCol = static_cast<uint32_t>(mCols.size());
}

// ---- counters and checks ----

uint32_t cCsvParserTempData::getNumberOfDoubleNonEmptyEntries() const {
  // Surplus empty cells can make mNbEmptyEntries the larger number; the comparison then gives 0
  // where the unsigned difference would wrap.
  return mNbNumericOrEmptyEntries > mNbEmptyEntries ? mNbNumericOrEmptyEntries - mNbEmptyEntries
                                                    : 0;
}

// The plain mean over the columns, 0 without any. Each ratio is 0 until it has been set, so this
// says nothing during filling.
double cCsvParserTempData::getFillRatio() const {
  if (mCols.empty()) return 0.0;
  double sum = 0.0;
  for (const cCsvCol& col : mCols) sum += col.mFillRatio;
  return sum / static_cast<double>(mCols.size());
}

unsigned cCsvParserTempData::getNumberOfIncompleteCols(double threshold) const {
  unsigned n = 0;
  for (const cCsvCol& col : mCols)
    if (col.mFillRatio < threshold) ++n;
  return n;
}

bool cCsvParserTempData::countsFitExpectations(uint64_t real, uint64_t complex, uint64_t string, unsigned n) {
  const uint64_t total = real + complex + string;
  const uint64_t largest = std::max({real, complex, string});
  // Two kinds alone cannot fail, as the larger is at least half of the total. With n = 100, counts
  // of 40, 35 and 30 fail (105 > 80), while 60, 30 and 20 pass (110 <= 120). A column with no
  // counted cells passes.
  return !(total >= n / 2 && total > 2 * largest);
}

bool cCsvParserTempData::checkDataFitsExpectations(unsigned n, double, double) const {
  if (!mFlagChecks || mCols.empty()) return true;
  // With n = 100 the check runs at rows 100, 200 and so on and passes in between. Testing n
  // against 0 first also keeps the remainder from dividing by zero.
  if (n != 0 && !(mRowIndex >= n && mRowIndex % n == 0)) return true;
  for (const cCsvCol& col : mCols)
    if (!countsFitExpectations(col.mNbReal, col.mNbComplex, col.mNbString, n)) return false;
  return true;
}

// While a block record is set the answer is always true, because the block does not know the
// counts of the rows before it. The verdict comes from checkRecordedExpectations.
bool cCsvParserTempData::checkOrRecordExpectations(unsigned n, double ratio1, double ratio2) {
  if (mBlockRecord == nullptr) return checkDataFitsExpectations(n, ratio1, ratio2);
  if (!mFlagChecks || mCols.empty() || n == 0 || !(mRowIndex >= n && mRowIndex % n == 0)) return true;
  std::vector<uint32_t>& counts = mBlockRecord->counts;
  counts.push_back(mRowIndex);
  for (const cCsvCol& col : mCols) counts.insert(counts.end(), {col.mNbReal, col.mNbComplex, col.mNbString});
  return true;
}

// Call this before appendBlock, which adds the block's counts to this table; afterwards they would
// be counted twice.
bool cCsvParserTempData::checkRecordedExpectations(const cBlockRecord& block, unsigned n) const {
  const size_t width = 1 + 3 * mCols.size();
  for (size_t at = 0; at + width <= block.counts.size(); at += width)
    for (size_t c = 0; c < mCols.size(); ++c) {
      // With two columns a record is 7 numbers long, so column 1 of the second record starts at 7
      // + 1 + 3 = 11.
      const uint32_t* counts = &block.counts[at + 1 + 3 * c];
      if (!countsFitExpectations(uint64_t{mCols[c].mNbReal} + counts[0], uint64_t{mCols[c].mNbComplex} + counts[1],
                                 uint64_t{mCols[c].mNbString} + counts[2], n))
        return false;
    }
  return true;
}

void cCsvParserTempData::addCounts(const cCsvParserTempData& block) {
  for (size_t c = 0; c < mCols.size() && c < block.mCols.size(); ++c) {
    cCsvCol& ours = mCols[c];
    const cCsvCol& theirs = block.mCols[c];
    ours.mNbEmpty += theirs.mNbEmpty;
    ours.mNbReal += theirs.mNbReal;
    ours.mNbComplex += theirs.mNbComplex;
    ours.mNbString += theirs.mNbString;
  }
}

void cCsvParserTempData::appendBlock(const cCsvParserTempData& block, size_t firstWord) {
  mEntries.appendBlock(block.mEntries, firstWord);
  addCounts(block);
  mCommentLines.insert(mCommentLines.end(), block.mCommentLines.begin(), block.mCommentLines.end());
  // Position and row number are taken over, not added, since the block numbers its rows on from
  // this table's. For the same reason its comment rows can be appended unchanged and stay in
  // order.
  mCurrentCol = block.mCurrentCol;
  mRowIndex = block.mRowIndex;
  mFlagCommentRow = block.mFlagCommentRow;
  mFlagPrnFile = mFlagPrnFile || block.mFlagPrnFile;
  mNbEntries += block.mNbEntries;
  mNbEmptyEntries += block.mNbEmptyEntries;
  mNbNumericOrEmptyEntries += block.mNbNumericOrEmptyEntries;
  mNbRowsTooLong += block.mNbRowsTooLong;
  mNbRowsIncomplete += block.mNbRowsIncomplete;
  mLastRowTooLong = std::max(mLastRowTooLong, block.mLastRowTooLong);
  // This must precede the addition below, as a count of zero shows that no earlier block had a
  // warning to keep.
  if (mNbWarnedSurplusCells == 0) mFirstSurplusWarning = block.mFirstSurplusWarning;
  mNbWarnedSurplusCells += block.mNbWarnedSurplusCells;
}

// ---- queries ----

unsigned cCsvParserTempData::getNbOfRows() const {
  // A row still being filled is not counted: 8 cells in 3 columns make 2 rows.
  return mCols.empty() ? 0 : static_cast<unsigned>(mEntries.size() / mCols.size());
}

cCsvParserTempDataEntry cCsvParserTempData::getDataEntry(unsigned row, unsigned col) const {
  // The product is formed in 64 bits so that large tables do not overflow it. col must be below
  // the column count, or the index lands in a later row. Past the end of the store an empty cell
  // is returned.
  const uint64_t index = uint64_t{row} * mCols.size() + col;
  if (index >= mEntries.size()) return cCsvParserTempDataEntry();
  return mEntries[index];
}

unsigned cCsvParserTempData::getNbOfNumericCols() const {
  unsigned n = 0;
  for (const cCsvCol& col : mCols)
    if (checkIsNumericType(col.mType)) ++n;
  return n;
}

// True as soon as one of the first n columns lacks a name, not only when all do; false for n = 0.
bool cCsvParserTempData::checkColNamesAreEmpty(unsigned n) const {
  const size_t limit = std::min<size_t>(n, mCols.size());
  for (size_t i = 0; i < limit; ++i)
    if (mCols[i].mName.empty()) return true;
  return false;
}

// The bounds may come in either order, and the upper one is excluded. For 10 and 4 with comment
// rows at 4 and 10, the result is 6 - 1 = 5.
unsigned cCsvParserTempData::getNumberOfNonCommentRows(unsigned a, unsigned b) const {
  const unsigned lo = std::min(a, b), hi = std::max(a, b);
  unsigned n = hi - lo;
  for (const cCommentLine& line : mCommentLines)
    if (line.mRow >= lo && line.mRow < hi && n > 0) --n;
  return n;
}

// Only a real cell makes this false; complex and empty cells pass, as does a row without cells.
bool cCsvParserTempData::currentLineContainsOnlyStrings() const {
  const size_t k = std::min<size_t>(mCurrentCol, mEntries.size());
  for (size_t i = mEntries.size() - k; i < mEntries.size(); ++i)
    if (mEntries.type(i) == col_real) return false;
  return true;
}

void cCsvParserTempData::getStringSizes(unsigned col, unsigned& min, unsigned& max,
                                        unsigned& total, double& mean) const {
  min = max = total = 0;
  mean = 0.0;
  if (col >= mCols.size()) return;
  const cCsvCol& c = mCols[col];
  // A column with no string measured still reports the starting minimum, 4294967295. Only a column
  // out of range gives zeros throughout.
  min = c.mMinStringSize;
  max = c.mMaxStringSize;
  total = c.mTotalStringSize;
  if (c.mNbString != 0) mean = static_cast<double>(c.mTotalStringSize) / c.mNbString;
}

unsigned cCsvParserTempData::getMaxStringSize(unsigned col) const {
  return col < mCols.size() ? mCols[col].mMaxStringSize : 0;
}

// Cells must agree in kind and then in value or text. NaN equals nothing, and an empty cell ends
// in the default branch, so a row with either matches no row, not even itself.
bool cCsvParserTempData::checkRowsAreIdentical(unsigned a, unsigned b) const {
  const size_t nbCols = mCols.size();
  if (nbCols == 0) return true;
  const uint64_t rows = mEntries.size() / nbCols;
  if (a >= rows || b >= rows) return false;
  for (size_t c = 0; c < nbCols; ++c) {
    const cCsvParserTempDataEntry x = mEntries[a * nbCols + c];
    const cCsvParserTempDataEntry y = mEntries[b * nbCols + c];
    if (x.mType != y.mType) return false;
    switch (x.mType) {
      case col_real:
      case col_time_stamp:
      case col_time_stamp_ms:
      case col_date:
      case col_enum:
      case col_enum_steady:
      case col_index:
        if (!(x.mReal == y.mReal)) return false;
        break;
      case col_string:
      case col_fixed_length_string:
      case col_fixed_length_enum:
      case col_fixed_length_enum_steady:
        if (x.mText != y.mText) return false;
        break;
      case col_complex:
        if (!(x.mReal == y.mReal) || !(x.mImag == y.mImag)) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

// Besides answering, this records a matching row as a further comment row, with the text of the
// one it repeats.
bool cCsvParserTempData::checkIfRowIsHeaderOrCommentRow(unsigned row) {
  for (const cCommentLine& line : mCommentLines) {
    if (!checkRowsAreIdentical(line.mRow, row)) continue;
    cCommentLine copy = line;
    copy.mRow = row;
    // Inserting before the first later row keeps the list ascending. The insertion invalidates the
    // loop's iterators, so the method returns right after it.
    auto after = std::find_if(mCommentLines.begin(), mCommentLines.end(),
                              [row](const cCommentLine& l) { return l.mRow > row; });
    mCommentLines.insert(after, std::move(copy));
    return true;
  }
  return false;
}

// ---- column names ----

unsigned cCsvParserTempData::getLeadingCommentBlockLength() const {
  // Entry n must lie at row n: comment rows 0, 1 and 3 give a length of 2.
  unsigned n = 0;
  while (n < mCommentLines.size() && mCommentLines[n].mRow == n) ++n;
  return n;
}

// Rows count from 0, so the block's length is also the row after it. In a table of comments alone
// that row does not exist, and its cells read as empty.
unsigned cCsvParserTempData::getFirstNonCommentRow() const {
  return getLeadingCommentBlockLength();
}

// Looks through the leading comment rows, up to row 20, for the one with the most cells fit to be
// names; on a tie the earlier wins. Without comment rows both the result and index are 0.
unsigned cCsvParserTempData::getNumberOfColNamesFromFirstCommentRow(unsigned& index) const {
  index = 0;
  unsigned best = 0;
  bool found = false;
  for (unsigned i = 0; i < mCommentLines.size(); ++i) {
    const cCommentLine& line = mCommentLines[i];
    if (line.mRow > 20 || line.mRow != i) break;
    unsigned count = 0;
    // A row with more cells than columns is credited with a name for every column, its cells
    // unseen.
    if (line.mFlagMoreEntriesThanCols) {
      count = static_cast<unsigned>(mCols.size());
    } else {
      for (unsigned c = 0; c < mCols.size(); ++c) {
        const cCsvParserTempDataEntry cell = getDataEntry(line.mRow, c);
        if (cell.mType != col_undefined && cell.checkMakesSenseAsColName()) ++count;
      }
    }
    if (!found || count > best) {
      found = true;
      best = count;
      index = i;
    }
  }
  return best;
}

bool cCsvParserTempData::defineColNamesFromCommentRow(unsigned index) {
  if (index >= mCommentLines.size()) return false;
  return nameColumnsFromRow(mCommentLines[index].mRow);
}

bool cCsvParserTempData::nameColumnsFromRow(unsigned row) {
  bool ok = true;
  for (unsigned c = 0; c < mCols.size(); ++c) {
    if (!mCols[c].mName.empty()) continue;
    const cCsvParserTempDataEntry cell = getDataEntry(row, c);
    // An empty cell leaves its column unnamed without making the call fail.
    if (cell.mType == col_undefined) continue;
    if (cell.checkMakesSenseAsColName()) {
      mCols[c].mName = nameOfCellText(cell.mText);
    } else {
      ok = false;
    }
  }
  return ok;
}

bool cCsvParserTempData::checkCommentRowLacksFirstColName(unsigned index) const {
  const size_t n = mCols.size();
  // With one column the loop below would examine nothing, so a lone empty cell would pass.
  if (index >= mCommentLines.size() || n < 2 || mCommentLines[index].mFlagMoreEntriesThanCols) return false;
  const unsigned row = mCommentLines[index].mRow;
  if (getDataEntry(row, static_cast<unsigned>(n - 1)).mType != col_undefined) return false;
  for (unsigned c = 0; c + 1 < n; ++c) {
    const cCsvParserTempDataEntry cell = getDataEntry(row, c);
    if (cell.mType == col_undefined || !cell.checkMakesSenseAsColName()) return false;
  }
  return true;
}

bool cCsvParserTempData::defineColNamesFromCommentRowFromSecondCol(unsigned index) {
  if (!checkCommentRowLacksFirstColName(index)) return false;
  const unsigned row = mCommentLines[index].mRow;
  for (unsigned c = 1; c < mCols.size(); ++c) {
    if (!mCols[c].mName.empty()) continue;
    // Names shift one to the right: cells "a", "b", empty name columns 1 and 2, and column 0 stays
    // unnamed.
    mCols[c].mName = nameOfCellText(getDataEntry(row, c - 1).mText);
  }
  return true;
}

// Without comment rows index stays 0, which defineColNamesFromCommentRow rejects as out of range.
bool cCsvParserTempData::defineColNamesFromFirstCommentRow() {
  unsigned index = 0;
  getNumberOfColNamesFromFirstCommentRow(index);
  return defineColNamesFromCommentRow(index);
}

unsigned cCsvParserTempData::getNumberOfColNamesFromFirstNonCommentRow() const {
  const unsigned row = getFirstNonCommentRow();
  unsigned count = 0;
  for (unsigned c = 0; c < mCols.size(); ++c) {
    if (!mCols[c].mName.empty()) continue;
    const cCsvParserTempDataEntry cell = getDataEntry(row, c);
    if (cell.mType == col_undefined) continue;
    // A number under an unnamed column marks the row as data, so it offers no names at all, even
    // where a whole number alone could serve as one.
    if (cell.mType == col_real || cell.mType == col_complex) return 0;
    if (cell.checkMakesSenseAsColName()) ++count;
  }
  return count;
}

bool cCsvParserTempData::defineColNamesFromFirstNonCommentRow(bool force) {
  const unsigned row = getFirstNonCommentRow();
  if (!mCols.empty()) {
    // Checking all cells first means a refusal leaves no column named. With force that check is
    // skipped: a bad cell still gives false, but the columns with usable cells have been named by
    // then.
    if (!force) {
      for (unsigned c = 0; c < mCols.size(); ++c) {
        if (!mCols[c].mName.empty()) continue;
        const cCsvParserTempDataEntry cell = getDataEntry(row, c);
        if (cell.mType != col_undefined && !cell.checkMakesSenseAsColName()) return false;
      }
    }
    if (!nameColumnsFromRow(row)) return false;
  }
  // The naming row joins the comment rows, so it no longer counts as data. Its position in the
  // list equals its row number, which extends the leading block by one; a second call would look
  // at the next row.
  const unsigned block = getLeadingCommentBlockLength();
  mCommentLines.insert(mCommentLines.begin() + block, cCommentLine{row, std::string(), false});
  return true;
}

}  // namespace ox3
