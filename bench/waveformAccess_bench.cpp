// Reading a 10 M-point curve value by value through the access table's
// iterator, against the least any locked, checked access must do: take a
// mutex, look the handle up in a set and read both doubles: at most twice
// its time (a printed ratio, both timed in one run).

#include <benchmark/benchmark.h>

#include <set>

#include "base/cOxMutex.h"
#include "bench/benchRatio.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

namespace {

using namespace ox3;

constexpr unsigned points = 10'000'000;

// A transient section: one double sweep and one double curve.
struct cLoaded {
  cCurvePlotDataFile root;
  cCurvePlotDataSection* section;
  cLoaded() {
    section = root.addDataSection("tran", "/bench.raw");
    section->addSweepVariable(root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second),
                              "time", 0);
    section->addVariable(root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt), "v");
    for (cCurvePlotVariable* v : {static_cast<cCurvePlotVariable*>(&section->mSweepVariables[0]), &section->mVariables[0]}) {
      v->mayGrow = true;
      v->resize(points);
      for (unsigned i = 0; i < points; ++i) v->pushBackValue(double(i));
    }
  }
};

cLoaded& loaded() {
  static cLoaded data;
  return data;
}

void BM_AccessTableIterator(benchmark::State& state) {
  cLoaded& data = loaded();
  cOxWaveformParserInterface access(data.root);
  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, false);
  void* iterator = t.curve_value_iterator_define(t.context, static_cast<int>(data.section->mIdentifier), 1);
  _ox_wp_value_type x, y;
  int position = 0;
  double sum = 0;
  for (auto _ : state) {
    t.curve_value_iterator_go_to_beginning(t.context, iterator);
    while (t.curve_value_iterator_read_next(t.context, iterator, &position, &x, &y) == 0) sum += x.real_value + y.real_value;
  }
  benchmark::DoNotOptimize(sum);
  t.curve_value_iterator_release(t.context, iterator);
  state.SetItemsProcessed(int64_t(state.iterations()) * points);
}

void BM_LockedSetLookupBaseline(benchmark::State& state) {
  cLoaded& data = loaded();
  cOxMutex mutex;
  std::set<const void*> handles;
  int dummies[16];
  for (int& d : dummies) handles.insert(&d);
  const void* handle = &dummies[7];
  const double* xs = data.section->mSweepVariables[0].doubleValues();
  const double* ys = data.section->mVariables[0].doubleValues();
  double sum = 0;
  for (auto _ : state) {
    for (unsigned i = 0; i < points; ++i) {
      cOxScopedLock lock(mutex);
      if (handles.find(handle) == handles.end()) break;
      sum += xs[i] + ys[i];
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(int64_t(state.iterations()) * points);
}

void BM_AccessTableIteratorRatio(benchmark::State& state) {
  cLoaded& data = loaded();
  cOxWaveformParserInterface access(data.root);
  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, false);
  void* iterator = t.curve_value_iterator_define(t.context, static_cast<int>(data.section->mIdentifier), 1);
  double sum = 0;
  auto ours = [&] {
    _ox_wp_value_type x, y;
    int position = 0;
    t.curve_value_iterator_go_to_beginning(t.context, iterator);
    while (t.curve_value_iterator_read_next(t.context, iterator, &position, &x, &y) == 0) sum += x.real_value + y.real_value;
  };
  cOxMutex mutex;
  std::set<const void*> handles;
  int dummies[16];
  for (int& d : dummies) handles.insert(&d);
  const void* handle = &dummies[7];
  const double* xs = data.section->mSweepVariables[0].doubleValues();
  const double* ys = data.section->mVariables[0].doubleValues();
  auto bare = [&] {
    for (unsigned i = 0; i < points; ++i) {
      cOxScopedLock lock(mutex);
      if (handles.find(handle) == handles.end()) break;
      sum += xs[i] + ys[i];
    }
    benchmark::ClobberMemory();
  };
  bench::cRatioTimes times;
  for (auto _ : state) times = bench::timeAlternately(ours, bare, 5);
  benchmark::DoNotOptimize(sum);
  t.curve_value_iterator_release(t.context, iterator);
  bench::reportTimeRatio(state, times, 2.0);
}

}  // namespace

BENCHMARK(BM_AccessTableIteratorRatio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AccessTableIterator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockedSetLookupBaseline)->Unit(benchmark::kMillisecond);
