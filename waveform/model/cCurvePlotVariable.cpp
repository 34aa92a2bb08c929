/*
 * Gives a curve its type, lets its one raw buffer be read as typed arrays or as separate x and y
 * halves, and keeps what is known about its values. The kind in the data type decides how the
 * bytes are interpreted, so a type has to be set before the views return anything. Monotony is
 * computed on request and kept until resetMinMaxInitialized() puts it back to unknown. Property
 * and algebraic calls are forwarded to records the curve merely points to; without such a record
 * they do nothing or give a neutral answer. Sweep variables add a direction to the identity test
 * and the debug print.
 */
#include "waveform/model/cCurvePlotVariable.h"

#include <cmath>
#include <iostream>

#include "waveform/calculator/cAlgebraicCurve.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;

// Assigning the type through setType() in the body, not in the initializer list, also sets the
// element size of the still empty buffer. A null type is accepted and leaves the element size as
// the base class set it.
cCurvePlotVariable::cCurvePlotVariable(cFileDbSupport* sourceFile, const cCurvePlotDataType* curveType,
                                       const std::string& curveName)
    : cCurveDbSupport(sourceFile), name(curveName) {
  setType(curveType);
}

// Name, property list pointer, extremes, colorization and buffer are not touched here, so on a
// used curve they keep their content.
void cCurvePlotVariable::initAtConstruction() {
  type = nullptr;
  xType = nullptr;
  algebraicCurve = nullptr;
  derivationConversion = conversion_undefined;
  derivationSource = 0;
  derivationElement = 0;
  monotony = monotony_unknown;
  reloadState = reload_normal;
}

void cCurvePlotVariable::setType(const cCurvePlotDataType* newType) {
  type = newType;
  if (newType == nullptr) return;
  // The count must be read before elementSize changes: setSize() then restates the same number of
  // values in units of the new type. Read afterwards, the old bytes would be counted with the new
  // size.
  const unsigned n = size();
  elementSize = newType->getDataSize();
  setSize(n);
}

bool cCurvePlotVariable::isIdentical(const cCurvePlotDataType* other, const std::string& otherName) const {
  // Types are compared by address, which works because equal types are shared through the file's
  // registry. A null type acts as a wildcard, leaving the name alone to decide.
  return name == otherName && (other == nullptr || other == type);
}

void cCurvePlotVariable::defineDerivation(complex_data_conversion_type conversion, unsigned source,
                                          unsigned element) {
  derivationConversion = conversion;
  derivationSource = source;
  derivationElement = element;
}

void cCurvePlotVariable::defineDerivation(int conversion, unsigned source) {
  // The number is cast without a range check, and the element is set to 0, so a derivation that
  // picks another vector element needs the three-argument form.
  defineDerivation(static_cast<complex_data_conversion_type>(conversion), source, 0);
}

unsigned cCurvePlotVariable::getNbOfVariablesInAlgebraicExpression() const {
  return algebraicCurve ? algebraicCurve->getNbOfVariables() : 0;
}

unsigned cCurvePlotVariable::getAllocatedSize() const {
  // The base class counts scalars, and a complex value takes two of them: room for 10 scalars is
  // reported as 5 complex values.
  const unsigned n = cCurvePlotData::getAllocatedSize();
  return flagComplex() ? n / 2 : n;
}

namespace {

template <class T, class Curve>
T* viewIf(Curve& curve, bool holds) {
  // The view is the start of the buffer, without copy or conversion. A matching kind says nothing
  // about the number of values, so callers still have to check size().
  return holds ? reinterpret_cast<T*>(curve.data) : nullptr;
}

bool isOneOf(data_type kind, std::initializer_list<int> kinds) {
  for (int k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

// These two lists decide which kinds floatValues() and doubleValues() serve; a kind in neither
// gets null from both. A new storage kind with float or double values at its start has to be
// entered here.
bool holdsFloat(data_type k) { return isOneOf(k, {17, 23, 29, 31}); }
bool holdsDouble(data_type k) { return isOneOf(k, {18, 24, 30, 32, 39, 40, 41, 44, 48, 64}); }

}  // namespace

float* cCurvePlotVariable::floatValues() { return viewIf<float>(*this, holdsFloat(getDataType())); }
const float* cCurvePlotVariable::floatValues() const { return viewIf<const float>(*this, holdsFloat(getDataType())); }
double* cCurvePlotVariable::doubleValues() { return viewIf<double>(*this, holdsDouble(getDataType())); }
const double* cCurvePlotVariable::doubleValues() const {
  return viewIf<const double>(*this, holdsDouble(getDataType()));
}
signed char* cCurvePlotVariable::int8Values() { return viewIf<signed char>(*this, getDataType() == int_8); }
const signed char* cCurvePlotVariable::int8Values() const {
  return viewIf<const signed char>(*this, getDataType() == int_8);
}
unsigned char* cCurvePlotVariable::uint8Values() { return viewIf<unsigned char>(*this, getDataType() == uint_8); }
// Unlike the writable form, this one also accepts discrete curves. The same discrete curve
// therefore gives its bytes through a const reference and null through a non-const one.
const unsigned char* cCurvePlotVariable::uint8Values() const {
  return viewIf<const unsigned char>(*this, getDataType() == uint_8 || getDataType() == discrete);
}
short* cCurvePlotVariable::int16Values() { return viewIf<short>(*this, getDataType() == int_16); }
const short* cCurvePlotVariable::int16Values() const { return viewIf<const short>(*this, getDataType() == int_16); }
unsigned short* cCurvePlotVariable::uint16Values() { return viewIf<unsigned short>(*this, getDataType() == uint_16); }
const unsigned short* cCurvePlotVariable::uint16Values() const {
  return viewIf<const unsigned short>(*this, getDataType() == uint_16);
}
int* cCurvePlotVariable::int32Values() { return viewIf<int>(*this, getDataType() == int_32); }
const int* cCurvePlotVariable::int32Values() const { return viewIf<const int>(*this, getDataType() == int_32); }
unsigned* cCurvePlotVariable::uint32Values() { return viewIf<unsigned>(*this, getDataType() == uint_32); }
const unsigned* cCurvePlotVariable::uint32Values() const {
  return viewIf<const unsigned>(*this, getDataType() == uint_32);
}
long long* cCurvePlotVariable::int64Values() { return viewIf<long long>(*this, getDataType() == int_64); }
const long long* cCurvePlotVariable::int64Values() const {
  return viewIf<const long long>(*this, getDataType() == int_64);
}
unsigned long long* cCurvePlotVariable::uint64Values() {
  return viewIf<unsigned long long>(*this, getDataType() == uint_64);
}
const unsigned long long* cCurvePlotVariable::uint64Values() const {
  return viewIf<const unsigned long long>(*this, getDataType() == uint_64);
}
cInt128* cCurvePlotVariable::int128Values() {
  return viewIf<cInt128>(*this, isOneOf(getDataType(), {15, 16}));
}
const cInt128* cCurvePlotVariable::int128Values() const {
  return viewIf<const cInt128>(*this, isOneOf(getDataType(), {15, 16}));
}
float_complex* cCurvePlotVariable::floatComplexValues() {
  return viewIf<float_complex>(*this, flagComplex() && flagSinglePrecision());
}
const float_complex* cCurvePlotVariable::floatComplexValues() const {
  return viewIf<const float_complex>(*this, flagComplex() && flagSinglePrecision());
}
double_complex* cCurvePlotVariable::doubleComplexValues() {
  // The complex test cannot be dropped: without a type flagSinglePrecision() is false, so the
  // second condition alone would hand out the buffer of an untyped curve.
  return viewIf<double_complex>(*this, flagComplex() && !flagSinglePrecision());
}
const double_complex* cCurvePlotVariable::doubleComplexValues() const {
  return viewIf<const double_complex>(*this, flagComplex() && !flagSinglePrecision());
}

namespace {

// Shared body of both forms; `scalars` adds kinds 17 and 18 as y values.
template <class D, class F, class DC, class FC, class Curve>
void dataVectorsParameterized(Curve& curve, D*& xDouble, F*& xFloat, D*& yDouble, F*& yFloat, DC*& yDoubleComplex,
                              FC*& yFloatComplex, unsigned& count, value_monotony_type& xMonotony, bool scalars) {
  // All outputs are cleared first, so after the call a non-null pointer tells the caller which
  // precision and which half the curve really has.
  xDouble = nullptr, xFloat = nullptr, yDouble = nullptr, yFloat = nullptr;
  yDoubleComplex = nullptr, yFloatComplex = nullptr;
  xMonotony = monotony_unknown;
  const size_t n = curve.size();
  count = static_cast<unsigned>(n);
  auto* base = curve.data;
  // The x/y kinds store all n x values first and the y values directly behind them, so y starts at
  // byte n times the size of one x. With n = 1000, parameterized_double has y at byte 8000, and
  // parameterized_float_complex has its complex y at byte 4000, since x stays a plain float. This
  // holds only while the halves are contiguous, which balanceParameterizedCurve() brings about.
  switch (curve.getDataType()) {
    case parameterized_float:
      xFloat = reinterpret_cast<F*>(base), yFloat = reinterpret_cast<F*>(base + n * sizeof(float));
      break;
    case parameterized_double:
    case double_algebraic:
      xDouble = reinterpret_cast<D*>(base), yDouble = reinterpret_cast<D*>(base + n * sizeof(double));
      break;
    case parameterized_float_complex:
      xFloat = reinterpret_cast<F*>(base), yFloatComplex = reinterpret_cast<FC*>(base + n * sizeof(float));
      break;
    case parameterized_double_complex:
    case double_complex_algebraic:
      xDouble = reinterpret_cast<D*>(base), yDoubleComplex = reinterpret_cast<DC*>(base + n * sizeof(double));
      break;
    case data_float:
      // A dense curve has no x of its own, so this returns early with the x pointers null and the
      // monotony unknown. Without `scalars` the curve counts as not being x/y and the count goes
      // back to 0.
      if (scalars) {
        yFloat = reinterpret_cast<F*>(base);
        return;
      }
      count = 0;
      return;
    case data_double:
      if (scalars) {
        yDouble = reinterpret_cast<D*>(base);
        return;
      }
      count = 0;
      return;
    default:
      count = 0;
      return;
  }
  // Reached by the x/y kinds alone. The stored monotony is passed on without being computed, so it
  // can still be unknown here.
  xMonotony = curve.monotony;
}

}  // namespace

void cCurvePlotVariable::computeDataVectorsParameterized(double*& xDouble, float*& xFloat, double*& yDouble,
                                                         float*& yFloat, double_complex*& yDoubleComplex,
                                                         float_complex*& yFloatComplex, unsigned& count,
                                                         value_monotony_type& xMonotony) {
  dataVectorsParameterized(*this, xDouble, xFloat, yDouble, yFloat, yDoubleComplex, yFloatComplex, count, xMonotony,
                           true);
}

// The caller's pointer types select the form: pointers to const choose this one even on a writable
// curve. For 500 values of data_double it gives nulls and count 0, where the writable form gives
// yDouble and 500.
void cCurvePlotVariable::computeDataVectorsParameterized(const double*& xDouble, const float*& xFloat,
                                                         const double*& yDouble, const float*& yFloat,
                                                         const double_complex*& yDoubleComplex,
                                                         const float_complex*& yFloatComplex, unsigned& count,
                                                         value_monotony_type& xMonotony) const {
  dataVectorsParameterized(*this, xDouble, xFloat, yDouble, yFloat, yDoubleComplex, yFloatComplex, count, xMonotony,
                           false);
}

// For x/y kinds the buffer begins with x, so the result describes the x axis; for kinds 17 and 18
// it describes the values themselves.
cCurvePlotVariable::value_monotony_type cCurvePlotVariable::computeMonotonyType() {
  const data_type kind = getDataType();
  if (isOneOf(kind, {18, 30, 32, 39, 40})) {
    cCurvePlotData::computeMonotonyType(values<double>(), monotony);
  } else if (isOneOf(kind, {17, 29, 31})) {
    cCurvePlotData::computeMonotonyType(values<float>(), monotony);
  } else {
    // Storing none instead of leaving unknown makes this a final answer, so
    // computeMonotonyTypeIfNecessary() does not come back here on each call.
    monotony = monotony_none;
  }
  return monotony;
}

// Needed after the values change. Empty extremes mean not computed, and getters such as
// getRealMinYValue() give NaN until they are filled again.
void cCurvePlotVariable::resetMinMaxInitialized() {
  minMaxValues.clear();
  minMaxIndices.clear();
  monotony = monotony_unknown;
}

bool cCurvePlotVariable::checkForLogarithmicScale() const {
  // Kinds 39 and 40 get a monotony in computeMonotonyType() but are not examined here and answer
  // false.
  const data_type kind = getDataType();
  if (isOneOf(kind, {17, 29, 31})) return checkForLogScale(values<float>(), 0.0001, 1);
  if (isOneOf(kind, {18, 30, 32})) return checkForLogScale(values<double>(), 0.0001, 1);
  return false;
}

void cCurvePlotVariable::getXStartAndStepOrDefault(double& start, double& step) const {
  start = 0.0;
  step = 1.0;
  if (properties == nullptr) return;
  properties->getXStartAndStep(start, step);
  // Start and step are used only as a pair. A list with start 5 and no step yields NaN for the
  // step, and the result is 0 and 1, not 5 and 1.
  if (std::isnan(start) || std::isnan(step)) start = 0.0, step = 1.0;
}

void cCurvePlotVariable::clearProperties() {
  // The list belongs to the section and copies of a curve share the pointer, so clearing it here
  // empties it for those copies too.
  if (properties != nullptr) properties->clearProperties();
}

const cProperty* cCurvePlotVariable::findProperty(property_type kind) const {
  return properties ? static_cast<const cCurvePlotProperties*>(properties)->findProperty(kind) : nullptr;
}

cProperty* cCurvePlotVariable::findProperty(property_type kind) {
  return properties ? properties->findProperty(kind) : nullptr;
}

void cCurvePlotVariable::addProperties(const cCurvePlotProperties& other) {
  // Replacing the entries invalidates pointers obtained earlier from findProperty(). Without a
  // list the given properties are dropped silently.
  if (properties != nullptr && properties != &other) properties->entries = other.entries;
}

void cCurvePlotVariable::defineAlgebraicCurve(const std::string& text) {
  if (algebraicCurve != nullptr) algebraicCurve->defineAlgebraicCurve(text);
}

void cCurvePlotVariable::defineAlgebraicCurve(const std::string& text, const cWaveformExpression& expression) {
  if (algebraicCurve != nullptr) algebraicCurve->defineAlgebraicCurve(text, expression);
}

bool cCurvePlotVariable::updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to,
                                                    double step, bool logarithmic, double yTolerance,
                                                    const std::vector<double>& requiredX) {
  // False also stands for a curve that is not algebraic, so callers cannot tell that case from an
  // update that failed.
  return algebraicCurve != nullptr &&
         algebraicCurve->updateAlgebraicCurveValues(handle, from, to, step, logarithmic, yTolerance, requiredX);
}

bool cCurvePlotVariable::updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to,
                                                    double step, bool logarithmic, double yTolerance) {
  return updateAlgebraicCurveValues(handle, from, to, step, logarithmic, yTolerance, {});
}

bool cCurvePlotVariable::checkIsLimittedToInterval(double& from, double& to) const {
  // For a curve that is not algebraic, `from` and `to` keep the caller's values.
  return algebraicCurve != nullptr && algebraicCurve->checkIsLimittedToInterval(from, to);
}

std::string cCurvePlotVariable::getStringExpression() const {
  return algebraicCurve ? algebraicCurve->expressionText : std::string();
}

std::string cCurvePlotVariable::getFirstAlgebraicVariableName() const {
  return algebraicCurve ? algebraicCurve->getFirstVariableName() : std::string();
}

void cCurvePlotVariable::pInfo() const {
  std::cout << " variable name == " << name << std::endl;
  std::cout << " variable type == " << (type ? type->unitStr() : std::string()) << std::endl;
  std::cout << " nb of values == " << size() << std::endl;
  // A curve in state reload_reloaded prints as MUST NOT CLOSE, the same as a normal one.
  std::cout << (reloadState == reload_must_close ? " MUST CLOSE" : " MUST NOT CLOSE") << std::endl;
}

bool cCurvePlotSweepVariable::isIdentical(const cCurvePlotDataType* other, const std::string& otherName,
                                          unsigned direction) const {
  // The cast lets a direction of -1 passed as unsigned 4294967295 match a stored -1. The base call
  // is qualified because this overload hides the two-argument one.
  return sweepDirection == static_cast<int>(direction) && cCurvePlotVariable::isIdentical(other, otherName);
}

void cCurvePlotSweepVariable::pInfo() const {
  cCurvePlotVariable::pInfo();
  std::cout << " sweep direction == " << sweepDirection << std::endl;
}

}  // namespace ox3
