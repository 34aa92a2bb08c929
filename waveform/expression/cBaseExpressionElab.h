#ifndef OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONELAB_H
#define OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONELAB_H

#include <vector>

#include "base/cOxLogger.h"
#include "waveform/expression/cWaveformExpression.h"

namespace ox3 {

// Elaboration of the calculator's table functions: reads the constant
// arguments of "poly", "piecewise_poly" and the interpolations once, stores
// their table in the node's own values (layouts in
// waveform/operators/baseExpressionTableOperators.h), keeps only the first
// operand, the argument x, and gives the node its elaborated kind. The
// table then travels with the node, also in a stored function body.
//
// Each operation works in place and returns a kind: op_elaborated (or the
// elaborated kind, for "poly") on success; op_bad_number_of_arguments for an
// interpolation without exactly three operands; op_vector_sizes_differ when
// counts do not fit; the node's own kind, with the node
// unchanged, when an argument is not of a kind that makes a table. Nothing is
// logged here: the dispatching layer reports the codes. The logger is the
// calculator's.
class cBaseExpressionElab : public cOxLogger {
 public:
  using op_type = int;

  // poly(x, c): a real coefficient vector gives op_elab_poly, a complex one
  // op_elab_complex_poly, with
  // the coefficients as written (highest power first; none: the single
  // coefficient 0); any other c leaves the node unchanged.
  op_type elaboratePoly(cWaveformExpression& node) const;
  // piecewise_poly(x, X, P): X a real vector of m >= 2 breakpoints, kept in
  // the given order, P a list of m - 1 real or complex coefficient vectors.
  // op_elab_piecewise_poly, or op_elab_complex_piecewise_poly when any vector
  // is complex (real ones get imaginary parts 0).
  op_type elaboratePiecewisePoly(cWaveformExpression& node) const;
  // The samples (x, X, Y) of an interpolation: X a non-empty real vector, Y
  // a real or complex vector (complex gives isComplex) of as many elements.
  // op_elaborated with the samples sorted by increasing x (a heap sort; the values move
  // with their x) and of equal x only the first in sorted order kept; y
  // holds two doubles per complex value.
  op_type prepareInterpolation(const cWaveformExpression& node, std::vector<double>& x, std::vector<double>& y,
                               bool& isComplex) const;
  // The piecewise table of linear pieces through prepared samples (breakpoint,
  // slope, intercept per piece); one sample gives one piece from x0 to x0
  // holding the constant y0. op_elab_piecewise_poly or its complex form;
  // returns op_elaborated.
  op_type elaborateInterpolateLinearImpl(cWaveformExpression& node, const std::vector<double>& x,
                                         const std::vector<double>& y, bool isComplex) const;
  // Fewer than three samples, and always for the linear form: the linear
  // table. Otherwise the interpolating polynomial as one piece on [x0, xN],
  // or the natural cubic spline as one cubic per interval, in powers of x
  // (op_elab_piecewise_poly or its complex form); when a coefficient exceeds
  // 1e8 in magnitude they store the sample table (op_elab_interpolate_poly,
  // op_elab_complex_interpolate_poly) or the spline table
  // (op_elab_interpolate_spline, op_elab_complex_interpolate_spline) instead.
  op_type elaborateInterpolateLinear(cWaveformExpression& node) const;
  op_type elaborateInterpolatePoly(cWaveformExpression& node) const;
  op_type elaborateInterpolateSpline(cWaveformExpression& node) const;
  // The extrapolating form of an elaborated interpolation: in a piecewise
  // table the first breakpoint becomes -1e300 and the last +1e300; sample
  // and spline tables take their extrapolating kinds (elabExtrapolationOffset
  // on). Other nodes, and
  // tables whose positions do not fit their length, stay unchanged. Returns
  // the node's kind.
  op_type modifyIntervalsForExtrapolation(cWaveformExpression& node) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONELAB_H
