#ifndef OX_WAVEFORM_TABLES_CSVPARSERLEXER_H
#define OX_WAVEFORM_TABLES_CSVPARSERLEXER_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIteratorHandler.h"
#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "waveform/tables/cCsvParserTempData.h"
#include "waveform/tables/cParserBaseDateAndTime.h"
#include "waveform/tables/csvSeparatorKinds.h"

namespace ox3 {
namespace csvParser {

// A mapped text of this many bytes or more is read in blocks of whole rows,
// a thread each.
constexpr uint64_t kBlockReadFrom = uint64_t{64} << 20;

// Settings and per-read state of the CSV lexer. The table model is
// referred to and must outlive the lexer.
class cBase {
 public:
  explicit cBase(cCsvParserTempData& table);

  void clear();
  void clearKeepSeparator();
  // Decimal commas are allowed for every type but Comma and Tab, Space or Comma.
  void setSeparator(SepT type);
  // Tab 2, blank 3, ',' 1, ':' 6, ';' 5; any other character is type 9.
  void setSeparator(char c);
  void setCommentChar(char c) {
    mCommentChar = c;
    mFlagComments = true;
  }
  void setValidityCriteria(unsigned rowInterval, double ratio1, double ratio2) {
    mValidityRowInterval = rowInterval;
    mValidityRatio1 = ratio1;
    mValidityRatio2 = ratio2;
  }
  // Every setting of `other` that decides how a cell reads.
  void takeSettingsOf(const cBase& other);
  bool checkIsSeparator(char c) const;
  // What a byte is inside a cell under the current separator.
  enum byte_class : unsigned char { byte_other = 0, byte_plain = 1, byte_separator = 2, byte_line_end = 3 };
  byte_class getByteClass(char c) const { return mByteClasses[static_cast<unsigned char>(c)]; }
  static bool checkIsPossibleSeparator(char c) { return c == ',' || c == ':' || c == ';'; }

  SepT mSeparator = sep_automatic;
  char mOtherSeparator = ',';
  bool mFlagDecimalCommaAllowed = true;
  bool mFlagDecimalCommaSeen = false;
  char mCommentChar = '#';
  bool mFlagComments = false;
  bool mFlagAllowUnits = false;
  bool mFlagAllowComplex = false;
  bool mFlagDateRecognition = true;
  bool mFlagSampling = false;
  bool mFlagPartlyParsed = false;
  cCsvParserTempData& mTable;
  uint32_t mRowLimit = 0;
  uint32_t mLineNumber = 0;
  uint32_t mSampleRows = 10;
  uint32_t mValidityRowInterval = 10000000;
  double mValidityRatio1 = 0.0;
  double mValidityRatio2 = 10.0;
  // Reading in blocks: from this size on, on this many threads (0: as many
  // as the cores this process may use). A read in blocks ends as the read
  // on one thread would, or is done again on one thread.
  uint64_t mBlockReadFrom = kBlockReadFrom;
  unsigned mReadThreads = 0;
  // Runs of short decimals read a run at a time (takeShortCells).
  bool mShortCells = true;
  // Whether the last read went in blocks.
  bool mReadInBlocks = false;
  // A text that grew since it was last read is being written: its last
  // line without a line end may be a number cut short, whatever its count
  // of cells, and is left out too.
  bool mFlagLeaveOutUnendedLine = false;
  // The cells of the last row when the text ends inside it (with fewer
  // cells than the table has columns, or without its line end in a text
  // that grew), and the read left it out; 0 when the read took every row.
  uint32_t mCutRowCells = 0;

 protected:
  // Rebuilt whenever the separator changes, so that cells are scanned by
  // table look-up.
  void updateByteClasses();
  byte_class mByteClasses[256] = {};
  // Besides the line ends, the one byte that ends a short cell under the
  // current separator (its one separator that is no blank, or a line end
  // when all of them are blanks), or kNoOneCellEnd when there are more.
  static constexpr int kNoOneCellEnd = -1;
  int mShortCellEnd = '\n';
  // Set by the row loop when it stopped at the row limit.
  bool mFlagRowLimitReached = false;
  // Set by the row loop when a simulator's trailer ended the text.
  bool mFlagTrailerSeen = false;
  // Bytes and rows of the last sampling run, to size the cell store once.
  uint64_t mSampleBytes = 0;
  uint32_t mSampledRows = 0;
};

// The CSV lexer over one kind of source. Cell readers leave the position
// after what they read on success and restore it on failure.
template <class Handler, class Iterator>
class cParser : public cBase, public cParserBase<Iterator> {
 public:
  explicit cParser(cCsvParserTempData& table) : cBase(table) {}

  returnCode parseCsvFile(Handler& handler);
  bool checkMightBeACsvFile(Iterator begin, const Iterator& end) const;
  bool extractSeparator(const Iterator& begin, const Iterator& end);
  bool extractSeparator(const Iterator& begin, const Iterator& end, SepT type, bool sampling);
  bool defineNbOfColumns(const Iterator& begin, const Iterator& end);
  bool parseCsvDataAndHeader(Iterator& pos, const Iterator& end);
  bool parseData(Iterator& pos, const Iterator& end);
  bool parseDataString(Iterator& pos, const Iterator& end, std::string& text) const;
  bool parseStdDataString(Iterator& pos, const Iterator& end, std::string& text,
                          unsigned& converted) const;
  // A double-quoted cell goes on over line ends (kept in the text) to its
  // closing quote, as spreadsheets and pandas write a cell that holds one;
  // only where no closing quote follows does the line end end the cell.
  bool parseQuotedDataString(Iterator& pos, const Iterator& end, std::string& text, char close,
                             unsigned& converted) const;
  bool csvParseDouble(Iterator& pos, const Iterator& end, double& value, bool& commaUsed) const;
  bool csvParseDouble(Iterator& pos, const Iterator& end, double& value, bool allowComma,
                      bool& commaUsed) const;
  bool csvParseComplex(Iterator& pos, const Iterator& end, double& re, double& im);
  bool csvParseComplexImpl(Iterator& pos, const Iterator& end, double& re, double& im,
                           bool allowComma);
  bool csvSkip(Iterator& pos, const Iterator& end, bool atCellStart) const;

 private:
  // One character of a cell that is not printable ASCII: its transliteration
  // appended; false for a byte that converts to nothing.
  bool takeConverted(Iterator& pos, const Iterator& end, std::string& text,
                     unsigned& converted) const;
  // A cell that is a plain number followed by its separator, read in one
  // pass over mapped text with the outcome of the general path; false (pos
  // unchanged) for every other cell.
  bool takePlainNumberCell(Iterator& pos, const Iterator& end);
  // What a read learns of date cells as it goes: a recogniser for each
  // column that had a date, and whether a column holds dates (-1 not yet
  // known, 0 no, 1 yes), decided on its second row.
  struct cDateCells {
    std::vector<cParserBaseDateAndTime<Iterator>> recognisers;
    std::map<unsigned, size_t> recogniserOfColumn;
    std::vector<signed char> dateColumn;
    unsigned countedRows = 0;
  };
  // A cell that is a date or time in a column that may hold them; false
  // (pos unchanged) for any other.
  bool takeDateCell(Iterator& pos, const Iterator& end, cDateCells& dates, std::string& text);
  // Any other cell: a number, complex or real, with the text it came from,
  // a text, an empty cell, or the simulator's trailer that ends the read.
  void takeTextOrNumberCell(Iterator& pos, const Iterator& end, std::string& text);
  void takeTextCell(const Iterator& cellStart, Iterator& pos, const Iterator& end, std::string& text);
  // Whether the cells of this read may go through takeShortCells.
  bool shortCellsApply(bool dates) const;
  // The run of short decimals each followed by a separator that is not a
  // blank, from pos on: each read as the general path reads it and its
  // separator passed, so that pos is left at the start of a cell that the
  // general path reads, or, when the last of them closes its row, at the
  // line end (true).
  bool takeShortCells(Iterator& pos, const Iterator& end);
  // How a run of takeShortCells ends: at a cell that is no short decimal
  // or not followed by a separator or line end, at a line end, or where
  // the text left is too short for the way it is read.
  enum class short_run { stopped, row_ended, text_short };
  // The run with the cells' ends found a window of the text at a time, so
  // that each number is read from a start known beforehand; the run one
  // cell at a time; the cell [at, number) of that value taken, at left
  // after its separator or at the line end that ends its row (true).
  short_run takeShortCellsByWindows(const char*& at, const char* stop);
  // Its numbers read sixteen bytes at a time where the processor can, or
  // word-wise.
  template <bool kBySsse3>
  short_run takeShortCellsInWindows(const char*& at, const char* stop);
#if defined(__x86_64__)
  [[gnu::target("ssse3"), gnu::flatten]] short_run takeShortCellsInWindowsBySsse3(const char*& at,
                                                                                 const char* stop);
#endif
  short_run takeShortCellsOneByOne(const char*& at, const char* stop);
  bool takeShortCell(const char*& at, const char* number, double value);
  bool parsePlainNumber(Iterator& pos, const Iterator& end, double& value, bool allowComma,
                        bool& commaUsed) const;
  bool endOfLine(Iterator& pos, const Iterator& end, bool& commentLine);
  void startLine(Iterator& pos, const Iterator& end, bool& commentLine);
  void reserveCells(const Iterator& begin, const Iterator& end);
  // The rows read on several threads, each block of whole rows into a
  // table of its own, then joined in order; false (the table as it was)
  // where one thread reads the text, or where a block did not end as the
  // read on one thread would have there.
  bool readInBlocks(const Iterator& begin, const Iterator& end);
  // Where the whole rows of the text end: before a last row that has no
  // line end and fewer cells than the columns or ends inside a quoted cell
  // (a file still being written, cut inside a cell), or no line end at all
  // in a text that grew, else at the end. Sets mCutRowCells.
  Iterator endOfWholeRows(const Iterator& begin, const Iterator& end);
  // Where the row that holds the end of the mapped text starts: after the
  // last line end outside a double-quoted cell (lineStart: after the last
  // line end of all).
  static const char* lastRowStart(const char* first, const char* lineStart, const char* last);
  static constexpr ptrdiff_t kLastRowLookBack = ptrdiff_t{1} << 20;
  // The trailer line of one circuit simulator's print output.
  bool isSimulatorTrailer(const std::string& text, Iterator cellStart, const Iterator& end) const;

  // A mapped file read outside sampling: the pages behind the lexer go back
  // to the system every few megabytes (texts kept as spans of them fault
  // them in again when asked for), so a large file is never resident whole.
  static constexpr uint64_t kReleaseStep = uint64_t{8} << 20;
  const cOxMemoryFile* mMapped = nullptr;
  uint64_t mReleasedTo = 0;
  // From here on no double-quoted cell finds its closing quote before the
  // end of the text (a cell read on from before this point reached the end
  // without one), so that each sampling run does not read the rest of a
  // large text again for a quote that is never closed.
  mutable std::optional<Iterator> mNoClosingQuoteFrom;
  // Set when a line end ended a double-quoted cell for want of its closing
  // quote before the end of the text. A block of rows read on a thread of
  // its own ends where the text goes on: its read is no read of the whole
  // text when this is set.
  mutable bool mFlagQuotedCellCut = false;
  // Set when the text ends inside a double-quoted cell that holds no line
  // end: a cell still being written.
  mutable bool mFlagTextEndsInQuote = false;
};

template <>
bool cParser<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>::readInBlocks(
    const cParserBaseMappedIterator& begin, const cParserBaseMappedIterator& end);

extern template class cParser<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>;
extern template class cParser<cParserBaseFileIteratorHandler, cParserBaseFileIterator>;

}  // namespace csvParser
}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CSVPARSERLEXER_H
