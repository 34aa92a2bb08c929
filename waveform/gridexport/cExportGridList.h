#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLIST_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLIST_H

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "waveform/gridexport/cExportGridSectionData.h"

namespace ox3 {

namespace exportGridList {

// One bit per row and section of a merge, in 64-bit words.
class cRowBits {
 public:
  void clear() {
    words.clear();
    bits = 0;
  }
  void reserve(size_t n) { words.reserve((n + 63) / 64); }
  void push_back(bool on) {
    if (bits % 64 == 0) words.push_back(0);
    if (on) words.back() |= uint64_t{1} << (bits % 64);
    ++bits;
  }
  bool operator[](size_t i) const { return (words[i / 64] >> (i % 64)) & 1u; }
  size_t size() const { return bits; }
  bool empty() const { return bits == 0; }
  // In bits.
  size_t capacity() const { return words.capacity() * 64; }
  void shrink_to_fit() { words.shrink_to_fit(); }

 private:
  std::vector<uint64_t> words;
  size_t bits = 0;
};

}  // namespace exportGridList

// The export grid: the curves of one or more data sections as one table,
// with a leading column per sweep variable, one column per curve and one
// row per common sweep value. The first accepted curve fixes the sweep
// columns; the rows are the sections' sweep values merged like sorted
// sequences (the largest first for columns that run downwards), each
// section having a value in the rows its own values match within the
// relative epsilon. With one section a row is reached by arithmetic on its
// number; with several the merge is stored as a row-index matrix (one
// signed 32-bit index and one bit per row and section), built once by
// handleAddedSectionData after curves were added and capped at 10,000,000
// rows after the first.
//
// S is the section-data class (cExportGridSectionData<D> or derived), D the
// curve handle. The grid owns its section-data objects, kept in a list so
// that the column map may point at them. Every cell read first positions
// all sections on the cell's row, so reads are not const and one grid
// serves one thread at a time; the data sections must not change while it
// is read. Callers call clear(true) before anything else.
template <class S, class D>
class cExportGridList {
 public:
  using conversion_type = derivedCurveFunction::complex_data_conversion_type;
  using digital_data_type = derivedCurveFunction::digital_data_type;
  using double_data_conversion_type = derivedCurveFunction::double_data_conversion_type;
  using cSweepValue = exportGridSectionData::cSweepValue;
  using sweep_values = std::vector<cSweepValue>;
  using data_type = curvePlotProperties::data_type;

  // Rows a merge adds after its first one.
  static constexpr unsigned maxMergedRows = 10000000;

  // ---- building the grid
  // False when refused: the reason is in errorMessage() or the
  // incompatibility flags. The rows are not rebuilt.
  bool addCurveToPlotDataImpl(const D& curve, conversion_type conversion);
  bool removeCurveImpl(unsigned c);
  bool removeCurveImpl(S* data, unsigned i, unsigned c);
  // Empties sections, columns and rows; scientific and the incompatibility
  // flags go off; with resetDefaults the algebraic range becomes 0 to 1 in
  // steps of 0.1.
  void clear(bool resetDefaults);
  S* findSectionData(const cCurvePlotDataSection* section, bool parameterized);
  S* findOrCreateSectionData(cCurvePlotDataSection* section, bool parameterized);
  S* createSectionData(cCurvePlotDataSection* section, bool parameterized);
  bool checkIfCurveAlreadyExists(const D& curve, conversion_type conversion, bool parameterized) const;
  void clearSectionPtrsForDestructor();
  void setDefaultValuesForAlgebraicCurves(double start, double stop, double step, bool logX);

  // ---- sweep columns
  unsigned getNumberOfSweepVariables() const { return static_cast<unsigned>(current.size()); }
  cSweepValue* pushBackSweepVariable(int dataType, int unit);
  void pushBackSweepVariable(const cCurvePlotDataSection& section, unsigned index,
                             const std::vector<unsigned>& indexVector);
  void updateSweepVariables(const D& curve, bool parameterized);
  bool checkIfSweepVariableIsComplex(unsigned col, conversion_type& conversion) const;
  void setSweepVariableComplexConversion(unsigned col, conversion_type conversion);
  double getVariableScaleFactor(unsigned col) const;
  void setRealTimeStampConversion(double_data_conversion_type conversion);

  // ---- curve columns (c counts curve columns only)
  D* getDescPtrFromColIndex(unsigned c);
  const D* getDescPtrFromColIndex(unsigned c) const;
  void setCurveComplexConversion(unsigned c, conversion_type conversion);
  bool checkIfCurveIsComplex(unsigned c, conversion_type& conversion) const;
  bool checkIfCurveIsDigital(unsigned c, unsigned& width) const;
  void setDigitalBusRepresentation(unsigned c, digital_data_type format);
  bool findColIndex(const D& curve, conversion_type conversion, unsigned& c) const;
  bool splitComplexCurvesImpl();
  bool splitComplexVariable(unsigned col, unsigned c);
  bool checkIsEmpty() const { return columnMap.empty(); }

  // ---- every column (sweep columns first)
  unsigned getNumberOfColumns() const { return getNumberOfSweepVariables() + getNumberOfOrdinaryVariables(); }
  unsigned getNumberOfOrdinaryVariables() const { return static_cast<unsigned>(columnMap.size()); }
  // 18 real, 20 complex, 2 text (and digital).
  data_type getColTypeImpl(unsigned col) const;
  data_type getColDataType(unsigned col) const;
  std::string getColVcdType(unsigned col, unsigned& width) const;
  // A curve column whose name another curve column has too is named with
  // the qualifier of its section after " - ", as the legend names curves
  // of several sections.
  std::string getColVariableName(unsigned col, conversion_type conversion, std::string& unit) const;
  std::string getColHeaderLabelImpl(unsigned col) const;
  std::string getColHeaderToolTipImpl(unsigned col) const;
  bool checkIfColCanBeMoved(unsigned from, unsigned to, bool& left, bool& right) const;

  // ---- names of curves of several sections
  // The legend's five parts of a section's name (file and name, kind,
  // alter, run, differentiator), each on when the curve columns' sections
  // differ in it.
  std::vector<bool> sectionNameParts() const;
  // The text that tells a curve column from the other curve columns of its
  // name: its section's name of those parts, then for a run of a curve
  // whose other runs are columns too its outer sweep values ("run=2");
  // empty for a column whose name no other curve column has, and for a
  // sweep column.
  std::string getColSectionQualifier(unsigned col) const;
  // The part of the qualifier that tells column k's section from the other
  // sections' columns of that name.
  std::string getColSectionQualifierAmongSections(unsigned k, const std::string& name) const;

  // ---- checks used while adding (they set the incompatibility flags)
  bool checkIfSweepDataTypesCorrespondImpl(const cCurvePlotVariable& variable, const cSweepValue& value);
  bool checkIfSweepDataTypesCorrespondImpl(const cCurvePlotDataSection& section, const D& curve, bool parameterized);
  bool checkSweepUnitCorrepondsImpl(const cCurvePlotVariable& variable, bool checkUnit);
  bool checkSweepUnitCorrepondsImpl(const cCurvePlotDataSection& section, bool checkUnit);
  bool checkSweepUnitCorrepondsImpl(const std::vector<unsigned>& indexVector, const cCurvePlotDataSection& section,
                                    bool checkUnit);
  bool checkSweepUnitCorrepondsImpl(const std::vector<unsigned>& indexVector, const cCurvePlotDataSection& section,
                                    const cCurvePlotVariable& variable, bool checkUnit);
  bool checkMoreThanOneSectionAndMoreThanOneSweepVariable(const cCurvePlotDataSection* section,
                                                          bool parameterized) const;

  // ---- rows and cells
  // Rebuilds the rows; answers what positioning on row 0 answers.
  bool handleAddedSectionData();
  void addRowToRowIndexMatrix();
  bool initializeCurrentRowIndex(unsigned row);
  unsigned getNumberOfRows() const { return numberOfRows; }
  std::string getValueImpl(unsigned col, unsigned row);
  // The same text, except that a real sweep value shown with the grid's
  // precision gets the digits that keep it apart from the rows before and
  // after it, so that distinct steps never read as one number on screen.
  std::string getValueApartImpl(unsigned col, unsigned row);
  double getDoubleValueImpl(unsigned col, unsigned row);
  // Rows 0 to rows - 1 of column col as getDoubleValueImpl gives them, when
  // a grid of one section reads them straight from one array; false
  // otherwise.
  bool plainDoubleColumn(unsigned col, unsigned rows, exportGridSectionData::cPlainRun& run) const;
  void getDoubleVectorValueImpl(unsigned col, unsigned row, double& re, double& im);
  void getDoubleVectorValueImpl(unsigned col, unsigned row, std::vector<double>& values);
  bool isEnabled(unsigned col, unsigned row);
  double getLargestGrain(unsigned col);
  double getSmallestDelta(unsigned col);
  bool checkMonotonyStrictlyIncreasing(sweep_values& values, bool& onlyAlgebraic);
  bool checkIfEpsIsAcceptable() const;
  bool checkIfSparseModeChanged();

  // ---- records
  std::list<S>& sectionData() { return sections; }
  const std::list<S>& sectionData() const { return sections; }
  std::vector<std::pair<S*, unsigned>>& colToCurveMap() { return columnMap; }
  const std::vector<std::pair<S*, unsigned>>& colToCurveMap() const { return columnMap; }
  sweep_values& currentSweepValues() { return current; }
  const sweep_values& currentSweepValues() const { return current; }
  const std::vector<int32_t>& rowIndexMatrix() const { return rowIndices; }
  const exportGridList::cRowBits& correspondenceMatrix() const { return rowCorrespond; }

  // ---- settings (stored only; none rebuilds the rows)
  double getDefaultXStart() const { return defaultXStart; }
  double getDefaultXStop() const { return defaultXStop; }
  double getDefaultXStep() const { return defaultXStep; }
  bool getDefaultFlagLogX() const { return defaultLogX; }
  bool getFlagCheckIfCurveAlreadyExists() const { return flagCheckIfCurveAlreadyExists; }
  void setFlagCheckIfCurveAlreadyExists(bool on) { flagCheckIfCurveAlreadyExists = on; }
  bool getFlagAcceptSeveralSweepVariables() const { return flagAcceptSeveralSweepVariables; }
  void setFlagAcceptSeveralSweepVariables(bool on) { flagAcceptSeveralSweepVariables = on; }
  bool getInterpolateMissingValues() const { return interpolateMissingValues; }
  void setInterpolateMissingValues(bool on) { interpolateMissingValues = on; }
  conversion_type getTableComplexCurveRepresentation() const { return complexRepresentation; }
  void setTableComplexCurveRepresentation(conversion_type conversion) { complexRepresentation = conversion; }
  double getTableCompareValuesRelEps() const { return relativeEpsilon; }
  void setTableCompareValuesRelEps(double eps) { relativeEpsilon = eps; }
  bool getFlagSplitComplexCurves() const { return flagSplitComplexCurves; }
  void setFlagSplitComplexCurves(bool on) { flagSplitComplexCurves = on; }
  unsigned getPrecision() const { return precision; }
  void setPrecision(unsigned digits) { precision = digits; }
  bool getFlagScientific() const { return scientific; }
  void setFlagScientific(bool on) { scientific = on; }
  // Sweep texts with the more digits a value needs to read back exactly,
  // as files are written; the screen keeps the precision.
  bool getFlagExactSweepTexts() const { return exactSweepTexts; }
  void setFlagExactSweepTexts(bool on) { exactSweepTexts = on; }
  bool getFlagUseLocalTime() const { return useLocalTime; }
  void setFlagUseLocalTime(bool on) { useLocalTime = on; }
  int getUniversalTimeOffset() const { return universalTimeOffset; }
  void setUniversalTimeOffset(int offset) { universalTimeOffset = offset; }
  const std::string& errorMessage() const { return message; }
  void clearErrorMessage() { message.clear(); }
  bool getFlagIncompatDataType() const { return incompatDataType; }
  void setFlagIncompatDataType() { incompatDataType = true; }
  bool getFlagIncompatX() const { return incompatX; }
  void setFlagIncompatX() { incompatX = true; }
  bool getFlagIncompatNbSweepVariables() const { return incompatNbSweepVariables; }
  void setFlagIncompatNbSweepVariables() { incompatNbSweepVariables = true; }
  void resetCopyFailureFlags() { incompatDataType = incompatX = incompatNbSweepVariables = false; }
  // Runs in section qualifiers named by their parameter values, as the
  // browser's choice has it; else by their index.
  bool getFlagRunParameterValues() const { return runParameterValues; }
  void setFlagRunParameterValues(bool on) { runParameterValues = on; }
  digital_data_type getGlobalDigitalBusType() const { return globalDigitalBusType; }
  void setGlobalDigitalBusType(digital_data_type format) { globalDigitalBusType = format; }

 private:
  // The first positioning of a merge, while the matrices are empty.
  bool setInitialValues();
  // The merge of several sections, stepping them row by row.
  void mergeBySteppingSections();
  // The same merge for sections whose single real sweep column lies in
  // arrays of doubles, straight from those arrays. False, with nothing
  // done, for any other grid.
  bool mergeRealSweepArrays();
  bool allSweeps() const { return current.size() > 1; }
  bool sweepTypeFits(int dataType, const cSweepValue& value) const;

  std::list<S> sections;
  std::vector<std::pair<S*, unsigned>> columnMap;
  unsigned numberOfRows = 0;
  unsigned currentRow = 0;
  sweep_values current;
  std::vector<int32_t> rowIndices;
  exportGridList::cRowBits rowCorrespond;
  double defaultXStart = 0.0;
  double defaultXStop = 1.0;
  double defaultXStep = 0.1;
  bool defaultLogX = false;
  bool flagCheckIfCurveAlreadyExists = true;
  bool flagAcceptSeveralSweepVariables = true;
  bool interpolateMissingValues = true;
  conversion_type complexRepresentation = derivedCurveFunction::conversion_unchanged;
  double relativeEpsilon = 0.0;
  bool flagSplitComplexCurves = false;
  unsigned precision = 5;
  bool scientific = false;
  bool exactSweepTexts = false;
  bool useLocalTime = true;
  int universalTimeOffset = 0;
  std::string message;
  bool incompatDataType = false;
  bool incompatX = false;
  bool incompatNbSweepVariables = false;
  bool runParameterValues = false;
  double_data_conversion_type realTimeStampConversion = derivedCurveFunction::date_month_day_year;
  digital_data_type globalDigitalBusType = derivedCurveFunction::digital_format_of_each_curve;
};

// The grid of the waveform file export.
extern template class cExportGridList<cExportGridSectionData<cPostProcessCurveDescription>,
                                      cPostProcessCurveDescription>;
using cPostProcessExportGridList =
    cExportGridList<cExportGridSectionData<cPostProcessCurveDescription>, cPostProcessCurveDescription>;

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLIST_H
