#include "base/settings/settingsSaveFailure.h"

#include <iostream>

namespace ox3::settingsSaveFailure {

std::string reasonOf(const cSqliteDataBaseInterface& store, const std::exception& error) {
  const std::string failure = store.lastFailureWithReason();
  return failure.empty() ? std::string(error.what()) : failure;
}

void report(cOxLogger& logger, const std::string& path, const std::string& reason) {
  const std::string text = "Could not save configuration to " + path + " (" + reason + ").";
  // Settings that did not reach their file are lost at the end: a line the
  // message pages show by default, not one their filter hides.
  logger.errorMsg(text);
  std::cerr << text << std::endl;
}

}  // namespace ox3::settingsSaveFailure
