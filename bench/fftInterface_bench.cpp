// The FFT wrapper against KISS FFT called directly on the same values: a
// transform of 2^20 complex values should stay within 1.3 times the direct
// call that makes its configuration, as the wrapper does for every call, and
// the prime length 1,000,003 (through the chirp convolution) within 8 times
// the wrapper's 2^20. The direct call on a configuration made beforehand
// shows what the configuration itself costs, and a new object per call what
// its first sizing of the buffers costs. A repeated real spectrum of 2^20
// or 2^22 values, its configuration kept between calls, stays within 1.1
// times kiss_fftr on a configuration made beforehand (a printed ratio),
// numpy's rfft printed beside it.

#include <benchmark/benchmark.h>

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchRatio.h"
#include "waveform/operators/cFFTInterface.h"

namespace {

constexpr unsigned kPowerOfTwo = 1u << 20;
constexpr unsigned kPrime = 1'000'003;

std::vector<ox3::double_complex> benchSignal(unsigned n) {
  std::vector<ox3::double_complex> values(n);
  for (unsigned i = 0; i < n; ++i) values[i] = {std::sin(0.001 * i) + 0.25 * std::cos(0.37 * i), std::cos(0.002 * i)};
  return values;
}

// Milliseconds of one numpy.fft.rfft of the same n real values, or of one
// numpy.fft.fft of the same n complex values (the median of repeated
// calls); a negative number when numpy is not installed.
double numpyTransformMs(unsigned n, bool real) {
  const std::string script =
      "import time, numpy as np\n"
      "n = " + std::to_string(n) + "\n"
      "i = np.arange(n)\n"
      "x = np.sin(0.001 * i) + 0.25 * np.cos(0.37 * i)\n" +
      (real ? "f = np.fft.rfft\n" : "x = x + 1j * np.cos(0.002 * i)\nf = np.fft.fft\n") +
      "f(x)\n"
      "t = []\n"
      "for r in range(9):\n"
      "    s = time.perf_counter()\n"
      "    for k in range(8): f(x)\n"
      "    t.append((time.perf_counter() - s) * 1000 / 8)\n"
      "print(sorted(t)[4])\n";
  // The processor settings of the machine slow numpy down; they are left
  // out for this run alone.
  const std::string command = "env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 -c '" + script +
                              "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  double ms = -1;
  if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
  if (::pclose(pipe) != 0) ms = -1;
  return ms;
}

void BM_InterfaceFFT(benchmark::State& state) {
  const unsigned n = unsigned(state.range(0));
  const std::vector<ox3::double_complex> input = benchSignal(n);
  ox3::cFFTInterface fft;
  // The object's buffers are sized by a first call, as in repeated use.
  benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse));
  for (auto _ : state) benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse));
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
  // numpy's transform of the same values, beside ours timed alike.
  const double numpy = numpyTransformMs(n, false);
  if (numpy > 0) {
    const ox3::bench::cRatioTimes t = ox3::bench::timeAlternately(
        [&] { benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse)); }, [] {}, 9);
    state.counters["numpy_ms"] = numpy;
    state.counters["ours_over_numpy"] = t.candidateMs / numpy;
  }
}
BENCHMARK(BM_InterfaceFFT)->Arg(kPowerOfTwo)->Arg(kPrime)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_InterfaceFFTNewObject(benchmark::State& state) {
  const unsigned n = unsigned(state.range(0));
  const std::vector<ox3::double_complex> input = benchSignal(n);
  for (auto _ : state) {
    ox3::cFFTInterface fft;
    benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse));
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_InterfaceFFTNewObject)->Arg(kPowerOfTwo)->Arg(kPrime)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_KissFFTWithConfiguration(benchmark::State& state) {
  const unsigned n = unsigned(state.range(0));
  const std::vector<ox3::double_complex> input = benchSignal(n);
  std::vector<kiss_fft_cpx> output(n);
  for (auto _ : state) {
    kiss_fft_cfg config = kiss_fft_alloc(int(n), 0, nullptr, nullptr);
    kiss_fft(config, reinterpret_cast<const kiss_fft_cpx*>(input.data()), output.data());
    std::free(config);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_KissFFTWithConfiguration)->Arg(kPowerOfTwo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_KissFFTPreparedConfiguration(benchmark::State& state) {
  const unsigned n = unsigned(state.range(0));
  const std::vector<ox3::double_complex> input = benchSignal(n);
  std::vector<kiss_fft_cpx> output(n);
  kiss_fft_cfg config = kiss_fft_alloc(int(n), 0, nullptr, nullptr);
  for (auto _ : state) {
    kiss_fft(config, reinterpret_cast<const kiss_fft_cpx*>(input.data()), output.data());
    benchmark::DoNotOptimize(output.data());
  }
  std::free(config);
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
}
BENCHMARK(BM_KissFFTPreparedConfiguration)->Arg(kPowerOfTwo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A repeated real spectrum, its configuration kept between calls, against
// kiss_fftr on a configuration made beforehand: at most 1.1 times it at
// 2^20 and at 2^22 values; numpy's rfft of the same values printed beside.
void BM_RealSpectrumRatio(benchmark::State& state) {
  const unsigned n = 1u << state.range(0);
  std::vector<double> input(n);
  for (unsigned i = 0; i < n; ++i) input[i] = std::sin(0.001 * i) + 0.25 * std::cos(0.37 * i);
  std::vector<kiss_fft_cpx> output(n / 2 + 1);
  kiss_fftr_cfg config = kiss_fftr_alloc(int(n), 0, nullptr, nullptr);
  ox3::cFFTInterface fft;
  auto ours = [&] {
    for (int k = 0; k < 8; ++k) benchmark::DoNotOptimize(fft.FFT(input.data(), n, false, ox3::FFTInterface::normalize_inverse));
  };
  auto bare = [&] {
    for (int k = 0; k < 8; ++k) {
      kiss_fftr(config, input.data(), output.data());
      benchmark::DoNotOptimize(output.data());
    }
  };
  ours();
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately(ours, bare, 9);
  std::free(config);
  const double numpy = numpyTransformMs(n, true);
  if (numpy > 0) {
    state.counters["numpy_ms"] = numpy;
    state.counters["ours_over_numpy"] = t.candidateMs / 8 / numpy;
  }
  ox3::bench::reportTimeRatio(state, t, 1.1);
}
BENCHMARK(BM_RealSpectrumRatio)->Arg(20)->Arg(22)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
