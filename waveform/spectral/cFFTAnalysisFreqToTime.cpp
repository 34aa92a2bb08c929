// The frequency-to-time direction: a spectrum placed into the bins of an
// equidistant frequency grid, the inverse transform, the time signal as a
// curve.

#include <algorithm>
#include <cmath>

#include "waveform/model/cCurveDataVectors.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/spectral/cFFTAnalysis.h"

namespace ox3 {

namespace {

// Converts the four element types to double_complex, with imaginary part 0 for real values, so the
// binning code below is written once.
inline double_complex binValue(double v) { return {v, 0.0}; }
inline double_complex binValue(float v) { return {v, 0.0}; }
inline double_complex binValue(const double_complex& v) { return v; }
inline double_complex binValue(const float_complex& v) { return {v.re, v.im}; }

inline void addWeighted(double_complex& bin, const double_complex& v, double weight) {
  bin.re += v.re * weight;
  bin.im += v.im * weight;
}

// The frequencies between two bins are absolute below this bound.
constexpr double zeroFrequencyBound = 1e-7;

}  // namespace

// Works in two phases: the spectrum is sorted into bins, then the inverse transform fills the
// result curve. The first phase also sets realTransform and may complete the options, and the
// second depends on both, so the order is fixed. The first argument's handle must name a section
// and a curve, as both are used here without a check.
bool cFFTAnalysis::computeFFTAndAddCurveFreqToTime(cFFTAnalysisArguments& arguments) {
  const cPostProcessCurveDescription& handle = arguments.firstArgumentHandle;
  cCurveDataVectors data;
  handle.curve().computeDataVectors(*handle.section, handle.sweepPermutation, handle.sweepIndices, data);
  if (!data.complete()) {
    message = "Could not retrieve data.";
    return false;
  }
  // Picks the y type, and the call below picks the x type in the same way. The last branch has no
  // test of its own, because data.complete() has already been required.
  auto withX = [&](const auto* x) {
    if (data.yd) return computeFFTFrequencyVector(x, data.yd, data.count, data.step, data.monotony);
    if (data.yf) return computeFFTFrequencyVector(x, data.yf, data.count, data.step, data.monotony);
    if (data.ydc) return computeFFTFrequencyVector(x, data.ydc, data.count, data.step, data.monotony);
    return computeFFTFrequencyVector(x, data.yfc, data.count, data.step, data.monotony);
  };
  // The general text is used only if the failing step left none. That works because
  // computeFFTFrequencyVector empties message when it starts.
  if (!(data.xd ? withX(data.xd) : withX(data.xf))) {
    if (message.empty()) message = "Failed to resample frequency data.";
    return false;
  }
  const bool created = realTransform ? createTimeVariableRealFFT(arguments) : createTimeVariableComplexFFT(arguments);
  if (!created) {
    if (message.empty()) message = "Inverse FFT failed.";
    return false;
  }
  return true;
}

// The lowest frequency decides the kind of transform. A spectrum without negative frequencies is
// taken as half of a real signal's spectrum, whose other half is its mirrored conjugate; one
// negative frequency makes it two-sided with a complex time signal. The stride applies to y only:
// with a stride of 3, x[2] belongs to y[6].
template <class X, class Y>
bool cFFTAnalysis::computeFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                             value_monotony_type monotony) {
  message.clear();
  if (x == nullptr || y == nullptr || count == 0) {
    message = "The curve data could not be processed by the FFT.";
    return false;
  }
  const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
  const double lowest = increasing ? x[0] : x[count - 1];
  if (lowest < 0.0) {
    realTransform = false;
    return computeComplexFFTFrequencyVector(x, y, count, stride, monotony);
  }
  realTransform = true;
  return computeRealFFTFrequencyVector(x, y, count, stride, monotony);
}

// The data may be stored in falling order, so the bounds are taken from whichever end holds them.
// A positive start is pulled down to 0 because the bins begin there: data from 10 to 100 gives 0
// to 100 before the options resolve the interval. A negative start is kept.
template <class X>
void cFFTAnalysis::computeRealFFTFrequencyVectorDefineInterval(const X* x, unsigned count, double& start,
                                                               double& end, value_monotony_type monotony) {
  const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
  start = increasing ? x[0] : x[count - 1];
  end = increasing ? x[count - 1] : x[0];
  if (start > 0.0) start = 0.0;
  options.resolveInterval(start, end);
}

// Settles the number of points M and the bin spacing from whatever the options give. With N and
// fs, the spacing is fs / M; with N alone, fs follows from the frequency range; with fs alone, N
// follows from the data's own step; with neither it fails. A derived value is written back to the
// options, where binnedPoints and the time axis read it later.
template <class X>
bool cFFTAnalysis::prepareFrequencyBins(const X* x, unsigned count, value_monotony_type monotony, bool twoSided,
                                        double& start, double& end, double& spacing, uint64_t& points) {
  computeRealFFTFrequencyVectorDefineInterval(x, count, start, end, monotony);
  double fs = options.getSamplingFrequency();
  if (!samplingFrequencyUsable(fs)) return false;
  const long long dimension = options.getDimension();
  const uint64_t oversampling = uint64_t(std::max<long long>(options.getOverSamplingFactor(), 1));
  // A negative dimension is refused here too; the cast to unsigned below would turn it into a huge
  // count.
  if (!checkLength(double(dimension))) return refuseLength();
  // M = N · os within the length bound, checked before multiplying.
  auto transformPoints = [&](uint64_t n, uint64_t& m) {
    // Dividing the limit avoids an overflow in the product. For n = 2^20 the quotient is 16, so a
    // factor of 16 passes and 17 is refused.
    if (n != 0 && oversampling > maximumLength / n) return refuseLength();
    m = n * oversampling;
    return true;
  };
  // A two-sided grid is symmetric about 0, so the wider side sets its extent: -200 to 500 gives
  // 500.
  const double halfWidth = twoSided ? std::max(-start, end) : end;
  if (dimension != 0) {
    if (!transformPoints(uint64_t(dimension), points)) return false;
    if (fs != 0.0) {
      spacing = fs / double(points);
    } else {
      if (halfWidth == 0.0) {
        message = "The FFT window size is 0.0.";
        return false;
      }
      // The bins must span both signs, hence twice the half width. With an end of 500 and 1000
      // points the spacing is 1 and fs becomes 1000.
      spacing = 2 * halfWidth / double(points);
      fs = double(points) * spacing;
      if (!(fs > 0.0 && std::isfinite(fs))) {
        message = "Bad sampling Frequency.";
        return false;
      }
      options.setSamplingFrequency(fs);
    }
  } else {
    if (fs == 0.0) {
      message = "The number of Points and the FFT sampling frequency are 0.0.";
      return false;
    }
    // The data's own frequency step: a forward transform's output comes
    // back with its number of points.
    const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
    const double highest = increasing ? x[count - 1] : x[0];
    const double lowest = increasing ? x[0] : x[count - 1];
    // The mean step over the whole data, which assumes roughly even spacing. A single point has no
    // step and ends in the failure below.
    const double delta = count < 2 ? 0.0 : (highest - lowest) / double(count - 1);
    if (delta == 0.0) {
      message = "The number of FFT points is 0.";
      return false;
    }
    // Rounding absorbs small errors in the step. 501 points from 0 to 500 have a step of 1, so fs
    // = 1000 gives 1000 points.
    const double derived = std::round(fs / delta);
    if (!checkLength(derived)) return refuseLength();
    if (derived == 0.0) {
      message = "The number of FFT points is 0.";
      return false;
    }
    uint64_t n = uint64_t(derived);
    // The real inverse transform takes an even number of points only, so an odd count goes up by
    // one; 1001 becomes 1002, and the spacing shrinks a little to match.
    if (n % 2 != 0) ++n;
    // Stores N without the oversampling, since binnedPoints multiplies by the factor again.
    options.setDimension(static_cast<long long>(n));
    if (!transformPoints(n, points)) return false;
    spacing = fs / double(points);
    // Replaces the resolved end by the frequency of the last one-sided bin, fs / 2 for an even M.
    if (!twoSided) end = double(points / 2) * spacing;
  }
  // A one-sided spectrum needs the bins from 0 to M / 2 inclusive, so 1000 points take 501 of
  // them.
  resizeFrequencyVector(twoSided ? points : points / 2 + 1);
  avoidRoundingProblems(start, end);
  return true;
}

// Steps over the bins below start, which keep the zeros they were filled with. The last one
// skipped is left in previous, so that the first point can still give it a share. With spacing 1
// and start 2.5, the cursor stops at bin 3 and previous is bin 2.
void cFFTAnalysis::padBeginning(double& binFrequency, double& start, double spacing, double_complex*& cursor,
                                double_complex* end, double_complex*& previous) {
  while (cursor < end && binFrequency < start) {
    previous = cursor++;
    binFrequency += spacing;
  }
}

// Spreads a point over its two neighbouring bins, each weighted by 1 minus its distance in
// spacings. With bins every 10, a point at 23 gives 0.7 to bin 20 and 0.3 to bin 30. The cursor
// then waits at 30, so a following point at 27 takes the first branch and gives 0.3 to bin 20 and
// 0.7 to bin 30. Points must arrive in increasing frequency, as the cursor does not go back.
template <class X, class Y>
bool cFFTAnalysis::computeRealFFTFrequencyVectorLinearResampling(const X* x, const Y* y, double& binFrequency,
                                                                 double& spacing, double& inverseSpacing,
                                                                 double_complex*& previous, double_complex*& cursor,
                                                                 double_complex* end) {
  const double f = *x;
  const double_complex v = binValue(*y);
  if (binFrequency > f) {
    // Between the previous bin and the cursor; a point further below
    // reaches neither.
    const double below = (binFrequency - f) * inverseSpacing;
    if (below <= 1.0 && cursor < end) {
      if (previous != nullptr) addWeighted(*previous, v, below);
      addWeighted(*cursor, v, 1.0 - below);
    }
    return true;
  }
  // Bins more than one spacing below the point get a weight of 0 or less and are passed over
  // unchanged. A point exactly on a bin gives it the full weight and the next bin nothing.
  while (cursor < end && f >= binFrequency) {
    const double weight = 1.0 - (f - binFrequency) * inverseSpacing;
    if (weight > 0.0) addWeighted(*cursor, v, weight);
    previous = cursor++;
    binFrequency += spacing;
  }
  if (cursor < end) {
    const double weight = 1.0 - (binFrequency - f) * inverseSpacing;
    if (weight > 0.0) addWeighted(*cursor, v, weight);
  }
  return true;
}

// Without triangles, a point is copied only into a bin whose frequency matches it. With bins every
// 10, points at 20 and 30 are stored while one at 25 is dropped, and bins without a point stay 0.
template <class X, class Y>
void cFFTAnalysis::placeFrequencyPoint(const X* x, const Y* y, double& binFrequency, double& spacing,
                                       double& inverseSpacing, double_complex*& previous, double_complex*& cursor,
                                       double_complex* end) {
  if (options.getFrequencyResamplingType() == FFTAnalysisOptions::fft_resampling_triangles) {
    computeRealFFTFrequencyVectorLinearResampling(x, y, binFrequency, spacing, inverseSpacing, previous, cursor, end);
    return;
  }
  const double f = *x;
  // The tolerance is relative to the frequency, which would leave none at 0, so there the factor
  // itself serves as an absolute bound.
  const double tolerance = f == 0.0 ? relativeTolerance : std::fabs(f) * relativeTolerance;
  while (cursor < end && binFrequency < f - tolerance) {
    previous = cursor++;
    binFrequency += spacing;
  }
  // Moving the cursor on after a match keeps a second point at nearly the same frequency from
  // overwriting the bin.
  if (cursor < end && std::fabs(binFrequency - f) < tolerance) {
    *cursor = binValue(*y);
    previous = cursor++;
    binFrequency += spacing;
  }
}

// Fills bins 0 to M / 2 from points with no negative frequency. The cursor, its frequency and
// previous are passed by reference from point to point, so the whole placement is a single forward
// walk.
template <class X, class Y>
bool cFFTAnalysis::computeRealFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                                 value_monotony_type monotony) {
  double start = 0.0, end = 0.0, spacing = 0.0;
  uint64_t points = 0;
  if (!prepareFrequencyBins(x, count, monotony, false, start, end, spacing, points)) return false;
  const unsigned type = options.getFrequencyResamplingType();
  if (type != FFTAnalysisOptions::fft_resampling_none && type != FFTAnalysisOptions::fft_resampling_triangles) {
    message = "Failed to resample frequency data.";
    return false;
  }
  double_complex* bins = frequencyVector.get();
  double_complex* binsEnd = bins + points / 2 + 1;
  // The zeros are needed in both modes: triangles add to what a bin holds, and direct placement
  // leaves unmatched bins untouched.
  std::fill(bins, binsEnd, double_complex{});
  const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
  // Maps the k-th point in increasing frequency to its stored place. For 5 points in falling
  // order, k = 0 reads index 4.
  auto at = [&](unsigned k) { return size_t(increasing ? k : count - 1 - k); };
  unsigned k = 0;
  while (k < count && double(x[at(k)]) < start) ++k;
  if (k == count) {
    message = "The curve data could not be processed by the FFT.";
    return false;
  }
  double binFrequency = 0.0, inverseSpacing = 1.0 / spacing;
  double_complex* cursor = bins;
  double_complex* previous = nullptr;
  if (start > 0.0) padBeginning(binFrequency, start, spacing, cursor, binsEnd, previous);
  for (; k < count && cursor < binsEnd; ++k) {
    const X* xk = x + at(k);
    // Written as a negated comparison so that a NaN frequency ends the walk as well.
    if (!(double(*xk) <= end)) break;
    placeFrequencyPoint(xk, y + at(k) * stride, binFrequency, spacing, inverseSpacing, previous, cursor, binsEnd);
  }
  return true;
}

// Fills a two-sided spectrum in the order the inverse transform reads: frequency 0 and up first,
// the negative frequencies behind them. It needs two walks, one for each part, because increasing
// frequency is not increasing storage.
template <class X, class Y>
bool cFFTAnalysis::computeComplexFFTFrequencyVector(const X* x, const Y* y, unsigned count, unsigned stride,
                                                    value_monotony_type monotony) {
  double start = 0.0, end = 0.0, spacing = 0.0;
  uint64_t points = 0;
  if (!prepareFrequencyBins(x, count, monotony, true, start, end, spacing, points)) return false;
  const unsigned type = options.getFrequencyResamplingType();
  if (type != FFTAnalysisOptions::fft_resampling_none && type != FFTAnalysisOptions::fft_resampling_triangles) {
    message = "Failed to resample frequency data.";
    return false;
  }
  // For 8 points the lowest bin is -3 and split is at index 5, so bins 0 to 4 lie before it and -3
  // to -1 fill indices 5 to 7. For 7 points the lowest is also -3, with split at 4.
  const long long lowestBin = -static_cast<long long>((points - 1) / 2);
  double_complex* bins = frequencyVector.get();
  double_complex* split = bins + (static_cast<long long>(points) + lowestBin);
  double_complex* binsEnd = bins + points;
  const bool increasing = derivedCurveFunction::check_monotony_increasing(monotony);
  auto at = [&](unsigned k) { return size_t(increasing ? k : count - 1 - k); };
  double inverseSpacing = 1.0 / spacing;

  std::fill(split, binsEnd, double_complex{});
  unsigned first = 0;
  while (first < count && double(x[at(first)]) < start) ++first;
  if (first == count) {
    message = "The curve data could not be processed by the FFT.";
    return false;
  }
  // The negative frequencies.
  double binFrequency = double(lowestBin) * spacing;
  double_complex* cursor = split;
  double_complex* previous = nullptr;
  if (start > binFrequency) padBeginning(binFrequency, start, spacing, cursor, binsEnd, previous);
  unsigned k = first;
  bool tookAny = false;
  for (; k < count; ++k) {
    const X* xk = x + at(k);
    const double f = *xk;
    // A point at 0, or above it by less than the bound, still belongs to this walk, so it becomes
    // the last point taken and is placed in bin 0 by the second walk.
    if (!(f <= end) || !(f < zeroFrequencyBound)) break;
    placeFrequencyPoint(xk, y + at(k) * stride, binFrequency, spacing, inverseSpacing, previous, cursor, binsEnd);
    tookAny = true;
  }
  // Frequency 0 and above, again from the last point taken, so that a point
  // just below 0 gives bin 0 its share.
  std::fill(bins, split, double_complex{});
  binFrequency = 0.0;
  cursor = bins;
  previous = nullptr;
  if (start > 0.0) padBeginning(binFrequency, start, spacing, cursor, split, previous);
  // With spacing 1, a last point at -0.2 gave bin -1 a share of 0.2 in the first walk and gives
  // bin 0 the other 0.8 here. If the first walk took nothing, this one starts at the first point
  // inside the interval.
  for (k = tookAny ? k - 1 : first; k < count && cursor < split; ++k) {
    const X* xk = x + at(k);
    if (!(double(*xk) <= end)) break;
    placeFrequencyPoint(xk, y + at(k) * stride, binFrequency, spacing, inverseSpacing, previous, cursor, split);
  }
  return true;
}

// Works the number of points out again from the options and checks it against the bins actually
// allocated, so a transform cannot read beyond them. The test of n comes first because the limit
// is divided by it.
bool cFFTAnalysis::binnedPoints(uint64_t& points, bool oneSided) const {
  const long long n = options.getDimension(), oversampling = options.getOverSamplingFactor();
  if (n <= 0 || oversampling <= 0 || uint64_t(oversampling) > maximumLength / uint64_t(n)) return false;
  points = uint64_t(n) * uint64_t(oversampling);
  return (oneSided ? points / 2 + 1 : points) <= frequencyCapacity;
}

namespace {

// The result's time axis: length points at i / fs, ahead of values of the
// given kind; null when the curve cannot hold them.
double* addTimeAxis(cCurvePlotVariable& result, cCurvePlotDataFile& file, const cCurvePlotDataType& type,
                    curvePlotProperties::data_type kind, unsigned length, double fs) {
  // The types are set before the size, so that the curve knows its kind when it is sized. Its
  // buffer then holds all the times followed by all the values, and the callers compute the start
  // of the values from that.
  result.xType = file.addType("time", curvePlotProperties::data_double, curvePlotDataType::second);
  result.setType(file.addType(type.name, kind, type.unit));
  if (!result.setSize(length)) return nullptr;
  double* times = result.values<double>();
  for (unsigned i = 0; i < length; ++i) times[i] = double(i) / fs;
  return times;
}

// The resampled spectrum beside a time signal: `count` bins in increasing
// frequency from bin `lowest` on, spaced fs / points; a negative bin is
// stored `count` places on (the upper half of a two-sided spectrum). False
// when the argument has no x type; nothing is written without a resampled
// curve.
bool addResampledSpectrum(cFFTAnalysisArguments& arguments, cCurvePlotDataFile& file, const cCurvePlotDataType& type,
                          const double_complex* bins, unsigned count, long long lowest, uint64_t points, double fs) {
  const cCurvePlotDataType* xType = arguments.getFirstArgumentXAxisTypePtr();
  if (xType == nullptr) return false;
  // A handle that names no curve is not an error: the spectrum is simply not wanted, and the run
  // goes on.
  if (!arguments.firstResampledHandle.check()) return true;
  cCurvePlotVariable& resampled = arguments.firstResampledCurve();
  resampled.xType = file.addType(xType->name, curvePlotProperties::data_double, xType->unit);
  resampled.setType(file.addType(type.name, curvePlotProperties::parameterized_double_complex, type.unit));
  // A curve that cannot be sized has no room for a value: nothing is written.
  if (!resampled.setSize(count)) return false;
  double* frequencies = resampled.values<double>();
  // The data offset is in bytes: the complex values begin right after count doubles of frequency.
  auto* spectrum = reinterpret_cast<double_complex*>(resampled.data + size_t(count) * sizeof(double));
  for (unsigned j = 0; j < count; ++j) {
    // With 8 bins and a lowest of -3, j = 0 is frequency bin -3 and reads index 5, j = 3 reads
    // index 0 and j = 7 reads index 4. For a one-sided spectrum lowest is 0 and the copy runs
    // straight through.
    const long long k = static_cast<long long>(j) + lowest;
    frequencies[j] = double(k) * fs / double(points);
    spectrum[j] = bins[size_t(k < 0 ? k + count : k)];
  }
  // The values were written directly into the buffer, so the recorded range is reset before it is
  // computed again.
  resampled.resetMinMaxInitialized();
  resampled.computeMinMaxValues(*arguments.firstResampledHandle.section);
  resampled.computeMonotonyType();
  return true;
}

}  // namespace

// Turns the M / 2 + 1 bins into M real samples. It relies on computeRealFFTFrequencyVector having
// filled the bins and on the options that step completed.
bool cFFTAnalysis::createTimeVariableRealFFT(cFFTAnalysisArguments& arguments) {
  const cCurvePlotDataType* type = arguments.firstArgument().type;
  if (type == nullptr) return false;
  uint64_t points = 0;
  if (!binnedPoints(points, true)) return false;
  const bool closing = options.getFlagCompleteTimeDomainCurve();
  // The closing point repeats the first sample one period later: 1000 points at fs = 1000 become
  // 1001, the last at time 1.
  const unsigned length = unsigned(points) + (closing ? 1 : 0);
  const double fs = options.getSamplingFrequency();
  cCurvePlotVariable& result = arguments.resultCurve();
  double* times = addTimeAxis(result, file, *type, curvePlotProperties::parameterized_double, length, fs);
  if (times == nullptr) return false;
  double* values = times + length;
  const unsigned bins = unsigned(points / 2 + 1);
  // The spectrum is copied out before the transform gets the same buffer, so the curve shows the
  // bins as they were filled.
  if (options.getFlagGenerateResampledCurves() &&
      !addResampledSpectrum(arguments, file, *type, frequencyVector.get(), bins, 0, points, fs)) {
    return false;
  }

  if (!transforms.realInverseFFT(frequencyVector.get(), values, unsigned(points))) {
    if (points % 2 != 0) message = "The FFT on real time values can only be computed on an even number of points.";
    return false;
  }
  // The copy precedes the scaling loop, which runs over length and so scales the closing sample
  // exactly once too.
  if (closing) values[points] = values[0];
  if (const double factor = normalizationFactor(false); factor != 1.0) {
    for (unsigned i = 0; i < length; ++i) values[i] *= factor;
  }
  result.resetMinMaxInitialized();
  result.computeMinMaxValues(section);
  return true;
}

// The two-sided counterpart: it needs all M bins and gives complex samples. An odd M is not
// singled out here as it is for real values.
bool cFFTAnalysis::createTimeVariableComplexFFT(cFFTAnalysisArguments& arguments) {
  const cCurvePlotDataType* type = arguments.firstArgument().type;
  if (type == nullptr) return false;
  uint64_t points = 0;
  if (!binnedPoints(points, false)) return false;
  const bool closing = options.getFlagCompleteTimeDomainCurve();
  const unsigned length = unsigned(points) + (closing ? 1 : 0);
  const double fs = options.getSamplingFrequency();
  cCurvePlotVariable& result = arguments.resultCurve();
  double* times = addTimeAxis(result, file, *type, curvePlotProperties::parameterized_double_complex, length, fs);
  if (times == nullptr) return false;
  auto* values = reinterpret_cast<double_complex*>(result.data + size_t(length) * sizeof(double));
  // Increasing frequency: the negative bins first.
  const unsigned m = unsigned(points);
  // Gives the same lowest bin as the binning step: -3 for 8 points and also -3 for 7. The two must
  // agree, or the copied spectrum would pair bins with the wrong frequencies.
  const long long lowest = -static_cast<long long>(m - (m / 2 + 1));
  if (options.getFlagGenerateResampledCurves() &&
      !addResampledSpectrum(arguments, file, *type, frequencyVector.get(), m, lowest, points, fs)) {
    return false;
  }

  // No text is set on failure, so computeFFTAndAddCurveFreqToTime supplies its general one.
  if (!transforms.inverseFFT(frequencyVector.get(), values, unsigned(points))) return false;
  if (closing) values[points] = values[0];
  if (const double factor = normalizationFactor(false); factor != 1.0) {
    for (unsigned i = 0; i < length; ++i) {
      values[i].re *= factor;
      values[i].im *= factor;
    }
  }
  result.resetMinMaxInitialized();
  result.computeMinMaxValues(section);
  return true;
}

// Generates the members that depend on both element types for one pair. prepareFrequencyBins and
// placeFrequencyPoint are not listed, since the members here that call them instantiate them.
#define OX_FFT_FREQUENCY_MEMBERS(X, Y)                                                                           \
  template bool cFFTAnalysis::computeFFTFrequencyVector(const X*, const Y*, unsigned, unsigned,                 \
                                                        value_monotony_type);                                   \
  template bool cFFTAnalysis::computeRealFFTFrequencyVector(const X*, const Y*, unsigned, unsigned,             \
                                                            value_monotony_type);                               \
  template bool cFFTAnalysis::computeComplexFFTFrequencyVector(const X*, const Y*, unsigned, unsigned,          \
                                                               value_monotony_type);                            \
  template bool cFFTAnalysis::computeRealFFTFrequencyVectorLinearResampling(                                    \
      const X*, const Y*, double&, double&, double&, double_complex*&, double_complex*&, double_complex*);
OX_FFT_FREQUENCY_MEMBERS(double, double)
OX_FFT_FREQUENCY_MEMBERS(double, float)
OX_FFT_FREQUENCY_MEMBERS(double, double_complex)
OX_FFT_FREQUENCY_MEMBERS(double, float_complex)
OX_FFT_FREQUENCY_MEMBERS(float, double)
OX_FFT_FREQUENCY_MEMBERS(float, float)
OX_FFT_FREQUENCY_MEMBERS(float, double_complex)
OX_FFT_FREQUENCY_MEMBERS(float, float_complex)
#undef OX_FFT_FREQUENCY_MEMBERS
template void cFFTAnalysis::computeRealFFTFrequencyVectorDefineInterval(const double*, unsigned, double&, double&,
                                                                       value_monotony_type);
// This member depends on the x type alone. Inside the macro it would be instantiated four times
// for each x type, and an explicit instantiation may appear only once.
template void cFFTAnalysis::computeRealFFTFrequencyVectorDefineInterval(const float*, unsigned, double&, double&,
                                                                       value_monotony_type);

}  // namespace ox3
