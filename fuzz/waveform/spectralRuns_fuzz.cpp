// Bytes as curves and the options of the spectral runs and the eye
// diagram. A number is one byte: below 16 one of the special values (0, NaN,
// infinities, 1e300, 2^63, 2^24, 2^33 + 2, …), else that byte's decade
// (1e-12 … 1e9) times the next two bytes as a signed 16-bit count / 64.
//
// Layout: curve kind (30, 32, 29 or 31), point count (1 … 64), x order
// (increasing, decreasing, or as read), then per point x and y (and y's
// imaginary part for complex kinds); FFT options (number of points,
// oversampling, sampling frequency, interval, flags, window and resampling
// type), run forward and inverse on the curve; a convolution, correlation
// and auto-correlation of the curve with itself at a sampling frequency;
// eye options (bit interval, shown intervals, bins, scales and offsets,
// mode, levels and thresholds, interval) for sectioning, binning,
// measurements, rise and fall times and the bit-interval measurement.
// Missing bytes read as 0.
//
// Lengths between 2^16 and the analyses' bound of 2^24 points, asked for
// or derived from the data and the sampling frequency (with or without the
// oversampling), are brought down before a run, so that an input stays
// fast: such a transform is legitimate but takes gigabytes and seconds.
// Lengths above the bound and negative ones are passed on, as the analyses
// refuse them before allocating anything.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/spectral/cConvolutionAnalysis.h"
#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using namespace ox3;

class cFuzzBytes {
 public:
  cFuzzBytes(const uint8_t* data, size_t size) : data(data), size(size) {}

  uint8_t byte() { return at < size ? data[at++] : 0; }
  double number() {
    static const double specials[16] = {0.0,  -0.0, NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e-300, 9.3e18,
                                        -1.0, 1.0,  16777216.0,  8589934594.0, 1e19, 0.5,   4.9e-324};
    static const double decades[8] = {1e-12, 1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9};
    const uint8_t k = byte();
    if (k < 16) return specials[k];
    const int16_t count = int16_t(uint16_t(byte()) | uint16_t(byte()) << 8);
    return count / 64.0 * decades[(k >> 4) % 8];
  }

 private:
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

// A length above 2^16 that the analyses would still accept (at most 2^24).
bool expensive(double points) { return points > 65536.0 && points <= 16777216.0; }

unsigned readCurve(cFuzzBytes& in, cCurvePlotDataFile& root, cCurvePlotDataSection& section, std::vector<double>& x,
                   std::vector<double>& y) {
  static const int kinds[4] = {30, 32, 29, 31};
  const int kind = kinds[in.byte() % 4];
  const bool complex = kind == 32 || kind == 31;
  const unsigned count = in.byte() % 64 + 1;
  const uint8_t order = in.byte() % 3;
  x.clear();
  y.clear();
  double position = 0.0;
  for (unsigned k = 0; k < count; ++k) {
    const double value = in.number();
    position = order == 2 ? value : position + std::fabs(value);
    x.push_back(position);
    y.push_back(in.number());
    if (complex) y.push_back(in.number());
  }
  if (order == 1) std::reverse(x.begin(), x.end());
  const unsigned index =
      section.addVariable(root.addType("v", curvePlotProperties::data_type(kind), curvePlotDataType::volt), "v");
  cCurvePlotVariable& curve = section.mVariables[index];
  curve.xType = root.addType("t", curvePlotProperties::data_type(18), curvePlotDataType::second);
  curve.setSize(count);
  for (unsigned k = 0; k < count; ++k) {
    if (kind == 29 || kind == 31) {
      curve.values<float>()[k] = float(x[k]);
      for (unsigned part = 0; part < (complex ? 2u : 1u); ++part) {
        curve.values<float>()[count + (complex ? 2 * k + part : k)] = float(y[complex ? 2 * k + part : k]);
      }
    } else {
      curve.values<double>()[k] = x[k];
      for (unsigned part = 0; part < (complex ? 2u : 1u); ++part) {
        curve.values<double>()[count + (complex ? 2 * k + part : k)] = y[complex ? 2 * k + part : k];
      }
    }
  }
  curve.computeMonotonyType();
  // The times as stored.
  if (kind == 29 || kind == 31) {
    for (double& v : x) v = double(float(v));
  }
  return index;
}

// The span of the finite times, as the curve's extremes count them.
double finiteSpan(const std::vector<double>& x) {
  double lowest = INFINITY, highest = -INFINITY;
  for (double v : x) {
    if (std::isfinite(v)) lowest = std::min(lowest, v), highest = std::max(highest, v);
  }
  return highest >= lowest ? highest - lowest : 0.0;
}

void runFFT(cFuzzBytes& in, cCurvePlotDataFile& root, cCurvePlotDataSection& data, unsigned curve,
            const std::vector<double>& x) {
  cFFTAnalysisOptions options;
  static const long long lengths[8] = {0, -2, (1LL << 33) + 2, (1LL << 24) + 2, 1, 3, 1023, 7};
  const uint8_t lengthByte = in.byte();
  long long n = lengthByte < 8 ? lengths[lengthByte] : 2LL * lengthByte;
  const uint8_t oversamplingByte = in.byte();
  long long oversampling = oversamplingByte < 3 ? (oversamplingByte == 0 ? 0 : oversamplingByte == 1 ? -1 : 1LL << 40)
                                                 : oversamplingByte % 4 + 1;
  double fs = in.number();
  const double start = in.number(), end = in.number();
  const uint8_t flags = in.byte();
  options.windowFunctionType() = in.byte() % 9;
  options.frequencyResamplingType() = in.byte() % 6;
  if (flags & 1) {
    options.setFlagRestrictToInterval(true);
    options.setIntervalStart(start);
    options.setIntervalEnd(end);
  }
  options.setFlagNormalize(flags & 2);
  options.setFlagNormalizeInverse(flags & 4);
  options.setFlagCompleteTimeDomainCurve(flags & 8);
  options.setFlagGenerateResampledCurves(flags & 16);

  // Derived lengths: the data's range and the interval's at fs, and fs over
  // the data's mean step.
  double range = 0.0;
  if (!x.empty()) range = std::fabs(x.back() - x.front());
  const double step = x.size() > 1 ? range / double(x.size() - 1) : 0.0;
  const double candidates[4] = {range * fs, finiteSpan(x) * fs, std::fabs(end - start) * fs,
                                step > 0 ? fs / step : 0.0};
  // The forward run takes a derived length as it is, the inverse one times
  // the oversampling: either may be the expensive one.
  for (double candidate : candidates) {
    const double length = std::fabs(candidate);
    if (n == 0 && (expensive(length) || expensive(length * double(std::max<long long>(oversampling, 1))))) fs = 0.0;
  }
  if (n > 0 && expensive(double(n))) n %= 65536;
  if (n > 0 && oversampling > 1 && expensive(double(n) * double(oversampling))) oversampling = 1;
  options.setDimension(n);
  options.setOverSamplingFactor(oversampling);
  options.setSamplingFrequency(fs);

  for (bool inverse : {false, true}) {
    options.setFlagFreqToTime(inverse);
    cCurvePlotDataSection& results = *root.addDataSection("results", "");
    cFFTAnalysis analysis(options, results, root);
    cFFTAnalysisArguments arguments;
    arguments.setFirstArgumentCurve(&data, curve);
    analysis.computeFFTAndAddCurve(arguments);
    // A second run on the same object reuses its buffers.
    analysis.computeFFTAndAddCurve(arguments);
  }
}

void runConvolution(cFuzzBytes& in, cCurvePlotDataFile& root, cCurvePlotDataSection& data, unsigned curve,
                    const std::vector<double>& x) {
  cFFTAnalysisOptions options;
  double fs = in.number();
  const uint8_t flags = in.byte();
  // Both operands' lengths over the finite times; the direct sums take
  // their square.
  const double length = 2 * (finiteSpan(x) * std::fabs(fs) + 1);
  if (length > 4096 && length <= 4.0 * 16777216.0) fs = 0.0;
  options.setSamplingFrequency(fs);
  options.setFlagPeriodicConvolution(flags & 1);
  options.setFlagUseFFT(flags & 2);
  options.setFlagGenerateResampledCurves(flags & 4);
  cCurvePlotDataSection& results = *root.addDataSection("correlations", "");
  cConvolutionAnalysis analysis(options, results, root);
  analysis.computeConvolutionAndAddCurve(data, curve, data, curve);
  analysis.computeCrossCorrelationAndAddCurve(data, curve, data, curve);
  analysis.computeAutoCorrelationAndAddCurve(data, curve);
}

void runEye(cFuzzBytes& in, const std::vector<double>& x, const std::vector<double>& y, bool complex) {
  cEyeDiagramAnalysisOptions options;
  options.setTimeInterval(in.number());
  options.setNumberShownIntervals(in.number());
  options.setNumberOfBinsX(in.byte() % 65);
  options.setNumberOfBinsY(in.byte() % 65);
  options.setScaleX(in.number());
  options.setOffsetX(in.number());
  options.setScaleY(in.number());
  options.setOffsetY(in.number());
  options.setTriggerMode(unsigned(in.byte() % 15));
  options.setRisingEdgeTriggerLevel(in.number());
  options.setFallingEdgeTriggerLevel(in.number());
  options.setRiseFallTimeComputationLowerThreshold(in.number());
  options.setRiseFallTimeComputationUpperThreshold(in.number());
  const uint8_t flags = in.byte();
  // Read one by one: the order of a call's arguments is the compiler's.
  if (flags & 1) {
    const double start = in.number();
    options.restrictToInterval(start, in.number());
  }
  if (flags & 2) {
    options.setLevelComputationIntervalLower(in.number());
    options.setLevelComputationIntervalUpper(in.number());
  }
  const double low = in.number(), high = in.number();

  cEyeDiagramCurveData results;
  const size_t cells = size_t(options.getNumberOfBinsX()) * options.getNumberOfBinsY();
  results.binningVector.assign(cells > 0 && (flags & 4) ? cells - 1 : cells, 0.0);
  cEyeDiagramAnalysis analysis(options, results);
  const unsigned count = unsigned(x.size());
  const int stride = complex ? 2 : 1;
  std::vector<float> single(y.begin(), y.end());
  results.setCurrentCurveIndex(0);
  analysis.autoCorrectTimeIntervalUntilStable(x.data(), y.data(), stride, count, low, high);
  analysis.computeEyeDiagram(x.data(), y.data(), stride, count, low, high);
  results.setCurrentCurveIndex(1);
  analysis.computeEyeDiagram(x.data(), single.data(), stride, count, low, high);
  analysis.computeEyeDiagramMeasurements();
  analysis.computeRiseFallTimes(x.data(), y.data(), stride, count);
  const double T = options.getTimeInterval();
  double a = 0, b = 0;
  results.getEyeWidth(a, T, 0);
  results.computeRmsJitter(a, b, T, 0);
  results.computePeakToPeakJitter(a, b, T, 0);
  results.getFirstTimeInterval(a, b, T);
  results.getCenterOfFirstTimeInterval(a, T);
  results.computeSNR(a, 0);
  std::vector<double> levels = results.levels, weights(levels.size(), 1.0);
  analysis.eliminateBadLevels(levels, weights);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cFuzzBytes in(data, size);
  cCurvePlotDataFile root;
  cCurvePlotDataSection& section = *root.addDataSection("data", "");
  std::vector<double> x, y;
  const unsigned curve = readCurve(in, root, section, x, y);
  const bool complex = y.size() > x.size();
  runFFT(in, root, section, curve, x);
  runConvolution(in, root, section, curve, x);
  runEye(in, x, y, complex);
  return 0;
}
