#include "waveform/tables/cCsvParser.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

namespace ox3 {

std::string cCsvParser::getSeparatorTypeAsString(SepT type) {
  static const char* const texts[] = {"Automatic",
                                      "Comma",
                                      "Tab",
                                      "Space",
                                      "Multiple Space",
                                      "Semicolon",
                                      "Colon",
                                      "Tab or Space",
                                      "Tab or Multiple Space",
                                      "Other",
                                      "Tab, Space or Comma",
                                      "Tab, Space or Comma"};
  return type < std::size(texts) ? texts[type] : std::string();
}

void cCsvParser::getSeparatorTypeStringVector(std::vector<std::string>& texts) {
  texts.clear();
  for (SepT type = 0; type <= csvParser::sep_tab_or_multiple_space; ++type)
    texts.push_back(getSeparatorTypeAsString(type));
}

template <class Handler, class Iterator>
int cCsvParser::runLexer(Handler& handler) {
  csvParser::cParser<Handler, Iterator> lexer(mTempData);
  if (mFlagCommentCharSet) lexer.setCommentChar(mCommentChar);
  if (mFlagSeparatorSet) lexer.setSeparator(mSeparator);
  lexer.mFlagAllowUnits = mFlagAllowUnits;
  lexer.mFlagAllowComplex = mFlagAllowComplex;
  lexer.mBlockReadFrom = mBlockReadFrom;
  lexer.mReadThreads = mReadThreads;
  lexer.mShortCells = mShortCells;
  lexer.mFlagLeaveOutUnendedLine = mFlagTextGrew;
  lexer.setValidityCriteria(mValidityRowInterval, mValidityRatio1, mValidityRatio2);
  const int result = lexer.parseCsvFile(handler);
  mLastReadInBlocks = lexer.mReadInBlocks;
  mLastCutRowCells = lexer.mCutRowCells;
  return result;
}

// A writer that has not finished its row has not written the row's values
// yet either: the last cell may be a number cut short. A row with all its
// cells but no line end is left out only of a text that grew since it was
// last read; a finished file may lack its last line end.
void cCsvParser::reportCutRow(const std::string& what) {
  if (mLastCutRowCells == 0) return;
  const unsigned columns = mTempData.getNbOfCols();
  const std::string cells = mLastCutRowCells < columns
                                ? std::to_string(mLastCutRowCells) + " of " + std::to_string(columns) + " cells"
                                : std::to_string(mLastCutRowCells) + " cells, without its line end";
  highWarnMsg(what + " ends inside a row (" + cells + "): the row is left out until it is whole.");
  highWarnMsg(what + (mFlagTextGrew ? " is still being written: " : " is cut short: ") +
              std::to_string(countRowsOfValues()) + " rows read.");
}

// A file cut under its read is read up to the cut: the bytes past it read
// as zeros, which the lexer takes for a control byte that stops it, for
// the end of the text or for a row still being written, as they fall.
// However it took them, the read stopped early, and answers so: 15 past
// two thirds of the text with more than 3 rows, else 3, with this line in
// place of a cut row's. A read that failed on its own keeps its answer.
int cCsvParser::answerCutWhileRead(const cOxMemoryFile& file, int result, const std::string& what) {
  struct stat status {};
  const uint64_t left = fstat(file.fileDescriptor, &status) == 0
                            ? std::min<uint64_t>(static_cast<uint64_t>(status.st_size), file.size)
                            : 0;
  const unsigned rows = countRowsOfValues();
  mLastCutRowCells = 0;
  if (result != rc_failed) result = rows > 3 && 3 * left > 2 * file.size ? rc_partly_parsed : rc_failed;
  highWarnMsg(what + " was cut to " + std::to_string(left) + " of " + std::to_string(file.size) +
              " bytes while it was read: " + std::to_string(rows) + " rows read up to the cut.");
  return result;
}

// The table warns of each cell beyond its columns where only a debugging
// eye looks; a person opening the file hears once that values were left
// out, beside the first such warning.
void cCsvParser::reportSurplusCells(const std::string& what) {
  const uint64_t cells = mTempData.mNbWarnedSurplusCells;
  if (cells == 0) return;
  std::string first = mTempData.mFirstSurplusWarning;
  while (!first.empty() && (first.back() == '\n' || first.back() == '\r')) first.pop_back();
  const unsigned columns = mTempData.getNbOfCols();
  highWarnMsg(first + " " + what + " leaves out " + std::to_string(cells) + (cells == 1 ? " cell" : " cells") +
              " beyond its " + std::to_string(columns) + (columns == 1 ? " column." : " columns."));
}

// A first row of names holds no values.
unsigned cCsvParser::countRowsOfValues() const {
  const unsigned rows = mTempData.getNbOfRows();
  if (rows == 0 || mTempData.getNbOfCols() == 0) return rows;
  for (unsigned col = 0; col < mTempData.getNbOfCols(); ++col)
    if (csvParserTempData::checkIsNumericType(mTempData.getDataEntry(0, col).mType)) return rows;
  return rows - 1;
}

int cCsvParser::runMapped(std::shared_ptr<cParserBaseMappedIteratorHandler> mapped) {
  // The table's numeric texts stay spans of the mapped bytes, which it keeps.
  const char* begin = mapped->beginIterator.data();
  const auto size = static_cast<size_t>(mapped->endIterator.data() - begin);
  mTempData.mEntries.setSource(begin, size, mapped);
  return runLexer<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>(*mapped);
}

int cCsvParser::parseCsvFile(const std::string& path) {
  mLastCutRowCells = 0;
  {
    auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
    if (mapped->openFile(path) == rc_ok) {
      const cOxMemoryFile& file = mapped->memoryFile;
      const int result = runMapped(std::move(mapped));
      const std::string what = "The file \"" + path + "\"";
      reportSurplusCells(what);
      if (file.checkCut()) return answerCutWhileRead(file, result, what);
      reportCutRow(what);
      return result;
    }
  }
  cParserBaseFileIteratorHandler blocks;
  if (blocks.openBinaryFile(path, 0) != rc_ok) return rc_failed;
  mTempData.mEntries.setSource(nullptr, 0, nullptr);
  const int result = runLexer<cParserBaseFileIteratorHandler, cParserBaseFileIterator>(blocks);
  reportSurplusCells("The file \"" + path + "\"");
  return result;
}

int cCsvParser::parseCsvString(const std::string& text) {
  auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
  mapped->copyStringData(text);
  mLastCutRowCells = 0;
  const int result = runMapped(std::move(mapped));
  reportSurplusCells("The text");
  reportCutRow("The text");
  return result;
}

}  // namespace ox3
