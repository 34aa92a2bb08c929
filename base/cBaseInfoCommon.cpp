/*
 * Supplies process-wide facts: environment variables, the configuration directory, product
 * identity and the path of the running executable. The shorter environment and configuration
 * functions are thin wrappers around the two Impl functions, which take the optional logger or
 * home directory. A failed lookup gives an empty string, not an exception.
 */
#include "base/cBaseInfoCommon.h"

#include <unistd.h>

#include <cstdlib>

#include "base/files/cOxFilePath.h"

namespace ox3 {

namespace {

const char kDefaultMaker[] = "Marnel";

std::string& productName() {
  // Built on first use, so the name is ready even for a call made while other static objects are
  // being initialised.
  static std::string name = "Vantor";
  return name;
}

}  // namespace

std::string evaluateEnvironmentVariableImpl(const std::string& name, const cOxLogger* logger) {
  const char* value = std::getenv(name.c_str());
  if (value != nullptr) return value;
  if (logger != nullptr) logger->noclMsg("Could not resolve system variable \"" + name + "\" .");
  return std::string();
}

std::string evaluateEnvironmentVariable(const std::string& name) {
  return evaluateEnvironmentVariableImpl(name, nullptr);
}

std::string evaluateEnvironmentVariable(const std::string& name, const cOxLogger& logger) {
  return evaluateEnvironmentVariableImpl(name, &logger);
}

std::string evaluateSpecialPath(std::string path, cOxLogger& logger) {
  if (!path.empty() && path[0] == '~') path.replace(0, 1, evaluateEnvironmentVariable("HOME", logger));
  return path;
}

std::string getConfigFileDirImpl(const std::string& home, std::string maker, std::string /*product*/) {
  if (maker.empty()) maker = kDefaultMaker;
  const std::string base = home.empty() ? evaluateEnvironmentVariable("HOME") : home;
  const std::string candidate = base + "/." + maker + "/";
  // The dotted directory wins whenever it exists and is also the answer when neither is there. For
  // home "/h" and maker "abc" the choice is "/h/.abc/", then "/h/.config/abc/".
  if (cOxFilePath::existsImpl(candidate)) return candidate;
  if (cOxFilePath::existsImpl(base + "/.config/")) return base + "/.config/" + maker + "/";
  return candidate;
}

std::string getConfigFileDir(const std::string& maker, const std::string& product) {
  return getConfigFileDirImpl(std::string(), maker, product);
}

std::string getConfigFileName(const std::string& maker, const std::string& product) {
  return getConfigFileDirImpl(std::string(), maker, product) + "conf.db";
}

std::string companyName() { return kDefaultMaker; }

const std::string& simulatorName() { return productName(); }

void setSimulatorName(const std::string& name) { productName() = name; }

std::string simulatorVersion() { return "1.0"; }

std::string copyrightString() { return "Copyright (c) Marnel. All rights reserved."; }

std::string cBaseInfoCommon::getExecutablePath() {
  char buffer[4096];
  // readlink does not terminate its result, hence the one byte kept free for the NUL.
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length < 0) return std::string();
  buffer[length] = '\0';
  std::string text(buffer, static_cast<size_t>(length));
  // Linux ends the link target with this text once the executable has been unlinked.
  static const std::string kDeleted = "(deleted)";
  if (text.size() >= kDeleted.size() &&
      text.compare(text.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
    return std::string();
  return text;
}

}  // namespace ox3
