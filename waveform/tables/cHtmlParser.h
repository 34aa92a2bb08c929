#ifndef OX_WAVEFORM_TABLES_CHTMLPARSER_H
#define OX_WAVEFORM_TABLES_CHTMLPARSER_H

#include <string>
#include <utility>
#include <vector>

#include "base/cOxLogger.h"
#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseStringIteratorHandler.h"
#include "base/text/cOxString.h"
#include "waveform/tables/cCsvParserTempData.h"

namespace ox3 {

namespace htmlParser {

// The tag last read: declaration (<! or <?), closing (</ or />), lower-case
// name and attributes in the order written.
class cTag {
 public:
  // Empty text when there is no attribute at the index.
  std::string getAttributeName(unsigned index) const;
  std::string getFirstAttributeName() const { return getAttributeName(0); }
  // NaN when the attribute is missing, a text or empty.
  double getAttributeDoubleValue(const std::string& name) const;

  bool mFlagDeclaration = false;
  bool mFlagClosing = false;
  std::string mName;
  std::vector<std::pair<std::string, cCsvParserTempDataEntry>> mAttributes;
};

}  // namespace htmlParser

// Reads the first table of an HTML document or fragment into its table
// model. A small tag lexer: a stack of open elements, tag names and
// attributes, and the elements table, tr and td (body, html and meta for
// navigation). Character references and th cells stay unread. Its lexer base
// is the logger. One parse per
// object, in the calling thread.
class cHtmlParser : public cParserBase<cParserBaseStringIterator> {
 public:
  using Iterator = cParserBaseStringIterator;

  explicit cHtmlParser(cOxLogger& logger) : mTempData(logger) {}

  // 0 a table read, 3 no document type and no table, 4 file not found,
  // 16 a document type but no table read (returnCode values).
  int parseHtmlFile(const std::string& path);
  int parseHtmlString(const std::string& text);
  int parseHtmlFile(cParserBaseStringIteratorHandler& handler);
  void clear();
  // Every element but meta has an end tag.
  bool checkTagMustBeClosed(const std::string& name) const { return name != "meta"; }

  bool parseDocType(Iterator& pos, const Iterator& end);
  bool parseHtmlTable(Iterator& pos, const Iterator& end);
  bool parseTableEntry(Iterator& pos, const Iterator& end, cCsvParserTempDataEntry& entry);
  bool parseTag(Iterator& pos, const Iterator& end);
  bool parseAttribute(Iterator& pos, const Iterator& end);
  bool parseHtmlName(Iterator& pos, const Iterator& end, std::string& name);
  void skipRestOfTag(Iterator& pos, const Iterator& end);

  cCsvParserTempData& tempData() { return mTempData; }
  const cCsvParserTempData& tempData() const { return mTempData; }

 private:
  void skipText(Iterator& pos, const Iterator& end);
  void skipSpace(Iterator& pos, const Iterator& end) const;
  // Pads or fixes the width of the row just finished.
  void completeRow(unsigned& cellsInRow, bool& widthFixed);

  cCsvParserTempData mTempData;
  std::vector<std::string> mOpenElements;
  htmlParser::cTag mTag;
  cOxString mText;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CHTMLPARSER_H
