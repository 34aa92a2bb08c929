// The time-to-frequency direction: a curve onto N equidistant, windowed
// samples, the forward transform, the spectrum as a curve.

#include <cmath>
#include <type_traits>

#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/spectral/cFFTAnalysis.h"

namespace ox3 {

namespace {

// Real or imaginary part of a time-domain value, widened to double.
inline double timeRe(double v) { return v; }
inline double timeRe(float v) { return v; }
inline double timeRe(const double_complex& v) { return v.re; }
inline double timeRe(const float_complex& v) { return v.re; }
inline double timeIm(double) { return 0.0; }
inline double timeIm(float) { return 0.0; }
inline double timeIm(const double_complex& v) { return v.im; }
inline double timeIm(const float_complex& v) { return v.im; }

// The x values and y pointers of a curve's data vectors.
struct cTimeDataVectors : cCurveDataVectors {
  explicit cTimeDataVectors(const cPostProcessCurveDescription& handle) {
    handle.curve().computeDataVectors(*handle.section, handle.sweepPermutation, handle.sweepIndices, *this);
  }
};

}  // namespace

bool cFFTAnalysis::computeFFTAndAddCurveTimeToFreq(cFFTAnalysisArguments& arguments) {
  const cTimeDataVectors data(arguments.firstArgumentHandle);
  if (!data.complete()) {
    message = "Could not retrieve data.";
    return false;
  }
  bool sampled = false;
  const bool complex = data.complex();
  auto withX = [&](const auto* x) {
    if (data.yd) return computeRealFFTTimeVector(x, data.yd, data.count, data.step, data.monotony);
    if (data.yf) return computeRealFFTTimeVector(x, data.yf, data.count, data.step, data.monotony);
    if (data.ydc) return computeComplexFFTTimeVector(x, data.ydc, data.count, data.step, data.monotony);
    return computeComplexFFTTimeVector(x, data.yfc, data.count, data.step, data.monotony);
  };
  sampled = data.xd ? withX(data.xd) : withX(data.xf);
  if (!sampled) {
    if (message.empty()) message = "Failed to resample time domain data.";
    return false;
  }
  const bool created =
      complex ? createFrequencyVariableComplexFFT(arguments) : createFrequencyVariableRealFFT(arguments);
  if (!created) {
    if (message.empty()) message = "FFT failed.";
    return false;
  }
  return true;
}

template <class X, class Y>
bool cFFTAnalysis::computeRealFFTTimeVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                            value_monotony_type monotony) {
  return computeTimeVector(x, y, count, stride, monotony, false);
}

template <class X, class Y>
bool cFFTAnalysis::computeComplexFFTTimeVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                               value_monotony_type monotony) {
  return computeTimeVector(x, y, count, stride, monotony, true);
}

namespace {

// The curve's points, walked in increasing x, interpolated linearly onto
// the n samples s + k·dt; samples after the last point used are 0.
template <class X, class Y, class Store>
void fillTimeSamples(const X* x, const Y* y, unsigned count, unsigned stride, bool increasing, double s, double e,
                     double dt, size_t n, Store store) {
  auto at = [&](unsigned k) { return increasing ? k : count - 1 - k; };
  auto xAt = [&](unsigned k) { return double(x[at(k)]); };
  auto yAt = [&](unsigned k) -> const Y& { return y[size_t(at(k)) * stride]; };
  size_t filled = 0;
  unsigned first = 0;
  while (first < count && xAt(first) < s) ++first;
  if (first < count) {
    // The first segment is degenerate at the walk's first point, else it
    // comes from the last point skipped. A segment ending on the widened
    // end is used: the end of an interval ending at 0 stays 0.
    unsigned a = first == 0 ? 0 : first - 1;
    for (unsigned b = first; b < count && xAt(b) <= e && filled < n; a = b++) {
      const double xa = xAt(a), xb = xAt(b);
      const double reA = timeRe(yAt(a)), imA = timeIm(yAt(a));
      const double reB = timeRe(yAt(b)), imB = timeIm(yAt(b));
      for (; filled < n; ++filled) {
        const double g = s + double(filled) * dt;
        if (!(g <= xb)) break;
        if (xa == xb) {
          store(filled, (reA + reB) * 0.5, (imA + imB) * 0.5);
        } else {
          const double slope = (g - xa) / (xb - xa);
          store(filled, reA + slope * (reB - reA), imA + slope * (imB - imA));
        }
      }
    }
  }
  for (; filled < n; ++filled) store(filled, 0.0, 0.0);
}

}  // namespace

template <class X, class Y>
bool cFFTAnalysis::computeTimeVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                     value_monotony_type monotony, bool complex) {
  message.clear();
  if (x == nullptr || y == nullptr || count == 0) {
    message = "The curve data could not be processed by the FFT.";
    return false;
  }
  const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
  double start = double(x[increasing ? 0 : count - 1]), end = double(x[increasing ? count - 1 : 0]);
  options.resolveInterval(start, end);
  double dt = 0.0;
  if (!resolveTimeSampling(start, end, dt)) return false;
  const size_t n = size_t(options.getDimension());
  double* realSamples = nullptr;
  double_complex* complexSamples = nullptr;
  if (complex) {
    resizeComplexTimeVector(n);
    complexSamples = complexTimeVector.get();
  } else {
    resizeRealTimeVector(n);
    realSamples = realTimeVector.get();
  }
  auto store = [&](size_t k, double re, double im) {
    if (complex) {
      complexSamples[k] = {re, im};
    } else {
      realSamples[k] = re;
    }
  };
  double s = start, e = end;
  avoidRoundingProblems(s, e);
  fillTimeSamples(x, y, count, stride, increasing, s, e, dt, n, store);
  if (complex) {
    applyWindowFunctionComplex();
  } else {
    applyWindowFunctionReal();
  }
  return true;
}

// A number of points with no sampling frequency takes the frequency from
// the window; a frequency with no number of points takes the number.
bool cFFTAnalysis::resolveTimeSampling(double start, double end, double& dt) {
  double fs = options.getSamplingFrequency();
  if (!samplingFrequencyUsable(fs)) return false;
  const long long dimension = options.getDimension();
  if (dimension != 0) {
    if (!checkLength(double(dimension))) return refuseLength();
    const double window = end - start;
    if (window == 0.0) {
      message = "The FFT Window Size is 0.0.";
      return false;
    }
    if (fs != 0.0) {
      dt = 1 / fs;
    } else {
      dt = window / double(dimension);
      fs = 1 / dt;
      if (!samplingFrequencyUsable(fs)) return false;
      options.setSamplingFrequency(fs);
    }
    return true;
  }
  if (fs == 0.0) {
    message = "The FFT number of points and FFT sampling frequency are 0.0.";
    return false;
  }
  dt = 1 / fs;
  const double derived = std::trunc((end - start) / dt);
  if (!checkLength(derived)) return refuseLength();
  if (derived == 0.0) {
    message = "The number of FFT points is 0.";
    return false;
  }
  options.setDimension(static_cast<long long>(derived));
  return true;
}

namespace {

// The resampled time curve beside a spectrum: the n samples the transform
// took, at times i / fs; real samples or complex ones.
// False when the argument has no x or y type; nothing is written without
// a resampled curve.
template <class V>
bool addResampledTimeCurve(cFFTAnalysisArguments& arguments, cCurvePlotDataFile& file, const V* samples, unsigned n,
                           double fs) {
  const cCurvePlotDataType* xType = arguments.getFirstArgumentXAxisTypePtr();
  const cCurvePlotDataType* type = arguments.firstArgument().type;
  if (xType == nullptr || type == nullptr) return false;
  if (!arguments.firstResampledHandle.check()) return true;
  constexpr curvePlotProperties::data_type kind =
      std::is_same_v<V, double> ? curvePlotProperties::parameterized_double
                                : curvePlotProperties::parameterized_double_complex;
  cCurvePlotVariable& resampled = arguments.firstResampledCurve();
  resampled.xType = file.addType(xType->name, curvePlotProperties::data_double, xType->unit);
  resampled.setType(file.addType(type->name, kind, type->unit));
  // A curve that cannot be sized has no room for a value: nothing is written.
  if (!resampled.setSize(n)) return false;
  double* times = resampled.values<double>();
  auto* values = reinterpret_cast<V*>(resampled.data + size_t(n) * sizeof(double));
  for (unsigned i = 0; i < n; ++i) {
    times[i] = double(i) / fs;
    values[i] = samples[i];
  }
  resampled.resetMinMaxInitialized();
  resampled.computeMinMaxValues(*arguments.firstResampledHandle.section);
  return true;
}

}  // namespace

bool cFFTAnalysis::createFrequencyVariableRealFFT(cFFTAnalysisArguments& arguments) {
  // The samples of the time-vector step must be there.
  if (options.getDimension() <= 0 || uint64_t(options.getDimension()) > realTimeCapacity) return false;
  const unsigned n = unsigned(options.getDimension());
  const unsigned bins = n / 2 + 1;
  const double fs = options.getSamplingFrequency();
  cCurvePlotVariable& result = arguments.resultCurve();
  if (!result.setSize(bins)) return false;
  double* frequencies = result.values<double>();
  auto* spectrum = reinterpret_cast<double_complex*>(result.data + size_t(bins) * sizeof(double));
  for (unsigned i = 0; i < bins; ++i) frequencies[i] = double(i) * (fs / double(n));

  if (options.getFlagGenerateResampledCurves() &&
      !addResampledTimeCurve(arguments, file, realTimeVector.get(), n, fs)) {
    return false;
  }

  if (!transforms.realFFT(realTimeVector.get(), spectrum, n)) {
    result.setSize(0);
    if (n % 2 != 0) message = "The FFT on real time values can only be computed on an even number of points.";
    return false;
  }
  if (const double factor = normalizationFactor(true); factor != 1.0) {
    for (unsigned i = 0; i < bins; ++i) {
      spectrum[i].re *= factor;
      spectrum[i].im *= factor;
    }
  }
  result.resetMinMaxInitialized();
  result.computeMinMaxValues(section);
  return true;
}

bool cFFTAnalysis::createFrequencyVariableComplexFFT(cFFTAnalysisArguments& arguments) {
  if (options.getDimension() <= 0 || uint64_t(options.getDimension()) > complexTimeCapacity) return false;
  const unsigned n = unsigned(options.getDimension());
  const double fs = options.getSamplingFrequency();
  cCurvePlotVariable& result = arguments.resultCurve();
  if (!result.setSize(n)) return false;
  realTransform = false;
  // Only the first N bins serve this direction.
  resizeFrequencyVector(n);
  if (!transforms.FFT(complexTimeVector.get(), frequencyVector.get(), n)) return false;
  const double factor = normalizationFactor(true);
  double* frequencies = result.values<double>();
  auto* spectrum = reinterpret_cast<double_complex*>(result.data + size_t(n) * sizeof(double));
  const long long lowest = -static_cast<long long>((n - 1) / 2);
  const double df = fs / double(n);
  for (unsigned j = 0; j < n; ++j) {
    const long long k = static_cast<long long>(j) + lowest;
    const double_complex bin = frequencyVector[size_t(k < 0 ? k + n : k)];
    frequencies[j] = double(k) * df;
    spectrum[j] = {bin.re * factor, bin.im * factor};
  }
  result.resetMinMaxInitialized();
  result.computeMinMaxValues(section);

  if (options.getFlagGenerateResampledCurves() &&
      !addResampledTimeCurve(arguments, file, complexTimeVector.get(), n, fs)) {
    return false;
  }
  return true;
}

template bool cFFTAnalysis::computeRealFFTTimeVector(const double*, const double*, unsigned, unsigned,
                                                     value_monotony_type);
template bool cFFTAnalysis::computeRealFFTTimeVector(const double*, const float*, unsigned, unsigned,
                                                     value_monotony_type);
template bool cFFTAnalysis::computeRealFFTTimeVector(const float*, const double*, unsigned, unsigned,
                                                     value_monotony_type);
template bool cFFTAnalysis::computeRealFFTTimeVector(const float*, const float*, unsigned, unsigned,
                                                     value_monotony_type);
template bool cFFTAnalysis::computeComplexFFTTimeVector(const double*, const double_complex*, unsigned, unsigned,
                                                        value_monotony_type);
template bool cFFTAnalysis::computeComplexFFTTimeVector(const double*, const float_complex*, unsigned, unsigned,
                                                        value_monotony_type);
template bool cFFTAnalysis::computeComplexFFTTimeVector(const float*, const double_complex*, unsigned, unsigned,
                                                        value_monotony_type);
template bool cFFTAnalysis::computeComplexFFTTimeVector(const float*, const float_complex*, unsigned, unsigned,
                                                        value_monotony_type);

}  // namespace ox3
