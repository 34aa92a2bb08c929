#include "waveform/tables/cCsvParser.h"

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
  return result;
}

int cCsvParser::runMapped(std::shared_ptr<cParserBaseMappedIteratorHandler> mapped) {
  // The table's numeric texts stay spans of the mapped bytes, which it keeps.
  const char* begin = mapped->beginIterator.data();
  const auto size = static_cast<size_t>(mapped->endIterator.data() - begin);
  mTempData.mEntries.setSource(begin, size, mapped);
  return runLexer<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>(*mapped);
}

int cCsvParser::parseCsvFile(const std::string& path) {
  {
    auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
    if (mapped->openFile(path) == rc_ok) return runMapped(std::move(mapped));
  }
  cParserBaseFileIteratorHandler blocks;
  if (blocks.openBinaryFile(path, 0) != rc_ok) return rc_failed;
  mTempData.mEntries.setSource(nullptr, 0, nullptr);
  return runLexer<cParserBaseFileIteratorHandler, cParserBaseFileIterator>(blocks);
}

int cCsvParser::parseCsvString(const std::string& text) {
  auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
  mapped->copyStringData(text);
  return runMapped(std::move(mapped));
}

}  // namespace ox3
