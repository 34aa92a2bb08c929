// The page contents of a channel-list page after a selection change: the
// page is told to show the other of two crates of 16 modules of 16
// channels and rebuilds its rows, against copying the same property rows.
// The rebuild should stay within twice the copy.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/pages/cZelGenericPageImpl.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "bench/appBenchSupport.h"

namespace {

constexpr uint32_t kModules = 16;
constexpr uint32_t kChannels = 16;

struct benchChannelList : oxBench::appBenchWindow {
  benchChannelList() {
    data->setFlagUsedInQuarnZozZuzControl(true);
    for (uint32_t& crate : crates)
      crate = data->appendManagedDevice(std::make_unique<oxBench::memoryCrate>(kModules, kChannels))->mDeviceId;
    page = new cZelGenericPageImpl(holder.get(), *data, owner, 14, 1);
    page->resizeWidget(0, 0, 800, 600);
    select();
  }
  // Alternates between the two crates, so every call changes the selection.
  void select() {
    next ^= 1;
    cZelAction show(279, static_cast<long long>(crates[next]));
    page->executeAction(show);
  }
  const std::vector<zelMainTreeGrid::cChannel>& rows() const { return page->getSpreadSheet()->getRows(); }

  cZelGenericPageImpl* page = nullptr;
  uint32_t crates[2] = {0, 0};
  int next = 0;
};

benchChannelList& fixture() { return oxBench::keptUntilExit<benchChannelList>(); }

void BM_ChannelListAfterSelectionChange(benchmark::State& state) {
  benchChannelList& b = fixture();
  for (auto _ : state) {
    b.select();
    benchmark::DoNotOptimize(b.rows().data());
  }
  state.counters["rows"] = static_cast<double>(b.rows().size());
}
BENCHMARK(BM_ChannelListAfterSelectionChange)->Unit(benchmark::kMicrosecond);

void BM_CopyOfTheSamePropertyRows(benchmark::State& state) {
  benchChannelList& b = fixture();
  const std::vector<zelMainTreeGrid::cChannel> shown = b.rows();
  for (auto _ : state) {
    std::vector<zelMainTreeGrid::cChannel> copy = shown;
    benchmark::DoNotOptimize(copy.data());
  }
  state.counters["rows"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_CopyOfTheSamePropertyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
