#ifndef OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLE_H
#define OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLE_H

#include <set>
#include <string>
#include <vector>

#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurveReloadState.h"
#include "waveform/values/cCurvePlotData.h"

namespace ox3 {

class cAlgebraicCurve;
class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cOxLogger;
class cWaveformExpression;
class cPostProcessCurveDescription;

// One curve of a data section: its data type, name, values and what is
// known about them, an optional derivation from another curve of the same
// section, and the state a reload leaves on it. It is at once the access
// record to its source file and the value buffer. Sections hold curves by
// value and address them by index, never by pointer across a reload.
//
// Owned: the name, the extreme vectors, the buffer. Shared and owned
// elsewhere: the data types (the root), the property list and the
// algebraic record (the section), the file record (the root); copies copy
// those pointers.
class cCurvePlotVariable : public cCurveDbSupport, public cCurvePlotData {
 public:
  using complex_data_conversion_type = derivedCurveFunction::complex_data_conversion_type;
  using value_monotony_type = derivedCurveFunction::value_monotony_type;
  using data_type = curvePlotProperties::data_type;

  // What the last reload left of the curve.
  enum reload_state : int {
    reload_normal = 0,
    reload_must_close = cCurveReloadState::kMustClose,
    reload_reloaded = 2
  };

  const cCurvePlotDataType* type = nullptr;
  std::string name;
  complex_data_conversion_type derivationConversion = derivedCurveFunction::conversion_undefined;
  unsigned derivationSource = 0;   // curve index in the same section
  unsigned derivationElement = 0;  // with conversion_vector_element
  std::vector<double> minMaxValues;      // empty: not computed
  std::vector<unsigned> minMaxIndices;
  const cCurvePlotDataType* xType = nullptr;
  cAlgebraicCurve* algebraicCurve = nullptr;
  cCurvePlotProperties* properties = nullptr;
  value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  cCurveReloadState reloadState = reload_normal;
  std::vector<double> colorization;  // triples: colour, lower bound, upper bound

  cCurvePlotVariable() = default;
  // Starts without values but with the element size of its type.
  cCurvePlotVariable(cFileDbSupport* file, const cCurvePlotDataType* type, const std::string& name);
  cCurvePlotVariable(const cCurvePlotVariable&) = default;
  cCurvePlotVariable& operator=(const cCurvePlotVariable&) = default;
  cCurvePlotVariable(cCurvePlotVariable&&) noexcept = default;
  cCurvePlotVariable& operator=(cCurvePlotVariable&&) noexcept = default;
  virtual ~cCurvePlotVariable() = default;

  void initAtConstruction();

  // ---- type, identity, derivation
  // The bytes are kept: the buffer is read as the same number of values of
  // the new type.
  void setType(const cCurvePlotDataType* newType);
  // Equal name and, unless null, the same type pointer.
  bool isIdentical(const cCurvePlotDataType* other, const std::string& otherName) const;
  void defineDerivation(complex_data_conversion_type conversion, unsigned source, unsigned element);
  void defineDerivation(int conversion, unsigned source);

  data_type getDataType() const { return type ? type->kind : curvePlotProperties::unclear; }
  unsigned getVectorSize() const { return type ? type->vectorSize : 0; }
  unsigned getTypeIndex() const { return type ? type->typeIndex : 0; }
  curvePlotDataType::dataUnit getUnitIdentifier() const { return type ? type->unit : curvePlotDataType::undefined_unit; }
  unsigned getXAxisTypeIndex() const { return xType ? xType->typeIndex : 0; }
  curvePlotDataType::dataUnit getXAxisUnitIdentifier() const {
    return xType ? xType->unit : curvePlotDataType::undefined_unit;
  }
  data_type getXAxisDataType() const { return type ? type->getXAxisDataType() : curvePlotProperties::unclear; }
  data_type getCorrespondingRealDataType() const {
    return type ? type->getCorrespondingRealDataType() : curvePlotProperties::unclear;
  }
  bool flagComplex() const { return type && type->flagComplex(); }
  bool flagSinglePrecision() const { return type && type->flagSinglePrecision(); }
  bool checkCurveIsDigital() const { return type && type->checkCurveIsDigital(); }
  bool checkCurveIsDigitalBus() const { return checkCurveIsDigital() && type->vectorSize > 1; }
  bool checkIsDiscreteCurve() const { return type && type->checkIsDiscreteCurve(); }
  bool checkIsStructCurve() const { return type && type->checkIsStruct(); }
  bool checkIsSparseCurve() const { return type && type->checkIsSparseCurve(); }
  bool checkIsParameterizedCurve() const { return type && type->checkIsParameterizedCurve(); }
  bool checkIsVoltagePlot() const { return type && type->checkIsVoltagePlot(); }
  unsigned getNbOfVariablesInAlgebraicExpression() const;

  // Capacity in values; complex curves count pairs of scalars.
  unsigned getAllocatedSize() const;

  // ---- state a reload leaves
  bool checkMustClose() const { return reloadState == reload_must_close; }
  void setFlagMustClose(bool on) { reloadState = on ? reload_must_close : reload_normal; }
  bool checkWasReloaded() const { return reloadState == reload_reloaded; }
  void setFlagReloaded(bool on) { reloadState = on ? reload_reloaded : reload_normal; }

  // ---- typed views: the data pointer when the storage kind holds that
  // element type, else null; x/y kinds point at their x values.
  float* floatValues();
  const float* floatValues() const;
  double* doubleValues();
  const double* doubleValues() const;
  signed char* int8Values();
  const signed char* int8Values() const;
  unsigned char* uint8Values();              // kind 8 only
  const unsigned char* uint8Values() const;  // kinds 8 and 66
  short* int16Values();
  const short* int16Values() const;
  unsigned short* uint16Values();
  const unsigned short* uint16Values() const;
  int* int32Values();
  const int* int32Values() const;
  unsigned* uint32Values();
  const unsigned* uint32Values() const;
  long long* int64Values();
  const long long* int64Values() const;
  unsigned long long* uint64Values();
  const unsigned long long* uint64Values() const;
  cInt128* int128Values();
  const cInt128* int128Values() const;
  float_complex* floatComplexValues();
  const float_complex* floatComplexValues() const;
  double_complex* doubleComplexValues();
  const double_complex* doubleComplexValues() const;

  // Both halves of an x/y curve (contiguous layout); the non-const form
  // also gives the values of kinds 17 and 18 as y.
  void computeDataVectorsParameterized(double*& xDouble, float*& xFloat, double*& yDouble, float*& yFloat,
                                       double_complex*& yDoubleComplex, float_complex*& yFloatComplex,
                                       unsigned& count, value_monotony_type& xMonotony);
  void computeDataVectorsParameterized(const double*& xDouble, const float*& xFloat, const double*& yDouble,
                                       const float*& yFloat, const double_complex*& yDoubleComplex,
                                       const float_complex*& yFloatComplex, unsigned& count,
                                       value_monotony_type& xMonotony) const;
  // The two above into one record.
  void computeDataVectorsParameterized(cWritableCurveDataVectors& v) {
    computeDataVectorsParameterized(v.xd, v.xf, v.yd, v.yf, v.ydc, v.yfc, v.count, v.monotony);
  }
  void computeDataVectorsParameterized(cCurveDataVectors& v) const {
    computeDataVectorsParameterized(v.xd, v.xf, v.yd, v.yf, v.ydc, v.yfc, v.count, v.monotony);
  }

  // ---- monotony and scale
  value_monotony_type computeMonotonyType();
  value_monotony_type computeMonotonyTypeIfNecessary() {
    return monotony != derivedCurveFunction::monotony_unknown ? monotony : computeMonotonyType();
  }
  bool checkIsNotMonotone() const { return derivedCurveFunction::check_monotony_none(monotony); }
  void resetMinMaxInitialized();
  bool checkForLogarithmicScale() const;
  // 0 and 1 unless the property list gives both X Start and X Step.
  void getXStartAndStepOrDefault(double& start, double& step) const;

  // ---- properties (nothing without a list)
  void clearProperties();
  const curvePlotProperties::cProperty* findProperty(curvePlotProperties::property_type kind) const;
  curvePlotProperties::cProperty* findProperty(curvePlotProperties::property_type kind);
  // Replaces the list's entries by those of `other`.
  void addProperties(const cCurvePlotProperties& other);

  // ---- algebraic curves (nothing, false or empty when not algebraic)
  void defineAlgebraicCurve(const std::string& text);
  void defineAlgebraicCurve(const std::string& text, const cWaveformExpression& expression);
  bool updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to, double step,
                                  bool logarithmic, double yTolerance, const std::vector<double>& requiredX);
  bool updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to, double step,
                                  bool logarithmic, double yTolerance);
  bool checkIsLimittedToInterval(double& from, double& to) const;
  std::string getStringExpression() const;
  std::string getFirstAlgebraicVariableName() const;

  // ---- data vectors: where the x and y values of the curve lie (x from
  // its derivation source, its own x/y layout or a sweep variable of its
  // section); y value k at y[start + k × stride]. Failure gives nulls,
  // count 0, step 1.
  void computeDataVectors(const cCurvePlotDataSection& section, const double** xd, const float** xf,
                          const double** yd, const float** yf, const double_complex** ydc,
                          const float_complex** yfc, unsigned& step, unsigned sweep, unsigned& count,
                          value_monotony_type& xMonotony) const;
  // The same for one cut of a sweep matrix.
  void computeDataVectors(const cCurvePlotDataSection& section, const std::vector<unsigned>& sweepPermutation,
                          const std::vector<unsigned>& sweepIndices, const double** xd, const float** xf,
                          const double** yd, const float** yf, const double_complex** ydc,
                          const float_complex** yfc, unsigned& step, unsigned& count,
                          value_monotony_type& xMonotony) const;
  // The two above into one record.
  void computeDataVectors(const cCurvePlotDataSection& section, unsigned sweep, cCurveDataVectors& v) const {
    computeDataVectors(section, &v.xd, &v.xf, &v.yd, &v.yf, &v.ydc, &v.yfc, v.step, sweep, v.count, v.monotony);
  }
  void computeDataVectors(const cCurvePlotDataSection& section, const std::vector<unsigned>& sweepPermutation,
                          const std::vector<unsigned>& sweepIndices, cCurveDataVectors& v) const {
    computeDataVectors(section, sweepPermutation, sweepIndices, &v.xd, &v.xf, &v.yd, &v.yf, &v.ydc, &v.yfc, v.step,
                       v.count, v.monotony);
  }
  // Writable y arrays of the dense and x/y kinds; nothing for derived curves.
  void computeDataVectorsNonConst(const cCurvePlotDataSection& section, const double** xd, const float** xf,
                                  double** yd, float** yf, double_complex** ydc, float_complex** yfc,
                                  unsigned sweep, unsigned& count, value_monotony_type& xMonotony);
  // Where one cut lies in the values: first position, distance, count.
  bool computeSweepMatrixCoordinates(const cCurvePlotDataSection& section, unsigned& start, unsigned& step,
                                     unsigned& count, const std::vector<unsigned>& sweepPermutation,
                                     const std::vector<unsigned>& sweepIndices) const;
  unsigned getNbOfValuesForDerivedVariable(const cCurvePlotDataSection& section) const;
  value_monotony_type getMonotonyType(const cCurvePlotDataSection& section, unsigned sweep) const;
  bool checkIsNotMonotone(const cCurvePlotDataSection& section, unsigned sweep) const {
    return derivedCurveFunction::check_monotony_none(getMonotonyType(section, sweep));
  }

  // ---- extremes: y (or real) minimum and maximum, then the imaginary
  // pair for complex kinds, then the x pair for x/y kinds
  void computeMinMaxValues();
  // First use: also for derived curves, loading their source.
  void computeMinMaxValues(cCurvePlotDataSection& section);
  void computeMinMaxValues(std::vector<double>& values, std::vector<unsigned>& indices, unsigned from,
                           unsigned to) const;
  void computeMinMaxValues(std::vector<double>& values, std::vector<unsigned>& indices) const;
  void computeMinMaxValues(const cCurvePlotDataSection& section, std::vector<double>& values,
                           std::vector<unsigned>& indices, unsigned from, unsigned to) const;
  void computeMinMaxValues(const cCurvePlotDataSection& section, std::vector<double>& values,
                           std::vector<unsigned>& indices) const;
  void computeDerivedMinMaxValues(const cCurvePlotVariable& source, std::vector<double>& values,
                                  std::vector<unsigned>& indices, unsigned from, unsigned to,
                                  complex_data_conversion_type conversion, unsigned element) const;
  void computeMinMaxValuesSweepMatrix(unsigned start, unsigned step, unsigned count, std::vector<double>& values,
                                      std::vector<unsigned>& indices, unsigned from, unsigned to) const;
  // One cut of a complex curve after a conversion (two entries); nothing
  // for derived curves and real storage.
  void computeMinMaxValuesSweepMatrix(unsigned start, unsigned step, unsigned count, std::vector<double>& values,
                                      std::vector<unsigned>& indices, unsigned from, unsigned to,
                                      complex_data_conversion_type conversion) const;
  // The same from a section (not used; nothing for derived curves), over
  // [from, to) or the whole cut.
  void computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start, unsigned step,
                                      unsigned count, std::vector<double>& values, std::vector<unsigned>& indices,
                                      unsigned from, unsigned to) const;
  void computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start, unsigned step,
                                      unsigned count, std::vector<double>& values,
                                      std::vector<unsigned>& indices) const;
  void computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start, unsigned step,
                                      unsigned count, std::vector<double>& values, std::vector<unsigned>& indices,
                                      unsigned from, unsigned to, complex_data_conversion_type conversion) const;
  void computeMinMaxValuesSweepMatrix(const cCurvePlotDataSection& section, unsigned start, unsigned step,
                                      unsigned count, std::vector<double>& values, std::vector<unsigned>& indices,
                                      complex_data_conversion_type conversion) const;
  // Prints the extremes and their indices, fourteen lines.
  void pMM() const;
  // Extremes of values generated from X Start and X Step.
  void computeMinMaxValuesForArtificialValues(double& min, double& max, unsigned& minIndex, unsigned& maxIndex,
                                              unsigned first, unsigned end) const;
  void setMinMaxValue(const double& min, const double& max) { minMaxValues.assign({min, max}); }
  double getRealMinYValue() const { return entry(0, 2); }
  double getRealMaxYValue() const { return entry(1, 2); }
  double getImagMinYValue() const { return entry(2, 4); }
  double getImagMaxYValue() const { return entry(3, 4); }
  double getMinYValue() const;
  double getMaxYValue() const;
  void getMinMaxYValues(double& min, double& max) const { min = getMinYValue(), max = getMaxYValue(); }
  double getMinXAxisValue() const { return flagComplex() ? entry(4, 6) : entry(2, 4); }
  double getMaxXAxisValue() const { return flagComplex() ? entry(5, 6) : entry(3, 4); }
  double getMinXAxisValue(const cCurvePlotDataSection& section, unsigned sweep) const;
  double getMaxXAxisValue(const cCurvePlotDataSection& section, unsigned sweep) const;
  unsigned getRealMinYValueIndex() const { return indexEntry(0, 2); }
  unsigned getRealMaxYValueIndex() const { return indexEntry(1, 2); }
  unsigned getImagMinYValueIndex() const { return indexEntry(2, 4); }
  unsigned getImagMaxYValueIndex() const { return indexEntry(3, 4); }
  unsigned getMinXAxisValueIndex() const { return flagComplex() ? indexEntry(4, 6) : indexEntry(2, 4); }
  unsigned getMaxXAxisValueIndex() const { return flagComplex() ? indexEntry(5, 6) : indexEntry(3, 4); }
  void getXAxisLabelAndScaleFactor(std::string& label, double& factor) const;

  // ---- queries within the section. The cut is start, step (in values of
  // the data vectors) and count; whole-curve forms use sweep 0, start 0,
  // step 1 and getNbOfValuesForDerivedVariable. index is the caller's hint
  // and comes back where the search ended. No messages: false, count or 0.

  // The value at x: algebraic curves from their expression; logic, bus and
  // enumerated curves from the record in force or the closest stored x (a
  // byte of 255 reads 0); every other kind interpolated. Unless
  // extrapolate, false for x outside the x extremes.
  bool findExtrapolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep, unsigned start,
                             unsigned step, unsigned count, unsigned& index, double& yRe, double& yIm,
                             complex_data_conversion_type conversion, bool logX, double logMinimum,
                             bool extrapolate) const;
  bool findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep, unsigned start,
                             unsigned step, unsigned count, unsigned& index, double& yRe, double& yIm,
                             complex_data_conversion_type conversion, bool logX, double logMinimum) const;
  // On the derivation source (unless a vector element) with this curve's
  // derivation conversion.
  bool findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep, unsigned start,
                             unsigned step, unsigned count, unsigned& index, double& yRe, double& yIm, bool logX,
                             double logMinimum) const;
  bool findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned& index, double& yRe,
                             double& yIm, complex_data_conversion_type conversion, bool logX,
                             double logMinimum) const;
  bool findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned& index, double& yRe,
                             double& yIm, bool logX, double logMinimum) const;
  // The stored value whose x equals x exactly. The hint must lie below the
  // count.
  bool findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned sweep, unsigned start,
                             unsigned step, unsigned count, unsigned& index, double& yRe, double& yIm,
                             complex_data_conversion_type conversion) const;
  bool findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned& index, double& yRe,
                             double& yIm, complex_data_conversion_type conversion) const;
  // On the derivation source (every derivation) with its conversion.
  bool findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned sweep, unsigned start,
                             unsigned step, unsigned count, unsigned& index, double& yRe, double& yIm) const;
  bool findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned& index, double& yRe,
                             double& yIm) const;
  // The slope at x; (yRe, yIm) is the value there, which picks the segment
  // of a stepped axis. Logic and enumerated curves answer 0 on a level and
  // +infinity on an edge.
  bool computeExtrapolatedGradient(const cCurvePlotDataSection& section, double x, double yRe, double yIm,
                                   unsigned sweep, unsigned start, unsigned step, unsigned count, unsigned& index,
                                   double& gradRe, double& gradIm, complex_data_conversion_type conversion) const;
  // The same on a handle's section, sweep and cut (the whole curve without
  // a cut); a curve derived by no conversion or the real part asks the
  // handle's derivation source with this curve's conversion.
  bool computeInterpolatedGradient(const cPostProcessCurveDescription& handle, double x, double yRe, double yIm,
                                   unsigned& index, double& gradRe, double& gradIm,
                                   complex_data_conversion_type conversion) const;
  // The stored x nearest to x (index: the point in force on monotone axes).
  bool findClosestXValue(const cCurvePlotDataSection& section, unsigned sweep, double x, unsigned& index,
                         double& closestX) const;
  // The x where the curve reaches y nearest to x, within window; false with
  // index at the near end when x lies further than window outside the
  // curve's x range. text: the value of logic curves.
  bool findClosestXValueForGivenYImpl(const cCurvePlotDataSection& section, double x, double y, unsigned sweep,
                                      unsigned start, unsigned step, unsigned count, unsigned& index,
                                      double& distance, double& xResult, complex_data_conversion_type conversion,
                                      double window, bool endPointsOnly, bool logX, double logMinimum,
                                      std::string& text) const;
  bool findClosestXValueForGivenY(const cCurvePlotDataSection& section, double x, double y, unsigned sweep,
                                  unsigned start, unsigned step, unsigned count, unsigned& index, double& distance,
                                  double& xResult, complex_data_conversion_type conversion, double window,
                                  bool endPointsOnly, bool logX, double logMinimum, std::string& text) const;
  bool findClosestXValueForGivenY(const cCurvePlotDataSection& section, double x, double y, unsigned& index,
                                  double& distance, double& xResult, complex_data_conversion_type conversion,
                                  double window, bool endPointsOnly, bool logX, double logMinimum,
                                  std::string& text) const;
  // Distance from (x, yScale × y) to the drawn curve and its nearest point;
  // text: the value of logic and enumerated curves.
  bool computeDistanceToValueImpl(const cCurvePlotDataSection& section, double x, double y, unsigned sweep,
                                  unsigned start, unsigned step, unsigned count, unsigned& index, double& distance,
                                  double& xResult, double& yResult, std::string& text,
                                  complex_data_conversion_type conversion, double yScale, double window,
                                  bool endPointsOnly, bool logX, double logMinimum) const;
  // The same; an algebraic curve's yResult is its expression's value at
  // xResult on a linear axis.
  bool computeDistanceToValue(const cCurvePlotDataSection& section, double x, double y, unsigned sweep,
                              unsigned start, unsigned step, unsigned count, unsigned& index, double& distance,
                              double& xResult, double& yResult, std::string& text,
                              complex_data_conversion_type conversion, double yScale, double window,
                              bool endPointsOnly, bool logX, double logMinimum) const;
  bool computeDistanceToValue(const cCurvePlotDataSection& section, double x, double y, unsigned& index,
                              double& distance, double& xResult, double& yResult, std::string& text,
                              complex_data_conversion_type conversion, double yScale, double window,
                              bool endPointsOnly, bool logX, double logMinimum) const;
  // First index of a real y equal to value; the count when there is none.
  unsigned findDoubleValueIndex(const cCurvePlotDataSection& section, double value) const;
  // First index whose x is at or beyond x in the axis direction; the count
  // when there is none.
  unsigned findApproxXValueIndex(const cCurvePlotDataSection& section, double x) const;
  // Trapezoids over sweep variable 0 (real dense curves over a real sweep)
  // or the curve's own x (x/y kinds 30 and 39); 0 for anything else. Only
  // the points both arrays hold are used.
  double computeIntegral(const cCurvePlotDataSection& section) const;
  double computeAbsIntegral(const cCurvePlotDataSection& section) const;
  // Distance of the first two stored values (the last two on a decreasing
  // axis); false unless positive.
  bool estimateSamplingFrequency(const cCurvePlotDataSection& section, double& step) const;
  // Whether the double values repeat with a period, more than once.
  bool checkIsPeriodic(unsigned& period, unsigned& repetitions) const;
  // Whether every block of `period` values holds one value; the number of
  // different block values.
  bool checkIsConstantOverPeriod(unsigned period, unsigned& distinctValues) const;
  // Value i interpolated towards value i + 1 (which must exist) at x.
  double interpolatedValue(unsigned i, double x, double xi, double xi1) const;
  double interpolatedRealValue(unsigned i, double x, double xi, double xi1) const;
  double interpolatedImagValue(unsigned i, double x, double xi, double xi1) const;
  double_complex interpolatedComplexValue(unsigned i, double x, double xi, double xi1) const;
  // Value i of the source (or interpolated), passed through this curve's
  // derivation conversion for real and complex sources (angles in
  // radians); other sources and conversions write nothing.
  void computeDerivedCurveValue(unsigned i, const cCurvePlotVariable& source, double& value,
                                double& imagValue) const;
  void computeDerivedInterpolatedCurveValue(unsigned i, double x, double xi, double xi1,
                                            const cCurvePlotVariable& source, double& value,
                                            double& imagValue) const;

  // ---- names, units and value texts (empty texts, false or the neutral
  // label when the data is missing)

  // The text between the first "(" and the last ")" when they enclose
  // something, else the whole name: V(x1.out) gives x1.out.
  std::string getStrippedNameCaseSensitive() const;
  std::string getStrippedNameLowerCase() const;
  // The lower-cased instance path up to its level-th "." (the whole path
  // when it has fewer): v(x1.x2.out) gives x1 at level 1.
  void computeHierarchicalName(std::string& out, unsigned level) const;
  // Parts between runs of "." and "/".
  static void splitHierarchicalName(const std::string& name, std::vector<std::string>& parts);
  // name + " vs " + the x sweep + " - " + each fixed sweep "=" its value;
  // the bare name when the vectors do not fit the section.
  std::string getCompleteName(const cCurvePlotDataSection& section, const std::vector<unsigned>& sweepPermutation,
                              const std::vector<unsigned>& sweepIndices) const;
  // The same, leaving out the fixed sweeps whose entry is false.
  std::string getSweepMatrixCutName(const cCurvePlotDataSection& section,
                                    const std::vector<unsigned>& sweepPermutation,
                                    const std::vector<unsigned>& sweepIndices,
                                    const std::vector<bool>& shownSweeps) const;
  std::string getUnitStr() const;
  // Scaled by the curve's Scale property: a Volt curve with Scale 0.01
  // gives 10mV.
  std::string getUnitStr(complex_data_conversion_type conversion) const;
  std::string getUnitFullStr(complex_data_conversion_type conversion) const;
  // The type name.
  std::string getUnitName() const;
  // Function name of the conversion around the type name: Mag(v).
  std::string getUnitName(complex_data_conversion_type conversion) const;
  std::string getXUnitStr() const;
  std::string getXUnitStr(complex_data_conversion_type conversion) const;
  std::string getXUnitFullStr() const;
  std::string getXUnitFullStr(complex_data_conversion_type conversion) const;
  std::string getXUnitName() const;
  std::string getXUnitName(complex_data_conversion_type conversion) const;
  void getLabelAndScaleFactor(const double& min, const double& max, std::string& label, double& factor,
                              complex_data_conversion_type conversion) const;
  void getLabelAndScaleFactor(const double& min, const double& max, std::string& label, double& factor,
                              complex_data_conversion_type conversion, std::vector<std::string>& labels) const;
  curvePlotDataType::dataUnit guessUnitFromName() const;
  // Without a type, text is left as it was.
  void getEnumStringValue(unsigned index, std::string& text) const;
  // Value index as text ("-" for NaN, "(re,im)" for complex values; texts
  // as stored); re and im receive the number, NaN when none was read.
  std::string getValueAsString(const cCurvePlotDataSection& section, unsigned index, double& re, double& im) const;
  std::string getValueAsString(const cCurvePlotDataSection& section, unsigned index) const;
  // The logic or enumeration text at a position ("?" for an enumeration
  // value without text).
  bool getDigitalCurveValue(const cCurvePlotDataSection& section, std::string& text, unsigned position,
                            derivedCurveFunction::digital_data_type format) const;
  // Multi-line description for tool tips and legends; the second adds the
  // expression of algebraic curves.
  std::string computeFullCurveInfoStrWithoutExpression(const cCurvePlotDataSection& section,
                                                       const std::vector<unsigned>& sweepPermutation,
                                                       const std::vector<unsigned>& sweepIndices,
                                                       complex_data_conversion_type conversion) const;
  std::string computeFullCurveInfoStr(const cCurvePlotDataSection& section,
                                      const std::vector<unsigned>& sweepPermutation,
                                      const std::vector<unsigned>& sweepIndices,
                                      complex_data_conversion_type conversion) const;
  std::string getVariableKindAsString() const;
  // The sets hold lower-case names.
  bool checkIsCurrentPlotForDeviceCaseInsensitive(const std::set<std::string>& devices) const;
  bool checkIsVoltagePlotForNodeCaseInsensitive(const std::set<std::string>& nodes) const;
  // Debug dumps of the first n values (all for pValToString).
  std::string pNValToString(unsigned n) const;
  std::string pValToString() const { return pNValToString(4294967295u); }
  void pVal() const;

  // ---- storage conversions after filling (types come from the file's
  // registry, so equal types stay shared)

  // Integer kinds get a double type; the bytes stay (call before loading).
  void convertIntVariableToReal(cCurvePlotDataFile& file);
  // Dense real and complex kinds get the x/y type; the bytes stay.
  void convertToParameterizedCurve(cCurvePlotDataFile& file);
  // Dense kinds 17-20 become position-x pairs 0, 1, 2, …; 64-bit positions
  // stop at positionLimit - 1.
  bool convertToSparseCurve(cCurvePlotDataFile& file, unsigned positionLimit);
  // Position-x pairs become x/y pairs over the xCount given x values;
  // false without the x values the positions need (the new types stay
  // set), or, with nothing changed, when a position is past them.
  bool convertSparseVariableToParameterizedVariable(cCurvePlotDataFile& file, const cCurvePlotDataType* xType,
                                                    const float* xFloat, const double* xDouble, unsigned xCount);
  // x/y (and position-x) buffers made contiguous.
  void balanceParameterizedCurve();
  // Unknown digits of each digital vector taken from the value before it.
  void replaceDigitalXRepresentation();
  // Constant-size text curves of fewer than 200 distinct texts (and fewer
  // than values) become enumerated: change records when they are smaller,
  // else one code byte per value.
  bool convertToEnumeratedTypeIfPossible(cCurvePlotDataFile& file, bool releaseStorage);
  // Millisecond time stamps (1990 to 2200) become seconds; true when the
  // values are seconds.
  bool convertTimeStampFormat(cCurvePlotDataSection& section);
  // Computes a derived curve from its complex source, sized from the
  // source's value count after its load. 0, the source's load result, or 3.
  returnCode computeDerivedDataVector(cCurvePlotVariable& source);
  void removeLastValue();
  // x/y curves keep their first count pairs.
  void reduceSize(unsigned count);
  void resetYAxisValues();

  // ---- values read on first use
  // Reads the values from the source file unless they are held (reference
  // count above 0), computed, or kept in memory anyway. 0 ok, 3 failed, 11
  // file missing; messages only with a logger.
  returnCode loadDataFromDb(cOxLogger* logger, bool& sparse);
  returnCode loadDataFromDb(cOxLogger* logger);
  // A derived curve loads its source; a plug-in file may deliver values
  // the reader could not.
  returnCode loadDataFromDb(cOxLogger* logger, cCurvePlotDataSection& section, unsigned index, bool isSweepVariable);
  // Frees values nobody holds (count 0 or below) that can be read again.
  void releaseDb();
  // The first step of loading several curves of a file in one pass: true,
  // the buffer sized for the values, when loadDataFromDb would read them
  // from one strided field of the file's mapping, which `field` then names
  // with the values still to be copied; false, with nothing changed but
  // what loadDataFromDb would change alike, when the curve loads otherwise
  // or holds its values already.
  bool beginStridedLoad(cStridedField& field);

  void pInfo() const;

 private:
  // Entry `at` of the extremes when there are at least `needed`, else NaN.
  double entry(size_t at, size_t needed) const;
  unsigned indexEntry(size_t at, size_t needed) const;
};

// A sweep variable: a curve whose values are the x axis of its section's
// dense curves, with the direction the reader found.
class cCurvePlotSweepVariable : public cCurvePlotVariable {
 public:
  int sweepDirection = 0;

  cCurvePlotSweepVariable() = default;
  cCurvePlotSweepVariable(cFileDbSupport* file, const cCurvePlotDataType* type, const std::string& name,
                          int direction)
      : cCurvePlotVariable(file, type, name), sweepDirection(direction) {}

  bool isIdentical(const cCurvePlotDataType* other, const std::string& otherName, unsigned direction) const;
  void pInfo() const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEPLOTVARIABLE_H
