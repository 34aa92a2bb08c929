#ifndef OX_BENCH_BENCHRATIO_H
#define OX_BENCH_BENCHRATIO_H

// A figure measured beside its bare baseline in the same run: both are
// timed alternately, so a busy machine slows both alike, and the medians,
// their ratio and the bound it is held to are printed as counters
// ("met" is 1 when the bound holds).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace ox3::bench {

struct cRatioTimes {
  double candidateMs = 0;
  double baselineMs = 0;
};

// Median wall times of `rounds` alternating runs of each.
template <class C, class B>
cRatioTimes timeAlternately(C&& candidate, B&& baseline, int rounds) {
  std::vector<double> a, b;
  auto ms = [](auto&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (int r = 0; r < rounds; ++r) {
    a.push_back(ms(candidate));
    b.push_back(ms(baseline));
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
  };
  return {median(a), median(b)};
}

// The medians, the figure drawn from them under `name`, its bound and
// whether the bound is met.
inline void reportRatioFigure(benchmark::State& state, const cRatioTimes& t, const char* name, double figure,
                              double bound, bool met) {
  state.counters["ours_ms"] = t.candidateMs;
  state.counters["bare_ms"] = t.baselineMs;
  state.counters[name] = figure;
  state.counters["bound"] = bound;
  state.counters["met"] = met ? 1.0 : 0.0;
}

// ratio = candidate / baseline time, held to at most `bound`.
inline void reportTimeRatio(benchmark::State& state, const cRatioTimes& t, double bound) {
  const double ratio = t.candidateMs / t.baselineMs;
  reportRatioFigure(state, t, "ratio", ratio, bound, ratio <= bound);
}

// A speed share (bare time / our time), held to at least `bound`.
inline void reportSpeedShare(benchmark::State& state, const cRatioTimes& t, double bound) {
  const double share = t.baselineMs / t.candidateMs;
  reportRatioFigure(state, t, "share", share, bound, share >= bound);
}

}  // namespace ox3::bench

#endif  // OX_BENCH_BENCHRATIO_H
