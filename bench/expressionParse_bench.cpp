// Calculator parse time against text length: texts that make a
// backtracking parser re-read their tail (sign runs before unclosed
// indexes and before assignments of unclosed lists, 7 repeats of which took
// over a second), their closed forms, and a plain list of sums. Each family's time per byte should stay flat as
// the text grows (the fitted complexity is O(N)).

#include <benchmark/benchmark.h>

#include <string>

#include "waveform/expression/cWaveformExpressionParser.h"

namespace {

std::string repeated(const std::string& unit, int64_t count) {
  std::string text;
  for (int64_t i = 0; i < count; ++i) text += unit;
  return text;
}

void parse(benchmark::State& state, const std::string& text) {
  ox3::cWaveformExpressionParser parser;
  ox3::cWaveformExpression tree;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.parseString(text, tree));
  }
  state.SetComplexityN(int64_t(text.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// Unclosed: every group opens a bracket that never closes, so each group's
// tail is read again for each reading of its signs. Repeats past about 70
// nest deeper than the parser allows.
void BM_UnclosedIndexAfterSignRuns(benchmark::State& state) {
  parse(state, repeated("s[n-------------", state.range(0)) + ",x");
}
void BM_UnclosedAssignAfterSignRuns(benchmark::State& state) {
  parse(state, "P" + repeated("++++++++++++v=[", state.range(0)));
}
void BM_ClosedSignRuns(benchmark::State& state) {
  parse(state, "(" + repeated(repeated("s[n-------------", 7) + "x" + std::string(7, ']') + ",", state.range(0)) + "x)");
}
void BM_ListOfSums(benchmark::State& state) {
  parse(state, "[" + repeated("1+2*x-sin(y)/3,", state.range(0)) + "0]");
}

}  // namespace

BENCHMARK(BM_UnclosedIndexAfterSignRuns)->RangeMultiplier(2)->Range(4, 64)->Complexity(benchmark::oN);
BENCHMARK(BM_UnclosedAssignAfterSignRuns)->RangeMultiplier(2)->Range(4, 64)->Complexity(benchmark::oN);
BENCHMARK(BM_ClosedSignRuns)->RangeMultiplier(4)->Range(4, 4096)->Complexity(benchmark::oN);
BENCHMARK(BM_ListOfSums)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);
