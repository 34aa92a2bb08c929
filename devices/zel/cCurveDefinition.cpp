#include "devices/zel/cCurveDefinition.h"

#include "base/cOxMutex.h"
#include "devices/livedata/cOxWpDataPlugin.h"

namespace zel {

using namespace ox3::deviceProperty;

namespace {

bool inRange(int32_t type, int32_t first, int32_t last) { return type >= first && type <= last; }

}  // namespace

bool cCurveDefinition::checkIsValid() const { return mSection != nullptr && mVariableIndex != -1; }

bool cCurveDefinition::checkIsSense() const {
  return mPropertyType == type_output_sense_voltage_live;
}

bool cCurveDefinition::checkIsVoltage() const {
  const int32_t t = mPropertyType;
  return inRange(t, type_module_supply_5v_live, type_module_supply_minus_24v_live) ||
         inRange(t, type_output_voltage_live, type_output_sense_voltage_live) || t == type_vmeas ||
         t == type_vterm || t == type_module_supply_voltage_24v ||
         t == type_module_supply_voltage_5v ||
         inRange(t, type_module_supply_voltage_5v_520, type_module_supply_voltage_minus_24v);
}

bool cCurveDefinition::checkIsCurrent() const {
  return mPropertyType == type_output_current_live || mPropertyType == type_imeas;
}

bool cCurveDefinition::checkIsTemperature() const {
  return mPropertyType == type_module_temperature_live ||
         mPropertyType == type_output_temperature_live ||
         mPropertyType == type_module_temperature_518;
}

bool cCurveDefinition::checkIsPower() const {
  return inRange(mPropertyType, type_output_terminal_power_live, type_output_power_live_78);
}

uint64_t cCurveDefinition::getSectionId() {
  if (mSectionId == 0 && mSection != nullptr) {
    // The section's mutex is its plug-in's; reached through the inline
    // accessors so this library does not need the device library's code.
    ox3::cOxScopedLock lock(mSection->file().plugin().mutex());
    mSectionId = mSection->getSectionIdentifier();
  }
  return mSectionId;
}

}  // namespace zel
