#include "waveform/tables/cCsvParser.h"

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
  lexer.setValidityCriteria(mValidityRowInterval, mValidityRatio1, mValidityRatio2);
  const int result = lexer.parseCsvFile(handler);
  mLastReadInBlocks = lexer.mReadInBlocks;
  mLastCutRowCells = lexer.mCutRowCells;
  return result;
}

// A writer that has not finished its row has not written the row's values
// yet either: the last cell may be a number cut short.
void cCsvParser::reportCutRow(const std::string& what) {
  if (mLastCutRowCells == 0) return;
  highWarnMsg(what + " ends inside a row (" + std::to_string(mLastCutRowCells) + " of " +
              std::to_string(mTempData.getNbOfCols()) + " cells): the row is left out until it is whole.");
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
      const int result = runMapped(std::move(mapped));
      reportCutRow("The file \"" + path + "\"");
      return result;
    }
  }
  cParserBaseFileIteratorHandler blocks;
  if (blocks.openBinaryFile(path, 0) != rc_ok) return rc_failed;
  mTempData.mEntries.setSource(nullptr, 0, nullptr);
  return runLexer<cParserBaseFileIteratorHandler, cParserBaseFileIterator>(blocks);
}

int cCsvParser::parseCsvString(const std::string& text) {
  auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
  mapped->copyStringData(text);
  mLastCutRowCells = 0;
  const int result = runMapped(std::move(mapped));
  reportCutRow("The text");
  return result;
}

}  // namespace ox3
