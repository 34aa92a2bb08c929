#include "app/demo/cZelDemoModule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using namespace ox3::deviceProperty;

// Bits of the channel's status word and of its control word.
constexpr uint32_t kStatusOn = 1u << 3;
constexpr uint32_t kStatusRamping = 1u << 4;
constexpr uint32_t kStatusEmergency = 1u << 5;
constexpr uint32_t kStatusConstantCurrent = 1u << 6;
constexpr uint32_t kStatusConstantVoltage = 1u << 7;
constexpr uint32_t kControlOn = 1u << 3;
constexpr uint32_t kControlEmergency = 1u << 5;

double realOf(const ox3::cDevicePropertyCollection& collection, property_type type, double otherwise) {
  double value = otherwise;
  return collection.getPropertyValueAsDouble(type, value) ? value : otherwise;
}

uint32_t wordOf(const ox3::cDevicePropertyCollection& collection, property_type type) {
  int value = 0;
  return collection.getPropertyValueAsInteger(type, value) ? static_cast<uint32_t>(value) : 0;
}

// One channel: the new measured voltage, then the words that tell it.
// Settled, it is at its target at once.
void advanceChannel(ox3::cDevicePropertyCollection& channel, double percentPerSecond, double seconds, bool settled) {
  const uint32_t control = wordOf(channel, type_switch);
  const bool on = (control & kControlOn) != 0 && (control & kControlEmergency) == 0;
  const double target = on ? realOf(channel, type_vset, 0) : 0;
  const double before = realOf(channel, type_vmeas, 0);
  const double step = percentPerSecond / 100 * realOf(channel, type_nominal_voltage, 0) * seconds;
  const bool reached =
      settled || (control & kControlEmergency) != 0 || step <= 0 || std::abs(target - before) <= step;
  const double now = reached ? target : before + std::copysign(step, target - before);
  channel.setPropertyDoubleValue(type_vmeas, now);
  channel.setPropertyDoubleValue(type_imeas, now / cZelDemoModule::kLoadOhms);
  uint32_t status = wordOf(channel, type_status) &
                    ~(kStatusOn | kStatusRamping | kStatusEmergency | kStatusConstantCurrent | kStatusConstantVoltage);
  if (on) status |= kStatusOn;
  if ((control & kControlEmergency) != 0) status |= kStatusEmergency;
  if (!reached) status |= kStatusRamping;
  channel.setPropertyIntegerValue(type_status, static_cast<int>(status));
}

}  // namespace

void cZelDemoModule::advance(double seconds) { step(seconds, false); }

void cZelDemoModule::settle() { step(0, true); }

void cZelDemoModule::step(double seconds, bool settled) {
  ox3::cOxScopedLock lock(module_.mMutex);
  for (ox3::cDevicePropertyCollection& module : module_.modules()) {
    const double speed = realOf(module, type_module_voltage_ramp_speed, 0);
    for (ox3::cDevicePropertyCollection& channel : module.channels) advanceChannel(channel, speed, seconds, settled);
  }
}
