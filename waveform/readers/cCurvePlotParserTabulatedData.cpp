/*
 * Has cCsvParser turn a file or a text into a table of typed cells, then decides which layout the
 * table has and hands it to the copy routine for that layout. Naming the columns comes first,
 * because it also sets the layout flags and the style rows that the choice of routine, the column
 * types and the curve properties depend on. The remaining helpers translate a column into a model
 * type, a curve name and display properties. Reloads take the same path and also compare the
 * file's size with the one recorded at the last read.
 */
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/tables/cCsvParser.h"
#include "waveform/readers/readerTexts.h"

namespace ox3 {

using namespace curvePlotProperties;
using csvParserTempData::col_type;

namespace {

// A double-quoted text or a run up to a blank, tab or line end.
std::string readWord(const std::string& text, size_t& pos) {
  // The quotes are dropped and pos ends behind the closing one: for "a b" c in the text, the word
  // is a b and pos is on the blank after it. Without a closing quote the rest of the text is the
  // word, and at the end of the text the word is empty.
  std::string word;
  if (pos < text.size() && text[pos] == '"') {
    const size_t close = text.find('"', pos + 1);
    const size_t end = close == std::string::npos ? text.size() : close;
    word = text.substr(pos + 1, end - pos - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    return word;
  }
  while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\n' && text[pos] != '\r')
    word += text[pos++];
  return word;
}

void skipBlanks(const std::string& text, size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

// The result is stored as the table's date type. Compact and dotted forms share the code of their
// plain order, and 0 leaves the table's own setting untouched.
int dateOrderOf(derivedCurveFunction::double_data_conversion_type conversion) {
  switch (conversion) {
    case derivedCurveFunction::date_month_day_year:
    case derivedCurveFunction::date_month_day_year_compact: return 3;
    case derivedCurveFunction::date_day_month_year:
    case derivedCurveFunction::date_day_dot_month_year:
    case derivedCurveFunction::date_day_month_year_compact:
    case derivedCurveFunction::date_day_dot_month_year_compact: return 4;
    case derivedCurveFunction::date_year_month_day:
    case derivedCurveFunction::date_year_month_day_compact: return 5;
    default: return 0;
  }
}

bool isDateKind(col_type kind) {
  return kind == csvParserTempData::col_time_stamp || kind == csvParserTempData::col_time_stamp_ms ||
         kind == csvParserTempData::col_date;
}

}  // namespace

cCurvePlotParserTabulatedData::cCurvePlotParserTabulatedData(cCurvePlotDataFile& dataFile,
                                                             cCurvePlotParserOptions& options)
    : cCurveParserIntermediate(dataFile, options), flagFloatValues(options.flagConvertToFloat) {}

returnCode cCurvePlotParserTabulatedData::reloadFile(const std::string& path,
                                                     const std::vector<cCurvePlotDataSection*>& sections) {
  // Both members must be set before the parse starts; checkFileGrewSinceRead, for one, finds no
  // growth unless this flag is set.
  mFlagReload = true;
  mSectionsToReload = sections;
  return parseFileOrString(path, true);
}

namespace {

// A size that cannot be read counts as 0, which never compares as grown and, once recorded,
// switches off the next growth test.
uint64_t sizeOfFile(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<uint64_t>(size);
}

}  // namespace

// A recorded size of 0 means that no size is known, so no growth is claimed. From 1000 to 1200
// bytes the file has grown; an equal or smaller size, as after a rewrite, has not.
bool cCurvePlotParserTabulatedData::checkFileGrewSinceRead(const std::string& path, uint64_t size) const {
  const cFileDbSupport* record = mFlagReload ? mDataFile.findDbSupportPtr(path) : nullptr;
  return record != nullptr && record->sizeAtLastRead != 0 && size > record->sizeAtLastRead;
}

returnCode cCurvePlotParserTabulatedData::parseFileOrString(const std::string& pathOrText, bool isFile) {
  fileName.clear();
  flagPrnFile = false;
  if (isFile) {
    fileName = pathOrText;
    flagPrnFile = readerText::lowered(std::filesystem::path(pathOrText).extension().string()) == ".prn";
  }
  mFileName = fileName;
  clearReloadFillOrder();
  try {
    cCsvParser reader(mOptions);
    static_cast<cOxLogger&>(reader) = mOptions;  // its own messages reach the same call-back
    reader.setCommentChar('#');
    reader.mFlagAllowUnits = true;
    reader.mFlagAllowComplex = true;
    reader.setValidityCriteria(20, 0.7, 0.3);
    reader.setSeparator(mOptions.csvColumnSeparator);
    cTable& table = reader.tempData();
    table.mFlagPrnFile = flagPrnFile;
    if (const int order = dateOrderOf(mOptions.timeStampConversion); order != 0)
      table.mDateType = static_cast<uint32_t>(order);
    int code;
    uint64_t size = 0;
    if (isFile) {
      fileDbType = fileDbSupport::db_tabulated;
      // The size is taken before the reading starts, so bytes appended meanwhile still count as
      // growth at the next reload.
      size = sizeOfFile(pathOrText);
      reader.mFlagTextGrew = checkFileGrewSinceRead(pathOrText, size);
      code = reader.parseCsvFile(pathOrText);
    } else {
      fileDbType = fileDbSupport::db_tool_box;
      code = reader.parseCsvString(pathOrText);
    }
    // A partly parsed table is still copied, and its code is handed on at the end; any other code
    // than these two stops here with nothing copied.
    if (code != rc_ok && code != rc_partly_parsed) return static_cast<returnCode>(code);
    if (table.getNbOfCols() == 0) return rc_failed;
    // The table received this flag before the parse; taking it back makes the copy routines follow
    // the table's final setting.
    flagPrnFile = table.mFlagPrnFile;
    if (!copyTempCsvData(table)) return rc_failed;
    // The size is recorded only after a successful copy, so a failed read keeps the earlier size
    // as the base of the next comparison.
    if (cFileDbSupport* record = isFile ? mDataFile.findDbSupportPtr(pathOrText) : nullptr)
      record->sizeAtLastRead = size;
    return static_cast<returnCode>(code);
  } catch (const std::exception&) {
    return rc_failed;
  }
}

// The order of the tests is the priority of the layouts: a format line wins over a header of
// column pairs, and the general copy takes what no other routine accepted. The column names must
// be defined first, since that step sets both flags tested here.
bool cCurvePlotParserTabulatedData::copyTempCsvData(cTable& table) {
  defineColNames(table);
  if (flagFormat) {
    table.removeEmptyAndStringColumns();
    copyFormatedTempCsvData(table);
    return true;
  }
  if (flagCadenceFormat) {
    copyCadenceFormatTmpCsvData(table);
    return true;
  }
  // Empty columns go before the column count is looked at, because their removal can leave a
  // single column, which has its own routine, or none at all.
  table.removeEmptyColumns(mOptions.flagEmptyColumnRule, true);
  if (table.getNbOfCols() == 0) return false;
  // A netlist or any other text read as a table has no column to plot.
  if (!table.checkHasNumericColumn()) {
    mOptions.errorMsg((fileName.empty() ? std::string("The text") : "The file \"" + fileName + "\"") +
                      " has no column of numbers, so it is no table of values.");
    return false;
  }
  if (table.getNbOfCols() == 1) return copySingleColTempCsvData(table);
  if (mOptions.flagParseSweepMatrices && copySweepMatrixTempCsvData(table)) return true;
  copyUnformatedTempCsvData(table);
  return true;
}

// ---- layout and names

void cCurvePlotParserTabulatedData::analyzeFirstCommentLine(const cTable& table) {
  // Everything is reset first, so a table without a format line cannot inherit the layout of one
  // handled before it.
  flagFormat = flagComplexFormat = flag2dSweep = false;
  complexRepresentation = pair_real_imaginary;
  sweepParameterName.clear();
  if (table.mCommentLines.empty()) return;
  const std::string& text = table.mCommentLines.front().mText;
  size_t pos = 0;
  // The keyword must begin the comment text: a leading blank would make this word empty.
  if (readerText::lowered(readWord(text, pos)) != "format") return;
  flagFormat = true;
  skipBlanks(text, pos);
  const std::string word = readerText::lowered(readWord(text, pos));
  struct cKeyword {
    const char* word;
    bool complex, sweep;
    unsigned representation;
  };
  static constexpr cKeyword keywords[] = {{"table", false, false, pair_real_imaginary},
                                          {"complex-ri", true, false, pair_real_imaginary},
                                          {"complex-ma", true, false, pair_magnitude_degrees},
                                          {"complex-mp", true, false, pair_magnitude_radians},
                                          {"2dsweep", false, true, pair_real_imaginary},
                                          {"2dsweep-ri", true, true, pair_real_imaginary},
                                          {"2dsweep-ma", true, true, pair_magnitude_degrees},
                                          {"2dsweep-mp", true, true, pair_magnitude_radians}};
  // For example, format 2dsweep-ma Vg sets both flags, selects magnitude with degrees and takes Vg
  // as the parameter name. An unknown word leaves flagFormat set with the plain real layout.
  for (const cKeyword& k : keywords) {
    if (word != k.word) continue;
    flagComplexFormat = k.complex;
    flag2dSweep = k.sweep;
    complexRepresentation = k.representation;
    if (flag2dSweep) {
      skipBlanks(text, pos);
      sweepParameterName = readWord(text, pos);
    }
  }
}

// Entries are stored row by row, so the first n are the header row. Only the last word of each
// cell is compared, with its case: "a X" and "a Y" form a pair, while "a x" rejects the whole
// table. The names in front of that word are not compared with each other.
void cCurvePlotParserTabulatedData::analyzeFirstNoncommentLine(const cTable& table) {
  flagCadenceFormat = false;
  const unsigned n = table.getNbOfCols();
  if (!table.mCommentLines.empty() || n < 2 || n % 2 != 0 || table.getNbOfRows() < 2) return;
  for (unsigned c = 0; c < n; ++c) {
    const std::string text = table.mEntries[c].mText;
    const size_t blank = text.rfind(' ');
    if (text.size() < 3 || blank == std::string::npos) return;
    const std::string word = text.substr(blank + 1);
    const bool ok = c % 2 == 0 ? word == "X" : (word == "Logic" || word == "LogicBus" || word == "Y");
    if (!ok) return;
  }
  flagCadenceFormat = true;
}

void cCurvePlotParserTabulatedData::defineColNames(cTable& table) {
  analyzeFirstCommentLine(table);
  if (!flagFormat) analyzeFirstNoncommentLine(table);
  const unsigned n = table.getNbOfCols();
  // With complex pairs, one sweep column is followed by two columns for each curve, so 5 columns
  // need only 3 names.
  const unsigned m = flagComplexFormat ? (n - 1) / 2 + 1 : n;
  if (table.checkColNamesAreEmpty(m)) {
    if (flagFormat || flagCadenceFormat) {
      table.defineColNamesFromFirstNonCommentRow(true);
    } else {
      unsigned commentIndex = 0;
      const unsigned c = table.getNumberOfColNamesFromFirstCommentRow(commentIndex);
      const unsigned d = table.getNumberOfColNamesFromFirstNonCommentRow();
      // A comment row with exactly one name for each column is preferred. Next comes a comment row
      // that is one name short, but only when no header row exists, then the header row, and last
      // a comment row with any other number of names. With 3 columns, a comment "a b" names the
      // second and third.
      bool done = c == n && table.defineColNamesFromCommentRow(commentIndex);
      // One name fewer than columns: the unnamed one is the sweep in front.
      if (!done && c + 1 == n && d == 0) done = table.defineColNamesFromCommentRowFromSecondCol(commentIndex);
      if (!done && d != 0) done = table.defineColNamesFromFirstNonCommentRow(false);
      if (!done && c != 0) table.defineColNamesFromCommentRow(commentIndex);
    }
  }
  colourRow = lineStyleRow = symbolRow = noRow;
  if (flagCadenceFormat || flagFormat || n == 0) return;
  for (const cTable::cCommentLine& line : table.mCommentLines) {
    // Rows that the table does not hold completely are passed over. The product is formed in 64
    // bits so that a large row number cannot wrap and slip through this test.
    if ((uint64_t{line.mRow} + 1) * n > table.mEntries.size()) continue;
    // A comment row defines colours, line styles or symbols only if each of its non-empty cells
    // passes that check; one number rules the row out, and a row of empty cells says nothing.
    // Blanks become underscores beforehand, so "Dark Blue" is tested as dark_blue. When several
    // rows qualify for the same style, the last one is used.
    bool colour = true, style = true, symbol = true, anyText = false, number = false;
    for (unsigned c = 0; c < n && !number; ++c) {
      const cCsvParserTempDataEntry cell = table.mEntries[size_t{line.mRow} * n + c];
      if (cell.mType == csvParserTempData::col_real || cell.mType == csvParserTempData::col_complex) {
        number = true;
        break;
      }
      if (cell.mText.empty()) continue;
      anyText = true;
      std::string text = readerText::lowered(cell.mText);
      std::replace(text.begin(), text.end(), ' ', '_');
      colour = colour && checkStringDefinesColour(text);
      style = style && checkStringDefinesLineStyle(text);
      symbol = symbol && checkStringDefinesLineSymbol(text);
    }
    if (number || !anyText) continue;
    if (colour) colourRow = line.mRow;
    if (style) lineStyleRow = line.mRow;
    if (symbol) symbolRow = line.mRow;
  }
}

// Numbers start at 1 for parameters and again at 0 for sweeps and for values. With p = 2, s = 1
// and five unnamed columns the names are param_1, param_2, x, y_0 and y_1, where a date column is
// called time instead of x. Columns that already have a name keep it but still use up a number.
void cCurvePlotParserTabulatedData::completeColNames(cTable& table, unsigned p, unsigned s) const {
  unsigned number = 1;
  for (unsigned c = 0; c < table.getNbOfCols(); ++c, ++number) {
    if (c == p || c == p + s) number = 0;
    cTable::cCsvCol& col = table.mCols[c];
    if (!col.mName.empty()) continue;
    if (c < p) {
      col.mName = p == 1 ? "param" : "param_" + std::to_string(number);
    } else if (c < p + s) {
      col.mName = s != 1 ? "x_" + std::to_string(number) : isDateKind(col.mType) ? "time" : "x";
    } else {
      col.mName = "y_" + std::to_string(number);
    }
  }
}

// Two or more sweeps give the matrix form of a kind, unless a scalar is asked for. textSize is set
// only for results that store texts of constant size and is 0 otherwise. A column beyond the table
// gives unclear.
data_type cCurvePlotParserTabulatedData::getColumnDataType(const cTable& table, unsigned col, unsigned s,
                                                           unsigned& textSize, bool scalar) const {
  textSize = 0;
  if (col >= table.getNbOfCols()) return unclear;
  const col_type kind = table.mCols[col].mType;
  const bool matrix = !scalar && s >= 2;
  const auto pick = [&](data_type single, data_type dbl) { return flagFloatValues ? single : dbl; };
  switch (kind) {
    case csvParserTempData::col_real:
    case csvParserTempData::col_index:
      if (scalar) return pick(data_float, data_double);
      // In a complex format two real columns make up one curve, so a real column already yields a
      // complex type.
      if (flagComplexFormat)
        return matrix ? pick(data_float_complex_sweep_matrix, data_double_complex_sweep_matrix)
                      : pick(data_float_complex, data_double_complex);
      return matrix ? pick(data_float_sweep_matrix, data_double_sweep_matrix) : pick(data_float, data_double);
    case csvParserTempData::col_complex:
      return matrix ? pick(data_float_complex_sweep_matrix, data_double_complex_sweep_matrix)
                    : pick(data_float_complex, data_double_complex);
    case csvParserTempData::col_string: return matrix ? data_uint32_string_sweep_matrix : data_uint32_string;
    case csvParserTempData::col_fixed_length_string:
      textSize = table.getMaxStringSize(col);
      return matrix ? data_constant_size_string_sweep_matrix : data_constant_size_string;
    // Dates stay double even when flagFloatValues is set; createColType relies on this, as it
    // gives the date unit only to data_double.
    case csvParserTempData::col_time_stamp:
    case csvParserTempData::col_time_stamp_ms:
    case csvParserTempData::col_date: return matrix ? data_double_sweep_matrix : data_double;
    case csvParserTempData::col_enum:
      return scalar ? data_uint32_string : matrix ? data_uint32_string_sweep_matrix : discrete;
    case csvParserTempData::col_enum_steady:
      return scalar ? data_uint32_string : matrix ? data_uint32_string_sweep_matrix : sparse_discrete;
    case csvParserTempData::col_fixed_length_enum:
    case csvParserTempData::col_fixed_length_enum_steady:
      // Enum columns are kept as discrete values only for an ordinary curve over one sweep. As a
      // scalar or in a matrix they are stored as texts again and then need the text size.
      if (!scalar && !matrix) return kind == csvParserTempData::col_fixed_length_enum ? discrete : sparse_discrete;
      textSize = table.getMaxStringSize(col);
      return scalar ? data_constant_size_string : data_constant_size_string_sweep_matrix;
    default: return unclear;
  }
}

const cCurvePlotDataType* cCurvePlotParserTabulatedData::createColType(const std::string& name, data_type kind,
                                                                       col_type colKind, unsigned extra,
                                                                       bool sweep,
                                                                       const std::set<std::string>& texts) {
  curvePlotDataType::dataUnit unit = curvePlotDataType::undefined_unit;
  if (kind == data_double && isDateKind(colKind)) {
    unit = curvePlotDataType::date;
  } else {
    // The guess works on a copy, which leaves the name intact for the sweep type below.
    std::string guessed = name;
    unit = curvePlotDataType::guessUnitFromVariableName(guessed);
  }
  // A sweep type carries the column's name only when no unit was found for it. Discrete types are
  // built from the set of their texts, the remaining ones from the number in extra.
  if (sweep)
    return mDataFile.addType(unit != curvePlotDataType::undefined_unit ? std::string() : name, kind, unit, extra);
  if (kind == sparse_discrete || kind == discrete) return mDataFile.addType(std::string(), kind, unit, texts);
  return mDataFile.addType(std::string(), kind, unit, extra);
}

void cCurvePlotParserTabulatedData::defineCurveProperties(const cTable& table, unsigned col,
                                                          cCurvePlotProperties& properties) const {
  properties.clearProperties();
  const unsigned n = table.getNbOfCols();
  if (n == 0 || col >= n) return;
  const unsigned rows = table.getNbOfRows();
  const std::pair<unsigned, property_type> styles[] = {
      {colourRow, property_color}, {lineStyleRow, property_line_style}, {symbolRow, property_symbol}};
  for (const auto& [row, kind] : styles) {
    // noRow is the largest unsigned value, so a style that no comment row defined fails this test
    // without a check of its own.
    if (row >= rows) continue;
    const std::string text = table.mEntries[size_t{row} * n + col].mText;
    if (!text.empty()) properties.addProperty(kind, text);
  }
}

// The name comes back unchanged as soon as one condition fails: a closing bracket at the end, a
// known unit inside, and some text before the opening bracket on the same line. Thus "[V]" alone
// stays as it is.
std::string cCurvePlotParserTabulatedData::nameWithoutUnit(const std::string& name) {
  if (name.size() < 3 || name.back() != ']') return name;
  const size_t open = name.rfind('[');
  if (open == std::string::npos || open == 0) return name;
  // The 2 stands for the two brackets: "time[s]" has 7 characters and its bracket is at 4, so one
  // character, s, is taken.
  const std::string unit = name.substr(open + 1, name.size() - open - 2);
  if (unit.empty() || curvePlotDataType::stringToUnit(unit) == curvePlotDataType::undefined_unit) return name;
  size_t end = open;
  while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\t')) --end;
  // A unit on a line of its own belongs to the name as written.
  if (end == 0 || name[end - 1] == '\n' || name[end - 1] == '\r') return name;
  return name.substr(0, end);
}

}  // namespace ox3
