// The FFT wrapper against KISS FFT called directly on the same values: a
// transform of 2^20 complex values should stay within 1.3 times the direct
// call that makes its configuration, as the wrapper does for every call, and
// the prime length 1,000,003 (through the chirp convolution) within 8 times
// the wrapper's 2^20. The direct call on a configuration made beforehand
// shows what the configuration itself costs, and a new object per call what
// its first sizing of the buffers costs. A repeated real spectrum of 2^20
// values, its configuration kept between calls, stays within 1.1 times
// kiss_fftr on a configuration made beforehand (a printed ratio).

#include <benchmark/benchmark.h>

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <cmath>
#include <cstdlib>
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

void BM_InterfaceFFT(benchmark::State& state) {
  const unsigned n = unsigned(state.range(0));
  const std::vector<ox3::double_complex> input = benchSignal(n);
  ox3::cFFTInterface fft;
  // The object's buffers are sized by a first call, as in repeated use.
  benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse));
  for (auto _ : state) benchmark::DoNotOptimize(fft.FFT(input.data(), n, ox3::FFTInterface::normalize_inverse));
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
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

void BM_RealSpectrumRatio(benchmark::State& state) {
  const unsigned n = kPowerOfTwo;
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
  ox3::bench::reportTimeRatio(state, t, 1.1);
}
BENCHMARK(BM_RealSpectrumRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
