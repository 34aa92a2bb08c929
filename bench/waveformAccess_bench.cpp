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

// The access table's value iterator over the section's one curve.
class cTableIterator {
 public:
  explicit cTableIterator(cLoaded& data) : m_access(data.root) {
    m_access.getWaveformParserCallbackFunctions(&m_t, false);
    m_iterator = m_t.curve_value_iterator_define(m_t.context, static_cast<int>(data.section->mIdentifier), 1);
  }
  ~cTableIterator() { m_t.curve_value_iterator_release(m_t.context, m_iterator); }
  cTableIterator(const cTableIterator&) = delete;
  cTableIterator& operator=(const cTableIterator&) = delete;

  // Adds every x and y value, read from the beginning, to `sum`.
  void readAll(double& sum) {
    _ox_wp_value_type x, y;
    int position = 0;
    m_t.curve_value_iterator_go_to_beginning(m_t.context, m_iterator);
    while (m_t.curve_value_iterator_read_next(m_t.context, m_iterator, &position, &x, &y) == 0)
      sum += x.real_value + y.real_value;
  }

 private:
  cOxWaveformParserInterface m_access;
  _ox_wp_access_functions_type m_t;
  void* m_iterator = nullptr;
};

// The least any locked, checked access must do for each point.
class cLockedSetLookup {
 public:
  explicit cLockedSetLookup(cLoaded& data)
      : m_xs(data.section->mSweepVariables[0].doubleValues()), m_ys(data.section->mVariables[0].doubleValues()) {
    for (int& d : m_dummies) m_handles.insert(&d);
  }
  cLockedSetLookup(const cLockedSetLookup&) = delete;
  cLockedSetLookup& operator=(const cLockedSetLookup&) = delete;

  // Adds every x and y value to `sum`, each under the lock after the lookup.
  void readAll(double& sum) {
    for (unsigned i = 0; i < points; ++i) {
      cOxScopedLock lock(m_mutex);
      if (m_handles.find(m_handle) == m_handles.end()) break;
      sum += m_xs[i] + m_ys[i];
    }
    benchmark::ClobberMemory();
  }

 private:
  cOxMutex m_mutex;
  std::set<const void*> m_handles;
  int m_dummies[16];
  const void* m_handle = &m_dummies[7];
  const double* m_xs;
  const double* m_ys;
};

void BM_AccessTableIterator(benchmark::State& state) {
  cTableIterator iterator(loaded());
  double sum = 0;
  for (auto _ : state) iterator.readAll(sum);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(int64_t(state.iterations()) * points);
}

void BM_LockedSetLookupBaseline(benchmark::State& state) {
  cLockedSetLookup lookup(loaded());
  double sum = 0;
  for (auto _ : state) lookup.readAll(sum);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(int64_t(state.iterations()) * points);
}

void BM_AccessTableIteratorRatio(benchmark::State& state) {
  cTableIterator iterator(loaded());
  cLockedSetLookup lookup(loaded());
  double sum = 0;
  auto ours = [&] { iterator.readAll(sum); };
  auto bare = [&] { lookup.readAll(sum); };
  bench::cRatioTimes times;
  for (auto _ : state) times = bench::timeAlternately(ours, bare, 5);
  benchmark::DoNotOptimize(sum);
  bench::reportTimeRatio(state, times, 2.0);
}

}  // namespace

BENCHMARK(BM_AccessTableIteratorRatio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AccessTableIterator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockedSetLookupBaseline)->Unit(benchmark::kMillisecond);
