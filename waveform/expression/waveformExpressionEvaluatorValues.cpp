// Values, points, sizes and extremes taken from curves by the calculator.
#include <cmath>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

namespace {

// The y arrays and count of one curve, with its cut.
struct cCurveArrays : cCurveDataVectors {
  // Without a sweep permutation the curve is read along its sweep variable; otherwise the
  // permutation and the fixed sweep indices select the cut. Both calls fill the same inherited
  // fields.
  explicit cCurveArrays(const cPostProcessCurveDescription& curve) {
    if (curve.sweepPermutation.empty()) {
      curve.curve().computeDataVectors(*curve.section, &xd, &xf, &yd, &yf, &ydc, &yfc, step,
                                       curve.getSweepVariableIndex(), count, monotony);
    } else {
      curve.curve().computeDataVectors(*curve.section, curve.sweepPermutation, curve.sweepIndices, &xd, &xf, &yd,
                                       &yf, &ydc, &yfc, step, count, monotony);
    }
  }
  bool hasY() const { return yd != nullptr || yf != nullptr || complex(); }
  // The index counts points and is not multiplied by step. A curve without x data gives NaN.
  double x(unsigned i) const { return xd != nullptr ? xd[i] : xf != nullptr ? double(xf[i]) : NAN; }
  // The index is an element position, so a caller that counts points in a cut has to apply step
  // itself. For real curves im stays NaN.
  void y(size_t i, double& re, double& im) const {
    im = NAN;
    if (yd != nullptr) {
      re = yd[i];
    } else if (yf != nullptr) {
      re = yf[i];
    } else if (ydc != nullptr) {
      re = ydc[i].re, im = ydc[i].im;
    } else if (yfc != nullptr) {
      re = yfc[i].re, im = yfc[i].im;
    } else {
      re = NAN;
    }
  }
};

// A record count other than zero wins. Otherwise the number follows from the storage: 80 used
// bytes with 8 bytes per element give 10 values. The test for a zero element size prevents a
// division by zero.
unsigned valueCount(const cCurvePlotVariable& curve) {
  if (curve.recordCount != 0) return curve.recordCount;
  return curve.elementSize == 0 ? 0u : static_cast<unsigned>(curve.usedBytes / curve.elementSize);
}

}  // namespace

// Looks up the curve at each position in x and replaces node by a vector of results. Positions
// without a value yield NaN instead of being left out, so results and positions stay aligned. Node
// is not touched when the curve is invalid.
bool cEvaluator::createExpressionFromCurveInterpolatedValue(cWaveformExpression& node,
                                                            const cPostProcessCurveDescription& curve,
                                                            const std::vector<double>& x, bool extrapolate) {
  if (!curve.check()) return false;
  const cCurvePlotVariable& variable = curve.curve();
  const unsigned sweep = curve.getSweepVariableIndex();
  unsigned start = 0, step = 1, count = 0;
  // In a sweep matrix the coordinates pick out one run of values by start and step. In other
  // cases, or if they cannot be computed, the whole curve is searched.
  if (!curve.checkIsSweepMatrixVariable() || !curve.computeSweepMatrixCoordinates(start, step, count)) {
    start = 0, step = 1, count = valueCount(variable);
  }
  const bool complex = variable.flagComplex();
  // A parameterized curve is asked about its own monotony, while other curves need the section and
  // the sweep variable to answer.
  const bool notMonotone = variable.checkIsParameterizedCurve() ? variable.checkIsNotMonotone()
                                                                : variable.checkIsNotMonotone(*curve.section, sweep);
  std::vector<double> values;
  values.reserve(x.size() * (complex ? 2 : 1));
  // The index is declared outside the loop, so successive lookups share it.
  unsigned index = 0;
  for (double at : x) {
    double closest = NAN;
    // When x is not monotone, the closest x value is searched before the lookup for that position.
    if (notMonotone) variable.findClosestXValue(*curve.section, sweep, at, index, closest);
    double re = NAN, im = NAN;
    const bool found =
        extrapolate ? variable.findExtrapolatedValue(*curve.section, at, sweep, start, step, count, index, re, im,
                                                     derivedCurveFunction::conversion_undefined, false,
                                                     0.0, true)
                    : variable.findInterpolatedValue(*curve.section, at, sweep, start, step, count, index, re, im,
                                                     false, 0.0);
    values.push_back(found ? re : NAN);
    // Complex results take two numbers per position. If the second of two positions has no value,
    // the vector is {re, im, NaN, NaN}.
    if (complex) values.push_back(found ? im : NAN);
  }
  node.clear();
  node.setOperator(complex ? op_complex_vector : op_double_vector);
  node.doubleValues() = std::move(values);
  return true;
}

// Runs the vector form with a single position and then changes the operator to the scalar kind.
// The stored numbers stay as they are: one for a real value, two for a complex one.
bool cEvaluator::createExpressionFromCurveInterpolatedValue(cWaveformExpression& node,
                                                            const cPostProcessCurveDescription& curve, double x,
                                                            bool extrapolate) {
  if (!createExpressionFromCurveInterpolatedValue(node, curve, std::vector<double>{x}, extrapolate)) return false;
  if (node.getOperator() == op_double_vector && node.doubleSize() == 1) node.setOperator(op_double);
  if (node.getOperator() == op_complex_vector && node.doubleSize() == 2) node.setOperator(op_complex);
  return true;
}

// Expects the position as the first operand and the curve as the second. It returns false without
// changing node itself when the second operand does not name a curve.
bool cEvaluator::interOrExtrapolateLinear(cWaveformExpression& node, const kind_list& kinds, bool extrapolate) {
  (void)kinds;
  if (node.size() != 2) return false;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (!defineCurveFromString(node.operands()[1], curve, temporary)) return false;
  return interOrExtrapolateLinearImpl(node, curve, extrapolate);
}

// Accepts a single number or a real vector as position. Any other kind returns false and node
// keeps its contents.
bool cEvaluator::interOrExtrapolateLinearImpl(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                              bool extrapolate) {
  const cWaveformExpression& at = node.operands()[0];
  const int kind = at.getOperator();
  if ((kind == op_integer || kind == op_double) && at.doubleSize() == 1) {
    return createExpressionFromCurveInterpolatedValue(node, curve, at.doubleValues()[0], extrapolate);
  }
  if (kind == op_double_vector) {
    // The positions are copied because they live inside node, which the call below rewrites.
    const std::vector<double> x = at.doubleValues();
    return createExpressionFromCurveInterpolatedValue(node, curve, x, extrapolate);
  }
  return false;
}

// A real point is stored as one vector holding x and y. The operator is returned so that callers
// can pass it on.
int cEvaluator::setXYValue(cWaveformExpression& node, double x, double y) const {
  node.clear();
  node.setOperator(op_double_vector);
  node.doubleValues() = {x, y};
  return op_double_vector;
}

// A complex point does not fit the two-number form, so it becomes a list with x first and the
// complex value second.
int cEvaluator::setXYValue(cWaveformExpression& node, double x, double re, double im) const {
  node.clear();
  node.setOperator(op_list);
  node.pushOperand(cWaveformExpression(x));
  node.pushOperand(cWaveformExpression(re, im));
  return op_list;
}

// Replaces node by the point at index. An index past the end counts as success and gives a point
// of NaN values in the form that suits the curve; false is kept for an invalid curve or one
// without y data.
bool cEvaluator::createExpressionFromCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                                unsigned index) {
  if (!curve.check()) return false;
  const cCurveArrays arrays(curve);
  if (index >= arrays.count) {
    if (curve.checkCurveIsComplex()) {
      setXYValue(node, NAN, NAN, NAN);
    } else {
      setXYValue(node, NAN, NAN);
    }
    return true;
  }
  if (!arrays.hasY()) return false;
  double re = NAN, im = NAN;
  // The y values of a cut may lie apart, but x is indexed directly. With step 3, index 2 reads y
  // element 6 and x element 2. Widening to size_t first keeps the product from wrapping at 32
  // bits.
  arrays.y(size_t(index) * arrays.step, re, im);
  if (arrays.complex()) {
    setXYValue(node, arrays.x(index), re, im);
  } else {
    setXYValue(node, arrays.x(index), re);
  }
  return true;
}

// Builds a list of two points. Both are formed in local expressions first, so node keeps its
// contents if either fails.
bool cEvaluator::createExpressionFromCurveValue(cWaveformExpression& node, const cPostProcessCurveDescription& curve,
                                                unsigned first, unsigned second) {
  cWaveformExpression a, b;
  if (!createExpressionFromCurveValue(a, curve, first) || !createExpressionFromCurveValue(b, curve, second)) {
    return false;
  }
  node.clear();
  node.setOperator(op_list);
  node.pushOperand(a);
  node.pushOperand(b);
  return true;
}

// Collects the curve values from start to stop inclusive into a list of two vectors, x and y. With
// indices counting from one, start 1, step 2 and stop 5 read the indices 0, 2 and 4 of a curve
// with at least five values. An invalid curve gives two empty vectors.
void cEvaluator::createVectorExpressionFromCurveValues(cWaveformExpression& node,
                                                       const cPostProcessCurveDescription& curve, double start,
                                                       double step, double stop) {
  node.clear();
  node.setOperator(op_list);
  cWaveformExpression xs, ys;
  xs.setOperator(op_double_vector);
  ys.setOperator(op_double_vector);
  if (curve.check()) {
    const cCurveArrays arrays(curve);
    if (arrays.complex()) ys.setOperator(op_complex_vector);
    double last = stop;
    // The limit is the count itself, because that is the last valid position when indices count
    // from one. When they count from zero, the index test in the loop drops it.
    if (last > arrays.count) last = arrays.count;
    if (last < 0) last = 0;
    const bool fromOne = getFlagFirstVectorIndexIsOne();
    // A walk whose position no longer changes ends, as does one that has
    // visited as many positions as the curve holds values.
    double position = start;
    for (size_t visited = 0; visited <= arrays.count; ++visited) {
      if (!(step > 0 ? position <= last : step < 0 ? position >= last : false)) break;
      double truncated = std::trunc(position) - (fromOne ? 1 : 0);
      // A NaN position fails these comparisons, so nothing is cast or read for it.
      if (truncated >= 0 && truncated < arrays.count) {
        const unsigned i = static_cast<unsigned>(truncated);
        // A curve without x data leaves xs empty while ys is still filled.
        if (arrays.xd != nullptr || arrays.xf != nullptr) xs.doubleValues().push_back(arrays.x(i));
        double re = NAN, im = NAN;
        arrays.y(i, re, im);
        ys.doubleValues().push_back(re);
        if (arrays.complex()) ys.doubleValues().push_back(im);
      }
      const double next = position + step;
      if (next == position) break;
      position = next;
    }
  }
  node.pushOperand(xs);
  node.pushOperand(ys);
}

// Returns the number of values if the operand names a curve; other operands go to the general size
// computation.
int cEvaluator::computeCurveSize(cWaveformExpression& node) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 1 || !defineCurveFromString(node.operands()[0], curve, temporary)) return computeSize(node);
  const double count = valueCount(curve.curve());
  node.clear();
  node.setOperator(op_integer);
  // Even an op_integer node keeps its number in the vector of doubles.
  node.doubleValues().push_back(count);
  return op_integer;
}

// Replaces node by the point where the curve has its maximum or minimum, x included. The result
// op_string tells the caller that no point was formed.
int cEvaluator::computeCurveMaxMin(cWaveformExpression& node, bool maximum) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 1 || !defineCurveFromString(node.operands()[0], curve, temporary)) return op_string;
  cCurvePlotVariable& variable = curve.curve();
  // An algebraic curve gets an undefined point before any extremes are computed.
  if (curve.checkIsAlgebraicCurve()) return setXYValue(node, NAN, NAN);
  if (variable.type != nullptr && variable.type->checkIsSweepMatrixType()) {
    unsigned start = 0, step = 1, count = 0;
    std::vector<double> values;
    std::vector<unsigned> indices;
    if (!curve.computeSweepMatrixCoordinates(start, step, count)) return op_string;
    variable.computeMinMaxValuesSweepMatrix(*curve.section, start, step, count, values, indices);
    // Four indices belong to complex data: real minimum, real maximum, imaginary minimum,
    // imaginary maximum. The maximum therefore takes entries 1 and 3, the minimum 0 and 2. Two
    // indices are the minimum and maximum of real data.
    if (indices.size() == 4) {
      return createExpressionFromCurveValue(node, curve, indices[maximum ? 1 : 0], indices[maximum ? 3 : 2])
                 ? node.getOperator()
                 : op_string;
    }
    if (indices.size() == 2) {
      return createExpressionFromCurveValue(node, curve, indices[maximum ? 1 : 0]) ? node.getOperator() : op_string;
    }
    return op_string;
  }
  // The index getters below read what this call has computed, so it has to come first.
  variable.computeMinMaxValues(*curve.section);
  bool formed = false;
  // The real and imaginary parts can have their extremes at different x, so a complex curve yields
  // a list of two points.
  if (variable.flagComplex()) {
    formed = maximum ? createExpressionFromCurveValue(node, curve, variable.getRealMaxYValueIndex(),
                                                      variable.getImagMaxYValueIndex())
                     : createExpressionFromCurveValue(node, curve, variable.getRealMinYValueIndex(),
                                                      variable.getImagMinYValueIndex());
  } else {
    formed = createExpressionFromCurveValue(
        node, curve, maximum ? variable.getRealMaxYValueIndex() : variable.getRealMinYValueIndex());
  }
  return formed ? node.getOperator() : op_string;
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
