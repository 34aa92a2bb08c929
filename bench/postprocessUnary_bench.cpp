// Whole-curve functions of one value and the moving average on x/y curves
// of 2^24 points, against bare loops over std::vector<double> doing the
// same work: sin in place (the curve form at most 1.2 times the loop's
// time) and smooth_average with half-width 2 (its kernel at least half the
// speed of a five-point loop over the same arrays). The copying form, whose
// result keeps its own copy of x, is timed alternately with a bare loop
// doing the same: the five-point mean and a copy of x into a second
// buffer, for 2^20 to 2^24 points (a printed ratio, held to 1.0).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench/benchRatio.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserSmoothing.h"

namespace {

constexpr unsigned kCount = 1u << 24;

double value(unsigned i) { return double(i % 100000) * 1e-4 - 3.0; }

std::vector<double> values() {
  std::vector<double> v(kCount);
  for (unsigned i = 0; i < kCount; ++i) v[i] = value(i);
  return v;
}

// A section holding x/y curves of `count` points of double values.
struct cCurves {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = file.addDataSection("data", "");
  unsigned count = kCount;

  explicit cCurves(unsigned n = kCount) : count(n) {}
  unsigned add(const char* name, bool filled) {
    const unsigned index = section->addVariable(
        file.addType("v", ox3::curvePlotProperties::data_type(30), ox3::curvePlotDataType::volt), name);
    ox3::cCurvePlotVariable& curve = section->mVariables[index];
    curve.xType = file.addType("t", ox3::curvePlotProperties::data_type(18), ox3::curvePlotDataType::second);
    curve.setSize(filled ? count : 0);
    if (filled) {
      double* data = curve.values<double>();
      for (unsigned i = 0; i < count; ++i) {
        data[i] = i * 1e-6;
        data[count + i] = value(i);
      }
    }
    return index;
  }
  double* y(unsigned index) { return section->mVariables[index].values<double>() + count; }
};

void BM_BareLoopSinInPlace(benchmark::State& state) {
  const std::vector<double> source = values();
  std::vector<double> v(kCount);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(v.data(), source.data(), kCount * sizeof(double));
    state.ResumeTiming();
    for (double& x : v) x = std::sin(x);
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_CurveSinInPlace(benchmark::State& state) {
  const std::vector<double> source = values();
  cCurves curves;
  const unsigned index = curves.add("v", true);
  ox3::cPostProcessCurveDescription handle(curves.section, index);
  ox3::cPostProcessCurveDescriptionUser user;
  baseExpressionOperator::cOpsin sin;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(curves.y(index), source.data(), kCount * sizeof(double));
    state.ResumeTiming();
    if (!user.applyOperatorToSingleCurve(handle, sin)) {
      state.SkipWithError("sin failed");
      break;
    }
    benchmark::DoNotOptimize(curves.y(index));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// The five-point mean of `a` into `r`, narrowed to three points and then one
// at either end.
void fivePointMean(const std::vector<double>& a, std::vector<double>& r) {
  const size_t kCount = a.size();
  r[0] = a[0];
  r[1] = (a[0] + a[1] + a[2]) * (1.0 / 3.0);
  for (unsigned i = 2; i + 2 < kCount; ++i) r[i] = (a[i - 2] + a[i - 1] + a[i] + a[i + 1] + a[i + 2]) * 0.2;
  r[kCount - 2] = (a[kCount - 3] + a[kCount - 2] + a[kCount - 1]) * (1.0 / 3.0);
  r[kCount - 1] = a[kCount - 1];
  benchmark::DoNotOptimize(r.data());
  benchmark::ClobberMemory();
}

void BM_BareLoopFivePointMean(benchmark::State& state) {
  const std::vector<double> a = values();
  std::vector<double> r(kCount);
  for (auto _ : state) fivePointMean(a, r);
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// The copying form: the result curve takes the source's x values too, so
// it moves twice the bytes of the loop. The result is sized before timing.
struct cSmoothAverageIntoACopy {
  cCurves curves;
  explicit cSmoothAverageIntoACopy(unsigned count = kCount) : curves(count) { apply(); }
  const unsigned source = curves.add("v", true);
  const unsigned result = curves.add("r", false);
  ox3::cPostProcessCurveDescription target{curves.section, result};
  const ox3::cPostProcessCurveDescription from{curves.section, source};
  ox3::cPostProcessCurveDescriptionUser user;
  baseExpressionOperator::cOpSmoothAverage smooth{2};

  bool apply() { return user.applyFilterOperatorToSingleCurve(target, from, smooth); }
};

void BM_CurveSmoothAverageIntoACopy(benchmark::State& state) {
  cSmoothAverageIntoACopy copy;
  for (auto _ : state) {
    if (!copy.apply()) {
      state.SkipWithError("smooth_average failed");
      break;
    }
    benchmark::DoNotOptimize(copy.curves.y(copy.result));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

// The kernel alone, on the same arrays as the bare loop.
void BM_SmoothAverageKernel(benchmark::State& state) {
  const std::vector<double> a = values();
  std::vector<double> r(kCount);
  ox3::cPostProcessCurveDescriptionUser user;
  baseExpressionOperator::cOpSmoothAverage smooth(2);
  for (auto _ : state) {
    user.applyFilterOperatorToSingleCurveImpl(r.data(), a.data(), kCount, 1, smooth);
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_SmoothAverageIntoACopyRatio(benchmark::State& state) {
  const unsigned n = 1u << state.range(0);
  cSmoothAverageIntoACopy copy(n);
  auto ours = [&] {
    copy.apply();
    benchmark::DoNotOptimize(copy.curves.y(copy.result));
    benchmark::ClobberMemory();
  };
  std::vector<double> a(n), r(n), x(n), xr(n);
  for (unsigned i = 0; i < n; ++i) {
    a[i] = value(i);
    x[i] = i * 1e-6;
  }
  auto bare = [&] {
    fivePointMean(a, r);
    std::memcpy(xr.data(), x.data(), n * sizeof(double));
    benchmark::DoNotOptimize(xr.data());
    benchmark::ClobberMemory();
  };
  bare();
  ox3::bench::cRatioTimes t;
  for (auto _ : state) t = ox3::bench::timeAlternately(ours, bare, n >= (1u << 24) ? 15 : 41);
  ox3::bench::reportTimeRatio(state, t, 1.0);
}

}  // namespace

BENCHMARK(BM_SmoothAverageIntoACopyRatio)->DenseRange(20, 24, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareLoopSinInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveSinInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopFivePointMean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveSmoothAverageIntoACopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothAverageKernel)->Unit(benchmark::kMillisecond);
