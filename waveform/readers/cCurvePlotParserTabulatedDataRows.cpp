/*
 * Fills sections that grow as rows arrive, for layouts whose section lengths are not known
 * beforehand. Tables with sweep lines among their comments, and tables whose first column jumps
 * back, go row by row through storeRowGrowing, which writes to the section opened last. The third
 * layout gives each curve its own pair of columns and bypasses that route: it sets up the section
 * itself, stores x and y pairs, and finally puts digital curves on a common time axis.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "base/text/cFormNumberText.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/readers/cCurvePlotParserTabulatedData.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

constexpr double twoPi = 6.283185307179586;

std::string trimmedCell(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // Text of blanks alone ends here; substr would throw for a start position of npos.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "sweep", blanks or tabs, then a number (with a unit suffix): that number.
bool sweepLineValue(const std::string& text, double& value) {
  if (text.size() < 5) return false;
  std::string word = text.substr(0, 5);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word != "sweep") return false;
  size_t pos = 5;
  // A blank has to follow, so a word that merely begins with "sweep" is not taken for a sweep
  // line.
  if (pos >= text.size() || (text[pos] != ' ' && text[pos] != '\t')) return false;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const char* start = text.c_str() + pos;
  char* end = nullptr;
  value = cFormStrtod(start, &end);
  if (end == start) return false;
  static const std::pair<char, double> scales[] = {{'f', 1e-15}, {'p', 1e-12}, {'n', 1e-9}, {'u', 1e-6},
                                                   {'m', 1e-3},  {'k', 1e3},   {'g', 1e9},  {'t', 1e12}};
  // Only the first letter after the number counts, in either case: "4.7kOhm" gives 4700, and "5M"
  // means milli. With a blank after the number nothing is scaled.
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*end)));
  // Has to be tested before the table of scales, where "2.2Meg" would match m and become 0.0022.
  if (c == 'm' && std::tolower(static_cast<unsigned char>(end[1])) == 'e' &&
      std::tolower(static_cast<unsigned char>(end[2])) == 'g') {
    value *= 1e6;
    return true;
  }
  for (const auto& [suffix, scale] : scales)
    if (c == suffix) value *= scale;
  return true;
}

}  // namespace

void cCurvePlotParserTabulatedData::storeComplexPair(unsigned k, double a, double b) {
  switch (complexRepresentation) {
    case pair_magnitude_degrees:
      // The angle is turned into radians first: magnitude 2 at 90 degrees is stored as about 0 +
      // 2i.
      return storeComplex(k, a * std::cos(b * twoPi / 360.0), a * std::sin(b * twoPi / 360.0));
    case pair_magnitude_radians: return storeComplex(k, a * std::cos(b), a * std::sin(b));
    default: return storeComplex(k, a, b);
  }
}

// Appends one table row to the open section. k counts variables and c cells, and they drift apart
// because a complex curve may take two cells.
void cCurvePlotParserTabulatedData::storeRowGrowing(const cTable& table, unsigned row, bool pairsByType) {
  const unsigned cols = table.getNbOfCols();
  const cCsvCellStore& cells = table.mEntries;
  const size_t base = size_t{row} * cols;
  unsigned c = 0;
  for (unsigned k = 0; k < mFillOrder.size() && c < cols; ++k) {
    // The first variable is the sweep and never takes a pair. In the complex format each later one
    // does; otherwise only a complex curve whose column does not already hold complex cells.
    const bool pair = k > 0 && (flagComplexFormat || (pairsByType && mFillOrder[k]->flagComplex() &&
                                                      table.mCols[c].mType != csvParserTempData::col_complex));
    if (pair && flagComplexFormat) {
      // Half a pair at the end of the row is left out.
      if (c + 1 >= cols) return;
      storeComplexPair(k, cells.real(base + c), cells.real(base + c + 1));
      c += 2;
    } else if (pair) {
      if (c + 1 >= cols) return;
      // Merged real and imaginary columns are already Cartesian, so complexRepresentation is not
      // applied, unlike in the branch above.
      storeComplex(k, cells.real(base + c), cells.real(base + c + 1));
      c += 2;
    } else if (cells.type(base + c) == csvParserTempData::col_complex) {
      storeComplex(k, cells.real(base + c), cells.imag(base + c));
      ++c;
    } else {
      storeReal(k, cells.real(base + c));
      ++c;
    }
  }
}

void cCurvePlotParserTabulatedData::copyFormatedTempCsvData(cTable& table) {
  unsigned run = flag2dSweep ? 1 : 0;
  // Rows ahead of the first sweep line have no known parameter, so their section gets NaN.
  double parameter = std::nan("");
  completeColNames(table, 0, 1);
  const unsigned rows = table.getNbOfRows();
  std::vector<char> comment(rows, 0);
  // Keyed by row; if two comment lines name the same row, the later text counts.
  std::map<unsigned, const std::string*> commentTexts;
  for (const auto& line : table.mCommentLines) {
    if (line.mRow >= rows) continue;
    comment[line.mRow] = 1;
    commentTexts[line.mRow] = &line.mText;
  }
  // The section is opened only when a data row arrives. Two sweep lines in succession therefore
  // leave no empty section, and the second value is the one used.
  bool open = true;
  for (unsigned r = 0; r < rows; ++r) {
    if (comment[r]) {
      double value = 0.0;
      if (flag2dSweep && sweepLineValue(*commentTexts[r], value)) {
        parameter = value;
        open = true;
      }
      continue;
    }
    if (table.getNbOfCols() == 0) return;
    if (open) {
      createOrFindNewDataSection(table, run, 0, true, false);
      if (flag2dSweep) mDataSection->pushBackStepParameter(sweepParameterName, parameter);
      ++run;
      open = false;
    }
    storeRowGrowing(table, r, false);
  }
}

bool cCurvePlotParserTabulatedData::copyTempCsvDataWithSeveralRuns(cTable& table) {
  // One column that is not numeric rules this layout out, before anything has been created, so the
  // caller can try another one.
  for (const auto& col : table.mCols)
    if (!csvParserTempData::checkIsNumericType(col.mType)) return false;
  completeColNames(table, 0, 1);
  const unsigned rows = table.getNbOfRows();
  const unsigned cols = table.getNbOfCols();
  std::vector<char> comment(rows, 0);
  for (const auto& line : table.mCommentLines)
    if (line.mRow < rows) comment[line.mRow] = 1;
  cCurvePlotDataSection* first = nullptr;
  unsigned sections = 0;
  double previous = 0.0;
  for (unsigned r = 0; r < rows && cols != 0; ++r) {
    if (comment[r]) continue;
    const double x = table.mEntries.real(size_t{r} * cols);
    // A smaller x than in the row before starts a new run: 0, 1, 2, 0, 1 gives two sections. An
    // equal x stays in the run.
    if (sections == 0 || x < previous) {
      createOrFindNewDataSection(table, 0, 0, true, true);
      ++sections;
      if (sections == 1) {
        first = mDataSection;
      } else {
        // A lone run keeps step index 0. Once a second one appears the first is renumbered to 1,
        // so that runs count 1, 2, 3.
        if (sections == 2) first->mStepIndex = 1;
        mDataSection->mStepIndex = sections;
      }
    }
    previous = x;
    storeRowGrowing(table, r, true);
  }
  return true;
}

bool cCurvePlotParserTabulatedData::copyCadenceFormatTmpCsvData(cTable& table) {
  const unsigned cols = table.getNbOfCols();
  // Every curve needs an x and a y column, so an odd number of columns cannot be this layout.
  if (cols % 2 != 0) return false;
  openSection();
  cCurvePlotDataSection& section = *mDataSection;
  mOptions.newDataSections.push_back(&section);
  clearReloadFillOrder();
  section.mSweepVariables.clear();
  const cCurvePlotDataType* xType = mDataFile.addType(std::string(), flagFloatValues ? data_float : data_double,
                                                      std::string("time"));
  std::vector<unsigned> widths;
  bool anyLogic = false;
  for (unsigned k = 0; 2 * k + 1 < cols; ++k) {
    const std::string& header = table.mCols[2 * k + 1].mName;
    const size_t blank = header.rfind(' ');
    // The last word of the y header tells the kind of curve and the rest is its name: "clk logic"
    // is a logic curve named "clk". A header without a blank is all kind, and the name stays
    // empty.
    std::string word = trimmedCell(blank == std::string::npos ? header : header.substr(blank + 1));
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string name = trimmedCell(blank == std::string::npos ? std::string() : header.substr(0, blank));
    const cCurvePlotDataType* type;
    unsigned width = 0;
    if (word == "logic") {
      table.mCols[2 * k + 1].mType = csvParserTempData::col_string;
      type = mDataFile.addType(std::string(), sparse_logic, curvePlotDataType::logic_state, 1);
      width = 1;
    } else if (word == "logicbus") {
      table.mCols[2 * k + 1].mType = csvParserTempData::col_string;
      // The column has to be marked as text before its sizes are computed; the widest text then
      // sets the width of the bus.
      table.computeStringSizesForColumn(2 * k + 1, false);
      width = table.getMaxStringSize(2 * k + 1);
      type = width > 0 ? mDataFile.addType(std::string(), sparse_logic_vector, curvePlotDataType::logic_state, width)
                       : mDataFile.addType(std::string(), sparse_logic_vector, curvePlotDataType::logic_state);
    } else {
      // The unit is guessed from a copy, so name still holds the full text for the lookup below.
      std::string guessed = name;
      type = mDataFile.addType(std::string(), flagFloatValues ? parameterized_float : parameterized_double,
                               curvePlotDataType::guessUnitFromVariableName(guessed));
    }
    // The extra test catches a bus of width 0, which needs the time axis as well.
    anyLogic = anyLogic || width > 0 || word == "logicbus";
    const unsigned index = section.findClosingVariableDontCheckType(type, name);
    appendToReloadFillOrder(index);
    cCurvePlotVariable& curve = section.mVariables[index];
    curve.setType(type);
    curve.xType = xType;
    curve.setFlagMustClose(false);
    widths.push_back(width);
  }
  createFillOrderFromReloadFillOrderMatrix(true, 0, false);
  cCurvePlotSweepVariable* time = nullptr;
  // Analog curves keep their own x values; only digital ones need the shared time sweep.
  if (anyLogic) {
    section.addSweepVariable(xType, "time", 0);
    time = &section.mSweepVariables.back();
    time->setFlagMustClose(false);
    time->mayGrow = true;
    time->clearValues();
  }
  std::map<double, unsigned long long> timePoints;
  const unsigned rows = table.getNbOfRows();
  for (unsigned r = 1; r < rows; ++r) {
    const size_t base = size_t{r} * cols;
    for (unsigned k = 0; k < mFillOrder.size(); ++k) {
      cCurvePlotVariable& curve = *mFillOrder[k];
      const double x = table.mEntries.real(base + 2 * k);
      const cCsvParserTempDataEntry y = table.mEntries[base + 2 * k + 1];
      if (curve.checkCurveIsDigital()) {
        // Records of a digital curve have a fixed width, so a text of another length is skipped,
        // as is an empty cell where a shorter curve has ended. Only times that are really stored
        // enter timePoints.
        if (std::isnan(x) || y.mText.size() != std::max(1u, widths[k])) continue;
        timePoints.emplace(x, 0);
        curve.pushBackSparseValueVectorPair(x, y.mText.data(), static_cast<unsigned>(y.mText.size()));
      } else if (!std::isnan(x) && !std::isnan(y.mReal)) {
        // Curves may differ in length, so a pair is kept only if both numbers are present.
        if (flagFloatValues)
          curve.pushBackValuePair(static_cast<float>(x), static_cast<float>(y.mReal));
        else
          curve.pushBackValuePair(x, y.mReal);
      }
    }
  }
  if (time != nullptr) {
    // The map runs in ascending order and holds each time once, so times 0, 2e-9 and 5e-9 get
    // positions 0, 1 and 2, matching their places in the time sweep.
    unsigned long long position = 0;
    for (auto& [x, at] : timePoints) {
      at = position++;
      if (flagFloatValues)
        time->pushBackValue(static_cast<float>(x));
      else
        time->pushBackValue(x);
    }
  }
  // Digital curves hold raw times up to here. Their conversion is given the finished map, so it
  // cannot move ahead of the numbering above.
  for (cCurvePlotVariable* curve : mFillOrder) {
    if (curve->checkCurveIsDigital())
      curve->convertDoubleParameterizedLogicToSparseLogic(timePoints);
    else if (flagFloatValues)
      curve->balanceParameterizedValues(0.0f, 0.0f);
    else
      curve->balanceParameterizedValues(0.0, 0.0);
  }
  return true;
}

}  // namespace ox3
