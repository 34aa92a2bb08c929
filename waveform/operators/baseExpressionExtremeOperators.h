#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONEXTREMEOPERATORS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONEXTREMEOPERATORS_H

// The comparisons that select the calculator's "max" and "min". op(v, r)
// tells whether the value v replaces the result so far r; equal values keep
// the first. NaN is handled by the caller.
namespace baseExpressionOperator {

struct cOpmax {
  bool operator()(double v, double r) const { return v > r; }
};

struct cOpmin {
  bool operator()(double v, double r) const { return v < r; }
};

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONEXTREMEOPERATORS_H
