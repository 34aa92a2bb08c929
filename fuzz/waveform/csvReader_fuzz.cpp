// Delimited text read by the CSV reader as the tabulated-text reader sets it
// up (comments, units, complex cells, validity check), with the separator
// the first input byte chooses (0 detects it), then the column analysis and
// the sweep-column walks the readers run on the result. The first byte's
// top bit reads it as a text that grew since its last read (a last line
// without its line end left out whatever its cells). The same text read
// in blocks on three threads, and read cell by cell without the runs of
// short decimals, must end exactly as the read on one. In each of the
// three reads every real cell holds the very double strtod gives its text
// in the C locale, wherever strtod reads that text whole (strtodOfCell), and
// under Other and type 11 no line gives more than one cell.

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "waveform/tables/cCsvParser.h"

namespace {

void setUp(ox3::cCsvParser& parser, uint8_t separator) {
  parser.setCommentChar('#');
  parser.mFlagAllowUnits = true;
  parser.mFlagAllowComplex = true;
  parser.setValidityCriteria(20, 0.7, 0.3);
  parser.setSeparator(separator % 12);
  parser.mFlagTextGrew = (separator & 0x80) != 0;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool blank(char c) { return c == ' ' || c == '\t'; }

// The value strtod gives a real cell's text in the C locale, where both
// define one: false where strtod does not read the whole text. Forms the
// reader takes and strtod does not are brought to strtod's form: blanks
// around the number and the quotes a quoted number may keep are dropped,
// and a comma, which a real cell holds only as its decimal comma (under a
// separator that allows one, or inside quotes under any), becomes a point.
// Left out: a scale or unit after the number ("1k", "5mV"), which strtod
// does not read whole; hexadecimal forms, which strtod reads and the
// reader takes only as far as a unit would go ("0x1" as 0 with a unit x1);
// a text starting with white space other than blanks, which strtod skips
// and the reader keeps.
bool strtodOfCell(std::string_view cell, double& value) {
  while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
  if (cell.size() >= 2 && (cell.front() == '"' || cell.front() == '\'') && cell.back() == cell.front()) {
    cell = cell.substr(1, cell.size() - 2);
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
  }
  std::string text(cell);
  if (text.empty() || text.find_first_of("xX") != std::string::npos ||
      std::isspace(static_cast<unsigned char>(text[0])))
    return false;
  const size_t comma = text.find(',');
  if (comma != std::string::npos) {
    if (text.find(',', comma + 1) != std::string::npos || text.find('.') != std::string::npos) return false;
    text[comma] = '.';
  }
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  value = ::strtod_l(text.c_str(), &end, cLocale);
  return end == text.c_str() + text.size();
}

// Every real cell of the table against strtod of its text.
bool realsAsStrtod(const ox3::cCsvParserTempData& table) {
  for (size_t i = 0; i < table.mEntries.size(); ++i) {
    if (table.mEntries.type(i) != ox3::csvParserTempData::col_real) continue;
    double expected = 0;
    if (!strtodOfCell(table.mEntries.text(i), expected)) continue;
    const double read = table.mEntries.real(i);
    if (std::isnan(expected) ? !std::isnan(read) : !sameBits(read, expected)) return false;
  }
  return true;
}

// Under Other (the front end keeps the comma as its character) and type 11
// no byte separates cells, so no line gives more than one.
bool oneCellALine(const ox3::cCsvParserTempData& table, uint8_t separator) {
  const unsigned type = separator % 12;
  if (type != ox3::csvParser::sep_other && type != ox3::csvParser::sep_tab_space_or_comma_alias) return true;
  return table.mCols.size() <= 1 && table.mEntries.size() <= static_cast<size_t>(table.mRowIndex) + 1;
}

bool sameTables(const ox3::cCsvParserTempData& a, const ox3::cCsvParserTempData& b) {
  if (a.mRowIndex != b.mRowIndex || a.mCurrentCol != b.mCurrentCol || a.mNbEntries != b.mNbEntries ||
      a.mNbRowsTooLong != b.mNbRowsTooLong || a.mNbRowsIncomplete != b.mNbRowsIncomplete ||
      a.mCols.size() != b.mCols.size() || a.mCommentLines.size() != b.mCommentLines.size() ||
      a.mEntries.size() != b.mEntries.size())
    return false;
  for (size_t c = 0; c < a.mCols.size(); ++c)
    if (a.mCols[c].mNbReal != b.mCols[c].mNbReal || a.mCols[c].mNbString != b.mCols[c].mNbString ||
        a.mCols[c].mNbComplex != b.mCols[c].mNbComplex || a.mCols[c].mNbEmpty != b.mCols[c].mNbEmpty)
      return false;
  for (size_t l = 0; l < a.mCommentLines.size(); ++l)
    if (a.mCommentLines[l].mRow != b.mCommentLines[l].mRow || a.mCommentLines[l].mText != b.mCommentLines[l].mText)
      return false;
  for (size_t i = 0; i < a.mEntries.size(); ++i)
    if (a.mEntries.type(i) != b.mEntries.type(i) || a.mEntries.text(i) != b.mEntries.text(i) ||
        !sameBits(a.mEntries.real(i), b.mEntries.real(i)) || !sameBits(a.mEntries.imag(i), b.mEntries.imag(i)))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ox3::cOxLogger logger;
  ox3::cCsvParser parser(logger);
  setUp(parser, data[0]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int result = parser.parseCsvString(text);
  ox3::cCsvParserTempData& table = parser.tempData();
  if (!realsAsStrtod(table) || !oneCellALine(table, data[0])) __builtin_trap();
  ox3::cCsvParser blocks(logger);
  setUp(blocks, data[0]);
  blocks.mBlockReadFrom = 1;
  blocks.mReadThreads = 3;
  if (blocks.parseCsvString(text) != result || !realsAsStrtod(blocks.tempData()) ||
      !sameTables(blocks.tempData(), table))
    __builtin_trap();
  ox3::cCsvParser cellByCell(logger);
  setUp(cellByCell, data[0]);
  cellByCell.mShortCells = false;
  if (cellByCell.parseCsvString(text) != result || !realsAsStrtod(cellByCell.tempData()) ||
      !sameTables(cellByCell.tempData(), table))
    __builtin_trap();
  if (result == 0 || result == 15) {
    unsigned index = 0;
    table.getNumberOfColNamesFromFirstCommentRow(index);
    table.getNumberOfColNamesFromFirstNonCommentRow();
    table.defineColNamesFromFirstCommentRow();
    table.removeEmptyColumns(true, true);
    table.getNumberOfParameterColumns();
    std::vector<unsigned> strides, sizes;
    std::vector<bool> redundant;
    table.generateSweepColInfo().computeHomogeneousVectorSizes(strides, sizes, redundant);
  }
  return 0;
}
