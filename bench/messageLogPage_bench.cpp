// The message log page rebuilt from a full store of 10,000 messages after a
// click on another crate in the device tree, against a plain filtered copy
// of the same messages. The rebuild should stay within twice the copy.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/connections/cZelDeviceLogger.h"
#include "bench/appBenchSupport.h"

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

struct benchPage : oxBench::appBenchWindow {
  benchPage() {
    for (int i = 0; i < 2; ++i) crates[i] = data->appendManagedDevice(std::make_unique<benchCrate>())->mDeviceId;
    // Half the messages belong to each crate, spread over modules and channels.
    for (unsigned i = 0; i < kMessages; ++i)
      data->addMessage(zelGuiMainData::cMessage(crates[i % 2], (i / 2) % 8, (i / 16) % 16, 1 + i % 5,
                                                "Channel reading " + std::to_string(i) + " out of range."));
    page = new cZelDeviceLogger(holder.get(), *data, owner, 4);
    page->resizeWidget(0, 0, 800, 600);
  }
  // Alternates between the two crates, so every click changes the selection.
  void click() {
    next ^= 1;
    cZelAction show(279, static_cast<long long>(crates[next]));
    page->executeAction(show);
    page->processLoggerEvent();
  }

  cZelDeviceLogger* page = nullptr;
  uint32_t crates[2] = {0, 0};
  int next = 0;
};

benchPage& fixture() { return oxBench::keptUntilExit<benchPage>(); }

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
