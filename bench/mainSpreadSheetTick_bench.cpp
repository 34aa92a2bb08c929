// One update tick of an overview spreadsheet of one crate with 16 modules
// of 16 channels, every channel's values changed since the last tick: the
// tick and the refresh of every shown cell as the grid draws them, against
// a plain loop that reads and formats the same properties under the
// device's lock once. The tick should stay within twice the plain loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/views/cZelMainSpreadSheet.h"
#include "bench/appBenchSupport.h"

namespace {

constexpr uint32_t kModules = 16;
constexpr uint32_t kChannels = 16;

struct benchSheet : oxBench::appBenchWindow {
  benchSheet() {
    crate = static_cast<oxBench::memoryCrate*>(
        data->appendManagedDevice(std::make_unique<oxBench::memoryCrate>(kModules, kChannels)));
    sheet = new cZelMainSpreadSheet(holder.get(), *data, owner, 4);
    cZelAction overview(108);
    sheet->executeAction(overview);
  }

  oxBench::memoryCrate* crate = nullptr;
  cZelMainSpreadSheet* sheet = nullptr;
};

benchSheet& fixture() { return oxBench::keptUntilExit<benchSheet>(); }

void BM_SpreadSheetTickAndCellRefresh(benchmark::State& state) {
  benchSheet& b = fixture();
  const unsigned rows = b.sheet->treeGridVirtualGetNumberOfRows();
  const unsigned columns = b.sheet->treeGridVirtualGetNumberOfColumns();
  size_t characters = 0;
  for (auto _ : state) {
    b.crate->change();
    cZelAction tick(276);
    b.sheet->executeAction(tick);
    for (unsigned r = 0; r < rows; ++r)
      for (unsigned c = 0; c < columns; ++c) characters += b.sheet->treeGridVirtualGetValue(c, r).size();
  }
  benchmark::DoNotOptimize(characters);
  state.counters["rows"] = rows;
  state.counters["columns"] = columns;
}
BENCHMARK(BM_SpreadSheetTickAndCellRefresh)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopUnderTheDeviceLock(benchmark::State& state) {
  benchSheet& b = fixture();
  std::vector<std::vector<ox3::cDeviceProperty>> cells;
  for (const auto& row : b.sheet->getRows()) cells.push_back(row.mCells);
  size_t characters = 0;
  for (auto _ : state) {
    b.crate->change();
    ox3::cOxScopedLock lock(b.crate->mMutex);
    for (auto& row : cells)
      for (ox3::cDeviceProperty& cell : row) {
        b.crate->fillLocked(cell);
        characters += cell.getValueAsString(true).size();
      }
  }
  benchmark::DoNotOptimize(characters);
}
BENCHMARK(BM_PlainLoopUnderTheDeviceLock)->Unit(benchmark::kMicrosecond);

}  // namespace
