#include "devices/zel/cCurveDefinition.h"

#include "base/cOxMutex.h"
#include "devices/livedata/cOxWpDataPlugin.h"

namespace zel {

namespace {

bool inRange(int32_t type, int32_t first, int32_t last) { return type >= first && type <= last; }

}  // namespace

bool cCurveDefinition::checkIsValid() const { return mSection != nullptr && mVariableIndex != -1; }

bool cCurveDefinition::checkIsSense() const { return mPropertyType == 73; }

bool cCurveDefinition::checkIsVoltage() const {
  const int32_t t = mPropertyType;
  return inRange(t, 60, 62) || inRange(t, 71, 73) || t == 182 || t == 183 || t == 327 || t == 328 ||
         inRange(t, 520, 522);
}

bool cCurveDefinition::checkIsCurrent() const { return mPropertyType == 74 || mPropertyType == 184; }

bool cCurveDefinition::checkIsTemperature() const {
  return mPropertyType == 59 || mPropertyType == 75 || mPropertyType == 518;
}

bool cCurveDefinition::checkIsPower() const { return inRange(mPropertyType, 76, 78); }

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
