#ifndef OX_WAVEFORM_TABLES_CCSVPARSER_H
#define OX_WAVEFORM_TABLES_CCSVPARSER_H

#include <memory>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/tables/cCsvParserTempData.h"
#include "waveform/tables/csvParserLexer.h"

namespace ox3 {

// Reads delimited text (a file or a string) into its table model: decides
// whether the text is a table, finds the separator unless one is set, counts
// the columns on a sample and reads every cell. Each parse clears the table,
// which holds the result afterwards (also what was read before a failure).
// One read at a time, in the calling thread.
class cCsvParser : public cOxLogger {
 public:
  using SepT = csvParser::SepT;

  // The table model warns through the given logger.
  explicit cCsvParser(cOxLogger& logger) : mTempData(logger) {}

  // Without this call no comment line is recognised.
  void setCommentChar(char c) {
    mCommentChar = c;
    mFlagCommentCharSet = true;
  }
  // 0 asks for detection.
  void setSeparator(SepT type) {
    mSeparator = type;
    mFlagSeparatorSet = true;
  }
  // A row interval of 10000000 means no validity check.
  void setValidityCriteria(unsigned rowInterval, double ratio1, double ratio2) {
    mValidityRowInterval = rowInterval;
    mValidityRatio1 = ratio1;
    mValidityRatio2 = ratio2;
  }
  static std::string getSeparatorTypeAsString(SepT type);
  // The texts of types 0 to 8; an entry's index is its type.
  static void getSeparatorTypeStringVector(std::vector<std::string>& texts);

  // 0 read whole, 15 read past two thirds, 3 failed (returnCode values).
  // A file cut while it is read is read up to the cut, which answers as
  // a read stopped there, with one line that says so.
  int parseCsvFile(const std::string& path);
  int parseCsvString(const std::string& text);

  cCsvParserTempData& tempData() { return mTempData; }
  const cCsvParserTempData& tempData() const { return mTempData; }

  // Numbers may carry scale and unit suffixes.
  bool mFlagAllowUnits = false;
  // Cells of the form (re, im) are complex numbers.
  bool mFlagAllowComplex = false;
  // A mapped file of this many bytes or more is read on this many threads
  // (0: as many as the cores this process may use), with the outcome of a
  // read on one.
  uint64_t mBlockReadFrom = csvParser::kBlockReadFrom;
  unsigned mReadThreads = 0;
  // Runs of short decimals are read a run at a time, with the outcome of
  // the read cell by cell (false reads every cell alone).
  bool mShortCells = true;
  // Whether the last read went in blocks (its outcome is the same either way).
  bool mLastReadInBlocks = false;
  // The text grew since it was last read (a reload of a file being
  // written): a last line without its line end is left out whatever its
  // count of cells.
  bool mFlagTextGrew = false;
  // The cells of a last row the text ends inside, left out of the last
  // read (which then answers 15 and says so); 0 when every row was read.
  uint32_t mLastCutRowCells = 0;

 private:
  template <class Handler, class Iterator>
  int runLexer(Handler& handler);
  int runMapped(std::shared_ptr<cParserBaseMappedIteratorHandler> mapped);
  // The line that says a cut last row was left out, of the named text.
  void reportCutRow(const std::string& what);
  // The answer of a read of the mapped file cut under it, and the line
  // that says so in place of the cut row's.
  int answerCutWhileRead(const cOxMemoryFile& file, int result, const std::string& what);
  // The line that says how many cells beyond the columns the last read
  // left out, beside the first of the table's warnings of them.
  void reportSurplusCells(const std::string& what);
  unsigned countRowsOfValues() const;

  SepT mSeparator = csvParser::sep_automatic;
  bool mFlagSeparatorSet = false;
  char mCommentChar = '#';
  bool mFlagCommentCharSet = false;
  unsigned mValidityRowInterval = 10000000;
  double mValidityRatio1 = 0.0;
  double mValidityRatio2 = 10.0;
  cCsvParserTempData mTempData;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVPARSER_H
