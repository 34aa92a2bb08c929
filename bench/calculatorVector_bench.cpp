// Calculator on a large vector: sin(v)*2+1 over 10^6 elements, parsed once
// and evaluated per iteration, against a bare loop making the same three
// passes over a std::vector<double>. The calculator's time may be at most
// twice the loop's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace {

constexpr unsigned kCount = 1'000'000;

void BM_BareLoopSinTimesTwoPlusOne(benchmark::State& state) {
  std::vector<double> v(kCount);
  for (unsigned i = 0; i < kCount; ++i) v[i] = double(i + 1) / 1000.0;
  for (auto _ : state) {
    std::vector<double> r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = std::sin(v[i]);
    for (double& x : r) x *= 2;
    for (double& x : r) x += 1;
    benchmark::DoNotOptimize(r.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_CalculatorSinTimesTwoPlusOne(benchmark::State& state) {
  ox3::cWaveformExpressionEvaluator evaluator;
  evaluator.initStd();
  evaluator.setMaximumVectorSize(kCount);
  ox3::cWaveformExpressionParser parser;
  ox3::cWaveformExpression definition, parsed;
  if (!parser.parseString("v = [1:1000000] / 1000", definition) || !parser.parseString("sin(v)*2+1", parsed)) {
    state.SkipWithError("parse failed");
    return;
  }
  evaluator.topLevelEvaluate(definition);
  for (auto _ : state) {
    ox3::cWaveformExpression tree = parsed;
    const int kind = evaluator.topLevelEvaluate(tree);
    if (kind != 21 || tree.doubleSize() != kCount) {
      state.SkipWithError("no vector result");
      break;
    }
    benchmark::DoNotOptimize(tree.doubleValues().data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

}  // namespace

BENCHMARK(BM_BareLoopSinTimesTwoPlusOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorSinTimesTwoPlusOne)->Unit(benchmark::kMillisecond);
