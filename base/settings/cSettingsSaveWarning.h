#ifndef OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H
#define OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H

#include <string>

#include "base/cOxLogger.h"

namespace ox3 {

// The warning of a settings save that fails again and again, retried
// every second: "Could not save configuration to <path> (<reason>)." is
// said once, as settingsSaveFailure::report says it, and again only after
// a save went through or when the path or the reason changes. The end's
// own save is said whatever the retries said: nothing retries it, and
// what it leaves unsaved is lost.
class cSettingsSaveWarning {
 public:
  void failed(cOxLogger& logger, const std::string& path, const std::string& reason);
  void succeeded() { told_.clear(); }
  // Before the end's save: its failure is said, told before or not.
  void endBegins() { told_.clear(); }

 private:
  // The path and reason said last; empty after a success.
  std::string told_;
};

}  // namespace ox3

#endif  // OX_BASE_SETTINGS_CSETTINGSSAVEWARNING_H
