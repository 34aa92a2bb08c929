#ifndef OX_WAVEFORM_TABLES_CCSVFILECOMPARISON_H
#define OX_WAVEFORM_TABLES_CCSVFILECOMPARISON_H

#include <string>

#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIteratorHandler.h"

namespace ox3 {

// Tells whether two comma-separated files hold the same table: row by row
// and cell by cell, numbers within 1e-10 (absolute or relative to the first
// file's value), texts byte for byte, an empty cell only matching an empty
// cell. Both files are read block-wise in one pass, in bounded memory.
class cCsvFileComparison : public cParserBase<cParserBaseFileIterator> {
 public:
  using Iterator = cParserBaseFileIterator;

  // 0 same, 3 different, 4 a file cannot be opened (returnCode values).
  int compareFiles(const std::string& path1, const std::string& path2);
  int compareFiles(cParserBaseFileIteratorHandler& first, cParserBaseFileIteratorHandler& second);
  // One text cell: a double-quoted word, or any bytes up to a comma or the
  // line's end.
  bool parseDataString(Iterator& pos, const Iterator& end, std::string& text) const;

 private:
  bool compareRow(Iterator& p1, const Iterator& e1, Iterator& p2, const Iterator& e2) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVFILECOMPARISON_H
