#ifndef OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATA_H
#define OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATA_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/tables/cCsvCellStore.h"
#include "waveform/tables/cCsvParserTempDataEntry.h"

namespace ox3 {

namespace csvParserTempData {

// The record of one column: its name, kind and what its cells showed.
struct cCsvCol {
  std::string mName;
  col_type mType = col_undefined;
  double mFillRatio = 0.0;
  uint32_t mNbEmpty = 0;
  uint32_t mNbReal = 0;
  uint32_t mNbComplex = 0;
  // Text cells added; after string measuring, the strings measured.
  uint32_t mNbString = 0;
  uint32_t mMinStringSize = 4294967295u;
  uint32_t mMaxStringSize = 0;
  uint32_t mTotalStringSize = 0;
  // Distinct non-empty texts, at most 200.
  std::set<std::string> mValues;
  uint32_t mNbValueChanges = 0;
};

// One comment row of the table.
struct cCommentLine {
  uint32_t mRow = 0;
  std::string mText;
  bool mFlagMoreEntriesThanCols = false;
};

// One block of a sweep column: its data rows (0 while open), the row at
// which the next block starts, and the blocks of the next sweep column
// inside it. A node owns its children.
class cCsvSweepColInformation {
 public:
  cCsvSweepColInformation() = default;
  cCsvSweepColInformation(uint32_t count, uint32_t endRow) : mCount(count), mEndRow(endRow) {}

  // Records a finished block of the sweep column at depth (0 = column 0).
  void defineSweepColumn(unsigned depth, unsigned count, unsigned endRow);
  // Count and end row from the children (0 without children).
  void countCol0Stride();
  // True when the tree below is a full nested sweep; appends one stride and
  // size per level, levels 0 to L (L the sweep columns, level L the x axis),
  // and marks levels that change exactly with the level before them.
  bool computeHomogeneousVectorSizes(std::vector<unsigned>& strides, std::vector<unsigned>& sizes,
                                     std::vector<bool>& redundant) const;
  bool computeHomogeneousVectorSizesImpl(unsigned level, unsigned expectedCount,
                                         std::vector<unsigned>& strides,
                                         std::vector<unsigned>& sizes) const;
  bool eliminateRedundantImpl(unsigned depth, std::vector<unsigned>& strides,
                              std::vector<unsigned>& sizes, std::vector<bool>& redundant) const;
  void p() const {}
  void pc(unsigned) const {}
  void pvec(const std::vector<unsigned>&, const std::vector<unsigned>&,
            const std::vector<bool>&) const {}

  uint32_t mCount = 0;
  uint32_t mEndRow = 0;
  std::vector<cCsvSweepColInformation> mChildren;
};

}  // namespace csvParserTempData

// The in-memory result of reading one table: every cell in row-major order,
// a record per column, the comment rows and the sweep-block tree. Once the
// columns are defined every row, comment rows included, holds exactly the
// column count of cells, and row r column c is cell r * columns + c. Cells
// beyond the column count are dropped. The logger is borrowed and must
// outlive the table. One thread at a time.
class cCsvParserTempData {
 public:
  using col_type = csvParserTempData::col_type;
  using cCsvCol = csvParserTempData::cCsvCol;
  using cCommentLine = csvParserTempData::cCommentLine;
  using cCsvSweepColInformation = csvParserTempData::cCsvSweepColInformation;

  explicit cCsvParserTempData(cOxLogger& logger);

  // ---- reset ----
  // Keeps mFlagPrnFile, mDateType and mSweepColInfo, which readers preset.
  void clear();
  void resizeCols(unsigned n);
  // Room for this many cells, so that a large read grows its store once;
  // a large store is advised onto huge pages.
  void reserveEntries(size_t n);
  // The pages of the first n cells' values are taken now, in one run, for
  // a read that can tell how many cells it holds (a hint).
  void populateEntries(size_t n);

  // ---- filling ----
  void addDoubleValue(double value, const std::string& text);
  void addDoubleValue(double value, std::string&& text);
  // The same from the cell's bytes; a cell of a defined column goes
  // straight into the store, the bulk of every large read.
  void addDoubleValue(double value, const char* text, size_t n) {
    const uint32_t col = mCurrentCol;
    if (col >= mCols.size()) return addDoubleValue(value, std::string(text, n));
    mEntries.emplaceReal(value, text, n);
    ++mCurrentCol;
    ++mCols[col].mNbReal;
    ++mNbEntries;
    ++mNbNumericOrEmptyEntries;
  }
  // The same for n cells of the row under way from their bytes, as
  // cCsvCellStore::emplaceReals has them.
  void addDoubleValues(const double* values, const char* const* starts, const char* last, size_t n) {
    const uint32_t col = mCurrentCol;
    if (n > mCols.size() || col > mCols.size() - n) {
      for (size_t k = 0; k < n; ++k) {
        const char* const end = k + 1 < n ? starts[k + 1] - 1 : last;
        addDoubleValue(values[k], starts[k], static_cast<size_t>(end - starts[k]));
      }
      return;
    }
    mEntries.emplaceReals(values, starts, last, n);
    for (size_t k = 0; k < n; ++k) ++mCols[col + k].mNbReal;
    mCurrentCol += static_cast<uint32_t>(n);
    mNbEntries += static_cast<uint32_t>(n);
    mNbNumericOrEmptyEntries += static_cast<uint32_t>(n);
  }
  void addComplexValue(double re, double im, const std::string& text);
  // An empty text gives an empty cell still counted as text.
  void addStringValue(const std::string& text);
  void addStringValue(std::string&& text);
  void addEmptyValue();
  void addEmptyValueToIncompleteRow();
  // Ends the row: fills it up, or defines the columns from it when it holds
  // a real cell and none are defined yet.
  void newDataLine();
  void markCurrentRowAsCommentLine(const std::string& text);
  void headerWasRead();
  void removeLastDataLine();

  // ---- one block of a table read in blocks ----
  // What a table filled with one block of rows keeps for the join instead
  // of acting on it: the warnings, in order, and the counts the validity
  // check judges, at every row where it is due (the row, then kinds 1, 2
  // and 3 of each column).
  struct cBlockRecord {
    std::vector<std::string> warnings;
    std::vector<uint32_t> counts;
  };
  // Borrowed; null sends warnings and judges at once.
  cBlockRecord* mBlockRecord = nullptr;
  // The validity check of the row just ended (n as checkDataFitsExpectations
  // has it), or its counts recorded while a block record is set.
  bool checkOrRecordExpectations(unsigned n, double ratio1, double ratio2);
  // Whether the rows recorded in `block` pass the check, with this table's
  // counts added to each (this table holding the rows before the block).
  bool checkRecordedExpectations(const cBlockRecord& block, unsigned n) const;
  // The cells, counters and comment rows of `block`, a table of the same
  // columns read from the rows right after this table's (its rows numbered
  // from this table's row count on), come after this table's; `firstWord`
  // as cCsvCellStore::appendBlock has it.
  void appendBlock(const cCsvParserTempData& block, size_t firstWord);
  // The per-column counts of kinds alone.
  void addCounts(const cCsvParserTempData& block);

  // ---- counters and checks ----
  uint32_t getNbOfErrors() const { return mNbRowsTooLong + mNbRowsIncomplete; }
  uint32_t getNumberOfDoubleNonEmptyEntries() const;
  double getFillRatio() const;
  unsigned getNumberOfIncompleteCols(double threshold) const;
  // False when, judged every n rows (n 0: now), a column with at least n/2
  // non-empty cells has no kind making up half of them.
  bool checkDataFitsExpectations(unsigned n, double, double) const;

  // ---- queries ----
  unsigned getNbOfCols() const { return static_cast<unsigned>(mCols.size()); }
  // Stored rows (cells / columns); 0 without columns.
  unsigned getNbOfRows() const;
  cCsvParserTempDataEntry getDataEntry(unsigned row, unsigned col) const;
  unsigned getNbOfNumericCols() const;
  bool checkColNamesAreEmpty(unsigned n) const;
  unsigned getNumberOfNonCommentRows(unsigned a, unsigned b) const;
  bool currentLineContainsOnlyStrings() const;
  void getStringSizes(unsigned col, unsigned& min, unsigned& max, unsigned& total,
                      double& mean) const;
  unsigned getMaxStringSize(unsigned col) const;
  // Both rows must exist.
  bool checkRowsAreIdentical(unsigned a, unsigned b) const;
  bool checkIfRowIsHeaderOrCommentRow(unsigned row);
  void p() const {}

  // ---- column names (none renames a named column) ----
  unsigned getNumberOfColNamesFromFirstCommentRow(unsigned& index) const;
  bool defineColNamesFromCommentRow(unsigned index);
  // A header that names every column but the first (a simulator's table
  // whose sweep column has no name): the comment row's names in all but
  // its last cell, the last cell empty. The names then go to columns 1 on.
  bool checkCommentRowLacksFirstColName(unsigned index) const;
  bool defineColNamesFromCommentRowFromSecondCol(unsigned index);
  bool defineColNamesFromFirstCommentRow();
  unsigned getNumberOfColNamesFromFirstNonCommentRow() const;
  bool defineColNamesFromFirstNonCommentRow(bool force);

  // ---- column analysis ----
  void analyzeColumnTypes();
  void computeStringSizesForColumn(unsigned col, bool detectEnums);
  void computeStringSizesForAllColumns(bool detectEnums);
  void mergeDateAndTimeColumns(double todaysOffset);
  void generateEnumDataType(unsigned col, const std::vector<std::string>& names);
  void generateEnumMap(const std::string& text, unsigned& nextIndex,
                       std::set<std::string>& remaining, std::map<std::string, unsigned>& indices,
                       std::vector<std::string>& order) const;
  void removeColumns(const std::vector<bool>& remove);
  unsigned removeEmptyColumns(bool removeIndexColumn, bool detectEnums);
  void removeEmptyAndStringColumns();
  // Whether the last column analysis (removeEmptyColumns runs one) found a
  // column of numbers (reals, complex numbers, dates, time stamps or an
  // index) filled in at least half of the data rows: text alone, or text
  // with a few stray numbers, is no table of values.
  bool checkHasNumericColumn() const;

  // ---- sweep columns ----
  unsigned getNumberOfParameterColumns() const;
  // Built once; later calls return the first tree.
  const cCsvSweepColInformation& generateSweepColInfo();

  cOxLogger& mLogger;
  std::vector<cCsvCol> mCols;
  cCsvCellStore mEntries;
  std::vector<cCommentLine> mCommentLines;
  uint32_t mCurrentCol = 0;
  uint32_t mRowIndex = 0;
  bool mFlagCommentRow = false;
  bool mFlagChecks = true;
  bool mFlagPrnFile = false;
  uint32_t mNbEntries = 0;
  uint32_t mNbEmptyEntries = 0;
  uint32_t mNbNumericOrEmptyEntries = 0;
  uint32_t mNbRowsTooLong = 0;
  uint32_t mNbRowsIncomplete = 0;
  uint32_t mLastRowTooLong = 0;
  // The cells dropped with a warning, and the first of those warnings, so
  // that a reader can say once what the table left out.
  uint64_t mNbWarnedSurplusCells = 0;
  std::string mFirstSurplusWarning;
  cCsvSweepColInformation mSweepColInfo;
  uint32_t mDateType = 0;

 private:
  // Stores the cell or, beyond the column count, drops and reports it; the
  // message is built only when it goes out.
  template <class Describe>
  bool storeEntry(cCsvParserTempDataEntry&& entry, Describe describe);
  void countStoredEntry(col_type kind);
  // First row after the leading comment block.
  unsigned getFirstNonCommentRow() const;
  // Length of the leading comment block (comment rows 0, 1, 2, ...).
  unsigned getLeadingCommentBlockLength() const;
  // Names every unnamed column after its cell in row, trimmed; false when a
  // cell there cannot be a name (the others are named all the same).
  bool nameColumnsFromRow(unsigned row);
  void resetStringSizes(cCsvCol& col) const;
  // The validity check of one column's counts.
  static bool countsFitExpectations(uint64_t real, uint64_t complex, uint64_t string, unsigned n);
  void analyzeTextColumn(unsigned col, bool detectEnums);
  void analyzeTimeStampColumn(unsigned col);
  // Headers repeated inside the data join the comment rows, in row order.
  void joinCommentRows(std::vector<cCommentLine>&& repeated);
  // Once every row was seen: index columns that a name says are not, and
  // each column's fill ratio over the rows of data.
  void settleColumnKinds(double dataRows, const std::vector<uint32_t>& empties);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATA_H
