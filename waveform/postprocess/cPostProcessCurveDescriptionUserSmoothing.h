#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERSMOOTHING_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERSMOOTHING_H

// The functor of "smooth_average", the centred moving average of whole
// curves (cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurve).

namespace baseExpressionOperator {

// Carries the half-width N of the window, which spans up to 2N + 1 values;
// the calculator gives 2 by default and never less than 1. No operations of
// its own: the filter reads N.
struct cOpSmoothAverage {
  explicit cOpSmoothAverage(unsigned n = 2) : halfWidth(n) {}
  unsigned halfWidth;
};

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERSMOOTHING_H
