// Column analysis of a read table: kinds, string sizes, dates, time stamps,
// enumerations, merging and removal of columns.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "base/text/cOxString.h"
#include "waveform/tables/cCsvParserTempData.h"
#include "waveform/tables/cParserBaseDateAndTime.h"
#include "waveform/tables/tableTextChars.h"

namespace ox3 {

using namespace csvParserTempData;

namespace {

// Limit on the distinct non-empty texts of an enumeration column. analyzeTextColumn goes on
// collecting while the set holds up to 199 texts, so the set can reach 200, and that size marks
// the column as having too many.
constexpr size_t maxEnumValues = 199;
// Index that generateEnumDataType gives to a text missing from the names and to an empty one. It
// lies above maxEnumValues, so an enumeration within that limit has no name at this index.
constexpr unsigned enumUnknownIndex = 255;
constexpr double lastPlausibleStamp = 4294967295.0;

// Start of 1990 in local time: tm_year counts from 1900 and tm_mon stays 0 for January. mktime
// reads the fields as local time, so the bound shifts by some hours with the time zone.
double firstPlausibleStamp() {
  struct tm start {};
  start.tm_year = 90;
  start.tm_mday = 1;
  start.tm_isdst = 0;
  return static_cast<double>(::mktime(&start));
}

// Matches parts of words in either case: "Runtime" qualifies because it contains "time". The name
// merely makes a column a candidate; analyzeTimeStampColumn then decides by the range of its
// values.
bool nameSuggestsTime(const std::string& name) {
  const std::string lower = oxString::to_lower_copy(name);
  for (const char* word : {"date", "time stamp", "time_stamp", "time"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

// Walks the data rows of a table, skipping the rows listed as comment rows.
class cDataRowWalker {
 public:
  explicit cDataRowWalker(const std::vector<cCommentLine>& comments) : mComments(comments) {}
  // Rows must be asked for in ascending order and the list must be sorted by mRow, since mNext
  // only moves forward. With comments at rows 0 and 5, asking for row 3 moves mNext to the second
  // entry and gives false; row 5 then gives true. Another pass over the rows needs a new walker.
  bool isCommentRow(unsigned row) {
    while (mNext < mComments.size() && mComments[mNext].mRow < row) ++mNext;
    return mNext < mComments.size() && mComments[mNext].mRow == row;
  }

 private:
  // Held by reference: the list must outlive the walker and stay unchanged while it is in use.
  const std::vector<cCommentLine>& mComments;
  size_t mNext = 0;
};

// The comment rows of a table by content, so that a data row repeating one
// (a header written again inside the data) is found at once however many
// comment rows there are. Rows compare as checkRowsAreIdentical does: a row
// with an empty cell, a NaN or a kind without a comparison matches nothing.
class cCommentRowIndex {
 public:
  explicit cCommentRowIndex(const cCsvParserTempData& table) : mTable(table) {
    const std::vector<cCommentLine>& lines = table.mCommentLines;
    std::string key;
    // emplace leaves an existing key alone, so of several identical comment rows the first one in
    // the list stays the match.
    for (size_t i = 0; i < lines.size(); ++i)
      if (keyOf(lines[i].mRow, key)) mFirst.emplace(key, i);
  }
  // The first comment line (in list order) identical to the row, or null.
  const cCommentLine* find(unsigned row) const {
    std::string key;
    if (!keyOf(row, key)) return nullptr;
    const auto found = mFirst.find(key);
    return found == mFirst.end() ? nullptr : &mTable.mCommentLines[found->second];
  }

 private:
  // Builds a byte string that agrees for two rows when their cells agree in kind and value: for
  // each cell one byte for the kind, then the raw number or the length and the text. On false the
  // key may be partly filled and must not be used.
  bool keyOf(unsigned row, std::string& key) const {
    key.clear();
    const size_t nbCols = mTable.mCols.size();
    const cCsvCellStore& cells = mTable.mEntries;
    if (nbCols == 0 || row >= cells.size() / nbCols) return false;
    const auto addReal = [&](double v) {
      // NaN is unequal to itself, but its bytes would match as a key, so the row has to be refused
      // here.
      if (std::isnan(v)) return false;
      if (v == 0.0) v = 0.0;  // -0 equals 0
      key.append(reinterpret_cast<const char*>(&v), sizeof v);
      return true;
    };
    for (size_t at = size_t{row} * nbCols, c = 0; c < nbCols; ++c, ++at) {
      const col_type kind = cells.type(at);
      key += static_cast<char>(kind);
      switch (kind) {
        case col_real: case col_time_stamp: case col_time_stamp_ms: case col_date:
        case col_enum: case col_enum_steady: case col_index:
          if (!addReal(cells.real(at))) return false;
          break;
        case col_string: case col_fixed_length_string: case col_fixed_length_enum:
        case col_fixed_length_enum_steady: {
          const std::string_view text = cells.text(at);
          // The length fixes where the text ends. Without it, a text that contains the byte of a
          // kind could pass for the border between two cells.
          const auto n = static_cast<uint32_t>(text.size());
          key.append(reinterpret_cast<const char*>(&n), sizeof n);
          key.append(text);
          break;
        }
        case col_complex:
          if (!addReal(cells.real(at)) || !addReal(cells.imag(at))) return false;
          break;
        default: return false;
      }
    }
    return true;
  }

  const cCsvParserTempData& mTable;
  std::unordered_map<std::string, size_t> mFirst;
};

}  // namespace

// Finds the kind of each column in one walk over the rows. An undefined column takes the kind of
// its first filled cell, an index can fall back to real, a real or index column gives way to
// complex, and text makes a column a string unless the row repeats a comment row. Empty cells are
// counted and leave the kind alone. Kinds set earlier are discarded, so the finer ones from
// computeStringSizesForColumn have to be computed again afterwards.
void cCsvParserTempData::analyzeColumnTypes() {
  const size_t nbCols = mCols.size();
  if (nbCols == 0) return;
  std::vector<uint32_t> empties(nbCols, 0);
  for (cCsvCol& col : mCols) {
    col.mType = col_undefined;
    col.mFillRatio = 0.0;
  }
  size_t commentPos = 0;
  uint32_t nbCommentRows = 0;
  // The number the next data row must hold in column 0 for that column to remain an index.
  double index = 0.0;
  uint32_t row = 0;
  // Repeated headers join the comment rows once the walk is done, so that
  // the walk neither searches nor shifts the list for each of them.
  std::unique_ptr<cCommentRowIndex> comments;
  std::vector<cCommentLine> repeated;
  const auto findCommentRow = [&](unsigned r) {
    // The index refers to positions in mCommentLines, and find returns pointers into it. Both hold
    // during the walk because the list is not changed until the walk has ended.
    if (!comments) comments = std::make_unique<cCommentRowIndex>(*this);
    return comments->find(r);
  };
  // Once no column waits for its kind or may be an index, a plain row of
  // reals changes nothing: such rows are passed over in bulk.
  const auto plainRowsChangeNothing = [&] {
    return std::none_of(mCols.begin(), mCols.end(),
                        [](const cCsvCol& c) { return c.mType == col_undefined || c.mType == col_index; });
  };
  for (size_t start = 0; start < mEntries.size(); start += nbCols, ++row) {
    while (commentPos < mCommentLines.size() && mCommentLines[commentPos].mRow < row)
      ++commentPos;
    if (plainRowsChangeNothing()) {
      // Both bounds are row numbers. With 3 columns, start at 12 (row 4), the next word cell at 31
      // and a comment at row 8, they are 31 / 3 = 10 and 8: 4 rows are passed over and the walk
      // goes on at row 8 with start at 24.
      const size_t nextComment = commentPos < mCommentLines.size() ? mCommentLines[commentPos].mRow : SIZE_MAX;
      const size_t plainRows = std::min(mEntries.nextWordCell(start) / nbCols, nextComment) - row;
      start += plainRows * nbCols;
      row += static_cast<uint32_t>(plainRows);
      index += static_cast<double>(plainRows);
      if (start >= mEntries.size()) break;
    }
    bool comment = commentPos < mCommentLines.size() && mCommentLines[commentPos].mRow == row;
    if (comment) {
      ++nbCommentRows;
      ++commentPos;
    }
    // The last row may be short, hence the test against the number of cells.
    for (size_t c = 0; c < nbCols && !comment && start + c < mEntries.size(); ++c) {
      const col_type kind = mEntries.type(start + c);
      cCsvCol& col = mCols[c];
      switch (kind) {
        case col_undefined:
          ++empties[c];
          break;
        case col_complex:
          if (col.mType == col_undefined || col.mType == col_real || col.mType == col_index)
            col.mType = col_complex;
          break;
        case col_real:
          // The value matters only while the column may still be an index.
          if (col.mType == col_undefined) {
            const double real = mEntries.real(start + c);
            // Column 0 alone can become an index, and it has to begin at 0 or 1. For 1, 2, 4 the
            // expected numbers are 1, 2 and 3, so the third row turns the column into a real one.
            if (c == 0 && (real == 0.0 || real == 1.0)) {
              col.mType = col_index;
              index = real;
            } else {
              col.mType = col_real;
            }
          } else if (col.mType == col_index && mEntries.real(start + c) != index) {
            col.mType = col_real;
          }
          break;
        default:
          if (col.mType == col_undefined || col.mType == col_string) {
            col.mType = col_string;
          } else if (const cCommentLine* line = findCommentRow(row)) {
            // A header repeated inside the data: the rest of the row is skipped.
            repeated.push_back(*line);
            // The copy keeps the content of the matched line and takes the number of this row.
            repeated.back().mRow = row;
            ++nbCommentRows;
            // Ends the cell loop and keeps index from advancing for a row that carries no data.
            comment = true;
          } else {
            col.mType = col_string;
          }
          break;
      }
    }
    // A data row with an empty first cell advances the expected number too, so 1, empty, 3 is
    // still an index.
    if (!comment) index += 1.0;
  }
  // The repeated rows must be in mCommentLines before the later steps run, because cDataRowWalker
  // skips just the rows listed there.
  if (!repeated.empty()) joinCommentRows(std::move(repeated));
  settleColumnKinds(static_cast<double>(row) - nbCommentRows, empties);
}

// Both lists must be in ascending order of mRow, as std::merge requires; the walk collects
// repeated in that order. The result is sorted again, which the forward-only walks over the
// comment rows depend on.
void cCsvParserTempData::joinCommentRows(std::vector<cCommentLine>&& repeated) {
  std::vector<cCommentLine> merged;
  merged.reserve(mCommentLines.size() + repeated.size());
  std::merge(std::make_move_iterator(mCommentLines.begin()), std::make_move_iterator(mCommentLines.end()),
             std::make_move_iterator(repeated.begin()), std::make_move_iterator(repeated.end()),
             std::back_inserter(merged), [](const cCommentLine& a, const cCommentLine& b) { return a.mRow < b.mRow; });
  mCommentLines = std::move(merged);
}

void cCsvParserTempData::settleColumnKinds(double dataRows, const std::vector<uint32_t>& empties) {
  for (size_t j = 0; j < mCols.size(); ++j) {
    cCsvCol& col = mCols[j];
    const std::string lower = oxString::to_lower_copy(col.mName);
    // Counting numbers under a name such as "Run" are values in their own right; an index column
    // has to be unnamed or called "index".
    if (col.mType == col_index && !col.mName.empty() && lower != "index") col.mType = col_real;
    if (mFlagPrnFile && j == 0 && col.mType == col_real && lower == "index") col.mType = col_index;
    // With 10 data rows and 2 empty cells the ratio is 0.8. Without data rows the division is
    // avoided and the ratio is kNotANumber.
    col.mFillRatio = dataRows == 0.0 ? tableText::kNotANumber : (dataRows - empties[j]) / dataRows;
  }
}

void cCsvParserTempData::resetStringSizes(cCsvCol& col) const {
  // The largest 32-bit value lets the first length replace it. While no text has been measured,
  // minimum and maximum differ.
  col.mMinStringSize = 4294967295u;
  col.mMaxStringSize = 0;
  col.mTotalStringSize = 0;
  col.mNbString = 0;
}

// Refines the kind found by analyzeColumnTypes, which must have run before. Text columns are tried
// as dates and then as enumerations, real columns with a fitting name as time stamps; other kinds
// stay as they are.
void cCsvParserTempData::computeStringSizesForColumn(unsigned col, bool detectEnums) {
  if (col >= mCols.size()) return;
  mCols[col].mValues.clear();
  const col_type type = mCols[col].mType;
  if (type == col_string || type == col_fixed_length_string) {
    analyzeTextColumn(col, detectEnums);
  } else if (type == col_real && nameSuggestsTime(mCols[col].mName)) {
    analyzeTimeStampColumn(col);
  }
}

// Reads the texts as dates while gathering sizes and distinct values for the case that they are
// none. One text that is no date settles the column as text. Ambiguous dates are read again with a
// preferred type, taken from a clear date further down in the column or else from mDateType, which
// an earlier column left behind.
void cCsvParserTempData::analyzeTextColumn(unsigned col, bool detectEnums) {
  using namespace parserBaseDateAndTime;
  const size_t nbCols = mCols.size();
  const unsigned rows = static_cast<unsigned>(mEntries.size() / nbCols);
  cParserBaseDateAndTime<cParserBaseMappedIterator> recogniser;
  recogniser.setFlagUseStatistics(true);
  // A text cell is whole: a comma after its seconds can only be their
  // decimal point.
  recogniser.setFlagDecimalCommaInSeconds(true);
  cParserBaseMappedIteratorHandler handler;
  uint32_t dateType = 0;
  double value = tableText::kNotANumber;
  uint32_t changes = 1;
  // A restart happens only on the first pass and a pass from mDateType keeps
  // the date kind set, so three passes are the most there can be.
  for (unsigned pass = 1; pass <= 3; ++pass) {
    cCsvCol& c = mCols[col];
    // Zero on the first pass, so ambiguous texts are reported as such; a later pass hands in the
    // type that should decide them.
    recogniser.setPreferedTypeWhenCritical(static_cast<time_and_date_type>(dateType));
    c.mValues.clear();
    resetStringSizes(c);
    std::string previous;
    changes = 1;
    bool ambiguous = false, allDates = true, restart = false;
    cDataRowWalker walker(mCommentLines);
    for (unsigned i = 0; i < rows && !restart; ++i) {
      if (walker.isCommentRow(i)) continue;
      const size_t at = size_t{i} * nbCols + col;
      const std::string text(mEntries.text(at));
      const auto length = static_cast<uint32_t>(text.size());
      c.mMinStringSize = std::min(c.mMinStringSize, length);
      c.mMaxStringSize = std::max(c.mMaxStringSize, length);
      c.mTotalStringSize += length;
      ++c.mNbString;
      if (dateType != tdt_none) {
        handler.useStringData(text);
        cParserBaseMappedIterator position = handler.beginIterator;
        const int kind = recogniser.parseTimeAndDateString(position, handler.endIterator, value);
        if (kind == int{tdt_none}) {
          // From here on the remaining rows are no longer parsed, just measured and collected.
          dateType = tdt_none;
          ambiguous = allDates = false;
        } else if (kind >= int{tdt_critical_year_third} && kind <= int{tdt_critical_none}) {
          ambiguous = true;
          allDates = false;
        } else {
          dateType = static_cast<uint32_t>(kind);
          if (ambiguous) {
            if (pass == 1) {
              // The ambiguous texts above this row were read without knowing the type, so the
              // column starts over with the type just found.
              restart = true;
            } else {
              // The preferred type has already been tried and ambiguity remained, so the column is
              // given up as dates.
              dateType = tdt_none;
              ambiguous = allDates = false;
            }
          }
        }
        mEntries.setType(at, col_real);
        // Another pass reads this cell's text again, so storing the number has to leave the text
        // in place.
        mEntries.setReal(at, value);
      }
      if (c.mValues.size() <= maxEnumValues) {
        if (text != previous) {
          // An empty text is no enumeration value, yet it counts as a change of value below.
          if (!text.empty()) c.mValues.insert(text);
          previous = text;
          ++changes;
        }
      }
    }
    if (allDates) {
      // dateType is still 0 when there was no data row to parse; such a column goes on as text.
      if (dateType != 0 && dateType != tdt_none) {
        mDateType = dateType;
        const bool withTime = recogniser.getFlagContainsTime();
        c.mType = withTime ? col_time_stamp : col_date;
        // A column of bare times right after a column of dates is folded into it. Column 0 must
        // have its final kind by now, which the ascending order in computeStringSizesForAllColumns
        // ensures.
        if (withTime && col == 1 && dateType == tdt_time_only && mCols[0].mType == col_date)
          mergeDateAndTimeColumns(recogniser.getTodaysOffset());
        // Must leave at once: a merge erases column 1 from mCols, so c no longer refers to this
        // column.
        return;
      }
    } else if (ambiguous) {
      if (restart) continue;
      if (dateType == 0) {
        dateType = mDateType;
        if (dateType != 0) continue;
      }
    }
    break;
  }
  cCsvCol& c = mCols[col];
  c.mType = col_string;
  if (detectEnums && c.mValues.size() <= maxEnumValues && c.mValues.size() < rows) {
    c.mNbValueChanges = changes;
    // Steady means that a value lasts for more than 9 rows on average. For 30 rows of A followed
    // by B, changes is 3 (it starts at 1), and 30 > 27 holds; 27 rows would not be enough.
    const bool steady = rows > 9ull * changes;
    if (c.mMinStringSize == c.mMaxStringSize)
      c.mType = steady ? col_fixed_length_enum_steady : col_fixed_length_enum;
    else
      c.mType = steady ? col_enum_steady : col_enum;
  } else {
    c.mValues.clear();
    c.mType = c.mMinStringSize == c.mMaxStringSize ? col_fixed_length_string : col_string;
  }
}

// Decides by the smallest and largest number whether the column holds seconds or milliseconds
// since 1970. NaN cells are left out of the range.
void cCsvParserTempData::analyzeTimeStampColumn(unsigned col) {
  const size_t nbCols = mCols.size();
  const unsigned rows = static_cast<unsigned>(mEntries.size() / nbCols);
  double lowest = 1e300, highest = -1e300;
  cDataRowWalker walker(mCommentLines);
  for (unsigned i = 0; i < rows; ++i) {
    if (walker.isCommentRow(i)) continue;
    const double v = mEntries.real(size_t{i} * nbCols + col);
    if (std::isnan(v)) continue;
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  const double first = firstPlausibleStamp();
  if (first <= lowest && highest <= lastPlausibleStamp) mCols[col].mType = col_time_stamp;
  // A column around 1.6e12 is beyond the range for seconds, but scaled by 0.001 it gives 1.6e9,
  // which lies within it.
  if (first <= 0.001 * lowest && 0.001 * highest <= lastPlausibleStamp) {
    mCols[col].mType = col_time_stamp_ms;
    cDataRowWalker scale(mCommentLines);
    for (unsigned i = 0; i < rows; ++i) {
      if (scale.isCommentRow(i)) continue;
      const size_t at = size_t{i} * nbCols + col;
      mEntries.setType(at, col_real);
      // The cells hold seconds from now on; col_time_stamp_ms tells just the unit they were read
      // in.
      mEntries.setReal(at, mEntries.real(at) * 0.001);
    }
  }
}

void cCsvParserTempData::computeStringSizesForAllColumns(bool detectEnums) {
  for (cCsvCol& col : mCols) resetStringSizes(col);
  for (unsigned i = 0; i < mCols.size();) {
    const size_t before = mCols.size();
    computeStringSizesForColumn(i, detectEnums);
    // A merge of column 1 into column 0 moves the next column into place 1.
    if (mCols.size() == before) ++i;
  }
}

// Adds column 1 to column 0 and drops column 1. The sum takes off todaysOffset once: a date of
// 1000 and a time of 5030 with an offset of 5000 give 1030.
void cCsvParserTempData::mergeDateAndTimeColumns(double todaysOffset) {
  const size_t nbCols = mCols.size();
  if (nbCols < 2) return;
  const size_t rows = mEntries.size() / nbCols;
  // The sums are kept aside because removeColumns changes the position of the cells: row r starts
  // at r * nbCols before it and at r * (nbCols - 1) after it.
  std::vector<double> merged(rows);
  for (size_t r = 0; r < rows; ++r)
    merged[r] = mEntries.real(r * nbCols) + mEntries.real(r * nbCols + 1) - todaysOffset;
  std::vector<bool> removed(nbCols, false);
  removed[1] = true;
  mEntries.removeColumns(nbCols, removed);
  for (size_t r = 0; r < rows; ++r) {
    mEntries.setType(r * (nbCols - 1), col_real);
    mEntries.setReal(r * (nbCols - 1), merged[r]);
  }
  mCols.erase(mCols.begin() + 1);
}

// Replaces each text by its position in names, looking for the exact spelling first and then
// ignoring case. With names "Off", "ON", "off", the text "off" gives 2, "OFF" gives 0, "on" gives
// 1 and "idle" gives enumUnknownIndex.
void cCsvParserTempData::generateEnumDataType(unsigned col, const std::vector<std::string>& names) {
  if (col >= mCols.size()) return;
  std::map<std::string, unsigned> exact, lower;
  for (unsigned i = 0; i < names.size(); ++i) {
    exact.emplace(names[i], i);
    lower.emplace(oxString::to_lower_copy(names[i]), i);
  }
  // Has no effect when names itself contains an empty text, since emplace keeps the earlier entry.
  exact.emplace(std::string(), enumUnknownIndex);
  const size_t nbCols = mCols.size();
  const unsigned rows = static_cast<unsigned>(mEntries.size() / nbCols);
  mCols[col].mNbValueChanges = 0;
  uint32_t changes = 1;
  // No index is negative, so the first data row always counts as a change.
  long long previous = -1;
  cDataRowWalker walker(mCommentLines);
  for (unsigned i = 0; i < rows; ++i) {
    if (walker.isCommentRow(i)) continue;
    const size_t at = size_t{i} * nbCols + col;
    const std::string text(mEntries.text(at));
    unsigned index = enumUnknownIndex;
    auto found = exact.find(text);
    if (found != exact.end()) {
      index = found->second;
    } else {
      auto foundLower = lower.find(oxString::to_lower_copy(text));
      if (foundLower != lower.end()) index = foundLower->second;
    }
    mEntries.setType(at, col_real);
    mEntries.setReal(at, index);
    if (static_cast<long long>(index) != previous) {
      ++changes;
      previous = index;
    }
  }
  mCols[col].mNbValueChanges = changes;
}

void cCsvParserTempData::generateEnumMap(const std::string& text, unsigned& nextIndex,
                                         std::set<std::string>& remaining,
                                         std::map<std::string, unsigned>& indices,
                                         std::vector<std::string>& order) const {
  // Numbers the texts in the order in which they are first passed in. With B and A remaining and
  // nextIndex at 0, the calls B, A, B give B 0 and A 1, and the last call does nothing.
  auto found = remaining.find(text);
  if (found == remaining.end()) return;
  indices.emplace(text, nextIndex);
  order.push_back(text);
  ++nextIndex;
  // Erased last, because text may refer to the very element that is removed here.
  remaining.erase(found);
}

void cCsvParserTempData::removeColumns(const std::vector<bool>& remove) {
  const size_t nbCols = mCols.size();
  if (nbCols == 0) return;
  // A list shorter than the columns is allowed; the columns beyond its end are kept.
  auto flagged = [&](size_t c) { return c < remove.size() && remove[c]; };
  // Named columns keep their names whatever the removed ones are called:
  // values shown under another column's name would be plainly wrong. Only
  // where a kept column has no name do the names stay by position.
  bool namesMove = true;
  for (size_t c = 0; c < nbCols && namesMove; ++c)
    if (!flagged(c)) namesMove = !mCols[c].mName.empty();
  // Saved before the columns are moved from. With names "a", "", "c" and the first column removed,
  // the kept columns are then called "a" and "".
  std::vector<std::string> names;
  if (!namesMove)
    for (const cCsvCol& col : mCols) names.push_back(col.mName);

  std::vector<cCsvCol> kept;
  for (size_t c = 0; c < nbCols; ++c)
    if (!flagged(c)) kept.push_back(std::move(mCols[c]));
  mCols = std::move(kept);
  if (!namesMove)
    for (size_t i = 0; i < mCols.size(); ++i) mCols[i].mName = names[i];

  // The cell store gets a list of full length together with the old number of columns, as its rows
  // still have the old width.
  std::vector<bool> removed(nbCols);
  for (size_t c = 0; c < nbCols; ++c) removed[c] = flagged(c);
  mEntries.removeColumns(nbCols, removed);
}

unsigned cCsvParserTempData::removeEmptyColumns(bool removeIndexColumn, bool detectEnums) {
  analyzeColumnTypes();
  std::vector<bool> remove(mCols.size(), false);
  unsigned nbFlagged = 0;
  for (size_t c = 0; c < mCols.size(); ++c) {
    if (mCols[c].mType == col_undefined) {
      remove[c] = true;
      ++nbFlagged;
    }
  }
  // The index goes only if at least two other columns remain: with 4 columns, one of them empty, 3
  // > 2 holds and two are left.
  if (removeIndexColumn && mCols.size() - nbFlagged > 2 && mCols[0].mType == col_index) {
    remove[0] = true;
    ++nbFlagged;
  }
  if (nbFlagged > 0) removeColumns(remove);
  // Runs after the removal because it works by column position: the merge of dates and times looks
  // at columns 0 and 1 of the reduced table. A column lost in that merge is not part of the
  // returned number.
  computeStringSizesForAllColumns(detectEnums);
  return nbFlagged;
}

void cCsvParserTempData::removeEmptyAndStringColumns() {
  analyzeColumnTypes();
  std::vector<bool> remove(mCols.size(), false);
  bool any = false;
  for (size_t c = 0; c < mCols.size(); ++c) {
    const col_type t = mCols[c].mType;
    // Complex and index columns are removed as well, since they are not among the kinds kept here.
    if (t != col_real && t != col_time_stamp && t != col_time_stamp_ms && t != col_date) {
      remove[c] = true;
      any = true;
    }
  }
  if (any) removeColumns(remove);
}

bool cCsvParserTempData::checkHasNumericColumn() const {
  // The numbers of a netlist's longest line make columns of one value each:
  // a column of a table has its numbers in most of the rows.
  constexpr double leastFill = 0.5;
  return std::any_of(mCols.begin(), mCols.end(), [](const cCsvCol& col) {
    // Needs the fill ratios from analyzeColumnTypes. A ratio that is NaN fails the comparison, so
    // a table without data rows has no numeric column.
    return csvParserTempData::checkIsNumericType(col.mType) && col.mFillRatio >= leastFill;
  });
}

}  // namespace ox3
