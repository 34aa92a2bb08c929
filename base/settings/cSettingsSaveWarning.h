#ifndef OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H
#define OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H

#include <string>

#include "base/cOxLogger.h"

namespace ox3 {

// The warning of a settings save that fails again and again, retried
// every second: "Could not save configuration to <path> (<reason>)." is
// said once, as settingsSaveFailure::report says it, and again only after
// a save went through or when the path or the reason changes.
class cSettingsSaveWarning {
 public:
  void failed(cOxLogger& logger, const std::string& path, const std::string& reason);
  void succeeded() { told_.clear(); }

 private:
  // The path and reason said last; empty after a success.
  std::string told_;
};

}  // namespace ox3

#endif  // OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H
