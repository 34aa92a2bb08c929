#include "base/settings/cSettingsSaveWarning.h"

#include <utility>

#include "base/settings/settingsSaveFailure.h"

namespace ox3 {

void cSettingsSaveWarning::failed(cOxLogger& logger, const std::string& path, const std::string& reason) {
  // A NUL joins them: no path holds one.
  std::string failure = path;
  failure += '\0';
  failure += reason;
  if (failure == told_) return;
  told_ = std::move(failure);
  settingsSaveFailure::report(logger, path, reason);
}

}  // namespace ox3
