// One update tick of an overview spreadsheet of one crate with 16 modules
// of 16 channels, every channel's values changed since the last tick: the
// tick and the refresh of every shown cell as the grid draws them, against
// a plain loop that reads and formats the same properties under the
// device's lock once. The tick should stay within twice the plain loop.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"

namespace {

constexpr uint32_t kModules = 16;
constexpr uint32_t kChannels = 16;

// A crate whose channel values all move on every change.
class benchCrate : public ox3::cDevice {
 public:
  benchCrate() { mDeviceFlags.isCrate = true; }
  bool deviceVirtualGenerateDataTree(const ox3::cDeviceProperty& request, std::vector<ox3::cDeviceProperty>& out,
                                     const ox3::cDataTreeOptions&) override {
    const bool modules = request.type == 28;
    for (uint32_t i = 0; i < (modules ? kModules : kChannels); ++i) {
      ox3::cDeviceProperty item = request;
      (modules ? item.slotIndex : item.channelIndex) = i;
      out.push_back(item);
    }
    return true;
  }
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    ox3::cOxScopedLock lock(mMutex);
    return fillLocked(property);
  }
  bool deviceVirtualUpdateData(std::vector<ox3::cDeviceProperty>& properties) override {
    ox3::cOxScopedLock lock(mMutex);
    for (ox3::cDeviceProperty& p : properties) fillLocked(p);
    return true;
  }
  // The caller holds the mutex.
  bool fillLocked(ox3::cDeviceProperty& p) {
    p.updateBeforeShow = false;
    if (p.type == 20 || p.type == 88 || p.type == 32) {
      p.name = "x";
      return true;
    }
    p.dataType = ox3::deviceProperty::data_double;
    p.realValue = 0.001 * static_cast<double>(p.channelIndex + p.slotIndex + value_);
    return true;
  }
  void change() {
    ox3::cOxScopedLock lock(mMutex);
    ++value_;
    ++mValueUpdateIndex;
  }

 private:
  unsigned value_ = 0;
};

class silentOwner : public cZelVirtual {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction&) override { return false; }
};

struct benchSheet {
  benchSheet() {
    int argc = 0;
    char** argv = nullptr;
    gtk_init_check(&argc, &argv);
    root = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    holder = std::make_unique<gtkOxWidget>(*root, window);
    data = std::make_unique<cZelGuiMainData>();
    crate = static_cast<benchCrate*>(data->appendManagedDevice(std::make_unique<benchCrate>()));
    sheet = new cZelMainSpreadSheet(holder.get(), *data, owner, 4);
    cZelAction overview(108);
    sheet->executeAction(overview);
  }
  ~benchSheet() {
    holder.reset();
    gtk_widget_destroy(window);
  }

  std::unique_ptr<gtkApplicationRoot> root;
  GtkWidget* window = nullptr;
  std::unique_ptr<gtkOxWidget> holder;
  std::unique_ptr<cZelGuiMainData> data;
  silentOwner owner;
  benchCrate* crate = nullptr;
  cZelMainSpreadSheet* sheet = nullptr;
};

// Kept until the process ends: tearing widgets down after GTK's own exit
// handlers have run is not safe.
benchSheet& fixture() {
  static benchSheet* instance = new benchSheet;
  return *instance;
}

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
