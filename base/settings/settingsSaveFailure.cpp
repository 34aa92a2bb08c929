#include "base/settings/settingsSaveFailure.h"

#include <iostream>

namespace ox3::settingsSaveFailure {

std::string reasonOf(const cSqliteDataBaseInterface& store, const std::exception& error) {
  const std::string failure = store.lastFailure();
  return failure.empty() ? std::string(error.what()) : failure;
}

void report(cOxLogger& logger, const std::string& path, const std::string& reason) {
  const std::string text = "Could not save configuration to " + path + " (" + reason + ").";
  logger.warnMsg(text);
  std::cerr << text << std::endl;
}

}  // namespace ox3::settingsSaveFailure
