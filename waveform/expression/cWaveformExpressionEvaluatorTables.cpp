// The calculator's table functions: elaboration of "poly", "piecewise_poly"
// and the interpolations, and the application of an elaborated table.
#include "waveform/expression/cWaveformExpressionEvaluator.h"

#include "waveform/operators/baseExpressionTableOperators.h"

namespace ox3 {

using namespace baseExpression;

namespace {

// Two separate ranges are tested, so this relies on the enumerators in each range being
// consecutive and being table kinds throughout. A kind added inside a range also needs its own
// case in applyTableToCurve and computeElaboratePoly, because both treat what they don't list as a
// complex spline.
bool tableIsElaborated(int kind) {
  return (kind >= op_elab_poly && kind <= op_elab_complex_piecewise_poly) ||
         (kind >= op_elab_interpolate_poly && kind <= op_elab_complex_extrapolate_spline);
}

// Takes the function's number before elaboration, whereas tableExtrapolates takes the node's kind
// after it. The two sets of numbers are not interchangeable.
bool tableFunctionExtrapolates(int op) {
  return op == op_extrapolate_poly || op == op_extrapolate_linear || op == op_extrapolate_spline;
}

// The directly evaluated tables of the extrapolating functions.
bool tableExtrapolates(int kind) {
  return kind == op_elab_extrapolate_poly || kind == op_elab_extrapolate_spline ||
         kind == op_elab_complex_extrapolate_poly || kind == op_elab_complex_extrapolate_spline;
}

}  // namespace

// Works in two stages: an elaborate call turns the node into a table and returns a status, then
// computeElaboratePoly reads the node's new kind and applies the table. An already elaborated node
// skips the first stage, and a linear function with two operands needs neither. The false of the
// default case leaves result untouched, so the caller can go on to other operators.
bool cWaveformExpressionEvaluator::computeTable(int op, cWaveformExpression& node, kind_list& kinds, int& result) {
  if (tableIsElaborated(op)) {
    // An elaborated node evaluated again, as in a substituted function body.
    result = computeElaboratePoly(node, kinds, op);
    return true;
  }
  const size_t count = node.size();
  switch (op) {
    case op_poly:
      result = count == 2 ? elaboratePoly(node) : int(op_bad_number_of_arguments);
      break;
    case op_piecewise_poly:
      result = count == 3 ? elaboratePiecewisePoly(node) : int(op_bad_number_of_arguments);
      break;
    case op_interpolate_linear:
    case op_extrapolate_linear:
      if (count == 2) {
        // The value of a curve at x; a name that gives none leaves the node
        // unevaluated, anything else is no curve.
        if (interOrExtrapolateLinear(node, kinds, op == op_extrapolate_linear)) {
          // On success the node's own kind is the result. The early return matters because there
          // is no table here for the steps after the switch to work on.
          result = node.getOperator();
        } else {
          result = node.getChildOperator(1) == op_string ? int(op_string) : int(op_bad_number_of_arguments);
        }
        return true;
      }
      // Unlike poly and piecewise_poly, no operand count is tested here: the status of the
      // elaborate call is taken as it comes.
      result = elaborateInterpolateLinear(node);
      break;
    case op_interpolate_poly:
    case op_extrapolate_poly:
      result = elaborateInterpolatePoly(node);
      break;
    case op_interpolate_spline:
    case op_extrapolate_spline:
      result = elaborateInterpolateSpline(node);
      break;
    default:
      return false;
  }
  // The intervals are changed only after a successful elaboration, since any other status means
  // there is no finished table, and before computeElaboratePoly applies the table below.
  if (tableFunctionExtrapolates(op) && result == op_elaborated) modifyIntervalsForExtrapolation(node);
  // A table left unelaborated inside a function body waits for the call.
  if (m_defining && node.getOperator() == op) {
    // A result equal to op means the function was merely left as it was, which is reported as
    // unevaluated. Other codes, such as a wrong operand count, pass through unchanged even while a
    // function is being defined.
    if (result == op) result = op_string;
    return true;
  }
  // The status is handed over as a fallback: if elaboration failed, the node still has its
  // function number, computeElaboratePoly finds no table and returns the status as it is. With one
  // operand for poly, op_bad_number_of_arguments comes back this way.
  result = computeElaboratePoly(node, kinds, result);
  return true;
}

// Builds the operator object that matches the table's kind and hands it to applyTableToFirstCurve.
// The last argument there is true exactly for the complex tables. The plain polynomial kinds
// ignore extrapolate; only the interpolations use it.
bool cWaveformExpressionEvaluator::applyTableToCurve(cWaveformExpression& node, kind_list& kinds, int maximum,
                                                     int kind, bool extrapolate) {
  namespace ops = baseExpressionOperator;
  const std::vector<double>& table = node.doubleValues();
  switch (kind) {
    case op_elab_poly: {
      ops::cOprealpoly op(table);
      return applyTableToFirstCurve(node, kinds, maximum, op, false);
    }
    case op_elab_piecewise_poly: {
      ops::cOprealpiecewisepoly op(table);
      return applyTableToFirstCurve(node, kinds, maximum, op, false);
    }
    case op_elab_complex_poly: {
      ops::cOpcomplexpoly op(table);
      return applyTableToFirstCurve(node, kinds, maximum, op, true);
    }
    case op_elab_complex_piecewise_poly: {
      ops::cOpcomplexpiecewisepoly op(table);
      return applyTableToFirstCurve(node, kinds, maximum, op, true);
    }
    case op_elab_interpolate_poly:
    case op_elab_extrapolate_poly: {
      ops::cOprealpolyinterpol op(table, extrapolate);
      return applyTableToFirstCurve(node, kinds, maximum, op, false);
    }
    case op_elab_interpolate_spline:
    case op_elab_extrapolate_spline: {
      ops::cOprealsplineinterpol op(table, extrapolate);
      return applyTableToFirstCurve(node, kinds, maximum, op, false);
    }
    case op_elab_complex_interpolate_poly:
    case op_elab_complex_extrapolate_poly: {
      ops::cOpcomplexpolyinterpol op(table, extrapolate);
      return applyTableToFirstCurve(node, kinds, maximum, op, true);
    }
    // Stands for the two complex spline kinds. It is reached correctly only because
    // computeElaboratePoly has already turned away nodes that are not elaborated.
    default: {
      ops::cOpcomplexsplineinterpol op(table, extrapolate);
      return applyTableToFirstCurve(node, kinds, maximum, op, true);
    }
  }
}

int cWaveformExpressionEvaluator::computeElaboratePoly(cWaveformExpression& node, kind_list& kinds, int result) {
  const int kind = node.getOperator();
  // Comes before the m_defining test so that an error status from the elaboration is still
  // returned while a function is being defined.
  if (!tableIsElaborated(kind)) return result;
  if (m_defining) return op_string;
  int maximum = 0;
  computeMaxT(node, kinds, maximum);
  const bool extrapolate = tableExtrapolates(kind);
  // The curve form is tried for a single operand only. When it declines, control falls through to
  // the element-wise form with the same maximum.
  if (kinds.size() == 1 && applyTableToCurve(node, kinds, maximum, kind, extrapolate)) return node.getOperator();
  switch (kind) {
    case op_elab_poly:
      return computeElaboratedRealPoly(node, kinds, maximum);
    case op_elab_piecewise_poly:
      return computeElaboratedRealPiecewisePoly(node, kinds, maximum);
    case op_elab_complex_poly:
      return computeElaboratedComplexPoly(node, kinds, maximum);
    case op_elab_complex_piecewise_poly:
      return computeElaboratedComplexPiecewisePoly(node, kinds, maximum);
    case op_elab_interpolate_poly:
    case op_elab_extrapolate_poly:
      return computeElaboratedRealPolyInterpolation(node, kinds, maximum, extrapolate);
    case op_elab_interpolate_spline:
    case op_elab_extrapolate_spline:
      return computeElaboratedRealSplineInterpolation(node, kinds, maximum, extrapolate);
    case op_elab_complex_interpolate_poly:
    case op_elab_complex_extrapolate_poly:
      return computeElaboratedComplexPolyInterpolation(node, kinds, maximum, extrapolate);
    default:
      return computeElaboratedComplexSplineInterpolation(node, kinds, maximum, extrapolate);
  }
}

}  // namespace ox3
