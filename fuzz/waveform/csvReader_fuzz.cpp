// Delimited text read by the CSV reader as the tabulated-text reader sets it
// up (comments, units, complex cells, validity check), with the separator
// the first input byte chooses (0 detects it), then the column analysis and
// the sweep-column walks the readers run on the result. The first byte's
// top bit reads it as a text that grew since its last read (a last line
// without its line end left out whatever its cells). The same text read
// in blocks on three threads, and read cell by cell without the runs of
// short decimals, must end exactly as the read on one.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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
  ox3::cCsvParser blocks(logger);
  setUp(blocks, data[0]);
  blocks.mBlockReadFrom = 1;
  blocks.mReadThreads = 3;
  if (blocks.parseCsvString(text) != result || !sameTables(blocks.tempData(), table)) __builtin_trap();
  ox3::cCsvParser cellByCell(logger);
  setUp(cellByCell, data[0]);
  cellByCell.mShortCells = false;
  if (cellByCell.parseCsvString(text) != result || !sameTables(cellByCell.tempData(), table)) __builtin_trap();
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
