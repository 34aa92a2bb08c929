#ifndef OX_BASE_CBASEINFOCOMMON_H
#define OX_BASE_CBASEINFOCOMMON_H

#include <string>

#include "base/cOxLogger.h"

namespace ox3 {

// --- environment ---

// The variable's value; "" when it is not set. An unset variable is reported
// at level 7 through the logger's const (never buffering) path, if one is
// given.
std::string evaluateEnvironmentVariableImpl(const std::string& name, const cOxLogger* logger);
std::string evaluateEnvironmentVariable(const std::string& name);
std::string evaluateEnvironmentVariable(const std::string& name, const cOxLogger& logger);

// A leading "~" becomes the value of HOME; any other path is returned as is.
std::string evaluateSpecialPath(std::string path, cOxLogger& logger);

// --- configuration directory ---

// home + "/." + maker + "/", or home + "/.config/" + maker + "/" when the
// former does not exist but home holds ".config". An empty home stands for
// HOME, an empty maker for "Marnel"; product takes no part. Nothing is
// created and nothing is logged.
std::string getConfigFileDirImpl(const std::string& home, std::string maker, std::string product);
std::string getConfigFileDir(const std::string& maker, const std::string& product);
// getConfigFileDir followed by "conf.db".
std::string getConfigFileName(const std::string& maker, const std::string& product);

// --- product identity ---

std::string companyName();
// The process-wide product name; the reference stays valid and sees every
// later setSimulatorName.
const std::string& simulatorName();
void setSimulatorName(const std::string& name);
std::string simulatorVersion();
std::string copyrightString();

class cBaseInfoCommon {
 public:
  // Absolute file name of the running executable from /proc/self/exe; ""
  // when it cannot be read or the file has been removed.
  static std::string getExecutablePath();
};

}  // namespace ox3

#endif  // OX_BASE_CBASEINFOCOMMON_H
