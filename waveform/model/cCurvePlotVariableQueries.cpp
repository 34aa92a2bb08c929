// The questions rulers, cursors, picking, tables and readers ask of a curve
// within its section: each picks the arrays and hands them to the value
// buffer's searches.

#include <cmath>
#include <limits>
#include <set>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/cPostProcessCurveDescription.h"
#include "waveform/model/curveValueNotSet.h"

namespace ox3 {

using namespace curvePlotProperties;
using namespace derivedCurveFunction;

namespace {

// Serves as the slope of a vertical edge: the gradient query returns it for logic and discrete
// curves when y lies between two levels.
constexpr double infinity = std::numeric_limits<double>::infinity();
// The tolerance is absolute, not relative. It suits the small levels 0, 0.5 and 1 the slope code
// compares with; for numbers well above 10, neighbouring doubles are further apart than this, so
// the test becomes plain equality.
constexpr double kSameValueTolerance = 1e-15;

bool near(double a, double b) { return std::fabs(a - b) < kSameValueTolerance; }
// A range test: every enumerator from sparse_logic to sparse_logic_with_strength counts, so the
// order of the kinds matters and a kind inserted between them is treated as sparse logic
// everywhere below.
bool isSparseLogic(int kind) { return kind >= sparse_logic && kind <= sparse_logic_with_strength; }
bool isAlgebraic(int kind) { return kind == double_algebraic || kind == double_complex_algebraic; }

// The data vectors of one call.
struct cVectors : cCurveDataVectors {
  // The curve fills the inherited fields through computeDataVectors, so one object carries the x
  // and y pointers, the element step, the count and the monotony for the given sweep.
  cVectors(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section, unsigned sweep) {
    curve.computeDataVectors(section, sweep, *this);
  }
  // Calls f(xs, ys) with the first pair present: x double before x float,
  // y double, double complex, float, float complex. False without one.
  template <class F>
  bool withPair(F f) const {
    // Once a double x is present the float x is not tried, even if withY then finds no y. The
    // callable is instantiated for both x types and all four y types, so its body must compile for
    // each of the eight pairs and return a bool.
    if (xd != nullptr) return withY(xd, f);
    if (xf != nullptr) return withY(xf, f);
    return false;
  }
  template <class X, class F>
  bool withY(const X* xs, F f) const {
    if (yd != nullptr) return f(xs, yd);
    if (ydc != nullptr) return f(xs, ydc);
    if (yf != nullptr) return f(xs, yf);
    if (yfc != nullptr) return f(xs, yfc);
    return false;
  }
  template <class F>
  bool withX(F f) const {
    // Serves the kinds whose values are read as bytes from the curve's own data, where a y pointer
    // is not needed and its absence must not fail the query.
    if (xd != nullptr) return f(xd);
    if (xf != nullptr) return f(xf);
    return false;
  }
};

template <class Y>
void split(const Y& y, double& re, double& im) {
  // The test has to be if constexpr: the branch not taken is discarded for the given Y, so a plain
  // float or double needs no members re and im.
  if constexpr (std::is_same_v<Y, double_complex> || std::is_same_v<Y, float_complex>) {
    re = y.re, im = y.im;
  } else {
    // A real value clears im, so a caller's older imaginary part does not survive.
    re = double(y), im = 0;
  }
}

template <class Y>
Y join(double re, double im) {
  if constexpr (std::is_same_v<Y, double_complex> || std::is_same_v<Y, float_complex>) {
    using part = decltype(Y{}.re);
    // The casts to the member type are required for float_complex, since brace initialisation
    // rejects an implicit narrowing from double to float.
    return Y{part(re), part(im)};
  } else {
    (void)im;
    return Y(re);
  }
}

// The level of a bus or bit text: 0.5 for high impedance, then 1 for a one,
// then 0 for a zero, the later rule winning.
double busLevel(const cCurvePlotData& buffer, std::string text) {
  // The text is a by-value parameter, so simplifying it leaves the caller's string as it was.
  cDerivedCurveFunction::simplifyDigitalValue(text);
  unsigned high, highImpedance, low;
  buffer.analyzeDigitalValue(text, high, highImpedance, low);
  // The three tests run in rising priority. A text with a one and a high impedance gives 1, a text
  // with a one and a zero gives 0, and a text with none of the three keeps the initial 0.
  double level = 0;
  if (highImpedance) level = 0.5;
  if (high) level = 1.0;
  if (low) level = 0.0;
  return level;
}

std::string recordText(const cCurvePlotData& buffer, unsigned record) {
  // The first 8 bytes of a record are not part of its text, so a smaller elementSize would make
  // the length below wrap around. An elementSize of exactly 8 passes and yields an empty string.
  if (buffer.data == nullptr || record >= buffer.size() || buffer.elementSize < 8) return std::string();
  // The record number is widened before the multiplication, because 600,000,000 records of 12
  // bytes already exceed 32 bits. With 12-byte records the text is the last 4 bytes, and the
  // length is passed explicitly, so no terminating zero is needed.
  return std::string(buffer.data + size_t(record) * buffer.elementSize + 8, buffer.elementSize - 8);
}

unsigned char recordByte(const cCurvePlotData& buffer, unsigned record) {
  // One value byte behind the 8 leading bytes needs at least 9. A record that cannot be read
  // reports kNoLevel, which the value lookup turns into 0.
  if (buffer.data == nullptr || record >= buffer.size() || buffer.elementSize < 9) return curveValue::kNoLevel;
  return static_cast<unsigned char>(buffer.data[size_t(record) * buffer.elementSize + 8]);
}

}  // namespace

// ---- values at an x

bool cCurvePlotVariable::findExtrapolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep,
                                               unsigned start, unsigned step, unsigned count, unsigned& index,
                                               double& yRe, double& yIm, complex_data_conversion_type conversion,
                                               bool logX, double logMinimum, bool extrapolate) const {
  // The empty case must leave first, since count - 1 on the next line would wrap to the largest
  // unsigned number.
  if (count == 0) return false;
  // index is both input and output: the caller's last position comes in and the position found
  // goes out. A stale 9 with a count of 5 starts at 4.
  if (index >= count) index = count - 1;
  const int kind = getDataType();
  // The formula is asked before the range test and before any array is fetched, so its answer does
  // not depend on extrapolate, and index keeps its clamped entry value. If the formula gives no
  // result, control falls through to the stored samples.
  if (isAlgebraic(kind) && algebraicCurve != nullptr) {
    double re = 0, im = 0;
    if (algebraicCurve->computeInterpolatedValue(x, re, im)) {
      // Without a conversion both parts are handed out. With one, computeValue writes a single
      // real number into yRe, so yIm is cleared here.
      if (conversion == conversion_undefined) {
        yRe = re, yIm = im;
      } else {
        const double_complex value{re, im};
        cDerivedCurveFunction::computeValue(conversion, &yRe, &value);
        yIm = 0;
      }
      return true;
    }
  }
  // The limits belong to the given sweep, and x equal to either limit is still accepted. With
  // extrapolate set the test is skipped and the search itself has to deal with an outer x.
  if (!extrapolate && (x < getMinXAxisValue(section, sweep) || x > getMaxXAxisValue(section, sweep))) return false;
  const cVectors v(*this, section, sweep);
  if (isSparseLogic(kind)) {
    if (v.xd == nullptr) return false;
    std::string text;
    if (!computeInterpolatedSparseLogicValue(x, v.xd, data, elementSize, index, text)) return false;
    // Zero is the answer when the text found does not have one character per vector element; the
    // call still succeeds. A single character is converted directly, a longer text goes through
    // busLevel.
    yRe = 0;
    if (text.size() == getVectorSize()) {
      yRe = text.size() == 1 ? convertDigitalValueToDouble(text[0], data, elementSize, index) : busLevel(*this, text);
    }
    yIm = 0;
    return true;
  }
  // Discrete kinds are not interpolated: they take the byte of the sample whose x is closest. The
  // sparse form searches all size() records, the dense one the caller's count, which is why the
  // byte access below checks index against size() again.
  if (kind == sparse_discrete || kind == discrete) {
    if (kind == discrete && data == nullptr) return false;
    double closest = 0;
    const bool found = v.withX([&](auto xs) {
      return kind == sparse_discrete
                 ? computeClosestSparseXValue(x, xs, index, closest, size(), v.monotony, data,
                                              elementSize)
                 : computeClosestXValue(x, xs, index, closest, count, v.monotony);
    });
    if (!found) return false;
    const unsigned char byte = kind == sparse_discrete
                                   ? recordByte(*this, index)
                                   : (index < size() ? uint8Values()[index] : curveValue::kNoLevel);
    // The marker for a missing level is reported as 0, so a caller cannot tell it from a real
    // level 0 by yRe alone.
    yRe = byte == curveValue::kNoLevel ? 0.0 : double(byte);
    yIm = 0;
    return true;
  }
  // The caller's step counts points while v.step counts array elements from one point to the next,
  // so the two multiply: every 10th point of an array with 2 elements per point is 20 elements
  // apart.
  const unsigned stride = step * v.step;
  return v.withPair([&](auto xs, auto ys) {
    using X = std::remove_cv_t<std::remove_pointer_t<decltype(xs)>>;
    using Y = std::remove_cv_t<std::remove_pointer_t<decltype(ys)>>;
    // Result has the element type of the y array, so the search works in the curve's own
    // precision, and x is likewise converted to the type of xs. Only split goes back to double.
    Y result{};
    if (!computeInterpolatedValue<X, Y>(X(x), xs, ys, index, result, conversion, logX, logMinimum, start, stride,
                                        count, v.monotony, extrapolate)) {
      return false;
    }
    split(result, yRe, yIm);
    return true;
  });
}

bool cCurvePlotVariable::findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep,
                                               unsigned start, unsigned step, unsigned count, unsigned& index,
                                               double& yRe, double& yIm, complex_data_conversion_type conversion,
                                               bool logX, double logMinimum) const {
  // Same lookup with extrapolation switched off: for a curve read from its samples, an x outside
  // the sweep's range returns false.
  return findExtrapolatedValue(section, x, sweep, start, step, count, index, yRe, yIm, conversion, logX, logMinimum,
                               false);
}

namespace {

// The curve a conversion-less lookup searches: the derivation source of a
// curve derived by a conversion (vector elements search themselves, unless
// `everyDerivation`).
const cCurvePlotVariable& searched(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section,
                                   bool everyDerivation) {
  // Callers run the search on the curve returned here but pass the conversion of the original
  // curve, so the source's raw values are converted during the search. A source index beyond the
  // section's variables falls back to the curve itself.
  const auto conversion = curve.derivationConversion;
  if (conversion == conversion_undefined || curve.derivationSource >= section.mVariables.size()) return curve;
  if (conversion == conversion_vector_element && !everyDerivation) return curve;
  return section.mVariables[curve.derivationSource];
}

// The whole-curve count of the conversion-less forms.
unsigned wholeCount(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section) {
  // The count must fit the arrays that are searched, hence the walk to the source. If a magnitude
  // curve comes from variable 2, and variable 2 is itself derived from variable 5, the size of
  // variable 5 is used. The walk stops after that second step, and a vector element stops at its
  // direct source.
  const auto conversion = curve.derivationConversion;
  if (conversion == conversion_undefined) return curve.size();
  if (curve.derivationSource >= section.mVariables.size()) return curve.size();
  const cCurvePlotVariable& source = section.mVariables[curve.derivationSource];
  if (conversion == conversion_vector_element) return source.size();
  if (source.derivationConversion != conversion_undefined &&
      source.derivationSource < section.mVariables.size()) {
    return section.mVariables[source.derivationSource].size();
  }
  return source.size();
}

}  // namespace

bool cCurvePlotVariable::findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned sweep,
                                               unsigned start, unsigned step, unsigned count, unsigned& index,
                                               double& yRe, double& yIm, bool logX, double logMinimum) const {
  // derivationConversion is this curve's own member, read here before the call moves to the
  // source. Passing the source's conversion instead would return its unconverted values.
  return searched(*this, section, false)
      .findExtrapolatedValue(section, x, sweep, start, step, count, index, yRe, yIm, derivationConversion, logX,
                             logMinimum, false);
}

bool cCurvePlotVariable::findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned& index,
                                               double& yRe, double& yIm, complex_data_conversion_type conversion,
                                               bool logX, double logMinimum) const {
  // The whole-curve form: sweep 0, starting at point 0, every point, with the count that takes the
  // derivation into account.
  return findExtrapolatedValue(section, x, 0, 0, 1, getNbOfValuesForDerivedVariable(section), index, yRe, yIm,
                               conversion, logX, logMinimum, false);
}

bool cCurvePlotVariable::findInterpolatedValue(const cCurvePlotDataSection& section, double x, unsigned& index,
                                               double& yRe, double& yIm, bool logX, double logMinimum) const {
  // Combines both helpers: searched picks the curve whose arrays are read and wholeCount how many
  // points it has, so a change to one has to be checked against the other.
  return searched(*this, section, false)
      .findExtrapolatedValue(section, x, 0, 0, 1, wholeCount(*this, section), index, yRe, yIm, derivationConversion,
                             logX, logMinimum, false);
}

bool cCurvePlotVariable::findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned sweep,
                                               unsigned start, unsigned step, unsigned count, unsigned& index,
                                               double& yRe, double& yIm,
                                               complex_data_conversion_type conversion) const {
  // Here the range test always applies and comes first. This query has no branch for formulas,
  // logic or discrete kinds; it needs one of the four numeric y arrays and returns false without
  // one.
  if (x < getMinXAxisValue(section, sweep) || x > getMaxXAxisValue(section, sweep)) return false;
  const cVectors v(*this, section, sweep);
  const unsigned stride = step * v.step;
  return v.withPair([&](auto xs, auto ys) {
    using X = std::remove_cv_t<std::remove_pointer_t<decltype(xs)>>;
    using Y = std::remove_cv_t<std::remove_pointer_t<decltype(ys)>>;
    Y result{};
    // index starts from the caller's value and is not clamped to count here, unlike in
    // findExtrapolatedValue.
    if (!computeCorrespondingValue<X, Y>(X(x), xs, ys, index, result, conversion, start, stride, count,
                                         v.monotony)) {
      return false;
    }
    split(result, yRe, yIm);
    return true;
  });
}

bool cCurvePlotVariable::findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned& index,
                                               double& yRe, double& yIm,
                                               complex_data_conversion_type conversion) const {
  return findCorresponingValue(section, x, 0, 0, 1, getNbOfValuesForDerivedVariable(section), index, yRe, yIm,
                               conversion);
}

bool cCurvePlotVariable::findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned sweep,
                                               unsigned start, unsigned step, unsigned count, unsigned& index,
                                               double& yRe, double& yIm) const {
  // With true, a vector element is also looked up in its source; the form without sweep arguments
  // below passes false and reads the element curve itself.
  return searched(*this, section, true)
      .findCorresponingValue(section, x, sweep, start, step, count, index, yRe, yIm, derivationConversion);
}

bool cCurvePlotVariable::findCorresponingValue(const cCurvePlotDataSection& section, double x, unsigned& index,
                                               double& yRe, double& yIm) const {
  return searched(*this, section, false)
      .findCorresponingValue(section, x, 0, 0, 1, wholeCount(*this, section), index, yRe, yIm, derivationConversion);
}

// ---- slope

bool cCurvePlotVariable::computeExtrapolatedGradient(const cCurvePlotDataSection& section, double x, double yRe,
                                                     double yIm, unsigned sweep, unsigned start, unsigned step,
                                                     unsigned count, unsigned& index, double& gradRe,
                                                     double& gradIm, complex_data_conversion_type conversion) const {
  const int kind = getDataType();
  // As with values, a formula answers first and without a range test; if it cannot, the slope
  // comes from the samples.
  if (isAlgebraic(kind) && algebraicCurve != nullptr &&
      algebraicCurve->computeGradient(x, gradRe, gradIm, conversion)) {
    return true;
  }
  if (x < getMinXAxisValue(section, sweep) || x > getMaxXAxisValue(section, sweep)) return false;
  const cVectors v(*this, section, sweep);
  // The logic and discrete branches set just gradRe, so the imaginary part is cleared before them.
  gradIm = 0;
  // Positions index on the sample belonging to x by the x array alone: no y array and no
  // conversion are passed, and points are taken one by one from 0, whatever start and step the
  // caller gave.
  auto moveTo = [&](auto xs) {
    using X = std::remove_cv_t<std::remove_pointer_t<decltype(xs)>>;
    return adjustSweepIndex<X, double>(X(x), xs, 0.0, nullptr, index, conversion_undefined, 0, 1, count,
                                       v.monotony);
  };
  auto levelTest = [&]() {
    const double t = std::ceil(yRe + kSameValueTolerance);
    gradRe = near(yRe, t) ? 0.0 : infinity;
    return true;
  };
  if (isSparseLogic(kind)) {
    if (v.xd == nullptr) return false;
    // The levels 0 and 1 are horizontal stretches, so their slope is 0 without a look at the
    // record. index is not moved on this path.
    if (near(yRe, 0) || near(yRe, 1)) {
      gradRe = 0;
      return true;
    }
    // A count of 0 is refused before the search, as there is no sample to position on.
    if (count == 0 || !moveTo(v.xd)) return false;
    std::string text = recordText(*this, index);
    simplifyDigitalValue(text);
    unsigned high, highImpedance, low;
    analyzeDigitalValue(text, high, highImpedance, low);
    // A y of 0.5 is flat only if the record at x really contains a high impedance; otherwise the
    // point lies on the edge between two levels. A y of 0.3 is always on an edge and gives
    // infinity.
    gradRe = highImpedance && near(yRe, 0.5) ? 0.0 : infinity;
    return true;
  }
  if (kind == sparse_discrete || kind == discrete) {
    // Same shortcut as for logic: 0 and 1 count as flat, before any array is searched.
    if (near(yRe, 1) || near(yRe, 0)) {
      gradRe = 0;
      return true;
    }
    if (count == 0 || !v.withX(moveTo)) return false;
    if (kind == discrete && data == nullptr) return false;
    return levelTest();
  }
  const unsigned stride = step * v.step;
  return v.withPair([&](auto xs, auto ys) {
    using X = std::remove_cv_t<std::remove_pointer_t<decltype(xs)>>;
    using Y = std::remove_cv_t<std::remove_pointer_t<decltype(ys)>>;
    Y result{};
    // The known point on the curve is passed in the array's own element type, built by join; for a
    // real array the imaginary part of y is dropped.
    if (!computeInterpolatedGradientImpl<X, Y>(X(x), xs, join<Y>(yRe, yIm), ys, index, result, conversion, start,
                                               stride, count, v.monotony)) {
      return false;
    }
    split(result, gradRe, gradIm);
    return true;
  });
}

bool cCurvePlotVariable::computeInterpolatedGradient(const cPostProcessCurveDescription& handle, double x,
                                                     double yRe, double yIm, unsigned& index, double& gradRe,
                                                     double& gradIm, complex_data_conversion_type conversion) const {
  // A derived curve asked for its plain or real slope lets its source compute it, with this
  // curve's conversion. Any other requested conversion is applied to this curve's own arrays.
  if (derivationConversion != conversion_undefined &&
      (conversion == conversion_undefined || conversion == conversion_real)) {
    const cCurvePlotVariable* source = handle.getDerived();
    // The handle is passed on unchanged, so the source gets itself back from getDerived. The
    // comparison with this ends the recursion there.
    if (source != nullptr && source != this) {
      return source->computeInterpolatedGradient(handle, x, yRe, yIm, index, gradRe, gradIm, derivationConversion);
    }
  }
  if (handle.section == nullptr) return false;
  unsigned start = 0, step = 1, count = 0;
  // A curve without sweep matrix coordinates is taken as one run over all its points. All three
  // numbers are set again, so nothing a failed call may have written is used.
  if (!handle.computeSweepMatrixCoordinates(start, step, count)) start = 0, step = 1, count = size();
  return computeExtrapolatedGradient(*handle.section, x, yRe, yIm, handle.getSweepVariableIndex(), start, step, count,
                                     index, gradRe, gradIm, conversion);
}

// ---- searches

bool cCurvePlotVariable::findClosestXValue(const cCurvePlotDataSection& section, unsigned sweep, double x,
                                           unsigned& index, double& closestX) const {
  // x values belong to the source, so the search follows the derivation until it reaches a curve
  // without conversion. The links must therefore not form a loop.
  if (derivationConversion != conversion_undefined) {
    if (derivationSource >= section.mVariables.size()) return false;
    return section.mVariables[derivationSource].findClosestXValue(section, sweep, x, index, closestX);
  }
  if (type == nullptr) return false;
  const int kind = getDataType();
  // A sweep number beyond the section's list gives a null axis, which is not an error yet: the
  // parameterized kinds below do not need one.
  const cCurvePlotSweepVariable* axis = sweep < section.mSweepVariables.size() ? &section.mSweepVariables[sweep]
                                                                                : nullptr;
  // These kinds have one value per axis point, with x in the sweep variable. Count and monotony
  // are therefore taken from the axis, not from the curve.
  const bool dense =
      (kind >= data_float && kind <= data_double_complex) ||
      (kind >= data_float_sweep_matrix && kind <= data_double_complex_sweep_matrix) ||
      kind == struct_scalar_double || kind == struct_vector_double || kind == discrete;
  if (dense) {
    if (axis == nullptr) return false;
    if (axis->doubleValues() != nullptr) {
      return computeClosestXValue(x, axis->doubleValues(), index, closestX, axis->size(), axis->monotony);
    }
    if (axis->floatValues() != nullptr) {
      return computeClosestXValue(x, axis->floatValues(), index, closestX, axis->size(), axis->monotony);
    }
    return false;
  }
  // Parameterized kinds keep their own x values at the start of their data, so count and monotony
  // come from the curve and the sweep argument plays no part.
  if (data != nullptr && (kind == parameterized_float || kind == parameterized_float_complex)) {
    return computeClosestXValue(x, values<float>(), index, closestX, size(), monotony);
  }
  if (data != nullptr &&
      (kind == parameterized_double || kind == parameterized_double_complex || isAlgebraic(kind))) {
    return computeClosestXValue(x, values<double>(), index, closestX, size(), monotony);
  }
  // Sparse kinds have fewer or more records than the axis has points, so the search gets size(),
  // the number of records, along with the record data and its element size.
  if (isSparseLogic(kind) || kind == sparse_discrete) {
    if (axis == nullptr) return false;
    if (axis->doubleValues() != nullptr) {
      return computeClosestSparseXValue(x, axis->doubleValues(), index, closestX, size(), axis->monotony, data,
                                        elementSize);
    }
    if (axis->floatValues() != nullptr) {
      return computeClosestSparseXValue(x, axis->floatValues(), index, closestX, size(), axis->monotony, data,
                                        elementSize);
    }
  }
  return false;
}

namespace {

// The window test shared by the level search and picking: false with the
// index at the near end when x lies further than window outside the range.
bool insideWindow(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section, double x, unsigned sweep,
                  unsigned count, double window, unsigned& index) {
  // On a falling axis the smallest x is the last sample, so the ends swap. With 11 samples from 10
  // down to 0 and a window of 0.5, x = -1 gives index 10 and x = 12 gives index 0, while x = -0.3
  // is still inside.
  const bool decreasing = check_monotony_decreasing(curve.getMonotonyType(section, sweep));
  // An empty curve yields 0 instead of a wrapped count - 1.
  const unsigned last = count > 0 ? count - 1 : 0;
  if (curve.getMinXAxisValue(section, sweep) - window > x) {
    index = decreasing ? last : 0;
    return false;
  }
  if (x > curve.getMaxXAxisValue(section, sweep) + window) {
    index = decreasing ? 0 : last;
    return false;
  }
  return true;
}

}  // namespace

bool cCurvePlotVariable::findClosestXValueForGivenYImpl(const cCurvePlotDataSection& section, double x, double y,
                                                        unsigned sweep, unsigned start, unsigned step,
                                                        unsigned count, unsigned& index, double& distance,
                                                        double& xResult, complex_data_conversion_type conversion,
                                                        double window, bool endPointsOnly, bool logX,
                                                        double logMinimum, std::string& text) const {
  // On this failure index has already been set to the near end, while distance and xResult are
  // untouched.
  if (!insideWindow(*this, section, x, sweep, count, window, index)) return false;
  const cVectors v(*this, section, sweep);
  // Logic records are searched as a whole: the conversion and the start, step and count of a sweep
  // matrix are not passed on. Their x must be present as double.
  if (isSparseLogic(getDataType())) {
    if (v.xd == nullptr) return false;
    return findClosestXValueForGivenYLogic(v.xd, data, elementSize, x, y, index, distance, xResult, text, window,
                                           endPointsOnly, logX, logMinimum);
  }
  const unsigned stride = step * v.step;
  return v.withPair([&](auto xs, auto ys) {
    // The class name is needed: this class declares functions of the same name, which hide the
    // array search of the base class from an unqualified call.
    return cCurvePlotData::findClosestXValueForGivenY(xs, ys, x, y, index, distance, xResult, conversion, window,
                                                      endPointsOnly, logX, logMinimum, start, stride, count,
                                                      v.monotony);
  });
}

bool cCurvePlotVariable::findClosestXValueForGivenY(const cCurvePlotDataSection& section, double x, double y,
                                                    unsigned sweep, unsigned start, unsigned step, unsigned count,
                                                    unsigned& index, double& distance, double& xResult,
                                                    complex_data_conversion_type conversion, double window,
                                                    bool endPointsOnly, bool logX, double logMinimum,
                                                    std::string& text) const {
  return findClosestXValueForGivenYImpl(section, x, y, sweep, start, step, count, index, distance, xResult,
                                        conversion, window, endPointsOnly, logX, logMinimum, text);
}

bool cCurvePlotVariable::findClosestXValueForGivenY(const cCurvePlotDataSection& section, double x, double y,
                                                    unsigned& index, double& distance, double& xResult,
                                                    complex_data_conversion_type conversion, double window,
                                                    bool endPointsOnly, bool logX, double logMinimum,
                                                    std::string& text) const {
  return findClosestXValueForGivenYImpl(section, x, y, 0, 0, 1, getNbOfValuesForDerivedVariable(section), index,
                                        distance, xResult, conversion, window, endPointsOnly, logX, logMinimum,
                                        text);
}

bool cCurvePlotVariable::computeDistanceToValueImpl(const cCurvePlotDataSection& section, double x, double y,
                                                    unsigned sweep, unsigned start, unsigned step, unsigned count,
                                                    unsigned& index, double& distance, double& xResult,
                                                    double& yResult, std::string& text,
                                                    complex_data_conversion_type conversion, double yScale,
                                                    double window, bool endPointsOnly, bool logX,
                                                    double logMinimum) const {
  // Cleared before the first return, so a failed pick or a numeric curve does not leave the text
  // of an earlier one.
  text.clear();
  if (!insideWindow(*this, section, x, sweep, count, window, index)) return false;
  const cVectors v(*this, section, sweep);
  const int kind = getDataType();
  if (isSparseLogic(kind)) {
    if (v.xd == nullptr) return false;
    return computeDistanceToSparseLogicValue(v.xd, data, elementSize, x, y, index, distance, xResult, yResult, text,
                                             yScale, window, endPointsOnly, logX, logMinimum);
  }
  if (kind == sparse_discrete || kind == discrete) {
    if (kind == discrete && data == nullptr) return false;
    const bool found = v.withX([&](auto xs) {
      if (kind == sparse_discrete) {
        return computeDistanceToSparseEnumValue(xs, data, elementSize, x, y, index, distance, xResult, yResult,
                                                yScale, window, endPointsOnly, logX, logMinimum, v.monotony);
      }
      return computeDistanceToDenseEnumValue(xs, uint8Values(), x, y, index, distance, xResult, yResult, yScale,
                                             window, endPointsOnly, logX, logMinimum, v.monotony);
    });
    // The text needs the byte at the index just found, so it is looked up after the search and
    // only on success. Without a type the pick still succeeds, with an empty text.
    if (found && type != nullptr) {
      const unsigned char byte = kind == sparse_discrete
                                     ? recordByte(*this, index)
                                     : (index < size() ? uint8Values()[index] : curveValue::kNoLevel);
      type->getEnumStringValue(byte, text);
    }
    return found;
  }
  const unsigned stride = step * v.step;
  return v.withPair([&](auto xs, auto ys) {
    return cCurvePlotData::computeDistanceToValue(xs, ys, x, y, index, distance, xResult, yResult, conversion,
                                                  yScale, window, endPointsOnly, logX, logMinimum, start, stride,
                                                  count, v.monotony);
  });
}

bool cCurvePlotVariable::computeDistanceToValue(const cCurvePlotDataSection& section, double x, double y,
                                                unsigned sweep, unsigned start, unsigned step, unsigned count,
                                                unsigned& index, double& distance, double& xResult, double& yResult,
                                                std::string& text, complex_data_conversion_type conversion,
                                                double yScale, double window, bool endPointsOnly, bool logX,
                                                double logMinimum) const {
  // The sampled search decides whether there is a hit and sets index, distance and xResult; the
  // formula below refines yResult alone.
  if (!computeDistanceToValueImpl(section, x, y, sweep, start, step, count, index, distance, xResult, yResult, text,
                                  conversion, yScale, window, endPointsOnly, logX, logMinimum)) {
    return false;
  }
  double re = 0, im = 0;
  // On a linear x axis the formula is evaluated at the x found, which replaces the value taken
  // between two samples. If it gives nothing, the sampled yResult stays.
  if (isAlgebraic(getDataType()) && algebraicCurve != nullptr && !logX &&
      algebraicCurve->computeInterpolatedValue(xResult, re, im)) {
    const double_complex value{re, im};
    double_complex shown{};
    cDerivedCurveFunction::computeValue(conversion, &shown, &value);
    // The sampled search already received yScale, so the replacement has to be scaled too: a
    // converted value of 1.5 with a yScale of 2 is reported as 3.
    yResult = yScale * shown.re;
  }
  return true;
}

bool cCurvePlotVariable::computeDistanceToValue(const cCurvePlotDataSection& section, double x, double y,
                                                unsigned& index, double& distance, double& xResult, double& yResult,
                                                std::string& text, complex_data_conversion_type conversion,
                                                double yScale, double window, bool endPointsOnly, bool logX,
                                                double logMinimum) const {
  return computeDistanceToValue(section, x, y, 0, 0, 1, getNbOfValuesForDerivedVariable(section), index, distance,
                                xResult, yResult, text, conversion, yScale, window, endPointsOnly, logX, logMinimum);
}

unsigned cCurvePlotVariable::findDoubleValueIndex(const cCurvePlotDataSection& section, double value) const {
  const cVectors v(*this, section, 0);
  for (unsigned k = 0; k < v.count; ++k) {
    // The comparison is exact, and a float sample is widened to double first, so a stored 0.1f
    // does not match 0.1. Curves with complex values match nothing.
    if (v.yd != nullptr ? v.yd[size_t(k) * v.step] == value
                        : v.yf != nullptr && double(v.yf[size_t(k) * v.step]) == value) {
      return k;
    }
  }
  // Not found is reported as the count, one past the last valid index, so callers must compare
  // before using it.
  return v.count;
}

unsigned cCurvePlotVariable::findApproxXValueIndex(const cCurvePlotDataSection& section, double x) const {
  const cVectors v(*this, section, 0);
  if (v.count == 0) return 0;
  const bool decreasing = check_monotony_decreasing(v.monotony);
  unsigned found = v.count;
  v.withX([&](auto xs) {
    for (unsigned k = 0; k < v.count; ++k) {
      // Takes the first sample at or beyond x in the direction of the axis. For 1, 3, 5 an x of 4
      // gives index 2 and 6 gives 3, which is the count and means not found; for 5, 3, 1 an x of 4
      // gives index 1.
      if (decreasing ? double(xs[k]) <= x : double(xs[k]) >= x) {
        found = k;
        break;
      }
    }
    // withX must return a bool; the value is ignored here, since found already holds the result.
    return true;
  });
  return found;
}

// ---- integrals and analyses

namespace {

// x and y arrays of a real curve: over sweep variable 0 for kinds 17 and
// 18, its own x for 30 and 39. n is what both hold.
template <class F>
double integrate(const cCurvePlotVariable& curve, const cCurvePlotDataSection& section, F f) {
  const int kind = curve.getDataType();
  const unsigned n = curve.size();
  // Every unsupported case returns 0, so the callers cannot tell it from an integral that really
  // is 0.
  if (curve.data == nullptr) return 0;
  if (kind == data_float || kind == data_double) {
    if (section.mSweepVariables.empty()) return 0;
    const cCurvePlotSweepVariable& axis = section.mSweepVariables[0];
    const int axisKind = axis.getDataType();
    if ((axisKind != data_float && axisKind != data_double) || axis.data == nullptr) return 0;
    // Curve and axis may differ in length, so the shorter one bounds the reading of both.
    const unsigned m = std::min(n, axis.size());
    if (axisKind == data_double) {
      return kind == data_double ? f(axis.values<double>(), curve.values<double>(), m)
                                 : f(axis.values<double>(), curve.values<float>(), m);
    }
    return kind == data_double ? f(axis.values<float>(), curve.values<double>(), m)
                               : f(axis.values<float>(), curve.values<float>(), m);
  }
  if (kind == parameterized_double || kind == double_algebraic) {
    const double* xs = curve.values<double>();
    // One block holds all x values and then all y values: with n = 4, elements 0 to 3 are x and 4
    // to 7 are y.
    return f(xs, xs + n, n);
  }
  return 0;
}

}  // namespace

double cCurvePlotVariable::computeIntegral(const cCurvePlotDataSection& section) const {
  // The lambda is generic because integrate hands over any of the four float and double
  // combinations for x and y.
  return integrate(*this, section,
                   [this](auto xs, auto ys, unsigned n) { return computeRealIntegral(xs, ys, n); });
}

double cCurvePlotVariable::computeAbsIntegral(const cCurvePlotDataSection& section) const {
  return integrate(*this, section,
                   [this](auto xs, auto ys, unsigned n) { return computeRealAbsIntegral(xs, ys, n); });
}

bool cCurvePlotVariable::estimateSamplingFrequency(const cCurvePlotDataSection& section, double& step) const {
  // Derived curves ask their source, as in findClosestXValue, and the chain has to end at a curve
  // without conversion.
  if (derivationConversion != conversion_undefined) {
    if (derivationSource >= section.mVariables.size()) return false;
    return section.mVariables[derivationSource].estimateSamplingFrequency(section, step);
  }
  const unsigned n = size();
  const int kind = getDataType();
  if (n < 2 || data == nullptr) return false;
  // Any kind not listed as double is read as float, so the lambda must not be called before the
  // kind test that follows it.
  auto at = [&](unsigned i) -> double {
    if (kind == data_double || kind == parameterized_double ||
        kind == parameterized_double_complex || isAlgebraic(kind))
      return values<double>()[i];
    return values<float>()[i];
  };
  if (!(kind == data_double || kind == parameterized_double ||
        kind == parameterized_double_complex || isAlgebraic(kind) || kind == data_float ||
        kind == parameterized_float || kind == parameterized_float_complex)) {
    return false;
  }
  // The result is the distance between two neighbouring stored values, not its reciprocal. On a
  // falling curve the last two are taken, in reverse, so that the distance is positive: 10, 8, 7
  // gives 8 - 7 = 1.
  const double d = check_monotony_decreasing(monotony) ? at(n - 2) - at(n - 1) : at(1) - at(0);
  // Written as a negation so that a NaN is refused along with zero and negative distances. step
  // keeps its old value then.
  if (!(d > 0)) return false;
  step = d;
  return true;
}

namespace {

bool doubleStorage(int kind) {
  // Lists the kinds whose data the two checks below read as an array of double. Adding a kind with
  // another element size would make them read across element borders.
  switch (kind) {
    case data_double:
    case data_double_sweep_matrix:
    case parameterized_double:
    case parameterized_double_complex:
    case double_algebraic:
    case double_complex_algebraic:
    case double_smith_chart:
    case struct_scalar_double:
    case struct_vector_double:
    case parameterized_discrete: return true;
    default:
      return false;
  }
}

bool floatStorage(int kind) {
  return kind == data_float || kind == data_float_sweep_matrix || kind == parameterized_float ||
         kind == parameterized_float_complex;
}

}  // namespace

bool cCurvePlotVariable::checkIsPeriodic(unsigned& period, unsigned& repetitions) const {
  // Both outputs are 0 when the curve cannot be tested at all. When the comparison below fails,
  // period keeps the candidate and repetitions stays 0.
  period = repetitions = 0;
  const unsigned n = size();
  if (type == nullptr || !doubleStorage(getDataType()) || data == nullptr || n == 0) return false;
  const double* v = values<double>();
  // If the first value never returns, the period is the whole curve, the comparison loop does not
  // run, and one repetition gives false.
  period = n;
  for (unsigned k = 1; k < n; ++k) {
    // The first return of v[0] fixes the period; longer candidates are not tried. For 1, 2, 3, 1,
    // 2, 3 this gives 3.
    if (v[k] == v[0]) {
      period = k;
      break;
    }
  }
  // Starts one past period because v[period] has just been found equal to v[0].
  for (unsigned j = period + 1; j < n; ++j) {
    if (!(v[j] == v[j - period])) return false;
  }
  // Integer division ignores an unfinished last period: 7 values with period 3 count as 2
  // repetitions, although the seventh was compared too.
  repetitions = n / period;
  return repetitions > 1;
}

bool cCurvePlotVariable::checkIsConstantOverPeriod(unsigned period, unsigned& distinctValues) const {
  const unsigned n = size();
  // The lower bound is tested first, which also keeps a period of 0 away from the modulo. The
  // length must be a whole number of periods, so the inner loop below stays within n.
  if (period < 2 || n % period != 0) return false;
  const int kind = getDataType();
  const bool single = floatStorage(kind);
  if (type == nullptr || (!single && !doubleStorage(kind)) || data == nullptr) return false;
  auto at = [&](unsigned i) { return single ? double(values<float>()[i]) : values<double>()[i]; };
  std::set<double> firsts;
  for (unsigned block = 0; block < n; block += period) {
    const double first = at(block);
    for (unsigned k = block; k < block + period; ++k) {
      // The negated equality also fails on NaN. On any failure distinctValues is left unchanged.
      if (!(at(k) == first)) return false;
    }
    firsts.insert(first);
  }
  // Counts different block values, not blocks: 1, 1, 2, 2, 1, 1 with period 2 gives 2.
  distinctValues = unsigned(firsts.size());
  return true;
}

// ---- point evaluations

double cCurvePlotVariable::interpolatedValue(unsigned i, double x, double xi, double xi1) const {
  // Reads samples i and i + 1 without a check, so the caller must keep i + 1 below the size and xi
  // different from xi1. With samples 2 and 6 at x 1 and 3, x = 1.5 gives 2 + 4 * 0.5 / 2 = 3.
  const double a = flagSinglePrecision() ? values<float>()[i] : values<double>()[i];
  const double b = flagSinglePrecision() ? values<float>()[i + 1] : values<double>()[i + 1];
  return a + (b - a) * (x - xi) / (xi1 - xi);
}

double_complex cCurvePlotVariable::interpolatedComplexValue(unsigned i, double x, double xi, double xi1) const {
  double_complex a, b;
  if (flagSinglePrecision()) {
    const float_complex* z = values<float_complex>();
    a = {z[i].re, z[i].im}, b = {z[i + 1].re, z[i + 1].im};
  } else {
    a = values<double_complex>()[i], b = values<double_complex>()[i + 1];
  }
  // Real and imaginary parts are interpolated separately along a straight line, under the same
  // conditions on i and xi. Halfway between 1 + 0i and 0 + 1i the result is 0.5 + 0.5i, whose
  // magnitude is about 0.707.
  const double t = (x - xi) / (xi1 - xi);
  return {a.re + (b.re - a.re) * t, a.im + (b.im - a.im) * t};
}

double cCurvePlotVariable::interpolatedRealValue(unsigned i, double x, double xi, double xi1) const {
  // Usable on complex storage only, since the data is read as pairs; real curves go through
  // interpolatedValue.
  return interpolatedComplexValue(i, x, xi, xi1).re;
}

double cCurvePlotVariable::interpolatedImagValue(unsigned i, double x, double xi, double xi1) const {
  return interpolatedComplexValue(i, x, xi, xi1).im;
}

namespace {

// Applies a derivation conversion to a real or complex source value.
void derive(complex_data_conversion_type conversion, bool complex, double re, double im, double& value,
            double& imagValue) {
  const double magnitude = complex ? std::sqrt(re * re + im * im) : std::fabs(re);
  // Cases that do not apply to the given input return without writing, so callers must set value
  // and imagValue beforehand.
  switch (conversion) {
    case conversion_unchanged:
      value = re;
      if (complex) imagValue = im;
      return;
    case conversion_real:
      if (complex) value = re;
      return;
    case conversion_imaginary:
      if (complex) value = im;
      return;
    case conversion_magnitude:
      value = magnitude;
      return;
    case conversion_magnitude_db:
      // The logarithm of 0 would be minus infinity, so tiny magnitudes get a fixed -300 instead. A
      // magnitude of 100 gives 40.
      value = magnitude < 1e-300 ? -300.0 : 20 * std::log10(magnitude);
      return;
    case conversion_angle:
      // The angle is in radians, and a real source has angle 0 whatever its sign.
      if (!complex) {
        value = 0;
      } else if (re > 0) {
        value = std::atan(im / re);
      } else if (re < 0) {
        // atan covers the right half plane alone, so the left half is shifted by half a turn
        // towards the sign of im: -1 + 1i gives -pi/4 + pi = 3pi/4, and -1 - 1i gives pi/4 - pi =
        // -3pi/4.
        value = std::atan(im / re) + (im >= 0 ? M_PI : -M_PI);
      } else {
        // re = 0 has its own branch to avoid the division; 0 + 0i is given angle 0.
        value = im > 0 ? M_PI / 2 : (im < 0 ? -M_PI / 2 : 0.0);
      }
      return;
    default:
      return;
  }
}

}  // namespace

void cCurvePlotVariable::computeDerivedCurveValue(unsigned i, const cCurvePlotVariable& source, double& value,
                                                  double& imagValue) const {
  const int kind = source.getDataType();
  // Sources of other kinds leave value and imagValue untouched. The index i is not checked, so it
  // must be below the size of the source.
  if (kind < data_float || kind > data_double_complex || source.data == nullptr) return;
  double re = 0, im = 0;
  switch (kind) {
    case data_float: re = source.values<float>()[i]; break;
    case data_double: re = source.values<double>()[i]; break;
    case data_float_complex:
      re = source.values<float_complex>()[i].re, im = source.values<float_complex>()[i].im;
      break;
    // After the kind test above, double complex is the one kind left for the default.
    default: re = source.values<double_complex>()[i].re, im = source.values<double_complex>()[i].im; break;
  }
  // The complex flag relies on the order of the kinds, with float and double before the two
  // complex ones. The conversion is this curve's, the value the source's.
  derive(derivationConversion, kind >= data_float_complex, re, im, value, imagValue);
}

void cCurvePlotVariable::computeDerivedInterpolatedCurveValue(unsigned i, double x, double xi, double xi1,
                                                              const cCurvePlotVariable& source, double& value,
                                                              double& imagValue) const {
  const int kind = source.getDataType();
  if (kind < data_float || kind > data_double_complex || source.data == nullptr) return;
  // Splits real from complex by the same order of kinds; i must have a successor in the source, as
  // the interpolation reads i + 1.
  if (kind <= data_double) {
    derive(derivationConversion, false, source.interpolatedValue(i, x, xi, xi1), 0, value, imagValue);
    return;
  }
  // Interpolation comes before conversion, so the result is that of the interpolated source value.
  // For decibels halfway between 1 and 100 that is 50.5, about 34.07 dB, where averaging the
  // converted ends would give 20 dB.
  const double_complex z = source.interpolatedComplexValue(i, x, xi, xi1);
  derive(derivationConversion, true, z.re, z.im, value, imagValue);
}

}  // namespace ox3
