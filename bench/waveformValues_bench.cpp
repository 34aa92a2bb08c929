// Curve value buffer: filling by appends against std::vector (from 2^22
// to 2^26 values at least 0.8 times its speed, a printed share), and the
// minimum/maximum scan over a large curve. std::vector's own figure is
// mostly first-touch page faults on this machine: each growth takes fresh
// pages from the system, and a fault costs microseconds here.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/benchRatio.h"
#include "waveform/values/cCurvePlotData.h"

namespace {

// Reports how far the capacity runs ahead of the used size; the limit is
// 1.25 × used + 8 KB.
void reportSlack(benchmark::State& state, const ox3::cCurvePlotData& buffer) {
  state.counters["capacity/used"] = double(buffer.capacityBytes) / double(buffer.usedBytes);
  state.counters["within_limit"] =
      double(buffer.capacityBytes) <= 1.25 * double(buffer.usedBytes) + 8192.0 ? 1.0 : 0.0;
}

void BM_VectorPushBack(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  for (auto _ : state) {
    std::vector<double> values;
    for (size_t i = 0; i < n; ++i) values.push_back(double(i));
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}

void BM_BufferPushBackDouble(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  ox3::cCurvePlotData buffer;
  for (auto _ : state) {
    buffer.freeStorage();
    buffer.mayGrow = true;
    for (size_t i = 0; i < n; ++i) buffer.pushBackValue(double(i));
    benchmark::DoNotOptimize(buffer.data);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
  reportSlack(state, buffer);
}

void BM_BufferPushBackPair(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  ox3::cCurvePlotData buffer;
  for (auto _ : state) {
    buffer.freeStorage();
    buffer.elementSize = 16;
    buffer.mayGrow = true;
    for (size_t i = 0; i < n; ++i) buffer.pushBackValuePair(double(i), double(i) * 0.5);
    benchmark::DoNotOptimize(buffer.data);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
  reportSlack(state, buffer);
}

// The pair counterpart on the vector side: one push per x and per y.
void BM_VectorPushBackPair(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  for (auto _ : state) {
    std::vector<double> x, y;
    for (size_t i = 0; i < n; ++i) {
      x.push_back(double(i));
      y.push_back(double(i) * 0.5);
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}

void BM_MinMaxDoubles(benchmark::State& state) {
  constexpr unsigned n = 10'000'000;
  ox3::cCurvePlotData buffer;
  buffer.setSize(n);
  double* v = buffer.values<double>();
  for (unsigned i = 0; i < n; ++i) v[i] = std::sin(i * 0.001) * 1e3;
  double min, max;
  unsigned minIndex, maxIndex;
  for (auto _ : state) {
    buffer.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 0, n);
    benchmark::DoNotOptimize(min);
    benchmark::DoNotOptimize(max);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n) * 8);
}

// Reading the same array once, as a bound for the scan on this machine.
void BM_SumDoubles(benchmark::State& state) {
  constexpr unsigned n = 10'000'000;
  std::vector<double> v(n);
  for (unsigned i = 0; i < n; ++i) v[i] = std::sin(i * 0.001) * 1e3;
  for (auto _ : state) {
    double a = 0, b = 0, c = 0, d = 0;
    for (unsigned i = 0; i + 4 <= n; i += 4) a += v[i], b += v[i + 1], c += v[i + 2], d += v[i + 3];
    benchmark::DoNotOptimize(a + b + c + d);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n) * 8);
}

// An increasing 10 M-point axis, asked at random x with a random hint,
// and by a ruler moving one point at a time with its own hint.
struct cAxis {
  static constexpr unsigned n = 10'000'000;
  cAxis() : x(n), y(n) {
    for (unsigned i = 0; i < n; ++i) x[i] = i * 0.5 + (i % 7) * 0.01, y[i] = std::sin(i * 1e-4);
  }
  std::vector<double> x, y;
};

const cAxis& axis() {
  static const cAxis a;
  return a;
}

void BM_InterpolateRandom(benchmark::State& state) {
  const cAxis& a = axis();
  ox3::cCurvePlotData buffer;
  unsigned seed = 1;
  double sum = 0;
  for (auto _ : state) {
    seed = seed * 1664525u + 1013904223u;
    const double x = double(seed % (cAxis::n / 2));
    unsigned index = (seed >> 7) % cAxis::n;
    double value;
    buffer.computeInterpolatedValue(x, a.x.data(), a.y.data(), index, value,
                                    ox3::derivedCurveFunction::conversion_undefined, false, 0.0, 0, 1, cAxis::n,
                                    ox3::derivedCurveFunction::monotony_strictly_increasing, false);
    sum += value;
  }
  benchmark::DoNotOptimize(sum);
}

// The same random look-ups with std::lower_bound, as this machine's floor
// for a search over 80 MB.
void BM_LowerBoundRandom(benchmark::State& state) {
  const cAxis& a = axis();
  unsigned seed = 1;
  size_t sum = 0;
  for (auto _ : state) {
    seed = seed * 1664525u + 1013904223u;
    const double x = double(seed % (cAxis::n / 2));
    sum += size_t(std::lower_bound(a.x.begin(), a.x.end(), x) - a.x.begin());
  }
  benchmark::DoNotOptimize(sum);
}

void BM_InterpolateRuler(benchmark::State& state) {
  const cAxis& a = axis();
  ox3::cCurvePlotData buffer;
  unsigned index = 0, point = 0;
  double sum = 0;
  for (auto _ : state) {
    point = point + 1 < cAxis::n ? point + 1 : 0;
    double value;
    buffer.computeInterpolatedValue(a.x[point] + 0.1, a.x.data(), a.y.data(), index, value,
                                    ox3::derivedCurveFunction::conversion_undefined, false, 0.0, 0, 1, cAxis::n,
                                    ox3::derivedCurveFunction::monotony_strictly_increasing, false);
    sum += value;
  }
  benchmark::DoNotOptimize(sum);
}

// Both fills timed alternately in one run: doubles (0) and x/y pairs (1).
void BM_BufferPushBackShare(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  ox3::cCurvePlotData buffer;
  const bool pairs = state.range(1) != 0;
  auto ours = [&] {
    buffer.freeStorage();
    buffer.mayGrow = true;
    if (pairs) {
      buffer.elementSize = 16;
      for (size_t i = 0; i < n; ++i) buffer.pushBackValuePair(double(i), double(i) * 0.5);
    } else {
      for (size_t i = 0; i < n; ++i) buffer.pushBackValue(double(i));
    }
    benchmark::DoNotOptimize(buffer.data);
  };
  auto bare = [&] {
    std::vector<double> x, y;
    for (size_t i = 0; i < n; ++i) {
      x.push_back(double(i));
      if (pairs) y.push_back(double(i) * 0.5);
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  };
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately(ours, bare, n >= (size_t(1) << 26) ? 3 : 7);
  ox3::bench::reportSpeedShare(state, t, 0.8);
}

}  // namespace

BENCHMARK(BM_BufferPushBackShare)
    ->ArgsProduct({{1 << 22, 1 << 24, 1 << 26}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_InterpolateRandom);
BENCHMARK(BM_LowerBoundRandom);
BENCHMARK(BM_InterpolateRuler);
BENCHMARK(BM_SumDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBack)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferPushBackDouble)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBackPair)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferPushBackPair)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinMaxDoubles)->Unit(benchmark::kMillisecond);
