// Thinning of x/y curves within a tolerance, linear in x or in log10 x.
#include <cmath>

#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/oxBasicOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {
namespace thinning {

// Normal or zero; a complex value in both parts.
inline bool usable(double v) {
  const int kind = std::fpclassify(v);
  return kind == FP_NORMAL || kind == FP_ZERO;
}
inline bool usable(const double_complex& z) { return usable(z.re) && usable(z.im); }

inline double difference(double a, double b) { return a - b; }
inline double_complex difference(const double_complex& a, const double_complex& b) {
  return {a.re - b.re, a.im - b.im};
}

inline bool wide(double max, double min, double tolerance) { return max - min > tolerance; }
inline bool wide(const double_complex& max, const double_complex& min, double tolerance) {
  const double re = max.re - min.re, im = max.im - min.im;
  return std::sqrt(re * re + im * im) > tolerance;
}

// The value at x of the line through (x0, y0) and (x1, y1); their mean when
// x1 equals x0.
inline double linear(double x, double x0, double x1, double y0, double y1) {
  if (x1 == x0) return (y0 + y1) / 2;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}
inline double_complex linear(double x, double x0, double x1, const double_complex& y0, const double_complex& y1) {
  return {linear(x, x0, x1, y0.re, y1.re), linear(x, x0, x1, y0.im, y1.im)};
}

// The same straight in log10 x.
inline double logarithmic(double x, double x0, double x1, double y0, double y1) {
  return oxBasicOperators::interpolate_save_log(x, x0, x1, y0, y1);
}
inline double_complex logarithmic(double x, double x0, double x1, const double_complex& y0,
                                  const double_complex& y1) {
  return {logarithmic(x, x0, x1, y0.re, y1.re), logarithmic(x, x0, x1, y0.im, y1.im)};
}

// The walk shared by both variants. K is the last kept point and R the
// point that followed it; P, the point before N, is kept when keep(...)
// says so. Kept points are written to the front of the arrays: every slot
// written lies below P, so each point is read before its slot is reused.
template <class X, class Y, class Reference, class Keep>
unsigned walk(const cPostProcessCurveDescriptionUser& user, X* x, Y* y, unsigned first, unsigned n, double tolerance,
              const std::vector<double>& forcedX, Reference reference, Keep keep) {
  x[0] = x[first];
  y[0] = y[first];
  unsigned kept = 1;
  X xK = x[0], xR = x[first + 1];
  Y yK = y[0], yR = y[first + 1];
  Y bandMax{}, bandMin{};
  size_t cursor = 0;
  for (unsigned at = first + 2; at < n; ++at) {
    const X xP = x[at - 1], xN = x[at];
    const Y yP = y[at - 1], yN = y[at];
    user.computeMinMaxError(difference(reference(xN, xK, xR, yK, yR), yN), bandMax, bandMin);
    bool forced = false;
    if (cursor < forcedX.size() && forcedX[cursor] == xP) {
      forced = true;
      ++cursor;
    }
    // A line through an undefined value describes nothing: it counts as
    // wide, so that the walk takes up the points after it again.
    const bool isWide = wide(bandMax, bandMin, tolerance) || forced || !usable(yK) || !usable(yR);
    if (keep(isWide, usable(yK), usable(yN))) {
      x[kept] = xP;
      y[kept] = yP;
      ++kept;
      xK = xP;
      yK = yP;
      xR = xN;
      yR = yN;
      bandMax = Y{};
      bandMin = Y{};
    }
  }
  return kept;
}

// The value arrays of an x/y curve that can be thinned; false otherwise.
template <class F>
bool withThinnableValues(cPostProcessCurveDescription& handle, F&& thin) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr || !curve->checkIsParameterizedCurve()) return false;
  const curveOperatorForms::cResultValues values(*curve);
  if (values.xd == nullptr) return false;
  unsigned kept = 0;
  if (values.yd != nullptr) {
    kept = thin(values.xd, values.yd, values.count);
  } else if (values.ydc != nullptr) {
    kept = thin(values.xd, values.ydc, values.count);
  } else {
    return false;
  }
  curve->reduceSize(kept);
  curve->resetMinMaxInitialized();
  return true;
}

}  // namespace thinning
}  // namespace

void cPostProcessCurveDescriptionUser::computeMinMaxError(double e, double& max, double& min) const {
  if (e > max) max = e;
  if (e < min) min = e;
}

void cPostProcessCurveDescriptionUser::computeMinMaxError(const double_complex& e, double_complex& max,
                                                          double_complex& min) const {
  computeMinMaxError(e.re, max.re, min.re);
  computeMinMaxError(e.im, max.im, min.im);
}

template <class X, class Y>
unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsImpl(X* x, Y* y, unsigned n, double tolerance,
                                                                    const std::vector<double>& forcedX) const {
  if (n <= 2) return n;
  unsigned first = 0;
  while (first + 1 < n && !thinning::usable(y[first])) ++first;
  if (first + 1 >= n) return 0;
  auto reference = [](double at, double x0, double x1, const Y& y0, const Y& y1) {
    return thinning::linear(at, x0, x1, y0, y1);
  };
  // Both ends of a stretch of unusable values stay with their usable
  // neighbours.
  auto keep = [](bool wide, bool usableK, bool usableN) { return (usableK && usableN && wide) || usableK != usableN; };
  unsigned kept = thinning::walk(*this, x, y, first, n, tolerance, forcedX, reference, keep);
  if (thinning::usable(y[n - 1])) {
    x[kept] = x[n - 1];
    y[kept] = y[n - 1];
    ++kept;
  }
  return kept;
}

template <class X, class Y>
unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsLogXImpl(X* x, Y* y, unsigned n, double tolerance,
                                                                        const std::vector<double>& forcedX) const {
  if (n <= 2) return n;
  auto reference = [](double at, double x0, double x1, const Y& y0, const Y& y1) {
    return thinning::logarithmic(at, x0, x1, y0, y1);
  };
  auto keep = [](bool wide, bool, bool) { return wide; };
  const unsigned kept = thinning::walk(*this, x, y, 0, n, tolerance, forcedX, reference, keep);
  x[kept] = x[n - 1];
  y[kept] = y[n - 1];
  return kept + 1;
}

bool cPostProcessCurveDescriptionUser::reduceNumberOfPoints(cPostProcessCurveDescription& curve, double tolerance,
                                                            const std::vector<double>& forcedX) const {
  return thinning::withThinnableValues(curve, [&](double* x, auto* y, unsigned n) {
    return reduceNumberOfPointsImpl(x, y, n, tolerance, forcedX);
  });
}

bool cPostProcessCurveDescriptionUser::reduceNumberOfPoints(cPostProcessCurveDescription& curve,
                                                            double tolerance) const {
  return reduceNumberOfPoints(curve, tolerance, std::vector<double>());
}

bool cPostProcessCurveDescriptionUser::reduceNumberOfPointsLogX(cPostProcessCurveDescription& curve, double tolerance,
                                                                const std::vector<double>& forcedX) const {
  return thinning::withThinnableValues(curve, [&](double* x, auto* y, unsigned n) {
    return reduceNumberOfPointsLogXImpl(x, y, n, tolerance, forcedX);
  });
}

template unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsImpl<double, double>(
    double*, double*, unsigned, double, const std::vector<double>&) const;
template unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsImpl<double, double_complex>(
    double*, double_complex*, unsigned, double, const std::vector<double>&) const;
template unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsLogXImpl<double, double>(
    double*, double*, unsigned, double, const std::vector<double>&) const;
template unsigned cPostProcessCurveDescriptionUser::reduceNumberOfPointsLogXImpl<double, double_complex>(
    double*, double_complex*, unsigned, double, const std::vector<double>&) const;

}  // namespace ox3
