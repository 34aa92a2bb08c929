#include "app/demo/cZelDemoModule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using namespace ox3::deviceProperty;

// Bits of the channel's status word (the event word latches the same
// positions) and of its control word.
constexpr uint32_t kStatusOn = 1u << 3;
constexpr uint32_t kStatusRamping = 1u << 4;
constexpr uint32_t kStatusEmergency = 1u << 5;
constexpr uint32_t kStatusConstantCurrent = 1u << 6;
constexpr uint32_t kStatusConstantVoltage = 1u << 7;
constexpr uint32_t kStatusCurrentLimit = 1u << 14;
constexpr uint32_t kStatusVoltageLimit = 1u << 15;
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

// What the module lets a channel give: its nominal values, lowered to the
// module's hardware limits (per cent of the nominal values); an absent
// value sets no bound.
struct cChannelLimits {
  double volts;
  double amperes;
};

cChannelLimits limitsOf(const ox3::cDevicePropertyCollection& module,
                        const ox3::cDevicePropertyCollection& channel) {
  const double inf = INFINITY;
  const double nominalVolts = realOf(channel, type_nominal_voltage, inf);
  const double nominalAmperes = realOf(channel, type_nominal_current, inf);
  return {std::min(nominalVolts, realOf(module, type_hardware_voltage_limit, inf) / 100 * nominalVolts),
          std::min(nominalAmperes, realOf(module, type_hardware_current_limit, inf) / 100 * nominalAmperes)};
}

// The voltage the channel moves toward and the limit bits that hold it
// below what is set: never above the voltage limit, nor above what drives
// the current limit through the load.
struct cChannelTarget {
  double volts;
  uint32_t limitBits;
};

cChannelTarget targetOf(double asked, const cChannelLimits& limits) {
  const double currentBound = limits.amperes * cZelDemoModule::kLoadOhms;
  uint32_t bits = 0;
  if (asked > limits.volts) bits |= kStatusVoltageLimit;
  if (std::min(asked, limits.volts) > currentBound) bits |= kStatusCurrentLimit;
  return {std::clamp(asked, 0.0, std::min(limits.volts, currentBound)), bits};
}

// One channel: the new measured voltage, then the words that tell it.
// Settled, it is at its target at once.
void advanceChannel(ox3::cDevicePropertyCollection& channel, const cChannelLimits& limits, double percentPerSecond,
                    double seconds, bool settled) {
  const uint32_t control = wordOf(channel, type_switch);
  const bool on = (control & kControlOn) != 0 && (control & kControlEmergency) == 0;
  const cChannelTarget target = targetOf(on ? realOf(channel, type_vset, 0) : 0, limits);
  const double before = realOf(channel, type_vmeas, 0);
  const double step = percentPerSecond / 100 * realOf(channel, type_nominal_voltage, 0) * seconds;
  const bool reached =
      settled || (control & kControlEmergency) != 0 || step <= 0 || std::abs(target.volts - before) <= step;
  const double now = reached ? target.volts : before + std::copysign(step, target.volts - before);
  channel.setPropertyDoubleValue(type_vmeas, now);
  channel.setPropertyDoubleValue(type_imeas, now / cZelDemoModule::kLoadOhms);
  uint32_t status = wordOf(channel, type_status) & ~(kStatusOn | kStatusRamping | kStatusEmergency |
                                                     kStatusConstantCurrent | kStatusConstantVoltage |
                                                     kStatusCurrentLimit | kStatusVoltageLimit);
  if (on) status |= kStatusOn;
  if ((control & kControlEmergency) != 0) status |= kStatusEmergency;
  // A limit holds the channel only once it is there: on the way it ramps.
  const uint32_t limitBits = reached ? target.limitBits : 0;
  if (!reached) status |= kStatusRamping;
  status |= limitBits;
  channel.setPropertyIntegerValue(type_status, static_cast<int>(status));
  if (limitBits != 0) {
    channel.setPropertyIntegerValue(type_channel_event,
                                    static_cast<int>(wordOf(channel, type_channel_event) | limitBits));
  }
}

}  // namespace

void cZelDemoModule::advance(double seconds) { step(seconds, false); }

void cZelDemoModule::settle() { step(0, true); }

void cZelDemoModule::step(double seconds, bool settled) {
  ox3::cOxScopedLock lock(module_.mMutex);
  for (ox3::cDevicePropertyCollection& module : module_.modules()) {
    const double speed = realOf(module, type_module_voltage_ramp_speed, 0);
    for (ox3::cDevicePropertyCollection& channel : module.channels) {
      advanceChannel(channel, limitsOf(module, channel), speed, seconds, settled);
    }
  }
}
