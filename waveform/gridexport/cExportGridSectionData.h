#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATA_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATA_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/gridexport/cSweepValue.h"
#include "waveform/gridexport/exportGridHandle.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace ox3 {

// One data section's share of the export grid: its curve columns (handles
// of type D with their complex conversions), its sweep values at a row, the
// stepping of its rows while the grid merges sections, the sparse mode of
// sparse logic curves, the reading and text forms of its cells and the
// descriptions of its columns. One object serves the ordinary curves of a
// section; every parameterized (x/y) curve gets an object of its own, whose
// sweep is that curve's own x values.
//
// Invariants: curves, conversions and sparse positions have one entry per
// curve; sparse mode is on only for an ordinary object whose section has
// one sweep variable and whose curves are all sparse. The section is not
// owned and must not change while the object is read. Indices out of range
// give neutral answers (null, false, the empty text, NaN); nothing throws
// or logs. One thread at a time; reads move the sparse search positions.
//
// D is a curve handle that embeds a cPostProcessCurveDescription (reached
// through exportGridHandle::handleOf) and has getName().
namespace exportGridSectionData {

// Values of a column laid out in memory: element k at d[k * step] (or
// f[k * step]); exactly one of d and f is set.
struct cPlainRun {
  const double* d = nullptr;
  const float* f = nullptr;
  size_t step = 1;

  double at(size_t k) const { return d != nullptr ? d[k * step] : static_cast<double>(f[k * step]); }
};

}  // namespace exportGridSectionData

template <class D>
class cExportGridSectionData {
 public:
  using conversion_type = derivedCurveFunction::complex_data_conversion_type;
  using digital_data_type = derivedCurveFunction::digital_data_type;
  using cSweepValue = exportGridSectionData::cSweepValue;
  using sweep_values = std::vector<cSweepValue>;

  cExportGridSectionData() { clear(); }
  cExportGridSectionData(cCurvePlotDataSection* section, bool parameterized);
  cExportGridSectionData(const D& curve, conversion_type conversion, bool parameterized);

  // Everything but the tmp sweep values and the two row flags back to empty.
  void clear();

  // ---- curves
  // Appends the curve; decides sparse mode. Returns its index.
  unsigned add(const D& curve, conversion_type conversion);
  void removeCurve(unsigned i);
  bool checkIsEmpty() const { return curves.empty(); }
  unsigned getNumberOfOrdinaryVariables() const { return static_cast<unsigned>(curves.size()); }
  D* getDescPtrFromCurveIndex(unsigned i) { return i < curves.size() ? &curves[i] : nullptr; }
  const D* getDescPtrFromCurveIndex(unsigned i) const { return i < curves.size() ? &curves[i] : nullptr; }
  const D* getDescPtrFromCurveIndex(unsigned i, conversion_type& conversion) const;
  // Same section and kind; then a curve with the conversion and the same
  // curve index (byCurveIndexOnly) or an equal handle.
  bool checkIfCurveAlreadyExists(const D& curve, conversion_type conversion, bool parameterized,
                                 bool byCurveIndexOnly) const;
  // Only for a complex curve.
  void setCurveComplexConversion(unsigned i, conversion_type conversion);
  // 0 and 2 are given as 8.
  bool checkIfCurveIsComplex(unsigned i, conversion_type& conversion) const;
  void setSweepVariableComplexConversion(unsigned i, conversion_type conversion);
  bool checkIsMarkedForClosing(unsigned i) const;
  void redrawAfterReload(bool& redraw, bool& recompute) const;
  void clearSectionPtrsForDestructor();
  // The Scale property of sweep variable k, 1.0 without one.
  double getSweepVariableScaleFactor(unsigned k) const;
  bool updateAlgebraicCurveValues(double start, double stop, double step, bool logarithmic, double extra);

  // ---- fields
  bool getFlagUsedByParameterizedCurve() const { return parameterized; }
  int getCurrentRowIndex() const { return currentRowIndex; }
  void setCurrentRowIndex(int row) {
    currentRowIndex = row;
    tmpValid = tmpCorrespond = false;
  }
  cCurvePlotDataSection* getSectionPtr() const { return section; }
  unsigned getNbOfValidSweepValues() const { return nbOfValidSweepValues; }
  bool getTmpSweepValuesCorrespond() const { return tmpCorrespond; }
  void setTmpSweepValuesCorrespond(bool on) { tmpCorrespond = on; }
  sweep_values& tmpSweepValues() { return tmpValues; }
  const sweep_values& tmpSweepValues() const { return tmpValues; }
  bool getFlagSparseModeEnabled() const { return sparseMode; }
  bool getFlagSparseModeMaskWasExtended() const { return maskExtended; }
  void setFlagSparseModeMaskWasExtended(bool on) { maskExtended = on; }
  unsigned getSparseModeMaskCount() const { return maskCount; }
  const std::vector<unsigned>& sparseModeIndexMap() const { return sparseIndexMap; }

  // ---- rows and sweep values (the grid's current row values are passed
  // as `current`; to probe row r is to compute it into the tmp values)
  unsigned computeNbOfRows(bool allSweeps);
  void initializeModulo(sweep_values& current);
  bool computeSweepValues(int row, sweep_values& out, bool allSweeps) const;
  bool computeSweepValues(bool allSweeps);
  bool computeSweepValues(const cCurvePlotVariable& variable, cSweepValue& value, unsigned index) const;
  bool computeSweepValuesImpl(const cCurvePlotVariable& variable, cSweepValue& value, unsigned index) const;
  bool setToInitialValues(sweep_values& current, bool allSweeps);
  bool initializeCurrentRowIndex(sweep_values& current, bool allSweeps);
  void resetCurrentRowIndex(const sweep_values& current, double eps, bool allSweeps);
  bool incrementToInitialValues(sweep_values& current, bool allSweeps);
  bool incrementCurrentRowIndex(sweep_values& current, bool allSweeps);
  void incrementRowIndexIfItCorresponds(const sweep_values& current, double eps);
  bool initializeDirectlyForCurrentRowIndex(unsigned row, sweep_values& current, bool allSweeps);
  void initializeToCurrentRowIndex(sweep_values& current, bool allSweeps);
  void initializeTmpSweepVariables(const sweep_values& current) { tmpValues = current; }
  // Positions compared pairwise by the reference's kind within the
  // relative tolerance; empty vectors correspond.
  bool checkValuesCorrespond(const sweep_values& reference, const sweep_values& values, double eps) const;
  bool checkValuesCorrespond(const sweep_values& reference, double eps);
  // Keeps in `current` the smaller of the two values per position (the
  // larger for a decreasing column); only the values change.
  void replaceIfSmaller(sweep_values& current, const sweep_values& values) const;
  void replaceIfLarger(sweep_values& current, const sweep_values& values) const;
  bool checkMonotonyStrictlyIncreasing(bool, sweep_values& current, bool& onlyAlgebraic) const;
  bool checkIfEpsIsAcceptable(double eps) const { return eps == 0.0; }
  // The sweep values that computeSweepValues reads one by one for the
  // single sweep column `current`, when they lie in one array of doubles
  // (count of them readable); null otherwise. The grid merges such
  // sections straight from the arrays.
  const double* sweepValueArray(const sweep_values& current, unsigned& count) const;
  void updateSparseModeMask(unsigned i);
  void updateSparseModeIndexMap();
  // The first curve's sweep-variable index vector (its last entry the x
  // axis), null without curves.
  const std::vector<unsigned>* sweepPermutationArray() const;
  unsigned convertSweepIndex(unsigned i) const;
  bool checkIfSimplifiedSortingIsPossible(unsigned i, unsigned& count, unsigned& stride) const;
  bool compareSweepMatrixSweepIndices(const std::vector<unsigned>& indices, bool flag) const;

  // ---- cell values at the current row (an empty text, NaN or a NaN pair
  // means no value)
  std::string getCurrentValue(unsigned i, const sweep_values& row, bool allSweeps, bool interpolate,
                              unsigned precision, bool scientific, digital_data_type format);
  double getCurrentDoubleValue(unsigned i, const sweep_values& row, bool interpolate) const;
  void getCurrentDoubleVectorValue(unsigned i, const sweep_values& row, bool interpolate, double& re,
                                   double& im) const;
  void getCurrentDoubleVectorValue(unsigned i, const sweep_values& row, bool interpolate,
                                   std::vector<double>& values) const;
  bool checkIsEnabled(unsigned i) const;
  // Where getCurrentDoubleValue finds rows 0 to rows - 1 of curve i (or of
  // the sweep column, with sweep set) when it would read each of them
  // straight from one array of doubles or floats: one sweep column of
  // doubles valid for every row, no sparse map, no parameterized curve, a
  // real curve at least as long. False otherwise.
  bool plainDoubleRun(unsigned i, bool sweep, const sweep_values& current, unsigned rows,
                      exportGridSectionData::cPlainRun& run) const;

  // ---- columns
  unsigned getColType(unsigned i) const;
  unsigned getColDataType(unsigned i) const;
  std::string getColVcdType(unsigned i, unsigned& width) const;
  // A qualifier goes after the name and its function, before the unit:
  // "v(out) - rc2k.raw [V]".
  std::string getVariableColHeaderLabel(unsigned i, bool withSectionName, bool sectionNameFlag, bool byCurveName,
                                        const std::string& qualifier = std::string()) const;
  std::string getSweepVarColHeaderLabel(unsigned i, bool allSweeps, bool withUnit) const;
  std::string getSweepVarColHeaderLabel(unsigned i, bool allSweeps) const {
    return getSweepVarColHeaderLabel(i, allSweeps, true);
  }
  std::string getVariableName(unsigned i, conversion_type conversion, std::string& unit) const;
  // The variable of sweep column i, taken through the sweep permutation as
  // the column's label takes it: with allSweeps clear the grid's one sweep
  // column is the innermost sweep.
  std::string getSweepVariableName(unsigned i, conversion_type conversion, std::string& unit, bool allSweeps) const;
  std::string getVariableColHeaderToolTip(unsigned i, bool withoutCut) const;
  // The values of the outer sweeps of curve i's cut ("run=2"); empty when
  // the curve is no cut of a sweep matrix.
  std::string getColCutQualifier(unsigned i) const;

 private:
  using cDataVectors = cCurveDataVectors;
  const cPostProcessCurveDescription& handle(unsigned i) const;
  // The effective index of the current row (through the sparse map);
  // false without one.
  bool effectiveIndex(unsigned& g) const;
  void plainVectors(unsigned i, cDataVectors& v) const;
  void cutVectors(unsigned i, cDataVectors& v) const;
  // All sweeps: plainVectors; else the current cut.
  void sweepVectors(unsigned i, bool allSweeps, cDataVectors& v) const;
  std::string interpolateCurrentValue(unsigned i, unsigned g, double x, bool allSweeps, unsigned precision,
                                      bool scientific) const;
  double interpolateCurrentDoubleValue(unsigned i, unsigned g, double x, bool allSweeps) const;
  void interpolateCurrentComplexValue(unsigned i, unsigned g, double x, bool allSweeps, double& re,
                                      double& im) const;
  std::string getCurrentValueAsString(unsigned i, const cDataVectors& v, unsigned index, unsigned precision,
                                      bool scientific) const;
  template <class T>
  std::string getComplexValueAsString(unsigned i, const T& value, unsigned precision, bool scientific) const;
  std::string integerText(const cCurvePlotVariable& curve, unsigned g) const;
  std::string timeStampText(const cCurvePlotVariable& curve, unsigned g, const sweep_values& row) const;
  std::string getEnumeratedCurrentValue(const cCurvePlotVariable& curve, unsigned g, unsigned long long& position,
                                        bool showHeld) const;
  std::string getDigitalCurrentValue(const cCurvePlotVariable& curve, unsigned g, unsigned long long& position,
                                     digital_data_type format, bool showHeld) const;
  std::string sparseLogicText(unsigned i, unsigned g, digital_data_type format, bool showHeld);

  bool parameterized = false;
  int currentRowIndex = -1;
  cCurvePlotDataSection* section = nullptr;
  std::vector<D> curves;
  std::vector<conversion_type> conversions;
  std::vector<unsigned long long> sparsePositions;
  unsigned nbOfValidSweepValues = 0;
  bool tmpValid = false;
  bool tmpCorrespond = false;
  sweep_values tmpValues;
  bool sparseMode = false;
  std::vector<bool> sparseMask;
  bool maskExtended = false;
  unsigned maskCount = 0;
  std::vector<unsigned> sparseIndexMap;
};

extern template class cExportGridSectionData<cPostProcessCurveDescription>;

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDSECTIONDATA_H
