// Calculator on a large curve: sin(v)*2+1 on a loaded x/y curve of 10^6
// points, parsed once and evaluated per iteration (sin makes one temporary
// curve, which the multiplication and the addition overwrite in place),
// against a bare loop making the same three passes over a
// std::vector<double>. The calculator's time may be at most twice the
// loop's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

constexpr unsigned kCount = 1'000'000;

double value(unsigned i) { return double(i + 1) / 1000.0; }

void BM_BareLoopSinTimesTwoPlusOne(benchmark::State& state) {
  std::vector<double> v(kCount);
  for (unsigned i = 0; i < kCount; ++i) v[i] = value(i);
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

void BM_CalculatorCurveSinTimesTwoPlusOne(benchmark::State& state) {
  ox3::cCurvePlotDataFile file;
  ox3::cCurvePlotDataSection* section = file.addDataSection("data", "");
  const unsigned index = section->addVariable(
      file.addType("v", ox3::curvePlotProperties::data_type(30), ox3::curvePlotDataType::volt), "v");
  ox3::cCurvePlotVariable& curve = section->mVariables[index];
  curve.xType = file.addType("t", ox3::curvePlotProperties::data_type(18), ox3::curvePlotDataType::second);
  curve.setSize(kCount);
  double* values = curve.values<double>();
  for (unsigned i = 0; i < kCount; ++i) {
    values[i] = i * 1e-6;
    values[kCount + i] = value(i);
  }

  ox3::cWaveformExpressionEvaluator evaluator;
  evaluator.initStd();
  evaluator.setDataFile(&file);
  evaluator.insertLoadedCurve("v", ox3::cPostProcessCurveDescription(section, index));
  ox3::cWaveformExpressionParser parser;
  ox3::cWaveformExpression parsed;
  if (!parser.parseString("sin(v)*2+1", parsed)) {
    state.SkipWithError("parse failed");
    return;
  }
  for (auto _ : state) {
    ox3::cWaveformExpression tree = parsed;
    const int kind = evaluator.topLevelEvaluate(tree, true);
    const ox3::cPostProcessCurveDescription* result = evaluator.getResultCurvePtr(tree);
    if (kind != 25 || result == nullptr || result->getNbOfValues() != kCount ||
        evaluator.getTemporarySection().mVariables.size() != 1) {
      state.SkipWithError("no single temporary curve of the result");
      break;
    }
    benchmark::DoNotOptimize(result->getCurvePtr()->data);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

}  // namespace

BENCHMARK(BM_BareLoopSinTimesTwoPlusOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorCurveSinTimesTwoPlusOne)->Unit(benchmark::kMillisecond);
