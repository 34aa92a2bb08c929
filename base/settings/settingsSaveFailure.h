#ifndef OX_BASE_SETTINGS_SETTINGSSAVEFAILURE_H
#define OX_BASE_SETTINGS_SETTINGSSAVEFAILURE_H

#include <exception>
#include <string>

#include "base/cOxLogger.h"
#include "base/settings/cSqliteDataBaseInterface.h"

// What a settings file that cannot be written tells the user: without it
// the settings would go at the close without a word.
namespace ox3::settingsSaveFailure {

// SQLite's own words for the store's last failure, with the system's
// reason where they hide it (lastFailureWithReason), else the exception's.
std::string reasonOf(const cSqliteDataBaseInterface& store, const std::exception& error);

// "Could not save configuration to <path> (<reason>)." as a warning through
// the logger (the Messages page) and as a line on standard error.
void report(cOxLogger& logger, const std::string& path, const std::string& reason);

}  // namespace ox3::settingsSaveFailure

#endif  // OX_BASE_SETTINGS_SETTINGSSAVEFAILURE_H
