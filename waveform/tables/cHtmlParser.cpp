#include "waveform/tables/cHtmlParser.h"
#include "waveform/tables/tableTextChars.h"

#include <algorithm>
#include <cmath>

namespace ox3 {

namespace {

// Declared widths from here on are ignored.
constexpr double kMaxDeclaredWidth = 1e6;
// The fewest bytes a cell takes: its opening tag "<td>".
constexpr double kShortestCell = 4;

constexpr bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool endsName(char c) {
  return isSpace(c) || c == '"' || c == '\'' || c == '/' || c == '<' || c == '=' || c == '>';
}

}  // namespace

// ---- tags ----

std::string htmlParser::cTag::getAttributeName(unsigned index) const {
  return index < mAttributes.size() ? mAttributes[index].first : std::string();
}

double htmlParser::cTag::getAttributeDoubleValue(const std::string& name) const {
  for (const auto& [attribute, value] : mAttributes)
    if (attribute == name)
      return value.mType == csvParserTempData::col_real ? value.mReal : tableText::kNotANumber;
  return tableText::kNotANumber;
}

// ---- the parse ----

int cHtmlParser::parseHtmlFile(const std::string& path) {
  cParserBaseStringIteratorHandler handler;
  const returnCode opened = handler.openTextFile(path, 0);
  if (opened != rc_ok) return opened;
  return parseHtmlFile(handler);
}

int cHtmlParser::parseHtmlString(const std::string& text) {
  cParserBaseStringIteratorHandler handler;
  if (!handler.copyStringData(text)) return rc_failed;
  return parseHtmlFile(handler);
}

void cHtmlParser::clear() {
  mOpenElements.clear();
  mTempData.clear();
}

int cHtmlParser::parseHtmlFile(cParserBaseStringIteratorHandler& handler) {
  const Iterator& end = handler.endIterator;
  Iterator pos = handler.beginIterator;
  if (!parseDocType(pos, end)) {
    // A fragment: the first table from the start.
    pos = handler.beginIterator;
    mOpenElements.clear();
    return parseHtmlTable(pos, end) ? rc_ok : rc_failed;
  }
  skipText(pos, end);
  for (;;) {
    if (!parseTag(pos, end)) return rc_file_format_recognized;
    skipText(pos, end);
    if (!mTag.mFlagDeclaration && !mTag.mFlagClosing && mTag.mName == "body") break;
  }
  if (!parseHtmlTable(pos, end)) return rc_file_format_recognized;
  skipText(pos, end);
  while (pos < end && parseTag(pos, end)) {
    if (mTag.mFlagClosing && mTag.mName == "html") break;
    skipText(pos, end);
  }
  return rc_ok;
}

bool cHtmlParser::parseDocType(Iterator& pos, const Iterator& end) {
  for (;;) {
    if (!parseTag(pos, end)) return false;
    if (!mTag.mFlagDeclaration) return !mTag.mFlagClosing && mTag.mName == "html";
    if (mTag.mName == "doctype") {
      if (mTag.getFirstAttributeName() == "html") return true;
    } else if (mTag.mName != "xml") {
      return false;
    }
  }
}

void cHtmlParser::skipSpace(Iterator& pos, const Iterator& end) const {
  while (pos < end && isSpace(*pos)) ++pos;
}

void cHtmlParser::skipText(Iterator& pos, const Iterator& end) {
  while (pos < end && *pos != '<') {
    const char c = *pos;
    ++pos;
    if (c == '"' || c == '\'') {
      while (pos < end && *pos != c) ++pos;
      if (pos < end) ++pos;
    }
  }
}

void cHtmlParser::skipRestOfTag(Iterator& pos, const Iterator& end) {
  while (pos < end && *pos != '>') {
    const char c = *pos;
    ++pos;
    if (c == '"' || c == '\'') {
      while (pos < end && *pos != c) ++pos;
      if (pos < end) ++pos;
    }
  }
  if (pos < end) ++pos;
}

bool cHtmlParser::parseHtmlName(Iterator& pos, const Iterator& end, std::string& name) {
  name.clear();
  if (!(pos < end)) return false;
  if (*pos == '"') return parseQuotedString(pos, end, name);
  if (*pos == '\'') return parseStringInSingleQuotes(pos, end, name);
  while (pos < end && !endsName(*pos)) {
    name += *pos;
    ++pos;
  }
  return !name.empty();
}

bool cHtmlParser::parseAttribute(Iterator& pos, const Iterator& end) {
  const Iterator saved = pos;
  std::string name;
  if (!parseHtmlName(pos, end, name)) return false;
  oxString::to_lower(name);
  skipSpace(pos, end);
  if (!(pos < end)) {
    pos = saved;
    return false;
  }
  cCsvParserTempDataEntry value;
  if (*pos == '=') {
    ++pos;
    skipSpace(pos, end);
    std::string text;
    if (!parseHtmlName(pos, end, text)) {
      pos = saved;
      return false;
    }
    double number = 0.0;
    if (cOxString(text).toDouble(number))
      value = cCsvParserTempDataEntry(number, std::string());
    else
      value = cCsvParserTempDataEntry(text);
  }
  mTag.mAttributes.emplace_back(std::move(name), std::move(value));
  return true;
}

bool cHtmlParser::parseTag(Iterator& pos, const Iterator& end) {
  const Iterator saved = pos;
  auto fail = [&]() {
    pos = saved;
    return false;
  };
  skipSpace(pos, end);
  if (!(pos < end) || *pos != '<') return fail();
  ++pos;
  mTag.mFlagDeclaration = mTag.mFlagClosing = false;
  mTag.mAttributes.clear();
  while (pos < end && (*pos == ' ' || *pos == '\t')) ++pos;
  if (pos < end && (*pos == '!' || *pos == '?')) {
    mTag.mFlagDeclaration = true;
    ++pos;
  } else if (pos < end && *pos == '/') {
    mTag.mFlagClosing = true;
    ++pos;
  }
  if (!parseHtmlName(pos, end, mTag.mName)) return fail();
  oxString::to_lower(mTag.mName);
  for (;;) {
    skipSpace(pos, end);
    if (!(pos < end)) return mTag.mFlagDeclaration ? true : fail();
    if (*pos == '>') break;
    if (*pos == '/') {
      Iterator next = pos;
      ++next;
      if (next < end && *next == '>') {
        ++next;
        pos = next;
        mTag.mFlagClosing = true;
        return true;
      }
    }
    if (!parseAttribute(pos, end)) {
      if (!mTag.mFlagDeclaration) return fail();
      skipRestOfTag(pos, end);
      return true;
    }
  }
  ++pos;
  if (mTag.mFlagDeclaration) return true;
  if (!mTag.mFlagClosing) {
    if (checkTagMustBeClosed(mTag.mName)) mOpenElements.push_back(mTag.mName);
    return true;
  }
  if (mOpenElements.empty() || mOpenElements.back() != mTag.mName) return fail();
  mOpenElements.pop_back();
  return true;
}

void cHtmlParser::completeRow(unsigned& cellsInRow, bool& widthFixed) {
  if (widthFixed) {
    for (unsigned c = cellsInRow; c < mTempData.getNbOfCols(); ++c)
      mTempData.mEntries.emplace_back();
  } else if (cellsInRow > 0) {
    mTempData.resizeCols(cellsInRow);
    widthFixed = true;
  }
}

bool cHtmlParser::parseHtmlTable(Iterator& pos, const Iterator& end) {
  skipText(pos, end);
  do {
    if (!parseTag(pos, end)) return false;
  } while (mTag.mFlagDeclaration || mTag.mFlagClosing || mTag.mName != "table");
  bool widthFixed = false;
  const double cols = mTag.getAttributeDoubleValue("cols");
  // A width beyond what any table has is no width at all; below that it is
  // a hint, held to the cells the rest of the text can hold, so that a few
  // bytes never make room for a wide table.
  if (cols > 0 && cols < kMaxDeclaredWidth) {
    const auto room = static_cast<double>(end.getPosition() - pos.getPosition()) / kShortestCell;
    mTempData.resizeCols(static_cast<unsigned>(std::max(1.0, std::min(cols, room))));
    widthFixed = true;
  }
  unsigned rows = 0, cellsInRow = 0;
  for (;;) {
    if (!parseTag(pos, end)) return false;
    if (mTag.mFlagDeclaration) continue;
    if (mTag.mFlagClosing) {
      if (mTag.mName == "table") {
        mTempData.mRowIndex = rows;
        return true;
      }
      continue;
    }
    if (mTag.mName == "td") {
      cCsvParserTempDataEntry entry;
      parseTableEntry(pos, end, entry);
      if (!widthFixed || cellsInRow < mTempData.getNbOfCols())
        mTempData.mEntries.push_back(std::move(entry));
      ++cellsInRow;
    } else if (mTag.mName == "tr") {
      if (cellsInRow > 0 || rows > 0) completeRow(cellsInRow, widthFixed);
      ++rows;
      cellsInRow = 0;
    }
  }
}

bool cHtmlParser::parseTableEntry(Iterator& pos, const Iterator& end,
                                  cCsvParserTempDataEntry& entry) {
  entry.clear();
  for (;;) {
    Iterator probe = pos;
    skipSpace(probe, end);
    if (!(probe < end) || *probe != '<') break;
    if (!parseTag(pos, end)) return false;
    if (mTag.mFlagClosing && mTag.mName == "td") return false;
  }
  mText.clear();
  while (pos < end && *pos != '<') {
    const char c = *pos;
    if (c == '"' || c == '\'') {
      std::string quoted;
      const Iterator before = pos;
      if (parseHtmlName(pos, end, quoted)) {
        mText += quoted;
        continue;
      }
      pos = before;
    }
    if ((c >= 32 && c <= 126) || c == '\n' || c == '\r' || c == '\t') mText += c;
    ++pos;
  }
  if (!(pos < end)) return false;
  mText.trim();
  if (mText.empty()) return true;
  entry = cCsvParserTempDataEntry(static_cast<const std::string&>(mText));
  double re = 0.0, im = 0.0;
  if (mText.toDoubleCommaSep(re)) {
    entry.mType = csvParserTempData::col_real;
    entry.mReal = re;
  } else if (mText.toDoubleComplexCommaSep(re, im)) {
    entry.mType = csvParserTempData::col_complex;
    entry.mReal = re;
    entry.mImag = im;
  } else {
    const std::string lower = oxString::to_lower_copy(mText);
    if (lower == "-" || lower == "nan" || lower == "-nan") {
      entry.mType = csvParserTempData::col_real;
      entry.mReal = tableText::kNotANumber;
    }
  }
  return true;
}

}  // namespace ox3
