// Delimited text read by the CSV reader as the tabulated-text reader sets it
// up (comments, units, complex cells, validity check), with the separator
// the first input byte chooses (0 detects it), then the column analysis and
// the sweep-column walks the readers run on the result.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "waveform/tables/cCsvParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ox3::cOxLogger logger;
  ox3::cCsvParser parser(logger);
  parser.setCommentChar('#');
  parser.mFlagAllowUnits = true;
  parser.mFlagAllowComplex = true;
  parser.setValidityCriteria(20, 0.7, 0.3);
  parser.setSeparator(data[0] % 12);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int result = parser.parseCsvString(text);
  ox3::cCsvParserTempData& table = parser.tempData();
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
