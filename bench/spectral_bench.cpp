// The spectral runs end to end against the bare KISS FFT calls on the same
// samples, and the eye against a bare histogram loop:
// - a 2^20-point real curve through the Hann window into its spectrum
//   (curve to curve) within 4 times a bare kiss_fftr of the samples,
// - that spectrum back into a time curve within 3 times a bare kiss_fftri,
// - a 10^6-point PRBS curve sectioned and binned into 1000 × 500 cells
//   within 8 times a loop that computes each point's column and row and
//   adds 1 to that cell.
// The bare transforms make and free their configuration on every call, as
// the analyses do; the prepared ones show what that costs.

#include <benchmark/benchmark.h>

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/spectral/cEyeDiagramAnalysis.h"
#include "waveform/spectral/cFFTAnalysis.h"

namespace {

using namespace ox3;

constexpr unsigned kPoints = 1u << 20;

double benchSample(unsigned i) {
  const double t = double(i) / kPoints;
  return std::sin(2 * std::numbers::pi * 1234.5 * t) + 0.25 * std::cos(2 * std::numbers::pi * 77 * t);
}

// A root with the 2^20-point curve, and the options of a Hann spectrum over
// exactly its samples.
struct cSpectralBench {
  cSpectralBench() : data(*root.addDataSection("data", "")), results(*root.addDataSection("results", "")) {
    curve = data.addVariable(root.addType("v", curvePlotProperties::data_type(30), curvePlotDataType::volt), "v");
    cCurvePlotVariable& c = data.mVariables[curve];
    c.xType = root.addType("t", curvePlotProperties::data_type(18), curvePlotDataType::second);
    c.setSize(kPoints);
    for (unsigned i = 0; i < kPoints; ++i) {
      c.values<double>()[i] = double(i) / kPoints;
      c.values<double>()[kPoints + i] = benchSample(i);
    }
    c.computeMonotonyType();
    options.setDimension(kPoints);
    options.setSamplingFrequency(kPoints);
    options.windowFunctionType() = 6;
    options.frequencyResamplingType() = 0;
  }

  cCurvePlotDataFile root;
  cCurvePlotDataSection& data;
  cCurvePlotDataSection& results;
  unsigned curve = 0;
  cFFTAnalysisOptions options;
};

void BM_SpectrumOfACurve(benchmark::State& state) {
  cSpectralBench bench;
  cFFTAnalysis analysis(bench.options, bench.results, bench.root);
  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(&bench.data, bench.curve);
  // The first run creates the result curve, as a viewer's first click does.
  if (!analysis.computeFFTAndAddCurve(arguments)) state.SkipWithError(analysis.message.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(analysis.computeFFTAndAddCurve(arguments));
  state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_SpectrumOfACurve)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareKissFftr(benchmark::State& state) {
  std::vector<double> samples(kPoints);
  for (unsigned i = 0; i < kPoints; ++i) samples[i] = benchSample(i);
  std::vector<kiss_fft_cpx> spectrum(kPoints / 2 + 1);
  for (auto _ : state) {
    kiss_fftr_cfg config = kiss_fftr_alloc(int(kPoints), 0, nullptr, nullptr);
    kiss_fftr(config, samples.data(), spectrum.data());
    std::free(config);
    benchmark::DoNotOptimize(spectrum.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_BareKissFftr)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareKissFftrPrepared(benchmark::State& state) {
  std::vector<double> samples(kPoints);
  for (unsigned i = 0; i < kPoints; ++i) samples[i] = benchSample(i);
  std::vector<kiss_fft_cpx> spectrum(kPoints / 2 + 1);
  kiss_fftr_cfg config = kiss_fftr_alloc(int(kPoints), 0, nullptr, nullptr);
  for (auto _ : state) {
    kiss_fftr(config, samples.data(), spectrum.data());
    benchmark::DoNotOptimize(spectrum.data());
  }
  std::free(config);
  state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_BareKissFftrPrepared)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TimeSignalOfASpectrum(benchmark::State& state) {
  cSpectralBench bench;
  cFFTAnalysis forward(bench.options, bench.results, bench.root);
  cFFTAnalysisArguments spectrum;
  spectrum.setFirstArgumentCurve(&bench.data, bench.curve);
  if (!forward.computeFFTAndAddCurve(spectrum)) state.SkipWithError(forward.message.c_str());
  bench.options.setFlagFreqToTime(true);
  cFFTAnalysis inverse(bench.options, bench.results, bench.root);
  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(spectrum.resultHandle.section, spectrum.resultHandle.curveIndex);
  if (!inverse.computeFFTAndAddCurve(arguments)) state.SkipWithError(inverse.message.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(inverse.computeFFTAndAddCurve(arguments));
  state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_TimeSignalOfASpectrum)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareKissFftri(benchmark::State& state) {
  std::vector<kiss_fft_cpx> spectrum(kPoints / 2 + 1);
  for (unsigned k = 0; k < kPoints / 2 + 1; ++k) spectrum[k] = {benchSample(k), benchSample(k + 7)};
  std::vector<double> samples(kPoints);
  for (auto _ : state) {
    kiss_fftr_cfg config = kiss_fftr_alloc(int(kPoints), 1, nullptr, nullptr);
    kiss_fftri(config, spectrum.data(), samples.data());
    std::free(config);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_BareKissFftri)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the eye

constexpr unsigned kEyePoints = 1'000'000;
constexpr unsigned kPointsPerBit = 500;
constexpr double kBit = 1e-9;

// PRBS7 NRZ between 0 and 1 with ramps of a tenth of a bit, 500 points per
// bit: one histogram column per point over two shown bits.
struct cEyeBench {
  cEyeBench() : x(kEyePoints), y(kEyePoints) {
    unsigned state = 0x7F, previous = 0, bit = 0;
    for (unsigned i = 0; i < kEyePoints; ++i) {
      const unsigned k = i % kPointsPerBit;
      if (k == 0) {
        previous = bit;
        bit = ((state >> 6) ^ (state >> 5)) & 1u;
        state = ((state << 1) | bit) & 0x7Fu;
      }
      x[i] = double(i) * (kBit / kPointsPerBit);
      const double ramp = std::min(1.0, double(k) / (kPointsPerBit / 10));
      y[i] = previous + (double(bit) - previous) * ramp;
    }
    options.setTimeInterval(kBit);
    options.setNumberShownIntervals(2);
    options.setTriggerMode(1u);
    options.setNumberOfBinsX(1000);
    options.setNumberOfBinsY(500);
    options.setScaleX(1000 / (2 * kBit));
    options.setOffsetY(-0.25);
    options.setScaleY(500 / 1.5);
  }

  std::vector<double> x, y;
  cEyeDiagramAnalysisOptions options;
};

void BM_EyeOfAPrbsCurve(benchmark::State& state) {
  cEyeBench bench;
  cEyeDiagramCurveData results;
  cEyeDiagramAnalysis analysis(bench.options, results);
  for (auto _ : state) {
    results.clear();
    results.binningVector.assign(1000 * 500, 0.0);
    results.setCurrentCurveIndex(0);
    if (!analysis.computeEyeDiagram(bench.x.data(), bench.y.data(), 1, kEyePoints, 0.0, 1.0)) {
      state.SkipWithError(analysis.errorText.c_str());
    }
    benchmark::DoNotOptimize(results.binningVector.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kEyePoints);
}
BENCHMARK(BM_EyeOfAPrbsCurve)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareHistogramLoop(benchmark::State& state) {
  cEyeBench bench;
  std::vector<double> histogram;
  const double scaleX = bench.options.getScaleX(), scaleY = bench.options.getScaleY();
  const double offsetY = bench.options.getOffsetY();
  for (auto _ : state) {
    histogram.assign(1000 * 500, 0.0);
    // Each point's time from the start of its bit interval.
    double start = 0.0;
    for (unsigned i = 0; i < kEyePoints; ++i) {
      if (bench.x[i] >= start + kBit) start += kBit;
      const unsigned column = unsigned((bench.x[i] - start) * scaleX);
      const unsigned row = unsigned((bench.y[i] - offsetY) * scaleY);
      if (column < 1000 && row < 500) histogram[size_t(row) * 1000 + column] += 1.0;
    }
    benchmark::DoNotOptimize(histogram.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kEyePoints);
}
BENCHMARK(BM_BareHistogramLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
