// The message log page rebuilt from a full store of 10,000 messages after a
// click on another crate in the device tree, against a plain filtered copy
// of the same messages. The rebuild should stay within twice the copy.

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"

namespace {

constexpr unsigned kMessages = 10000;

// A crate that names its modules and channels at once.
class benchCrate : public ox3::cDevice {
 public:
  bool deviceVirtualUpdateData(ox3::cDeviceProperty& property) override {
    property.name = property.type == ox3::deviceProperty::type_crate ? "Crate"
                    : property.type == 88                            ? "Module " + std::to_string(property.slotIndex)
                                                                      : "Channel " + std::to_string(property.channelIndex);
    return true;
  }
};

class silentOwner : public cZelVirtual {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction&) override { return false; }
};

struct benchPage {
  benchPage() {
    int argc = 0;
    char** argv = nullptr;
    gtk_init_check(&argc, &argv);
    root = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    holder = std::make_unique<gtkOxWidget>(*root, window);
    data = std::make_unique<cZelGuiMainData>();
    for (int i = 0; i < 2; ++i) crates[i] = data->appendManagedDevice(std::make_unique<benchCrate>())->mDeviceId;
    // Half the messages belong to each crate, spread over modules and channels.
    for (unsigned i = 0; i < kMessages; ++i)
      data->addMessage(zelGuiMainData::cMessage(crates[i % 2], (i / 2) % 8, (i / 16) % 16, 1 + i % 5,
                                                "Channel reading " + std::to_string(i) + " out of range."));
    page = new cZelDeviceLogger(holder.get(), *data, owner, 4);
    page->resizeWidget(0, 0, 800, 600);
  }
  ~benchPage() {
    holder.reset();
    gtk_widget_destroy(window);
  }
  // Alternates between the two crates, so every click changes the selection.
  void click() {
    next ^= 1;
    cZelAction show(279, static_cast<long long>(crates[next]));
    page->executeAction(show);
    page->processLoggerEvent();
  }

  std::unique_ptr<gtkApplicationRoot> root;
  GtkWidget* window = nullptr;
  std::unique_ptr<gtkOxWidget> holder;
  std::unique_ptr<cZelGuiMainData> data;
  silentOwner owner;
  cZelDeviceLogger* page = nullptr;
  uint32_t crates[2] = {0, 0};
  int next = 0;
};

benchPage& fixture() {
  static benchPage instance;
  return instance;
}

void BM_MessageLogRebuildAfterTreeClick(benchmark::State& state) {
  benchPage& b = fixture();
  for (auto _ : state) {
    b.click();
    benchmark::DoNotOptimize(b.page->grid->messages.getNumberOfRows());
  }
  state.counters["lines"] = static_cast<double>(b.page->grid->messages.getNumberOfRows());
}
BENCHMARK(BM_MessageLogRebuildAfterTreeClick)->Unit(benchmark::kMicrosecond);

void BM_FilteredCopyOfTheSameMessages(benchmark::State& state) {
  benchPage& b = fixture();
  const uint32_t crate = b.crates[0];
  size_t copied = 0;
  for (auto _ : state) {
    std::vector<zelGuiMainData::cMessage> copy;
    for (const zelGuiMainData::cMessage& message : b.data->getMessages())
      if (message.mCrate == crate) copy.push_back(message);
    benchmark::DoNotOptimize(copy.data());
    copied = copy.size();
  }
  state.counters["lines"] = static_cast<double>(copied);
}
BENCHMARK(BM_FilteredCopyOfTheSameMessages)->Unit(benchmark::kMicrosecond);

}  // namespace
