// DUDI answer decoding as the reading cycle does it: a batch of measured
// voltages and currents of a 16-channel module decoded under one
// acquisition of the device mutex, each value pushed into its live curve.
// A saturated 250 kbit/s bus carries about 2,300 frames a second.

#include <benchmark/benchmark.h>

#include <vector>

#include "devices/dudi/quarnDudiDevices.h"
// The connection layer's members the benchmark calls directly are
// instantiated here, not left to whichever library unit kept a copy.
#include "devices/quarn/cQuarnConnectionDeviceImpl.h"
#include "devices/livedata/cZelCurveData.h"

namespace {

constexpr unsigned kChannels = 16;
constexpr int kAddress = 5;

struct Bus {
  Bus() : device(curves) {
    ox3::cQuarnDudiCanFrame logOn;
    const unsigned char bytes[3] = {0xD8, 0x00, 0x1A};
    logOn.init((kAddress << 3) | 0x201, 3, bytes);
    device.updateDeviceDataLocked(logOn);
    ox3::cDevicePropertyCollection& module = device.modules()[0];
    module.createPropertyStringValue(ox3::deviceProperty::type_description_529, "DO164-10v805ARU");
    module.resizeChannels(kChannels);
    device.createCurvesLocked(0, module);
  }
  ox3::cZelCurveData curves;
  ox3::cQuarnDudiSocketCanDevice device;
};

// One batch: the answers to a channel-wide voltage read and a current read.
std::vector<ox3::cQuarnDudiCanFrame> batch(float voltage, float current) {
  std::vector<ox3::cQuarnDudiCanFrame> frames(2 * kChannels);
  for (unsigned c = 0; c < kChannels; ++c) {
    frames[c].createAgentReplyDudiFloatSubDev(kAddress, 0x6102, voltage + c, c);
    frames[kChannels + c].createAgentReplyDudiFloatSubDev(kAddress, 0x6103, current * c, c);
  }
  return frames;
}

void BM_DecodeMeasurementBatch(benchmark::State& state) {
  Bus bus;
  // Values that change every batch, so every frame stores and pushes.
  const std::vector<ox3::cQuarnDudiCanFrame> batches[2] = {batch(1000.0f, 1e-6f),
                                                           batch(1001.0f, 2e-6f)};
  unsigned which = 0;
  for (auto _ : state) {
    ox3::cOxScopedLock lock(bus.device.mMutex);
    bool changed = false;
    for (const ox3::cQuarnDudiCanFrame& frame : batches[which]) {
      if (bus.device.updateDeviceDataLocked(frame)) changed = true;
    }
    if (changed) ++bus.device.mValueUpdateIndex;
    which ^= 1;
  }
  state.SetItemsProcessed(state.iterations() * 2 * kChannels);
  state.SetLabel("items = frames");
}
BENCHMARK(BM_DecodeMeasurementBatch);

}  // namespace
