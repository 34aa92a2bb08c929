// Live curves: device threads push samples into a module's section of 16
// curves; the viewer reads them back through the data plug-in table.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"

namespace {

constexpr unsigned int kCurves = 16;
constexpr unsigned int kCapacity = 10000;  // the curve store's buffer size

struct Module {
  explicit Module(unsigned int capacity) {
    section = store.lockAndFindOrPushSection("module");
    ox3::cOxScopedLock lock(section->mutex());
    for (unsigned int i = 0; i < kCurves; ++i) {
      section->findOrPushVariableLocked("Vmeas[" + std::to_string(i) + "]", capacity);
    }
  }
  ox3::cZelCurveData store;
  cOxWpDataSection* section = nullptr;
};

// One sample time: every curve of the section gets one sample.
void BM_PushSixteenCurves(benchmark::State& state) {
  Module module(kCapacity);
  double t = 0;
  for (auto _ : state) {
    t += 1;
    for (unsigned int i = 0; i < kCurves; ++i) module.section->lockAndPushData(i, t, t * 0.5);
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
  state.SetLabel("items = pushes");
}

// The same with thinning of equal runs, as the module curves push.
void BM_PushAndReduceSixteenCurves(benchmark::State& state) {
  Module module(kCapacity);
  double t = 0;
  for (auto _ : state) {
    t += 1;
    const double y = static_cast<double>(static_cast<long>(t) / 8);  // runs of eight equal values
    for (unsigned int i = 0; i < kCurves; ++i) module.section->lockAndPushDataAndReduce(i, t, y);
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
  state.SetLabel("items = pushes");
}

// Several device threads push into sections of their own at once.
void BM_PushFromDeviceThreads(benchmark::State& state) {
  static ox3::cZelCurveData store;
  cOxWpDataSection* section = store.lockAndFindOrPushSection("module " + std::to_string(state.thread_index()));
  {
    ox3::cOxScopedLock lock(section->mutex());
    for (unsigned int i = 0; i < kCurves; ++i) section->findOrPushVariableLocked(std::to_string(i), kCapacity);
  }
  double t = 0;
  for (auto _ : state) {
    t += 1;
    for (unsigned int i = 0; i < kCurves; ++i) section->lockAndPushData(i, t, t);
  }
  state.SetItemsProcessed(state.iterations() * kCurves);
}

// The viewer's read of a full section: property walk and value copy of
// every curve through the function table.
void BM_ReadFullSectionThroughTable(benchmark::State& state) {
  const unsigned int capacity = static_cast<unsigned int>(state.range(0));
  Module module(capacity);
  module.store.setFakeFileName("hv_control");
  for (unsigned int n = 0; n < capacity; ++n) {
    for (unsigned int i = 0; i < kCurves; ++i) module.section->lockAndPushData(i, n, n);
  }
  _ox_wp_plugin_functions_type table{};
  table.version = 1;
  module.store.initialize(&table);
  void* file = table.parser_parse_file(table.context, "hv_control");
  std::vector<double> values(2 * capacity);
  for (auto _ : state) {
    void* section = table.get_section_handle(table.context, file, 0);
    for (unsigned int i = 0; i < kCurves; ++i) {
      _ox_wp_prop_type prop{};
      for (int p = 0; p <= 10; ++p) table.get_variable_property(table.context, file, section, i, p, &prop);
      table.copy_variable_data(table.context, file, section, i, ox_wp_data_double_parameterized_double,
                               values.data(), static_cast<unsigned int>(values.size() * sizeof(double)));
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kCurves * capacity);
  state.SetLabel("items = samples read");
}

}  // namespace

BENCHMARK(BM_PushSixteenCurves);
BENCHMARK(BM_PushAndReduceSixteenCurves);
BENCHMARK(BM_PushFromDeviceThreads)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_ReadFullSectionThroughTable)->Arg(200)->Arg(10000);
