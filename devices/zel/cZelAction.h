#ifndef OX_APP_CZELACTION_H
#define OX_APP_CZELACTION_H

#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/zelActionNumbers.h"
#include "base/cOxAction.h"

namespace ox3 {
class cDevice;
}

// The one message record of the application layer: an action number with
// typed arguments and results (the base), an optional target device and the
// property values the action carries. A plain value type, copied freely;
// copies share the device pointer, never the device.
class cZelAction : public ox3::cOxAction {
 public:
  // Every form of the base: a type with integer and string arguments.
  using ox3::cOxAction::cOxAction;
  cZelAction() = default;
  // An action of that type carrying one copy of property.
  cZelAction(unsigned int type, const ox3::cDeviceProperty& property);

  // Request number to forward number; numbers the table lacks stay.
  void convertToFwdAction();
  // A show-details action (either form) to the show-settings action of the
  // same level, forward or request form; anything else becomes 0.
  void convertToShowSettingsAction();
  void convertToShowSettingsCallbackAction();
  // Rebuilds the action as the show-details request for the property's
  // level (system, crate, module, channel, or a measured-value kind).
  void fromProperty(const ox3::cDeviceProperty& property);

  ox3::cDevice* mDevice = nullptr;  // not owned
  void* mContext = nullptr;         // travels along; nobody here reads it
  std::vector<ox3::cDeviceProperty> mProperties;
};

#endif  // OX_APP_CZELACTION_H
