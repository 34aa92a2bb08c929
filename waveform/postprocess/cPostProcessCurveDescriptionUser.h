#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSER_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSER_H

#include <set>
#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "waveform/model/cPostProcessCurveDescription.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataType;
class cCurvePlotSweepVariable;
class cCurvePlotVariable;

// Whole-curve operations of the calculator on curve handles: the base of
// the curve-aware evaluator, which owns the curves the handles name. Results
// are x/y curves (storage kinds 30 and 32) that the caller has typed; sources
// may be any real or complex curve whose values are loaded. Single-precision
// values are widened to double before they are computed with.
//
// Operations answer false (NaN for measurements) and log nothing; a result
// they had already sized is left with 0 points, so that the calculator
// takes its numeric forms. Throws nothing but the allocation failure of a
// growing curve. No locking: one thread at a time.
class cPostProcessCurveDescriptionUser {
 public:
  using value_monotony_type = derivedCurveFunction::value_monotony_type;

  // The reason the last common x axis could not be built; never cleared.
  std::string errorText;
  // Set when a curve of a kind without a usable x axis met buildXVectors.
  bool unsupportedType = false;

  // ---- copies (bodies in cPostProcessCurveDescriptionUser.cpp)
  //
  // A source is read through its handle (a sweep-matrix cut with its
  // stride); a result is sized to the points and written through its x/y
  // storage, which its type decides. A failure after sizing leaves the
  // result with 0 points.

  // result (double x) takes the source's points by the first row that fits:
  // double x with real or complex y into double y (a complex source through
  // its derivation's conversion, when it is derived by one: kinds 3 to 11),
  // double x and complex double y into complex double y, float x with float
  // y into double y, float x with complex float y into double y
  // (conversion) or complex double y. Any other pair fails.
  bool copyVariable(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source) const;
  // An algebraic source makes result the same algebraic curve (types of
  // kind 39 or 40, its text and expression; no values are copied; false
  // without a description); any other source gives result x/y types of
  // kind 30 or 32 named after the source's and copyVariable.
  bool copyToVariableSameType(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                              const cPostProcessCurveDescription& source);
  // y holds (re, im) pairs for a complex result (an odd last value is
  // ignored). One y value (pair) with two or more x values is repeated at
  // each x; without x values the positions 0, 1, 2 … are x; else as many
  // points as the shorter vector. Narrowed into single-precision storage;
  // false for a result without y storage.
  bool copyToVariable(cPostProcessCurveDescription& result, const std::vector<double>& x,
                      const std::vector<double>& y);
  // The real parts of a complex source into a real result (double or float
  // x and y); a real source or a complex result fails.
  bool copyRealPartOfVariable(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source) const;
  // Packs the real parts of a complex x/y curve to the front of its y area
  // and gives the curve the real counterpart of its y type. False, nothing
  // changed, for a real curve or no curve.
  bool makeVariableReal(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve) const;
  // isComplex receives whether the curve holds complex values. Tolerance 0:
  // true when every imaginary part is 0 (NaN is not); any other tolerance:
  // false at the first |imaginary part| above it (NaN passes). True for a
  // real curve, an empty one and no curve.
  bool checkImagPartIsZero(const cPostProcessCurveDescription& curve, bool& isComplex, double tolerance) const;
  // True when some handle's y type is complex.
  bool checkIfOneCurveIsComplex(const std::vector<cPostProcessCurveDescription>& curves) const;
  // The first x type and the first y type the handles give, in order.
  void findCurveDescriptionTypes(const std::vector<cPostProcessCurveDescription>& curves,
                                 const cCurvePlotDataType*& xType, const cCurvePlotDataType*& yType) const;
  // x values step × i into whichever array exists, the double one first.
  bool createEquiDistantXVector(unsigned count, double step, double* xDouble, float* xFloat) const;
  // count x values from whichever source array into whichever destination,
  // the double destination first; widened or narrowed between precisions.
  bool copyX(double* toDouble, float* toFloat, const double* fromDouble, const float* fromFloat,
             unsigned count) const;
  // x and y of result (double both) are the source's double x values.
  bool createTimeVectorFromVariable(cPostProcessCurveDescription& result,
                                    const cPostProcessCurveDescription& source) const;
  // The same from an x/y curve's own double x values; a complex double
  // result takes them as (x, 0).
  bool createTimeVectorFromVariable(cPostProcessCurveDescription& result, const cCurvePlotVariable& variable) const;
  // NaN for every value that is infinite or subnormal.
  bool unifyUndefinedValues(cPostProcessCurveDescription& curve) const;
  // result = result - other and result = result + other in place, point by
  // point by position (applyOperatorToTwoCurves).
  bool subCurve(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& other) const;
  bool addCurve(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& other) const;
  // The sine into result, or in place (applyOperatorToSingleCurve).
  bool computeSinusOfCurve(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source);
  bool computeSinusOfCurve(cPostProcessCurveDescription& curve);

  // ---- common x axis of several curves
  // An x vector is a walk over one curve's x values in increasing order,
  // without copying them: an increasing axis runs forwards from its first
  // value to one past its last; any other runs backwards from one past its
  // last value down to its first, reading the value just below the
  // position. stop - start is thus +n forwards and -n backwards. Curves
  // over a sweep variable contribute that variable's values, each sweep
  // variable once (usedSweeps); x/y curves their own. Handles without a
  // section are skipped. The lists are appended to. allMonotone is false
  // when an axis is neither increasing nor decreasing (it then runs
  // forwards). False when a curve or sweep does not load or has no x values
  // of its precision; a curve of a kind without x axis also sets
  // unsupportedType.
  bool buildXVectors(const std::vector<cPostProcessCurveDescription>& curves,
                     std::vector<const double*>& doubleStarts, std::vector<const double*>& doubleStops,
                     std::vector<const float*>& floatStarts, std::vector<const float*>& floatStops,
                     std::set<const cCurvePlotSweepVariable*>& usedSweeps, bool& allMonotone);
  // True when every x vector has the first one's signed length and, walked
  // together, each value lies within tolerance of the first vector's (the
  // first float vector's without double vectors); NaN never fails. True for
  // fewer than two vectors.
  bool checkXVectorsForExactMatch(const std::vector<const double*>& doubleStarts,
                                  const std::vector<const double*>& doubleStops,
                                  const std::vector<const float*>& floatStarts,
                                  const std::vector<const float*>& floatStops, double tolerance) const;
  // Appends the common x axis of the curves of both lists to xCurve as plain
  // doubles (xCurve is emptied and may grow; bodies in
  // cPostProcessCurveDescriptionUserAxes.cpp). Monotone axes, unless there
  // is exactly one, are merged in one pass into increasing values: a value
  // the axes share (a float axis's in single precision) once, a value one
  // axis repeats as often as it does; with wholeRange every value, else
  // those from the largest first value to the smallest last one (none when
  // the ranges do not meet). A NaN ends its axis; values of 1e300 and more
  // are never taken. One axis, or axes not all monotone that coincide
  // exactly, give the first axis in walk order. Otherwise, and when
  // requireMonotone meets an axis that is not monotone: false, xCurve
  // empty, errorText "Can't post process curves with non-monotone x-axis
  // data.".
  bool buildX(const std::vector<cPostProcessCurveDescription>& curves,
              const std::vector<cPostProcessCurveDescription>& secondCurves, cCurvePlotVariable& xCurve,
              bool wholeRange, bool requireMonotone);
  bool buildX(const std::vector<cPostProcessCurveDescription>& curves, cCurvePlotVariable& xCurve, bool wholeRange,
              bool requireMonotone);
  // True when the curves' x values differ beyond the tolerance, or cannot
  // be collected, so that a new common axis is needed.
  bool checkNewXRequired(const std::vector<cPostProcessCurveDescription>& curves, double tolerance);
  // A NaN bound becomes the curve's smallest (xMin) or largest (xMax) x,
  // its extremes computed first when they are not; nothing happens when
  // neither bound is NaN.
  void computeMinMaxXValues(const cPostProcessCurveDescription& handle, cCurvePlotVariable& curve, double& xMin,
                            double& xMax) const;

  // ---- operators on whole curves (definitions in
  // cPostProcessCurveDescriptionUserOperators.h)
  //
  // Op is an operator functor of baseExpressionOperator: a one-operand
  // function applied in place (op(double&), op(ox3::double_complex&)); a
  // table functor with op1(result, argument); or a two-operand operator
  // op(a, b) carrying its number operand in the slots `real` and
  // `complex`. With a number, a curve value y gives op(y, real) into a real
  // result and op(y, complex) into a complex one. An undefined value (NaN,
  // in either part) gives NaN (both parts). A real value into a complex
  // result enters a one-operand function as (y, 0), except that the sign,
  // rounding, part, phase and decibel functions give (F(y), +0); a float
  // value into a real result meets libm's single-precision function where
  // one exists (sinf … log10f, the degrees of asinf, acosf, atanf). The
  // element rules of the functions and tables are in
  // cPostProcessCurveDescriptionUserUnary.h and ...Polynomials.h.

  // In place on a curve holding double or complex double y values; any
  // other curve is emptied (false). False without a curve.
  template <class Op>
  bool applyOperatorToSingleCurve(cPostProcessCurveDescription& curve, Op& op) const;
  // result takes source's count and x values and the operator of source's
  // values, read through the source's stride. A double result takes a
  // double or float source; a complex double result any source. False
  // without a result curve (nothing changed); else a failure empties it.
  template <class Op>
  bool applyOperatorToSingleCurve(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source,
                                  Op& op) const;
  // ---- two curves (bodies in cPostProcessCurveDescriptionUserBinaryOperators.h
  // and cPostProcessCurveDescriptionUserKernels.h)
  //
  // In place: result y = op(result y, other y), point by point by position;
  // the result is sized to other's count and its x values are not touched
  // (the caller makes sure both share them). Element types as the copying
  // single-curve form.
  template <class Op>
  bool applyOperatorToTwoCurves(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& other,
                                Op& op) const;
  // result y = op(a, b) on a result the caller gave double x values. When
  // all three counts are equal and both operands' x values, each in walk
  // order, agree point by point (NaN agrees), the shared-x kernel runs and
  // the result takes a's x. Otherwise both operands must be monotone
  // (check_monotony_none false) and hold a point, and the merge kernel
  // interpolates them at the result's x; a result of 0 points is true at
  // once. The element types must be a row of the kernel's table: real
  // results from real operands, complex results from at least one complex
  // operand; shared-x: an operand's x and y of one precision, but for float
  // y over double x, and no float second operand beside a complex first
  // one; merge: x and y of one precision, not both x float. Anything else,
  // and a missing operand, empties the result: false. False without a
  // result curve.
  template <class Op>
  bool applyOperatorToTwoCurves(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& a,
                                const cPostProcessCurveDescription& b, Op& op) const;
  // The shared-x kernel: n points of a (x1, y1 with stride1) and b (y2 with
  // stride2), each walked from its last point backwards unless its
  // monotony counts as increasing; rx[i] = a's x, ry[i] = op(a, b), NaN
  // (both parts) where either value is undefined. The arrays hold what the
  // strides and n require.
  template <class Op, class X, class Y, class X1, class Y1, class Y2>
  void applyOperatorToTwoCurvesImpl(X* rx, Y* ry, unsigned n, const X1* x1, const Y1* y1, int stride1, const Y2* y2,
                                    int stride2, Op& op, value_monotony_type monotony1,
                                    value_monotony_type monotony2) const;
  // The merge kernel: at each of the n increasing x values rx, each operand
  // (count1 and count2 points, at least one each, walked as above) is taken
  // between the bracket of its last point at or below x and the next point:
  // linear through them, their mean when their x are equal, its first value
  // below its first x, its last segment extended beyond its last x; a float
  // operand's value is rounded to float. ry[i] = op(a, b), NaN (both parts)
  // where a stored value at either end of a bracket is undefined.
  template <class Op, class X, class Y, class X1, class Y1, class X2, class Y2>
  void applyOperatorToTwoCurvesImpl(const X* rx, Y* ry, unsigned n, const X1* x1, const Y1* y1, int stride1,
                                    unsigned count1, const X2* x2, const Y2* y2, int stride2, unsigned count2, Op& op,
                                    value_monotony_type monotony1, value_monotony_type monotony2) const;

  // ---- moving average ("smooth_average"; bodies in
  // cPostProcessCurveDescriptionUserSmoothing.cpp, Op cOpSmoothAverage)
  //
  // Each value becomes the centred mean of the 2h + 1 values around it,
  // h = min(i, n - 1 - i, op.halfWidth): the sum, in double precision, times
  // 1/(2h + 1). An undefined value gives NaN, the first and the last value
  // are copied, an undefined value inside a window makes its mean NaN.

  // In place on a curve of double or complex double y values, from the
  // values as they were before the call; the x values stay. Any other curve
  // is emptied (false). False without a curve.
  template <class Op>
  bool applyFilterOperatorToSingleCurve(cPostProcessCurveDescription& curve, Op& op) const;
  // result takes source's count and x values and the mean of source's
  // values, read through the stride: a double result from double or float
  // values, a complex double one from any (a real value as (v, 0)). False
  // without a result curve (nothing changed); else a failure empties it.
  template <class Op>
  bool applyFilterOperatorToSingleCurve(cPostProcessCurveDescription& result,
                                        const cPostProcessCurveDescription& source, Op& op) const;
  // The kernel: n dense results from n source values stride elements apart;
  // the arrays must not overlap. Y double from double or float, or
  // double_complex from any element type.
  template <class Op, class Y, class Y1>
  void applyFilterOperatorToSingleCurveImpl(Y* result, const Y1* source, unsigned n, unsigned stride,
                                            Op& op) const;

  // ---- derivative (body in cPostProcessCurveDescriptionUserDerivative.cpp)
  //
  // result takes source's count and x values and the slope at each of
  // source's points, read through the stride: inside, the derivative of the
  // parabola through the point and its neighbours (+infinity where a
  // neighbour shares its x); at the ends, the difference to the neighbour;
  // 0 for a single point. A double result from double or float values, a
  // complex double one from any. False without a result curve (nothing
  // changed); else a failure empties it.
  bool differentiateCurve(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source) const;

  // ---- sampling, interval, integral, average, transform and frequency
  // (bodies in cPostProcessCurveDescriptionUserResampling.cpp and
  // cPostProcessCurveDescriptionUserEstimates.cpp)

  // Fills the y values of result, whose x values are set, with the source
  // interpolated at each x (the index found for one x is the hint of the
  // next), NaN where x lies outside the source's x range. result: double or
  // complex double y over double x, float or complex float y over float x;
  // any other result is emptied (false). True for 0 points.
  bool resampleCurveImpl(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source) const;
  // result becomes an x/y curve with the source's kind of types (algebraic
  // for an algebraic source, else kind 30 or 32) sampled at xStart +
  // i * xStep for i below trunc((xEnd - xStart) / xStep), so xEnd itself is
  // not sampled; a quotient that is no number gives 0 points. A count below
  // 0 or above 1,000,000: false with nothing changed.
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                     const cPostProcessCurveDescription& source, double xStart, double xStep, double xEnd);
  // The same at the given x values, at most 1,000,000 of them.
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                     const cPostProcessCurveDescription& source, const std::vector<double>& x);
  // result (double x and y) takes the source's points (double x and y) from
  // the first whose x reaches x1 up to, not including, the first whose x
  // reaches x2, "reaching" in the direction of the source's x values. An
  // empty or reversed range: false, nothing changed.
  bool reduceWaveformToInterval(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source,
                                double x1, double x2) const;
  // The trapezoid integral of a curve of double x and y over its points
  // from the first whose x reaches x1 up to the one whose x equals x2, or
  // else the last before x2; a NaN bound stands for the first or the last
  // point, as numpy's trapz over the whole curve. A decreasing axis is
  // integrated as its increasing reversal. Bounds beyond each other or
  // fewer than two points: 0. The imaginary part is NaN; (NaN, NaN)
  // without a curve or for other element types.
  double_complex integrateCurve(const cPostProcessCurveDescription& curve, double x1, double x2) const;
  // The integral divided by x2 - x1, NaN bounds completed by the curve's
  // smallest and largest x; (NaN, NaN) when x2 equals x1 or there is no
  // curve, the integral's NaN real part as it is.
  double_complex computeCurveAverage(const cPostProcessCurveDescription& curve, double x1, double x2) const;
  // Replaces a curve of n points d apart by its discrete Fourier transform,
  // unscaled: x = i / (n * d), numpy's fftfreq with the bins above n / 2
  // raised by 1 / d (type "hz", unit 11), y the n complex bins (kind 32).
  // Double or complex double y only; d must be above 0. A failure after the
  // transform was asked for leaves 0 points.
  bool computeFFT(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve, double d);
  // The inverse of computeFFT for a spectrum of n bins df apart: the inverse
  // transform divided by n (numpy's ifft) over x = i / (n * df) (type
  // "time", unit 3). The same element types and failures.
  bool computeInverseFFT(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve, double df);
  // The frequency of a curve of double x and y values at the real part of
  // level; NaN without a curve or for other element types.
  double computeFrequency(const cPostProcessCurveDescription& curve, const double_complex& level) const;
  // Whole periods between the first and the last crossing of level in the
  // direction the values first take towards it (a value equal to the level
  // counts), divided by the time between them: 1 / ((last - first) / m).
  // NaN without two crossings in that direction. y value k at k * stride.
  template <class X, class Y>
  double computeFrequencyForVector(const X* x, const Y* y, unsigned n, unsigned stride, double level) const;

  // ---- thinning (bodies in cPostProcessCurveDescriptionUserThinning.cpp)
  //
  // Drops the points of an x/y curve of double x and double or complex
  // double y that the line through the last kept point and the point after
  // it describes within tolerance (the band of deviations since the last
  // kept point wider than tolerance keeps a point). A value is usable when
  // it is normal or zero (both parts). Linear: the points around a stretch
  // of unusable values stay, an unusable last point goes, a curve without a
  // usable point below its last loses every point. Logarithmic: the line is
  // straight in log10 x (x clamped to 1e-100), the first and the last point
  // stay. In both, a line through an unusable value counts as wide, so
  // that thinning resumes after it. A forced x equal to a candidate's x
  // keeps it; the list is walked in increasing order and stops at the first
  // value that matches no candidate in turn. The curve is shortened to the
  // kept points. False, nothing changed, without a curve, for a curve that
  // is no x/y curve or of other element types.
  bool reduceNumberOfPoints(cPostProcessCurveDescription& curve, double tolerance,
                            const std::vector<double>& forcedX) const;
  bool reduceNumberOfPoints(cPostProcessCurveDescription& curve, double tolerance) const;
  bool reduceNumberOfPointsLogX(cPostProcessCurveDescription& curve, double tolerance,
                                const std::vector<double>& forcedX) const;
  // The workers on n points: the kept points move to the front of the
  // arrays, in order; returns their number. X double, Y double or
  // double_complex.
  template <class X, class Y>
  unsigned reduceNumberOfPointsImpl(X* x, Y* y, unsigned n, double tolerance,
                                    const std::vector<double>& forcedX) const;
  template <class X, class Y>
  unsigned reduceNumberOfPointsLogXImpl(X* x, Y* y, unsigned n, double tolerance,
                                        const std::vector<double>& forcedX) const;
  // Widens the band [min, max] by the deviation e; NaN changes nothing. The
  // complex form widens the band of each part.
  void computeMinMaxError(double e, double& max, double& min) const;
  void computeMinMaxError(const double_complex& e, double_complex& max, double_complex& min) const;

  // ---- logic levels (bodies in cPostProcessCurveDescriptionUserLogic.cpp)
  //
  // A one-bit logic curve (kind 62, vector size 1, not derived, identical
  // copy or vector element) becomes a real waveform in result (kind 30):
  // each change of level at time t an edge from (t - transitionTime, old
  // level) to (t, new level); '1' highLevel, 'X'/'x' undefinedLevel,
  // 'Z'/'z' highImpedanceLevel, any other character lowLevel. Times come
  // from the sweep variable (64-bit integers scaled by its "Scale"
  // property). False, result unchanged, for missing curves or kinds; false,
  // result emptied, for records without a time or a character. The file is
  // not used.
  bool convertLogicToDouble(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                            const cPostProcessCurveDescription& source, double lowLevel, double highLevel,
                            double undefinedLevel, double highImpedanceLevel, double transitionTime);
  // count records of 8 + vectorSize bytes (a 32-bit index into x, 4 unused
  // bytes, the characters), the character at element of each; x holds
  // xCount values. False, result emptied, for an element or an index out of
  // range.
  template <class T>
  bool convertLogicToDoubleImpl(cCurvePlotVariable& result, const cCurvePlotVariable& logic, unsigned count,
                                const char* records, unsigned vectorSize, unsigned element, const T* x,
                                unsigned xCount, double lowLevel, double highLevel, double undefinedLevel,
                                double highImpedanceLevel, double transitionTime, double scale);
};

}  // namespace ox3

#include "waveform/postprocess/cPostProcessCurveDescriptionUserOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserBinaryOperators.h"

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSER_H
