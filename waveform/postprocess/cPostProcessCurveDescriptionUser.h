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

// The points of one curve as plain doubles: x, and the real and imaginary
// parts of y (imaginary parts only for a complex curve).
struct cCurvePoints {
  std::vector<double> x;
  std::vector<double> re;
  std::vector<double> im;
  bool complex = false;
  size_t size() const { return re.size(); }
};

// Whole-curve operations of the calculator on curve handles: the base of
// the curve-aware evaluator, which owns the curves the handles name. Results
// are x/y curves (storage kinds 30 and 32) that the caller has typed; sources
// may be any real or complex curve whose values are loaded. Single-precision
// values are widened to double before they are computed with.
//
// Operations answer false (NaN for measurements) and log nothing; a result
// they had already sized is left with 0 points. The operations that need a
// merged x axis of curves whose x values differ (interpolating kernels,
// resampling, interval cuts, thinning, averages, frequencies, transforms,
// logic levels, the moving average) answer failure here, so that the
// calculator takes its numeric forms. Throws nothing but the allocation
// failure of a growing curve. No locking: one thread at a time.
class cPostProcessCurveDescriptionUser {
 public:
  using value_monotony_type = derivedCurveFunction::value_monotony_type;

  // The reason the last common x axis could not be built; never cleared.
  std::string errorText;
  // Set when a curve of a kind without a usable x axis met buildXVectors.
  bool unsupportedType = false;

  // ---- reading and writing points
  // False for a handle without a curve or a curve of another kind.
  static bool readPoints(const cPostProcessCurveDescription& source, cCurvePoints& points);
  // Sizes an x/y curve to the points and writes them; a real curve takes
  // the real parts. False for a curve of another kind.
  static bool writePoints(cCurvePlotVariable& curve, const cCurvePoints& points);

  // ---- copies
  bool copyVariable(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source);
  // The target takes the source's types: algebraic sources stay algebraic
  // (same definition), every other source becomes an x/y curve.
  bool copyToVariableSameType(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                              const cPostProcessCurveDescription& source);
  // One y value (one pair for a complex curve) with two or more x values is
  // repeated at each x; with x values, as many points as the shorter
  // vector; without, the positions 0, 1, 2 … as x.
  bool copyToVariable(cCurvePlotVariable* curve, const std::vector<double>& x, const std::vector<double>& y);
  bool copyRealPartOfVariable(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source);
  // Keeps the real parts of a complex x/y curve in place.
  bool makeVariableReal(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve);
  // isComplex receives whether the curve is complex; a real curve is true.
  bool checkImagPartIsZero(const cPostProcessCurveDescription& curve, bool& isComplex, double tolerance) const;
  bool checkIfOneCurveIsComplex(const std::vector<cPostProcessCurveDescription>& curves) const;
  void findCurveDescriptionTypes(const std::vector<cPostProcessCurveDescription>& curves,
                                 const cCurvePlotDataType*& xType, const cCurvePlotDataType*& yType) const;
  // x values step × i into whichever array exists.
  bool createEquiDistantXVector(unsigned count, double step, double* xDouble, float* xFloat) const;
  // x and y both the source's x values.
  bool createTimeVectorFromVariable(cCurvePlotVariable* curve, const cPostProcessCurveDescription& source);
  // NaN for every value that is infinite or subnormal.
  bool unifyUndefinedValues(cPostProcessCurveDescription& curve);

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
  // doubles (xCurve is emptied and may grow): the values of the one x
  // vector, or of the first when all coincide exactly, in walk order.
  // Axes that differ need the merge, which is not available here: false
  // with errorText set, xCurve empty ("Can't post process curves with
  // non-monotone x-axis data." when an axis is not monotone, or when
  // requireMonotone and one is not).
  bool buildX(const std::vector<cPostProcessCurveDescription>& curves,
              const std::vector<cPostProcessCurveDescription>& secondCurves, cCurvePlotVariable& xCurve,
              bool wholeRange, bool requireMonotone);
  bool buildX(const std::vector<cPostProcessCurveDescription>& curves, cCurvePlotVariable& xCurve, bool wholeRange,
              bool requireMonotone);
  // True when the curves' x values differ beyond the tolerance, or cannot
  // be collected, so that a new common axis is needed.
  bool checkNewXRequired(const std::vector<cPostProcessCurveDescription>& curves, double tolerance);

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
  // result enters a one-operand function as (y, 0).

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
  // In place: result y = op(result y, other y), point by point by position;
  // the result is sized to other's count and its x values are not touched
  // (the caller makes sure both share them). Element types as the copying
  // single-curve form.
  template <class Op>
  bool applyOperatorToTwoCurves(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& other,
                                Op& op) const;
  // result y = op(a, b) on a result the caller sized and gave double x
  // values: when all three counts are equal and both operands' x values,
  // each in walk order, agree point by point (NaN agrees), the result takes
  // a's x in walk order; the element types must be a row of the shared-x
  // table (real results from real operands, complex results from at least
  // one complex operand, an operand's x and y of one precision apart from a
  // float first y over double x). Operands on different x values need the
  // interpolating kernels, which are not available here: the result is
  // emptied and the answer is false, as for a missing operand or a type
  // combination without a kernel. False without a result curve.
  template <class Op>
  bool applyOperatorToTwoCurves(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& a,
                                const cPostProcessCurveDescription& b, Op& op) const;
  // The shared-x kernel: n points of a (x1, y1 with stride1) and b (y2 with
  // stride2), each read backwards unless its monotony counts as
  // increasing; rx[i] = a's x, ry[i] = op(a, b) or NaN when either is
  // undefined. The arrays hold what the strides and n require.
  template <class Op, class X, class Y, class X1, class Y1, class Y2>
  void applyOperatorToTwoCurvesImpl(X* rx, Y* ry, unsigned n, const X1* x1, const Y1* y1, int stride1, const Y2* y2,
                                    int stride2, Op& op, value_monotony_type monotony1,
                                    value_monotony_type monotony2) const;

  // ---- value computations of the post-processing layer; false for now
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                     const cPostProcessCurveDescription& source, double start, double step, double end);
  bool resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                     const cPostProcessCurveDescription& source, const std::vector<double>& x);
  bool reduceWaveformToInterval(cPostProcessCurveDescription& target, const cPostProcessCurveDescription& source,
                                double a, double b);
  bool reduceNumberOfPoints(cPostProcessCurveDescription& curve, double tolerance);
  bool convertLogicToDouble(cCurvePlotDataFile& file, cPostProcessCurveDescription& target,
                            const cPostProcessCurveDescription& source, double level0, double level1,
                            double levelX, double levelZ, double transition);
  // Both parts NaN.
  void computeCurveAverage(const cPostProcessCurveDescription& curve, double start, double end, double& re,
                           double& im) const;
  double computeFrequency(const cPostProcessCurveDescription& curve, double level) const;
  bool computeFFT(cCurvePlotDataFile& file, cPostProcessCurveDescription& curve, double step);
};

}  // namespace ox3

#include "waveform/postprocess/cPostProcessCurveDescriptionUserOperators.h"

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSER_H
