/*
 * Turns TecPlot ASCII text into plot sections. The file is mapped, or copied into a string when
 * mapping fails, and a parser object that lives for one call walks the bytes. Its lexer holds the
 * one cursor that the parsing steps share; a step that meets a word it does not handle puts the
 * cursor back for the next. The header comes first because its variable names set the column count
 * of each zone that follows. Zones are then read in a loop, those in point packing through a
 * temporary table that the tabulated-data reader copies into the model.
 */
#include "waveform/readers/cCurvePlotParserTecPlotAscii.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "base/files/cOxMemoryFile.h"
#include "base/files/fileContents.h"
#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseMappedIterator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace ox3 {

namespace {

// The TecPlot syntax over bytes in memory; the byte at `end` must be
// readable (a NUL or a line feed), as mappings and string copies have.
class cTecPlotLexer : public cParserBase<cParserBaseMappedIterator> {
 public:
  cTecPlotLexer(const char* begin, const char* end) : mBegin(begin), mPos(begin), mEnd(end) {}

  bool atEnd() const { return mPos >= mEnd; }

  // Blanks, tabs, line ends, commas; "#" to the end of its line.
  void skip() {
    while (mPos < mEnd) {
      const char c = *mPos;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
        ++mPos;
      } else if (c == '#') {
        while (mPos < mEnd && *mPos != '\n' && *mPos != '\r') ++mPos;
      } else {
        break;
      }
    }
  }

  // Up to a separator or "=", lower-cased.
  bool keyword(std::string& word) {
    word.clear();
    while (mPos < mEnd) {
      const char c = *mPos;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '=' || c == ',' || c == '"') break;
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      ++mPos;
    }
    // False means that nothing was consumed: the cursor already stood on a separator, "=", a quote
    // or the end.
    return !word.empty();
  }

  // There is no escape character, so the text runs to the next quote and may span lines. If no
  // closing quote follows, cursor and text stay as they were. Two quotes in a row give an empty
  // text and still succeed.
  bool quoted(std::string& text) {
    if (mPos >= mEnd || *mPos != '"') return false;
    const char* close = std::find(mPos + 1, mEnd, '"');
    if (close == mEnd) return false;
    text.assign(mPos + 1, close);
    mPos = close + 1;
    return true;
  }

  // Separators, "=", separators, then a quoted text or a word.
  bool equalsValue(std::string& text) {
    skip();
    // Separators skipped before a missing "=" stay consumed, so a caller that must go on from
    // there saves its own position first.
    if (mPos >= mEnd || *mPos != '=') return false;
    ++mPos;
    skip();
    // The quoted form is tried first because it may hold blanks and commas, which would end a bare
    // word. It may also be empty, while a bare word may not.
    if (quoted(text)) return true;
    text.clear();
    while (mPos < mEnd && *mPos != ' ' && *mPos != '\t' && *mPos != '\n' && *mPos != '\r' && *mPos != ',')
      text += *mPos++;
    return !text.empty();
  }

  bool number(double& value) {
    if (mPos >= mEnd) return false;
    // The iterators work on the same bytes as the cursor, which moves only when a number was
    // really read.
    cParserBaseMappedIterator it(mBegin, mPos), end(mBegin, mEnd);
    if (!parseDoubleNoUnits(it, end, value, false)) return false;
    mPos = it.data();
    return true;
  }

  // Tells data from keywords without consuming either, by reading a number and putting the cursor
  // back.
  bool numberAhead() {
    const char* saved = mPos;
    double value;
    const bool ok = number(value);
    mPos = saved;
    return ok;
  }

  bool endMarker() {
    static const char marker[] = "end of xyce(tm)";
    const size_t n = sizeof(marker) - 1;
    // The length is checked first so that the comparison, which indexes 15 characters ahead, stays
    // inside the buffer.
    if (static_cast<size_t>(mEnd - mPos) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(mPos[i])) != marker[i]) return false;
    // Whatever follows the marker on its line is dropped with it.
    mPos += n;
    while (mPos < mEnd && *mPos != '\n' && *mPos != '\r') ++mPos;
    return true;
  }

  const char* mBegin;
  const char* mPos;
  const char* mEnd;
};

class cTecPlotParser {
 public:
  cTecPlotParser(cCurvePlotDataFile& file, cCurvePlotParserOptions& options, const char* begin, const char* end)
      : mReader(file, options), mLexer(begin, end), mOptions(options) {}

  // The result only climbs: rc_parser_error until the header is read, rc_file_format_recognized
  // after it, rc_ok once one zone has been copied. Later zones that give no table do not lower it.
  returnCode parse(bool reload, const std::string& fileName, const std::vector<cCurvePlotDataSection*>& sections) {
    returnCode result = rc_parser_error;
    mReader.mFlagReload = reload;
    mReader.mSectionsToReload = sections;
    mReader.fileName = fileName;
    mReader.mFileName = fileName;
    mReader.fileDbType = fileDbSupport::db_tecplot;
    mReader.clearReloadFillOrder();
    try {
      if (!parseHeader()) return rc_parser_error;
      result = rc_file_format_recognized;
      while (parseZone()) {
        // Asked once per zone, before its numbers are read. An interruption answers rc_failed even
        // if earlier zones were already copied.
        if (mOptions.checkActionIsInterrupted()) {
          mReader.mFlagInterrupted = true;
          return rc_failed;
        }
        if (mDataPacking == packing_point && mVariableNames.size() >= 2) {
          cCsvParserTempData table(mOptions);
          // The flag comes from the zone title, so the table can be set up only after parseZone
          // has run.
          table.mFlagPrnFile = mReader.flagPrnFile;
          defineColumns(table);
          if (parseData(table) && mReader.copyTempCsvData(table)) result = rc_ok;
        } else {
          // The numbers must still be consumed, or the cursor would stay on them and the next
          // "zone" would not be found.
          skipNumbers();
        }
        mLexer.skip();
        if (mLexer.endMarker()) {
          mFlagXyce = true;
          break;
        }
        parseTextRecord();
      }
    } catch (const std::exception&) {
    }
    // After an exception this is the result reached before it, so a zone already copied still
    // counts.
    return result;
  }

  bool interrupted() const { return mReader.mFlagInterrupted; }

 private:
  // Succeeds only on reaching the word "zone", which is put back because parseZone reads it again.
  // An unknown keyword, a malformed value or the end of the text makes the header fail.
  bool parseHeader() {
    mVariableNames.clear();
    mFileTitle.clear();
    mFileType = file_type_unset;
    mLexer.skip();
    std::string word, value;
    for (;;) {
      const char* start = mLexer.mPos;
      if (!mLexer.keyword(word)) break;
      if (word == "zone") {
        mLexer.mPos = start;
        return true;
      }
      bool ok = true;
      if (word == "title") {
        ok = mLexer.equalsValue(mFileTitle);
      } else if (word == "variables") {
        ok = parseVariables();
      } else if (word == "filetype") {
        ok = mLexer.equalsValue(value);
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        mFileType = value == "full"       ? file_type_full
                    : value == "grid"     ? file_type_grid
                    : value == "solution" ? file_type_solution
                                          : file_type_unset;
        ok = ok && mFileType != file_type_unset;
      } else if (word == "datasetauxdata") {
        mLexer.skip();
        // Name and value share one string since neither is kept; only the form is checked.
        ok = mLexer.keyword(value) && mLexer.equalsValue(value);
      } else if (word == "text") {
        parseTextRecordImpl();
      } else {
        ok = false;
      }
      if (!ok) break;
      mLexer.skip();
    }
    return false;
  }

  bool parseVariables() {
    mLexer.skip();
    if (mLexer.atEnd() || *mLexer.mPos != '=') return false;
    ++mLexer.mPos;
    mLexer.skip();
    std::string name;
    // Only quoted names count, so the list ends at the first word without quotes: = "TIME", "V(1)"
    // ZONE gives two names and leaves the cursor at ZONE.
    while (mLexer.quoted(name)) {
      mVariableNames.push_back(name);
      mLexer.skip();
    }
    return !mVariableNames.empty();
  }

  // False means that no zone starts here, which ends the loop in parse. Once "zone" is read the
  // answer is true, however its settings end.
  bool parseZone() {
    // The packing does not carry over from the zone before; each zone has to name "point" itself.
    mDataPacking = packing_block;
    mZoneTitle.clear();
    mLexer.skip();
    const char* start = mLexer.mPos;
    std::string word, value;
    if (!mLexer.keyword(word) || word != "zone") {
      mLexer.mPos = start;
      return false;
    }
    for (;;) {
      mLexer.skip();
      // The first number ends the settings. In ZONE F=POINT T="run" 0 1 the cursor is left on the
      // 0, where parseData starts.
      if (mLexer.numberAhead()) return true;
      const char* at = mLexer.mPos;
      if (!mLexer.keyword(word)) return true;
      if (word == "t") {
        if (!mLexer.equalsValue(mZoneTitle)) return restore(at);
        std::string lower = mZoneTitle;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find("xyce") != std::string::npos) mFlagXyce = mReader.flagPrnFile = true;
      } else if (word == "f" || word == "datapacking") {
        if (!mLexer.equalsValue(value)) return restore(at);
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        if (value == "point")
          mDataPacking = packing_point;
        else if (value == "block")
          mDataPacking = packing_block;
        else
          return restore(at);
      } else if (word == "text") {
        parseTextRecordImpl();
      } else {
        return restore(at);
      }
    }
  }

  // Puts an unusable setting back and answers true for parseZone, since the zone itself was found.
  bool restore(const char* at) {
    mLexer.mPos = at;
    return true;
  }

  void parseTextRecord() {
    const char* start = mLexer.mPos;
    std::string word;
    if (mLexer.keyword(word) && word == "text")
      parseTextRecordImpl();
    else
      mLexer.mPos = start;
  }

  // Assignments of "x", "y" and "t", read and dropped.
  void parseTextRecordImpl() {
    std::string word, value;
    for (;;) {
      mLexer.skip();
      // A number or a word other than the three ends the record and stays unread. In X=5, Y=90,
      // T="a" ZONE the cursor stops at ZONE.
      if (mLexer.atEnd() || mLexer.numberAhead()) return;
      const char* at = mLexer.mPos;
      if (!mLexer.keyword(word) || (word != "t" && word != "x" && word != "y") || !mLexer.equalsValue(value)) {
        mLexer.mPos = at;
        return;
      }
    }
  }

  // Writes the names as the first row and closes it, so that the numbers from parseData start on a
  // row of their own.
  void defineColumns(cCsvParserTempData& table) const {
    table.clear();
    table.resizeCols(static_cast<unsigned>(mVariableNames.size()));
    std::string text;
    for (const std::string& name : mVariableNames) {
      table.addStringValue(name);
      text += "\"" + name + "\" ";
    }
    table.markCurrentRowAsCommentLine(text);
    table.newDataLine();
  }

  // Rows are cut by count alone, as line ends are skipped like blanks: with three variables, six
  // numbers on one line make two rows.
  bool parseData(cCsvParserTempData& table) {
    const size_t cols = mVariableNames.size();
    bool any = false;
    double value;
    for (;;) {
      mLexer.skip();
      if (!mLexer.number(value)) break;
      any = true;
      table.addDoubleValue(value, "", 0);
      if (table.mCurrentCol >= cols) table.newDataLine();
    }
    // Closes a last row that has fewer numbers than there are variables.
    if (table.mCurrentCol > 0) table.newDataLine();
    return any;
  }

  void skipNumbers() {
    double value;
    for (;;) {
      mLexer.skip();
      if (!mLexer.number(value)) return;
    }
  }

  // The "filetype" of the header; any other text is refused.
  enum file_type : unsigned { file_type_unset = 0, file_type_full = 1, file_type_grid = 2, file_type_solution = 3 };
  // How a zone's numbers are ordered: only points (a row per point) are read.
  enum data_packing : unsigned { packing_block = 0, packing_point = 1 };

  cCurvePlotParserTabulatedData mReader;
  cTecPlotLexer mLexer;
  cCurvePlotParserOptions& mOptions;
  std::string mFileTitle;
  // Filled by the header and then fixed; its size is the row length of each point zone.
  std::vector<std::string> mVariableNames;
  bool mFlagXyce = false;
  file_type mFileType = file_type_unset;
  data_packing mDataPacking = packing_block;
  std::string mZoneTitle;
};

}  // namespace

returnCode cCurvePlotParserTecPlotAscii::parseText(bool reload, const std::string& fileName,
                                                   const std::vector<cCurvePlotDataSection*>& sections,
                                                   const char* begin, const char* end) {
  // A fresh parser per call keeps names and flags of one text out of the next. It refers to the
  // bytes without copying them, so they must last until parse returns.
  cTecPlotParser parser(mDataFile, mOptions, begin, end);
  const returnCode result = parser.parse(reload, fileName, sections);
  mFlagInterrupted = parser.interrupted();
  return result;
}

returnCode cCurvePlotParserTecPlotAscii::parseFileImpl(bool reload, const std::string& fileName,
                                                       const std::vector<cCurvePlotDataSection*>& sections) {
  cOxMemoryFile mapped;
  if (mapped.openFile(fileName)) return parseText(reload, fileName, sections, mapped.data, mapped.data + mapped.size);
  // Read with plain reads: a read error (a directory) is no exception.
  const std::optional<std::string> copy = fileContents::read(fileName);
  // Reached only when the file could be neither mapped nor read.
  if (!copy) return rc_failed;
  return parseText(reload, fileName, sections, copy->data(), copy->data() + copy->size());
}

}  // namespace ox3
