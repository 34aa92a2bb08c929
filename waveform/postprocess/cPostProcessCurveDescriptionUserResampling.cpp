// Sampling a curve at new x values, and its discrete Fourier transform in
// place.
#include <algorithm>
#include <cmath>
#include <string>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/cFFTInterface.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {
namespace resampling {

// A resampling request beyond this many points is refused: it bounds the
// memory one call may ask for.
constexpr double maximumPoints = 1000000.0;

// The result takes the source's kind of types: algebraic for an algebraic
// source, else an x/y curve of kind 30 or 32; x values in double.
void giveSourceTypes(cCurvePlotDataFile& file, cCurvePlotVariable& result, const cPostProcessCurveDescription& source,
                     const cCurvePlotVariable& sourceCurve) {
  if (sourceCurve.type != nullptr && sourceCurve.type->checkIsAlgebraicCurve()) {
    file.initWithCorrespondingAlgebraicTypes(result, source, false, false);
  } else {
    file.initWithCorrespondingParameterizedTypes(result, source, false, false);
  }
}

// The smallest and largest x of a source that holds its values; an
// algebraic curve answers for any x its expression covers, so it has none.
bool valueRange(const cPostProcessCurveDescription& source, const cCurvePlotVariable& curve, double& low,
                double& high) {
  if (curve.type != nullptr && curve.type->checkIsAlgebraicCurve()) return false;
  const curveOperatorForms::cSourceValues values(source, curve);
  low = high = std::nan("");
  return curveOperatorForms::visitX(values, [&](auto* x) {
    for (unsigned k = 0; k < values.count; ++k) {
      const double v = x[k];
      if (std::isnan(v)) continue;
      if (std::isnan(low) || v < low) low = v;
      if (std::isnan(high) || v > high) high = v;
    }
    return true;
  });
}

// The x array of a result sized by the caller; null without double x.
double* doubleX(cCurvePlotVariable& curve) {
  const curveOperatorForms::cResultValues values(curve);
  return values.x == curveOperatorForms::cElement::real ? values.xd : nullptr;
}

}  // namespace resampling
}  // namespace

bool cPostProcessCurveDescriptionUser::resampleCurveImpl(cPostProcessCurveDescription& result,
                                                         const cPostProcessCurveDescription& source) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr || in == nullptr) return false;
  const curveOperatorForms::cResultValues target(*out);
  if (target.count == 0) return true;
  using curveOperatorForms::cElement;
  const bool doubleX = target.x == cElement::real && (target.y == cElement::real || target.y == cElement::complex);
  const bool floatX =
      target.x == cElement::single && (target.y == cElement::single || target.y == cElement::singleComplex);
  if (!doubleX && !floatX) {
    out->setSize(0);
    return false;
  }
  const unsigned sweep = source.getSweepVariableIndex();
  unsigned start = 0, step = 1, count = 0;
  if (!source.computeSweepMatrixCoordinates(start, step, count)) {
    start = 0;
    step = 1;
    count = in->size();
  }
  // Outside the source's x values nothing is sampled, whether or not its
  // extremes were computed.
  double low = 0, high = 0;
  const bool bounded = resampling::valueRange(source, *in, low, high);
  out->resetMinMaxInitialized();
  const double undefined = std::nan("");
  unsigned hint = 0;
  for (unsigned i = 0; i < target.count; ++i) {
    const double x = doubleX ? target.xd[i] : double(target.xf[i]);
    double re = undefined, im = undefined;
    if ((bounded && !(x >= low && x <= high)) ||
        !source.findInterpolatedValue(x, sweep, start, step, count, hint, re, im)) {
      re = im = undefined;
    }
    switch (target.y) {
      case cElement::real: target.yd[i] = re; break;
      case cElement::complex: target.ydc[i] = {re, im}; break;
      case cElement::single: target.yf[i] = static_cast<float>(re); break;
      default: target.yfc[i] = {static_cast<float>(re), static_cast<float>(im)}; break;
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                                                     const cPostProcessCurveDescription& source, double xStart,
                                                     double xStep, double xEnd) {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr || in == nullptr) return false;
  const double quotient = (xEnd - xStart) / xStep;
  const double n = std::isfinite(quotient) ? std::trunc(quotient) : 0.0;
  if (n < 0 || n > resampling::maximumPoints) return false;
  resampling::giveSourceTypes(file, *out, source, *in);
  const unsigned count = static_cast<unsigned>(n);
  if (!out->setSize(count)) return false;
  double* x = resampling::doubleX(*out);
  if (x == nullptr) {
    out->setSize(0);
    return false;
  }
  for (unsigned i = 0; i < count; ++i) x[i] = i * xStep + xStart;
  return resampleCurveImpl(result, source);
}

bool cPostProcessCurveDescriptionUser::resampleCurve(cCurvePlotDataFile& file, cPostProcessCurveDescription& result,
                                                     const cPostProcessCurveDescription& source,
                                                     const std::vector<double>& xValues) {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr || in == nullptr || xValues.size() > resampling::maximumPoints) return false;
  resampling::giveSourceTypes(file, *out, source, *in);
  const unsigned count = static_cast<unsigned>(xValues.size());
  if (!out->setSize(count)) return false;
  double* x = resampling::doubleX(*out);
  if (x == nullptr) {
    out->setSize(0);
    return false;
  }
  std::copy(xValues.begin(), xValues.end(), x);
  return resampleCurveImpl(result, source);
}

namespace {

// Retypes a transformed curve to n complex values over x = i / (n * d)
// (for a spectrum numpy's fftfreq of n samples d apart, its negative half
// raised by 1 / d) and copies the values in. False, the curve emptied,
// when it cannot hold them.
bool storeTransform(cCurvePlotDataFile& file, cPostProcessCurveDescription& handle, cCurvePlotVariable& curve,
                    const double_complex* bins, unsigned n, double d, const std::string& xName,
                    curvePlotDataType::dataUnit xUnit) {
  std::string yName;
  curvePlotDataType::dataUnit yUnit = curvePlotDataType::no_unit;
  if (const cCurvePlotDataType* y = handle.getYAxisTypePtr()) {
    yName = y->name;
    yUnit = y->unit;
  }
  file.initWithCorrespondingParameterizedTypes(curve, xName, xUnit, yName, yUnit, true, false);
  if (!curve.setSize(n)) return false;
  const curveOperatorForms::cResultValues transformed(curve);
  if (transformed.xd == nullptr || transformed.ydc == nullptr || transformed.count != n) {
    curve.setSize(0);
    return false;
  }
  const double step = 1 / (double(n) * d);
  for (unsigned i = 0; i < n; ++i) {
    transformed.xd[i] = i * step;
    transformed.ydc[i] = bins[i];
  }
  curve.resetMinMaxInitialized();
  return true;
}

}  // namespace

bool cPostProcessCurveDescriptionUser::computeFFT(cCurvePlotDataFile& file, cPostProcessCurveDescription& handle,
                                                  double d) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr || !(d > 0)) return false;
  const curveOperatorForms::cResultValues values(*curve);
  const unsigned n = values.count;
  cFFTInterface fft;
  const double_complex* bins = nullptr;
  constexpr FFTInterface::normalize_type unscaled = FFTInterface::normalize_inverse;
  if (values.yd != nullptr && n % 2 == 0) {
    bins = fft.FFT(values.yd, n, true, unscaled);
  } else if (values.yd != nullptr) {
    // An odd count of real values goes through the complex transform.
    const double* input = fft.copyToComplexInputVector(values.yd, n, n);
    bins = fft.FFT(reinterpret_cast<const double_complex*>(input), n, unscaled);
  } else if (values.ydc != nullptr) {
    bins = fft.FFT(values.ydc, n, unscaled);
  }
  if (bins == nullptr) {
    curve->setSize(0);
    return false;
  }
  return storeTransform(file, handle, *curve, bins, n, d, "hz", curvePlotDataType::herz);
}

bool cPostProcessCurveDescriptionUser::computeInverseFFT(cCurvePlotDataFile& file,
                                                         cPostProcessCurveDescription& handle, double df) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr || !(df > 0)) return false;
  const curveOperatorForms::cResultValues values(*curve);
  const unsigned n = values.count;
  cFFTInterface fft;
  const double_complex* samples = nullptr;
  constexpr FFTInterface::normalize_type scaledInverse = FFTInterface::normalize_inverse;
  if (values.yd != nullptr) {
    const double* input = fft.copyToComplexInputVector(values.yd, n, n);
    samples = fft.iFFT(reinterpret_cast<const double_complex*>(input), n, scaledInverse);
  } else if (values.ydc != nullptr) {
    samples = fft.iFFT(values.ydc, n, scaledInverse);
  }
  if (samples == nullptr) {
    curve->setSize(0);
    return false;
  }
  return storeTransform(file, handle, *curve, samples, n, df, "time", curvePlotDataType::second);
}

}  // namespace ox3
