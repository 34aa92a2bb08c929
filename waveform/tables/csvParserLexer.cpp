#include "waveform/tables/csvParserLexer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <type_traits>
#include <vector>

#include "base/text/cOxString.h"
#include "waveform/tables/cParserBaseDateAndTime.h"
#include "waveform/tables/tableTextChars.h"
#include "waveform/tables/tableTextWindows.h"

namespace ox3 {
namespace csvParser {

namespace {

constexpr bool isPrintable(char c) { return (c >= 32 && c <= 126) || c == '\t'; }

// The bytes at a file's end whose line ends tell how long its last rows are.
constexpr size_t kLastRowsWindow = 64 * 1024;

// The rows [first, last) would hold if every row were as long as those of
// its last kLastRowsWindow bytes.
uint64_t rowsByLastBytes(const char* first, const char* last) {
  const auto size = static_cast<uint64_t>(last - first);
  const uint64_t window = std::min<uint64_t>(kLastRowsWindow, size);
  if (window == 0) return 0;
  const auto ends = static_cast<uint64_t>(std::count(last - window, last, '\n'));
  return size / window * ends + size % window * ends / window;
}

// Block-wise reading may drop what lies before a finished cell.
void releaseConsumed(cParserBaseFileIterator& pos) { pos.advanceBuffer(); }
void releaseConsumed(cParserBaseMappedIterator&) {}

constexpr char xyceTrailer[] = "End of Xyce(TM)";
constexpr size_t xyceTrailerLength = sizeof(xyceTrailer) - 1;

// What automatic detection measures of one candidate separator.
struct cCandidate {
  SepT type = sep_other;
  unsigned complete = 0;
  unsigned columns = 0;
  uint32_t errors = 4294967295u;
  double numbersPerRow = 0.0;
  double fill = 0.0;
  bool commaSeen = false;
};

// Whether candidate c, measured after best, replaces it as the separator.
// The space candidate notes its incomplete columns for the run-of-spaces
// one after it; tab-or-space taking over keeps the errors and fill of the
// candidate it replaces.
bool takesOver(cCandidate& c, const cCandidate& best, unsigned incomplete, uint32_t& spaceIncomplete) {
  const bool rescue = c.complete >= 0.5 * best.complete && best.type == sep_comma &&
                      c.numbersPerRow >= best.numbersPerRow && c.complete > 1 && c.commaSeen;
  const bool more = c.complete > best.complete;
  const bool moreNumbers = c.numbersPerRow >= best.numbersPerRow;
  bool take = false;
  switch (c.type) {
    case sep_tab:
      take = more || rescue;
      break;
    case sep_space:
      take = more || rescue;
      spaceIncomplete = incomplete;
      break;
    case sep_multiple_space:
      take = (more && moreNumbers) || rescue ||
             (c.complete >= best.complete && best.type == sep_space &&
              ((c.numbersPerRow > best.numbersPerRow && c.errors <= best.errors) ||
               (moreNumbers && (c.errors < best.errors || incomplete < spaceIncomplete))));
      break;
    case sep_tab_or_multiple_space:
      take = (more && moreNumbers) || rescue;
      break;
    case sep_semicolon:
    case sep_colon:
      take = more || rescue;
      break;
    case sep_tab_or_space:
      take = more || rescue ||
             (c.complete >= best.complete &&
              (best.type == sep_tab || best.type == sep_space) &&
              ((moreNumbers && ((c.errors <= best.errors && c.fill > best.fill) ||
                                (c.errors < best.errors && c.fill >= best.fill))) ||
               (c.errors <= best.errors && c.numbersPerRow > best.numbersPerRow &&
                c.fill >= best.fill)));
      if (take) {
        c.errors = best.errors;
        c.fill = best.fill;
      }
      break;
    case sep_tab_space_or_comma:
      take = c.numbersPerRow > best.numbersPerRow &&
             (more || (c.complete == best.complete && c.complete > 1));
      break;
    default:
      break;
  }
  return take;
}

}  // namespace

// ---- settings ----

cBase::cBase(cCsvParserTempData& table) : mTable(table) {
  mTable.clear();
  updateByteClasses();
}

void cBase::updateByteClasses() {
  std::array<bool, 256> ends{};
  for (unsigned b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (tableText::isLineEnd(c))
      mByteClasses[b] = byte_line_end;
    else if (checkIsSeparator(c))
      mByteClasses[b] = byte_separator;
    else
      mByteClasses[b] = isPrintable(c) ? byte_plain : byte_other;
    ends[b] = mByteClasses[b] >= byte_separator;
  }
  mShortCellEnd = '\n';
  for (unsigned b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (mByteClasses[b] != byte_separator || tableText::isBlankOrTab(c)) continue;
    mShortCellEnd = mShortCellEnd == '\n' ? static_cast<unsigned char>(c) : kNoOneCellEnd;
    if (mShortCellEnd == kNoOneCellEnd) break;
  }
  // A plain number cell ends at such a byte and holds none.
  mTable.mEntries.setTextEnds(ends);
}

void cBase::clear() {
  mSeparator = sep_automatic;
  mOtherSeparator = ',';
  updateByteClasses();
  mRowLimit = mLineNumber = 0;
  mFlagSampling = false;
  mTable.clear();
  mFlagPartlyParsed = false;
}

void cBase::clearKeepSeparator() {
  mRowLimit = mLineNumber = 0;
  mFlagSampling = false;
  mTable.clear();
}

void cBase::setSeparator(SepT type) {
  mSeparator = type;
  mFlagDecimalCommaAllowed = type != sep_comma && type != sep_tab_space_or_comma;
  updateByteClasses();
}

void cBase::setSeparator(char c) {
  switch (c) {
    case '\t':
      setSeparator(SepT{sep_tab});
      break;
    case ' ':
      setSeparator(SepT{sep_space});
      break;
    case ',':
      setSeparator(SepT{sep_comma});
      break;
    case ':':
      setSeparator(SepT{sep_colon});
      break;
    case ';':
      setSeparator(SepT{sep_semicolon});
      break;
    default:
      mOtherSeparator = c;
      setSeparator(SepT{sep_other});
      break;
  }
}

void cBase::takeSettingsOf(const cBase& other) {
  mOtherSeparator = other.mOtherSeparator;
  setSeparator(other.mSeparator);
  mFlagDecimalCommaAllowed = other.mFlagDecimalCommaAllowed;
  mCommentChar = other.mCommentChar;
  mFlagComments = other.mFlagComments;
  mFlagAllowUnits = other.mFlagAllowUnits;
  mFlagAllowComplex = other.mFlagAllowComplex;
  mFlagDateRecognition = other.mFlagDateRecognition;
  mValidityRowInterval = other.mValidityRowInterval;
  mValidityRatio1 = other.mValidityRatio1;
  mValidityRatio2 = other.mValidityRatio2;
}

bool cBase::checkIsSeparator(char c) const {
  switch (mSeparator) {
    case sep_comma:
      return c == ',';
    case sep_tab:
      return c == '\t';
    case sep_space:
    case sep_multiple_space:
      return c == ' ';
    case sep_semicolon:
      return c == ';';
    case sep_colon:
      return c == ':';
    case sep_tab_or_space:
    case sep_tab_or_multiple_space:
      return c == '\t' || c == ' ';
    // The front end passes only a type, so the other separator stays the
    // comma, which this type leaves to numbers: each line is one cell.
    case sep_other:
      return c == mOtherSeparator && c != ',';
    case sep_tab_space_or_comma:
      return c == '\t' || c == ' ' || c == ',';
    // Type 11 has a name and no separator characters.
    default:
      return false;
  }
}

// ---- the read ----

namespace {

// A UTF-8 byte-order mark (pandas' "utf-8-sig", a spreadsheet's "CSV
// UTF-8") is no character of the text: the text starts behind it.
template <class I>
I behindByteOrderMark(const I& begin, const I& end) {
  static constexpr unsigned char mark[] = {0xEF, 0xBB, 0xBF};
  I pos = begin;
  for (const unsigned char byte : mark) {
    if (!(pos < end) || static_cast<unsigned char>(*pos) != byte) return begin;
    ++pos;
  }
  return pos;
}

}  // namespace

template <class H, class I>
returnCode cParser<H, I>::parseCsvFile(H& handler) {
  const I begin = behindByteOrderMark(handler.beginIterator, handler.endIterator);
  const I& textEnd = handler.endIterator;
  mCutRowCells = 0;
  mNoClosingQuoteFrom.reset();
  mFlagQuotedCellCut = false;
  if (!checkMightBeACsvFile(begin, textEnd)) return rc_failed;
  clearKeepSeparator();
  if (mSeparator == sep_automatic && !extractSeparator(begin, textEnd)) return rc_failed;
  if (!defineNbOfColumns(begin, textEnd)) return rc_failed;
  const I end = endOfWholeRows(begin, handler.endIterator);
  mFlagSampling = false;
  mTable.mFlagChecks = true;
  if constexpr (std::is_same_v<H, cParserBaseMappedIteratorHandler>) mMapped = &handler.memoryFile;
  bool read = readInBlocks(begin, end);
  mReadInBlocks = read;
  if (!read) {
    reserveCells(begin, end);
    I pos = begin;
    read = parseCsvDataAndHeader(pos, end);
  }
  mMapped = nullptr;
  if (!read) return rc_failed;
  const returnCode result = mFlagPartlyParsed || mCutRowCells != 0 ? rc_partly_parsed : rc_ok;
  if (mValidityRowInterval != 10000000 && mTable.mRowIndex < mValidityRowInterval) {
    if (mTable.mRowIndex == 0) return rc_failed;
    const double r = static_cast<double>(mTable.mRowIndex) / mValidityRowInterval;
    if (!mTable.checkDataFitsExpectations(0, r * mValidityRatio1, mValidityRatio2 / r))
      return rc_failed;
  }
  return result;
}

// Only mapped text can be looked at from its end; a file read through
// buffers is taken whole.
template <class H, class I>
I cParser<H, I>::endOfWholeRows(const I& begin, const I& end) {
  if constexpr (!std::is_same_v<I, cParserBaseMappedIterator>) {
    return end;
  } else {
    const char* first = begin.data();
    const char* last = end.data();
    const unsigned columns = mTable.getNbOfCols();
    if (columns == 0 || first == last || tableText::isLineEnd(last[-1])) return end;
    const char* lineStart = last;
    while (lineStart > first && !tableText::isLineEnd(lineStart[-1])) --lineStart;
    const char* rowStart = lastRowStart(first, lineStart, last);
    if (rowStart == first) return end;
    // The row alone, read as the read would, into a table of as many
    // columns, counting its cells.
    struct cRow {
      uint32_t begun = 0;  // cells the text holds a byte of
      uint32_t cells = 0;
      bool oneRow = true;
      bool comment = false;
      bool insideQuote = false;
    };
    const auto readRow = [&](const char* from) {
      cCsvParserTempData rowTable(mTable.mLogger);
      rowTable.mFlagChecks = false;
      rowTable.resizeCols(columns);
      cParser row(rowTable);
      row.takeSettingsOf(*this);
      row.mShortCells = false;
      row.mValidityRowInterval = 10000000;
      I pos(end.getDataStart(), from);
      row.parseData(pos, end);
      // The empty cell after a separator that ends the text holds no byte
      // of it; the end of the text ends the row's line as a line end would.
      const bool separatorLast = checkIsSeparator(last[-1]) && !row.mFlagTextEndsInQuote;
      const uint32_t cells = rowTable.mNbEntries;
      return cRow{separatorLast && cells > 0 ? cells - 1 : cells, cells, rowTable.mRowIndex <= 1,
                  !rowTable.mCommentLines.empty(), row.mFlagTextEndsInQuote};
    };
    cRow tail = readRow(rowStart);
    // Quotes that did not pair as cells do: the row is the last line.
    if (!tail.oneRow && rowStart != lineStart) {
      rowStart = lineStart;
      tail = readRow(rowStart);
    }
    if (tail.begun == 0 || tail.comment) return end;
    // A quoted cell the text ends inside is not whole, whatever the count.
    if (tail.cells >= columns && !tail.insideQuote && !mFlagLeaveOutUnendedLine) return end;
    mCutRowCells = tail.begun;
    return I(end.getDataStart(), rowStart);
  }
}

// A line end with an odd count of double quotes after it lies inside a
// quoted cell that closes further on, so the row goes on before it. A quote
// inside a plain cell upsets the count: no look goes further back than
// kLastRowLookBack bytes, and one that finds no line end with an even count
// takes the last line end.
template <class H, class I>
const char* cParser<H, I>::lastRowStart(const char* first, const char* lineStart, const char* last) {
  const char* limit = last - std::min<ptrdiff_t>(last - first, kLastRowLookBack);
  size_t quotes = static_cast<size_t>(std::count(lineStart, last, '"'));
  const char* rowStart = lineStart;
  while (quotes % 2 != 0 && rowStart != first) {
    const char* before = rowStart;
    while (before > first && tableText::isLineEnd(before[-1])) --before;
    while (before > first && !tableText::isLineEnd(before[-1])) --before;
    if (before < limit) return lineStart;
    quotes += static_cast<size_t>(std::count(before, rowStart, '"'));
    rowStart = before;
  }
  return quotes % 2 == 0 ? rowStart : lineStart;
}

template <class H, class I>
void cParser<H, I>::reserveCells(const I& begin, const I& end) {
  const size_t nbCols = mTable.mCols.size();
  if (nbCols == 0 || mSampledRows == 0 || mSampleBytes == 0) return;
  const uint64_t total = end.getPosition() - begin.getPosition();
  // A tenth more than the sample suggests, so that the store grows once;
  // never more cells than bytes, since every cell but the last ends in one.
  const uint64_t rows = total * mSampledRows / mSampleBytes;
  const uint64_t cells = std::min<uint64_t>((rows + rows / 10 + 1) * nbCols, total + nbCols);
  mTable.reserveEntries(static_cast<size_t>(cells));
  // The pages of the values that both the first rows and the last bytes
  // promise are taken at the start, in one run, never more than the file's
  // bytes. Taken a fault at a time over a read of seconds, they would meet
  // memory the system has meanwhile handed back to its host (a virtual
  // machine's free page reporting), where each first touch costs the host
  // a fault: freed memory, such as the old values a reload has just let go,
  // is at hand for a moment only.
  if constexpr (std::is_same_v<I, cParserBaseMappedIterator>) {
    const uint64_t promised = std::min(rows, rowsByLastBytes(begin.data(), end.data())) * nbCols;
    mTable.populateEntries(static_cast<size_t>(std::min<uint64_t>(promised, total / sizeof(double))));
  }
}

template <class H, class I>
bool cParser<H, I>::checkMightBeACsvFile(I pos, const I& end) const {
  auto skip = [&]() {
    while (pos < end && (tableText::isBlankOrTab(*pos) || tableText::isLineEnd(*pos))) ++pos;
  };
  skip();
  std::string line;
  if (!this->parseLine(pos, end, line)) return false;
  oxString::to_lower(line);
  // Markup, other tools' files and value-change dumps, whose declarations
  // would otherwise read as rows of text.
  for (const char* prefix : {"<?xml", "<html", "<!doctype", "% matlab m-file converted by",
                             "labview measurement", "synopsys inc", "$date", "$version", "$timescale",
                             "$comment", "$scope", "$var", "$enddefinitions"})
    if (line.rfind(prefix, 0) == 0) return false;
  skip();
  if (!this->parseLine(pos, end, line)) return false;
  oxString::to_lower(line);
  return line.rfind("hsim", 0) != 0;
}

template <class H, class I>
bool cParser<H, I>::defineNbOfColumns(const I& begin, const I& end) {
  mRowLimit = mSampleRows;
  if (!extractSeparator(begin, end, mSeparator, true)) {
    clearKeepSeparator();
    return false;
  }
  mTable.analyzeColumnTypes();
  const unsigned n = mTable.getNbOfCols();
  clearKeepSeparator();
  mTable.resizeCols(n);
  return true;
}

template <class H, class I>
bool cParser<H, I>::extractSeparator(const I& begin, const I& end, SepT type, bool sampling) {
  const uint32_t limit = mRowLimit;
  clear();
  mRowLimit = limit;
  mFlagSampling = sampling;
  mTable.mFlagChecks = false;
  setSeparator(type);
  if (!(begin < end)) return true;
  I pos = begin;
  for (;;) {
    if (!parseCsvDataAndHeader(pos, end)) return false;
    if (mRowLimit <= 29 && mTable.mCommentLines.size() > mRowLimit / 2) {
      mRowLimit += 10;
      if (!parseCsvDataAndHeader(pos, end)) return false;
    }
    mSampleBytes = pos.getPosition() - begin.getPosition();
    // A run stopped at the row limit leaves its last row open.
    mSampledRows = mTable.mRowIndex + (mFlagRowLimitReached ? 1 : 0);
    if (mTable.getNbOfCols() >= 1) return true;
    if (!mFlagRowLimitReached || mRowLimit > 29) return true;
    mRowLimit += 10;
    if (!(pos < end)) return true;
  }
}

template <class H, class I>
bool cParser<H, I>::extractSeparator(const I& begin, const I& end) {
  mRowLimit = mSampleRows;
  cCandidate best;
  uint32_t spaceIncomplete = 4294967295u;
  bool first = true;
  for (const SepT type : {sep_comma, sep_tab, sep_space, sep_multiple_space,
                          sep_tab_or_multiple_space, sep_semicolon, sep_colon, sep_tab_or_space,
                          sep_tab_space_or_comma}) {
    if (type == sep_tab_space_or_comma &&
        !((best.type == sep_tab_or_space || best.type == sep_tab_or_multiple_space) &&
          !best.commaSeen))
      continue;
    const bool ok = extractSeparator(begin, end, type, true);
    if (!ok) {
      if (type == sep_space) spaceIncomplete = 4294967295u;
      first = false;
      continue;
    }
    mTable.analyzeColumnTypes();
    cCandidate c;
    c.type = type;
    c.columns = mTable.getNbOfCols();
    const unsigned incomplete = mTable.getNumberOfIncompleteCols(0.7);
    c.complete = c.columns - std::min(c.columns, incomplete);
    c.errors = mTable.getNbOfErrors();
    c.numbersPerRow =
        static_cast<double>(mTable.getNumberOfDoubleNonEmptyEntries()) / (mTable.mRowIndex + 1.0);
    c.fill = mTable.getFillRatio();
    c.commaSeen = mFlagDecimalCommaSeen;
    if (first) {
      first = false;
      best = c;
      continue;
    }
    if (takesOver(c, best, incomplete, spaceIncomplete)) best = c;
  }
  clear();
  if (best.columns == 0) return false;
  setSeparator(best.type);
  mTable.resizeCols(0);
  return true;
}

template <class H, class I>
bool cParser<H, I>::parseCsvDataAndHeader(I& pos, const I& end) {
  mFlagDecimalCommaSeen = false;
  mFlagPartlyParsed = false;
  if (parseData(pos, end)) return true;
  const double stopped = static_cast<double>(pos.getPosition());
  const double length = static_cast<double>(end.getPosition());
  if (mTable.mRowIndex > 3 && 1.5 * stopped > length) {
    mFlagPartlyParsed = true;
    return true;
  }
  return false;
}

// ---- the row loop ----

template <class H, class I>
bool cParser<H, I>::isSimulatorTrailer(const std::string& text, I cellStart, const I& end) const {
  if (text == "End") return this->checkMatchesCase(cellStart, end, xyceTrailer);
  return text.size() > xyceTrailerLength && text.compare(0, xyceTrailerLength, xyceTrailer) == 0;
}

template <class H, class I>
void cParser<H, I>::startLine(I& pos, const I& end, bool& commentLine) {
  commentLine = false;
  if (!mFlagComments || !(pos < end) || *pos != mCommentChar) return;
  ++pos;
  I scan = pos;
  mTable.markCurrentRowAsCommentLine(this->getLine(scan, end));
  commentLine = true;
}

// True when reading goes on after the line end at pos; false with the
// loop's result in result.
template <class H, class I>
bool cParser<H, I>::endOfLine(I& pos, const I& end, bool& commentLine) {
  ++mLineNumber;
  mTable.newDataLine();
  if (!mTable.checkOrRecordExpectations(mValidityRowInterval, mValidityRatio1, mValidityRatio2))
    return false;
  while (pos < end && tableText::isLineEnd(*pos)) ++pos;
  if constexpr (std::is_same_v<I, cParserBaseMappedIterator>) {
    if (mMapped != nullptr) {
      const auto at = static_cast<uint64_t>(pos.data() - mMapped->data);
      if (at >= mReleasedTo + kReleaseStep) {
        mMapped->releasePages(mReleasedTo, at);
        mReleasedTo = at;
      }
    }
  }
  startLine(pos, end, commentLine);
  return true;
}

template <class H, class I>
bool cParser<H, I>::parseData(I& pos, const I& end) {
  // A sampling run that goes on where the last one stopped at its row
  // limit starts at the line end of the row that run left open: the row
  // ends there as at any line end, and no empty cell is read into it.
  const bool endsOpenRow =
      mFlagRowLimitReached && mTable.mCurrentCol > 0 && pos < end && tableText::isLineEnd(*pos);
  mFlagRowLimitReached = false;
  mFlagTrailerSeen = false;
  const bool dates =
      mFlagSampling && mFlagDateRecognition &&
      (mSeparator == sep_colon || mSeparator == sep_tab_or_space ||
       mSeparator == sep_tab_or_multiple_space || mSeparator == sep_tab_space_or_comma ||
       mSeparator == sep_tab_space_or_comma_alias);
  cDateCells dateCells;
  if (dates) dateCells.recognisers.emplace_back();

  mLineNumber = 1;
  bool commentLine = false;
  if (endsOpenRow) {
    if (!endOfLine(pos, end, commentLine)) return false;
  } else {
    startLine(pos, end, commentLine);
  }
  std::string text;
  const bool shortCells = shortCellsApply(dates);
  while (pos < end) {
    const bool rowTaken = shortCells && !mTable.mFlagCommentRow && takeShortCells(pos, end);
    if (!rowTaken) {
      if (*pos == ' ' || *pos == '\t') csvSkip(pos, end, true);
      bool taken = dates && !mTable.mFlagCommentRow && takeDateCell(pos, end, dateCells, text);
      if (!taken) taken = takePlainNumberCell(pos, end);
      if (!taken) takeTextOrNumberCell(pos, end, text);
      if (!mFlagSampling) releaseConsumed(pos);
      if (end < pos) return true;
    }
    if (!(pos < end) || tableText::isLineEnd(*pos)) {
      if (mLineNumber == mRowLimit) {
        mFlagRowLimitReached = true;
        return mTable.checkDataFitsExpectations(0, mValidityRatio1, mValidityRatio2);
      }
      if (!endOfLine(pos, end, commentLine)) return false;
      continue;
    }
    if (getByteClass(*pos) != byte_separator) return *pos == '\0';
    ++pos;
    if (mTable.mFlagCommentRow && mSeparator == sep_space)
      while (pos < end && checkIsSeparator(*pos)) ++pos;
    // A separator that ends the text ends a cell too, the row's last and
    // empty, and the row's line with it.
    if (!(pos < end)) {
      mTable.addEmptyValue();
      if (mLineNumber == mRowLimit) {
        mFlagRowLimitReached = true;
        return mTable.checkDataFitsExpectations(0, mValidityRatio1, mValidityRatio2);
      }
      return endOfLine(pos, end, commentLine);
    }
  }
  return true;
}

template <class H, class I>
bool cParser<H, I>::takeDateCell(I& pos, const I& end, cDateCells& dates, std::string& text) {
  const unsigned col = mTable.mCurrentCol;
  if (col == 0) ++dates.countedRows;
  if (dates.dateColumn.size() <= col) dates.dateColumn.resize(col + 1, -1);
  if (dates.dateColumn[col] == 0) return false;
  const I cellStart = pos;
  const auto mapped = dates.recogniserOfColumn.find(col);
  const size_t which = mapped != dates.recogniserOfColumn.end() ? mapped->second : dates.recognisers.size() - 1;
  double stamp = 0.0;
  const int kind = dates.recognisers[which].parseTimeAndDateString(pos, end, stamp);
  const bool isDate = kind != int{parserBaseDateAndTime::tdt_none} && dates.recognisers[which].checkTimeIsOk();
  if (isDate && mapped == dates.recogniserOfColumn.end()) {
    dates.recognisers.emplace_back();
    dates.recogniserOfColumn[col] = dates.recognisers.size() - 1;
  }
  if (dates.countedRows == 2) dates.dateColumn[col] = isDate ? 1 : 0;
  if (!isDate) {
    pos = cellStart;
    return false;
  }
  text.clear();
  for (I it = cellStart; it < pos; ++it) text += *it;
  mTable.addStringValue(text);
  return true;
}

template <class H, class I>
void cParser<H, I>::takeTextOrNumberCell(I& pos, const I& end, std::string& text) {
  const I cellStart = pos;
  if (!parseDataString(pos, end, text)) {
    csvSkip(pos, end, false);
    mTable.addEmptyValue();
    return;
  }
  const I afterText = pos;
  pos = cellStart;
  double re = 0.0, im = 0.0;
  bool commaUsed = false;
  const bool isReal = csvParseDouble(pos, end, re, commaUsed);
  bool isComplex = false;
  if (!isReal) {
    pos = cellStart;
    isComplex = csvParseComplex(pos, end, re, im);
  }
  if (!isReal && !isComplex) {
    pos = afterText;
    takeTextCell(cellStart, pos, end, text);
    return;
  }
  csvSkip(pos, end, false);
  if (pos < end && getByteClass(*pos) < byte_separator) {
    pos = afterText;
    mTable.addStringValue(std::move(text));
  } else if (isReal) {
    mTable.addDoubleValue(re, std::move(text));
    if (commaUsed) mFlagDecimalCommaSeen = true;
  } else {
    mTable.addComplexValue(re, im, text);
  }
}

template <class H, class I>
void cParser<H, I>::takeTextCell(const I& cellStart, I& pos, const I& end, std::string& text) {
  if (mFlagSampling && text.size() == 1 && checkIsPossibleSeparator(text[0])) {
    mTable.addEmptyValue();
  } else if (isSimulatorTrailer(text, cellStart, end)) {
    mTable.mFlagPrnFile = true;
    mFlagTrailerSeen = true;
    --mLineNumber;
    mTable.removeLastDataLine();
    pos = end;
  } else {
    mTable.addStringValue(std::move(text));
  }
}

// ---- cells ----

template <class H, class I>
bool cParser<H, I>::takePlainNumberCell(I& pos, const I& end) {
  if constexpr (!std::is_same_v<I, cParserBaseMappedIterator>) {
    return false;
  } else {
    // In the run modes the cell text stops before the blanks after the
    // number; the general path handles those.
    if (mSeparator == sep_multiple_space || mSeparator == sep_tab_or_multiple_space ||
        mSeparator == sep_tab_space_or_comma || !(pos < end))
      return false;
    // Local copies of the positions stay in registers; stepping through
    // the caller's iterator in memory costs more than the number itself.
    const char* const textStart = pos.data();
    const char first = *textStart;
    if (!(this->isNum(first) || first == '-' || first == '+' || first == '.')) return false;
    const I stop(pos.getDataStart(), end.data());
    I after(pos.getDataStart(), textStart);
    double value = 0.0;
    bool commaUsed = false;
    {
      // What parseDoubleNoUnits does, inlined. With units allowed a number
      // followed by a separator, a blank or the line end has no suffix and
      // reads the same; anything else goes through the unit reader.
      cDecimalDigits::Storage storage;
      cDecimalDigits digits(storage);
      bool negative = false;
      I number = after;
      const char* shortEnd = textStart;
      const bool shortReal = stop.data() - textStart >= parserBaseReals::kShortRealWindow &&
                             parserBaseReals::scanShortReal(shortEnd, value, mFlagDecimalCommaAllowed);
      if (shortReal) number = I(pos.getDataStart(), shortEnd);
      const bool scanned =
          shortReal || parserBaseReals::scanReal(number, stop, digits, negative, false,
                                                 mFlagDecimalCommaAllowed, commaUsed);
      const bool plainEnd = !(number < stop) || *number == ' ' || *number == '\t' ||
                            getByteClass(*number) >= byte_separator;
      if (scanned && (!mFlagAllowUnits || plainEnd)) {
        if (!shortReal) value = digits.toDouble(negative);
        after = number;
      } else if (!mFlagAllowUnits ||
                 !parsePlainNumber(after, stop, value, mFlagDecimalCommaAllowed, commaUsed)) {
        return false;
      }
    }
    if (after < stop && (*after == ' ' || *after == '\t')) {
      I blanks = after;
      csvSkip(blanks, stop, false);
      after = blanks;
    }
    if (after < stop && getByteClass(*after) < byte_separator) return false;
    // The text the general path reads: plain bytes up to the separator.
    // Number characters and the blanks skipped after them are plain unless
    // the separator is a character of the caller's choice.
    const char* textEnd = after.data();
    if (mSeparator == sep_other)
      for (const char* c = textStart; c < textEnd; ++c)
        if (getByteClass(*c) != byte_plain) return false;
    mTable.addDoubleValue(value, textStart, static_cast<size_t>(textEnd - textStart));
    if (commaUsed) mFlagDecimalCommaSeen = true;
    pos = after;
    return true;
  }
}

template <class H, class I>
bool cParser<H, I>::shortCellsApply(bool dates) const {
  // Blank separators end a number's text after the blanks, a separator of
  // the caller's choice may be a number's character: the general path
  // reads those.
  return std::is_same_v<I, cParserBaseMappedIterator> && mShortCells && !mFlagSampling && !dates &&
         mSeparator != sep_other && mSeparator != sep_multiple_space &&
         mSeparator != sep_tab_or_multiple_space && mSeparator != sep_tab_space_or_comma;
}

template <class H, class I>
bool cParser<H, I>::takeShortCells(I& pos, const I& end) {
  if constexpr (std::is_same_v<I, cParserBaseMappedIterator>) {
    const char* const stop = end.data();
    const char* at = pos.data();
    short_run run = takeShortCellsByWindows(at, stop);
    if (run == short_run::text_short) run = takeShortCellsOneByOne(at, stop);
    pos = I(pos.getDataStart(), at);
    return run == short_run::row_ended;
  } else {
    return false;
  }
}

// Cells of a run handed to the table a batch at a time, so that the
// table's counters and the store's row are updated once per batch. (Of
// the lexer's namespace: the lexer's templates hold it.)
struct cShortCells {
  static constexpr size_t kCells = 32;
  double values[kCells];
  const char* starts[kCells];
  const char* last = nullptr;
  size_t count = 0;
  void add(double value, const char* start, const char* end) {
    values[count] = value;
    starts[count] = start;
    last = end;
    ++count;
  }
  bool full() const { return count == kCells; }
  // Out of line: the runs that flatten their calls stop here.
  [[gnu::noinline]] void handTo(cCsvParserTempData& table) {
    table.addDoubleValues(values, starts, last, count);
    count = 0;
  }
};

// The number read from a cell's start ends exactly at the cell's end
// when the cell is a short decimal followed by its separator or a line
// end: no byte of a number is either.
template <class H, class I>
typename cParser<H, I>::short_run cParser<H, I>::takeShortCellsByWindows(const char*& at, const char* stop) {
#if defined(__x86_64__)
  if (parserBaseReals::shortRealsBySsse3()) return takeShortCellsInWindowsBySsse3(at, stop);
#endif
  return takeShortCellsInWindows<false>(at, stop);
}

#if defined(__x86_64__)
template <class H, class I>
typename cParser<H, I>::short_run cParser<H, I>::takeShortCellsInWindowsBySsse3(const char*& at, const char* stop) {
  return takeShortCellsInWindows<true>(at, stop);
}
#endif

template <class H, class I>
template <bool kBySsse3>
typename cParser<H, I>::short_run cParser<H, I>::takeShortCellsInWindows(const char*& at, const char* stop) {
  using tableText::kWindowBytes;
  if (mShortCellEnd == kNoOneCellEnd || stop - at < kWindowBytes) return short_run::text_short;
  const char cellEnd = static_cast<char>(mShortCellEnd);
  const bool commaIsPoint = mFlagDecimalCommaAllowed;
  cShortCells cells;
  const auto endRun = [&](short_run run) {
    cells.handTo(mTable);
    return run;
  };
  const char* window = at;
  uint64_t ends = tableText::lineEndsOrIn(window, cellEnd);
  for (;;) {
    while (ends == 0) {
      window += kWindowBytes;
      if (stop - window < kWindowBytes) return endRun(short_run::text_short);
      ends = tableText::lineEndsOrIn(window, cellEnd);
    }
    if (stop - at < parserBaseReals::kShortRealWindow) return endRun(short_run::text_short);
    const char* const cellStop = window + std::countr_zero(ends);
    ends &= ends - 1;
    double value = 0.0;
    bool taken = false;
#if defined(__x86_64__)
    if constexpr (kBySsse3) taken = parserBaseReals::scanShortRealToSsse3(at, cellStop, value, commaIsPoint);
#endif
    if constexpr (!kBySsse3) taken = parserBaseReals::scanShortRealTo(at, cellStop, value, commaIsPoint);
    if (!taken) return endRun(short_run::stopped);
    cells.add(value, at, cellStop);
    if (tableText::isLineEnd(*cellStop)) {
      at = cellStop;
      return endRun(short_run::row_ended);
    }
    at = cellStop + 1;
    if (cells.full()) cells.handTo(mTable);
  }
}

template <class H, class I>
typename cParser<H, I>::short_run cParser<H, I>::takeShortCellsOneByOne(const char*& at, const char* stop) {
  while (stop - at >= parserBaseReals::kShortRealWindow) {
    const char* number = at;
    double value = 0.0;
    if (!parserBaseReals::scanShortReal(number, value, mFlagDecimalCommaAllowed)) return short_run::stopped;
    const char separator = *number;
    if (!tableText::isLineEnd(separator) &&
        (getByteClass(separator) != byte_separator || tableText::isBlankOrTab(separator)))
      return short_run::stopped;
    if (takeShortCell(at, number, value)) return short_run::row_ended;
  }
  return short_run::text_short;
}

// A line end closes the row's last cell just as the general path reads
// it: a number with nothing after it, units allowed or not.
template <class H, class I>
bool cParser<H, I>::takeShortCell(const char*& at, const char* number, double value) {
  mTable.addDoubleValue(value, at, static_cast<size_t>(number - at));
  const bool rowEnds = tableText::isLineEnd(*number);
  at = rowEnds ? number : number + 1;
  return rowEnds;
}

template <class H, class I>
bool cParser<H, I>::takeConverted(I& pos, const I& end, std::string& text,
                                  unsigned& converted) const {
  std::string plain;
  if (this->convertUTF8Character(pos, end, plain)) {
    text += plain;
    return true;
  }
  if (!cParserBase<I>::convertExtendedAsciiCharacter(static_cast<unsigned char>(*pos), plain))
    return false;
  text += plain == "..." ? std::string("_") : plain;
  ++converted;
  ++pos;
  return true;
}

template <class H, class I>
bool cParser<H, I>::parseDataString(I& pos, const I& end, std::string& text) const {
  text.clear();
  const I saved = pos;
  unsigned converted = 0;
  bool ok = false;
  const char c = pos < end ? *pos : '\0';
  if (pos < end && c == '"')
    ok = parseQuotedDataString(pos, end, text, '"', converted);
  else if (pos < end && c == '{' && mTable.mFlagPrnFile)
    ok = parseQuotedDataString(pos, end, text, '}', converted);
  else
    ok = parseStdDataString(pos, end, text, converted);
  if (!ok || (text.size() > 1 && 2ull * converted > text.size())) {
    pos = saved;
    return false;
  }
  return true;
}

template <class H, class I>
bool cParser<H, I>::parseStdDataString(I& pos, const I& end, std::string& text,
                                       unsigned& converted) const {
  if constexpr (std::is_same_v<I, cParserBaseMappedIterator>) {
    // Mapped bytes are contiguous: the run of plain bytes is taken at once.
    const char* first = pos.data();
    const char* last = first;
    const char* stop = end.data();
    while (last < stop && getByteClass(*last) == byte_plain) ++last;
    text.append(first, static_cast<size_t>(last - first));
    pos = I(pos.getDataStart(), last);
  }
  while (pos < end) {
    const char c = *pos;
    switch (getByteClass(c)) {
      case byte_plain:
        text += c;
        ++pos;
        break;
      case byte_other:
        if (!takeConverted(pos, end, text, converted)) return false;
        break;
      default:
        return !text.empty();
    }
  }
  return true;
}

template <class H, class I>
bool cParser<H, I>::parseQuotedDataString(I& pos, const I& end, std::string& text, char close,
                                          unsigned& converted) const {
  ++pos;
  // Where the first line end would have ended the cell, should no closing
  // quote follow.
  struct cCut {
    I at;
    size_t length;
    unsigned converted;
  };
  std::optional<cCut> cut;
  while (pos < end) {
    const char c = *pos;
    if (c == close) {
      ++pos;
      // A doubled quote inside a quoted cell stands for one quote, as
      // spreadsheets and Python's csv module write it.
      if (close == '"' && pos < end && *pos == '"') {
        text += '"';
        ++pos;
        continue;
      }
      return true;
    }
    if (tableText::isLineEnd(c)) {
      const bool readOn = close == '"' && !(mNoClosingQuoteFrom && !(pos < *mNoClosingQuoteFrom));
      if (!readOn) {
        if (close == '"') mFlagQuotedCellCut = true;
        return !text.empty();
      }
      if (!cut) cut = cCut{pos, text.size(), converted};
      text += c;
      ++pos;
    } else if (isPrintable(c)) {
      text += c;
      ++pos;
    } else if (!takeConverted(pos, end, text, converted)) {
      return false;
    }
  }
  if (!cut) {
    mFlagTextEndsInQuote = true;
    return true;
  }
  mNoClosingQuoteFrom = cut->at;
  mFlagQuotedCellCut = true;
  pos = cut->at;
  text.resize(cut->length);
  converted = cut->converted;
  return !text.empty();
}

template <class H, class I>
bool cParser<H, I>::parsePlainNumber(I& pos, const I& end, double& value, bool allowComma,
                                     bool& commaUsed) const {
  commaUsed = false;
  if (mFlagAllowUnits)
    return this->parseDoubleWithUnits(pos, end, value, false, allowComma, commaUsed, true);
  return this->parseDoubleNoUnits(pos, end, value, false, allowComma, commaUsed);
}

template <class H, class I>
bool cParser<H, I>::csvParseDouble(I& pos, const I& end, double& value, bool& commaUsed) const {
  return csvParseDouble(pos, end, value, mFlagDecimalCommaAllowed, commaUsed);
}

template <class H, class I>
bool cParser<H, I>::csvParseDouble(I& pos, const I& end, double& value, bool allowComma,
                                   bool& commaUsed) const {
  commaUsed = false;
  if (!(pos < end)) return false;
  const char quote = *pos;
  if (quote == '"' || quote == '\'') {
    const I saved = pos;
    ++pos;
    if (!this->parseDoubleNoUnits(pos, end, value, false, true, commaUsed)) {
      pos = saved;
      return false;
    }
    while (pos < end && tableText::isBlankOrTab(*pos)) ++pos;
    if (pos < end && *pos == quote) {
      ++pos;
      return true;
    }
    pos = saved;
    commaUsed = false;
    return false;
  }
  if (parsePlainNumber(pos, end, value, allowComma, commaUsed)) return true;
  return this->parseDoubleInfNan(pos, end, value);
}

template <class H, class I>
bool cParser<H, I>::csvParseComplex(I& pos, const I& end, double& re, double& im) {
  if (!mFlagAllowComplex || !(pos < end) || *pos != '(') return false;
  const I saved = pos;
  ++pos;
  const I inside = pos;
  if (csvParseComplexImpl(pos, end, re, im, false)) return true;
  pos = inside;
  if (mFlagDecimalCommaAllowed && csvParseComplexImpl(pos, end, re, im, true)) return true;
  pos = saved;
  return false;
}

template <class H, class I>
bool cParser<H, I>::csvParseComplexImpl(I& pos, const I& end, double& re, double& im,
                                        bool allowComma) {
  bool reComma = false, imComma = false;
  if (!parsePlainNumber(pos, end, re, allowComma, reComma) || !(pos < end)) return false;
  const char divider = *pos;
  if (!((divider == ',' && !reComma) || divider == '\t' || divider == ' ' || divider == ':' ||
        divider == ';'))
    return false;
  ++pos;
  if (!parsePlainNumber(pos, end, im, allowComma, imComma) || !(pos < end) || *pos != ')')
    return false;
  ++pos;
  if (imComma) mFlagDecimalCommaSeen = true;
  return true;
}

template <class H, class I>
bool cParser<H, I>::csvSkip(I& pos, const I& end, bool atCellStart) const {
  const SepT type = mSeparator;
  const bool run = !atCellStart && (type == sep_multiple_space ||
                                    type == sep_tab_or_multiple_space ||
                                    type == sep_tab_space_or_comma);
  if (!(pos < end)) return false;
  const char first = *pos;
  if (first != ' ' && first != '\t' && !(run && first == ',')) return false;
  const I start = pos;
  if (!run) {
    const bool tabs = type == sep_comma || type == sep_space || type == sep_multiple_space ||
                      type == sep_semicolon || type == sep_colon || type == sep_other ||
                      type == sep_tab_or_multiple_space || type == sep_tab_space_or_comma;
    const bool blanks = type == sep_comma || type == sep_tab || type == sep_multiple_space ||
                        type == sep_semicolon || type == sep_colon || type == sep_other ||
                        type == sep_tab_or_multiple_space || type == sep_tab_space_or_comma;
    while (pos < end && ((tabs && *pos == '\t') || (blanks && *pos == ' '))) ++pos;
    return !(pos == start);
  }
  // A run of blanks (and one comma for type 10): the row loop takes its last
  // character as the one separator.
  I last = pos;
  bool comma = false;
  bool any = false;
  char lastChar = 0;
  while (pos < end) {
    const char c = *pos;
    if (c == ',' && type == sep_tab_space_or_comma) {
      if (comma) break;
      comma = true;
    } else if (!tableText::isBlankOrTab(c)) {
      break;
    }
    last = pos;
    lastChar = c;
    any = true;
    ++pos;
  }
  if (!any) return false;
  if (!(pos < end) || tableText::isLineEnd(*pos)) return true;
  if (type == sep_multiple_space && lastChar == '\t') return true;
  pos = last;
  return !(pos == start);
}

// Only a mapped text is read in blocks.
template <class H, class I>
bool cParser<H, I>::readInBlocks(const I&, const I&) {
  return false;
}

template class cParser<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>;
template class cParser<cParserBaseFileIteratorHandler, cParserBaseFileIterator>;

}  // namespace csvParser
}  // namespace ox3
