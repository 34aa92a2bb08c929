// Curve value buffer: filling by appends against std::vector, and the
// minimum/maximum scan over a large curve.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

}  // namespace

BENCHMARK(BM_SumDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBack)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferPushBackDouble)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBackPair)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BufferPushBackPair)->RangeMultiplier(4)->Range(1 << 16, 1 << 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinMaxDoubles)->Unit(benchmark::kMillisecond);
