#ifndef OX_APP_CCURVEDEFINITION_H
#define OX_APP_CCURVEDEFINITION_H

#include <cstdint>

#include "devices/model/devicePropertyTypes.h"

class cOxWpDataSection;

namespace zel {

// Links one device value to its live curve in the data plug-in. A plain
// value, copied whole; one thread uses a given definition at a time.
class cCurveDefinition {
 public:
  // A section and a variable index.
  bool checkIsValid() const;
  // Classification by the physical quantity of mPropertyType.
  bool checkIsSense() const;
  bool checkIsVoltage() const;
  bool checkIsCurrent() const;
  bool checkIsTemperature() const;
  bool checkIsPower() const;
  // The section's identifier, read once under the plug-in mutex and then
  // kept; 0 while there is no section or it has none yet.
  uint64_t getSectionId();

  uint64_t mSectionId = 0;
  ox3::deviceProperty::property_type mPropertyType = ox3::deviceProperty::type_undefined;
  cOxWpDataSection* mSection = nullptr;  // owned by the curve store
  int32_t mVariableIndex = -1;
};

}  // namespace zel

#endif  // OX_APP_CCURVEDEFINITION_H
