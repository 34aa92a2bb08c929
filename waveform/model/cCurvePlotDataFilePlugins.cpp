// The parser plug-in registry of the data model root.

#include <algorithm>
#include <filesystem>

#include "base/cBaseData.h"
#include "base/cOxLogger.h"
#include "base/text/cOxString.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

namespace {

// Adds, replaces and removes the hosts of parser plug-ins, and searches them for exporters. A new
// host is first appended to the list and then loaded or initialized in place; older hosts with the
// same context or library path are taken out on the way, and a host that fails is removed again.
// Every removal here goes through one helper that first clears the pointers held by file records.
// Exporter searches follow list order, so the order of registration decides which host answers
// first.
std::string programDirectory() {
  return std::filesystem::path(cBaseData::getLibaryPath()).parent_path().string();
}

// The error code form keeps a failed query from throwing; it then counts as a missing file.
bool fileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

// The extension is compared without regard to case, the prefix exactly. "libox_plugin_a.SO"
// passes, while "ox_plugin_a.so.1" fails because its extension is ".1".
bool cCurvePlotDataFile::checkIsPluginLibraryName(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  if (oxString::to_lower_copy(path.extension().string()) != ".so") return false;
  std::string name = path.filename().string();
  if (name.rfind("lib", 0) == 0) name.erase(0, 3);
  return name.rfind("ox_plugin_", 0) == 0;
}

void cCurvePlotDataFile::removePtrToPlugin(const cCurvePlotParserPlugin* host) {
  for (cFileDbSupport& file : files) {
    if (file.plugin == host) file.plugin = nullptr;
  }
}

std::list<cCurvePlotParserPlugin>::iterator cCurvePlotDataFile::removeHost(
    std::list<cCurvePlotParserPlugin>::iterator host) {
  // The records must be detached while the host still exists, or they would keep a dangling
  // pointer. The iterator returned lets callers go on with their loop.
  removePtrToPlugin(&*host);
  return plugins.erase(host);
}

bool cCurvePlotDataFile::registerPlugin(cOxLogger* logger, const _ox_wp_plugin_functions_type* table) {
  plugins.emplace_back(this, logger);
  auto added = std::prev(plugins.end());
  if (table != nullptr && table->context != nullptr) {
    // The loop stops at the new host, so only older ones with this context are removed. List
    // iterators stay valid when other elements are erased.
    for (auto it = plugins.begin(); it != added;) {
      it = it->getContext() == table->context ? removeHost(it) : std::next(it);
    }
  }
  if (added->initialize(table)) return true;
  removeHost(added);
  return false;
}

bool cCurvePlotDataFile::registerPlugin(cOxLogger* logger, const std::string& fileName) {
  const std::filesystem::path given(fileName);
  const std::string name = given.filename().string();
  // The path as given; a relative one is relative to the working directory.
  std::error_code error;
  // Library paths are compared as text, so a relative path is made absolute before older hosts are
  // looked up.
  const std::filesystem::path path = given.is_absolute() ? given : std::filesystem::absolute(given, error);
  plugins.emplace_back(this, logger);
  auto added = std::prev(plugins.end());
  unregisterPlugin(logger, path.string());
  bool loaded = added->loadLibrary(path.string());
  // The fallback needs a relative path with no file behind it; a file that exists but does not
  // load keeps its own error. Only the last path component is used: "sub/ox_plugin_a.so" is looked
  // for as "ox_plugin_a.so" beside the program.
  if (!loaded && !given.is_absolute() && !fileExists(path)) {
    const std::filesystem::path beside = std::filesystem::path(programDirectory()) / name;
    if (fileExists(beside)) {
      unregisterPlugin(logger, beside.string());
      loaded = added->loadLibrary(beside.string());
    }
  }
  if (!loaded) {
    // The message is copied out before the host that supplies it is destroyed.
    const std::string reason = added->getErrorMessage();
    if (logger != nullptr && !reason.empty()) logger->errorMsg(reason);
    removeHost(added);
    return false;
  }
  if (!added->initialize()) {
    if (logger != nullptr) logger->errorMsg("Failed to initialize plugin \"" + name + "\".");
    removeHost(added);
    return false;
  }
  if (logger != nullptr) logger->infoMsg("Registered plugin \"" + name + "\".");
  return true;
}

unsigned cCurvePlotDataFile::registerAvailablePlugins(cOxLogger* logger, const std::string& directory) {
  std::error_code error;
  std::filesystem::path folder = directory.empty() ? std::filesystem::path(programDirectory())
                                                   : std::filesystem::absolute(directory, error);
  unsigned count = 0;
  if (std::filesystem::is_directory(folder, error)) {
    std::vector<std::string> candidates;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (checkIsPluginLibraryName(entry.path().filename().string())) candidates.push_back(entry.path().string());
    }
    // Directory iteration has no defined order; sorting makes the registration order, and so the
    // exporter search, repeatable.
    std::sort(candidates.begin(), candidates.end());
    for (const std::string& candidate : candidates) count += registerPlugin(logger, candidate) ? 1 : 0;
  }
  if (count == 0 && logger != nullptr) logger->errorMsg("No plugin found in \"" + folder.string() + "\".");
  return count;
}

bool cCurvePlotDataFile::unregisterPlugin(cOxLogger*, const _ox_wp_plugin_functions_type* table) {
  // A null context identifies no plug-in, so it removes nothing.
  if (table == nullptr || table->context == nullptr) return false;
  bool removed = false;
  for (auto it = plugins.begin(); it != plugins.end();) {
    if (it->getContext() == table->context) {
      it = removeHost(it);
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

bool cCurvePlotDataFile::unregisterPlugin(cOxLogger*, const std::string& libraryPath) {
  if (libraryPath.empty()) return false;
  bool removed = false;
  for (auto it = plugins.begin(); it != plugins.end();) {
    // Paths must agree character for character; "./a.so" does not remove a host recorded as
    // "a.so".
    if (it->getLibraryPath() == libraryPath) {
      it = removeHost(it);
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

void cCurvePlotDataFile::unregisterAllPlugins(cOxLogger*) {
  for (auto it = plugins.begin(); it != plugins.end();) it = removeHost(it);
}

// Without any host, `complexSupported` is left as the caller set it.
cCurvePlotParserPlugin* cCurvePlotDataFile::findExporterPlugin(const std::string& exporterName,
                                                               bool& complexSupported) {
  for (cCurvePlotParserPlugin& host : plugins) {
    if (host.checkPluginHandlesExporter(exporterName, complexSupported)) return &host;
  }
  return nullptr;
}

std::string cCurvePlotDataFile::getPluginExporterName(unsigned n) const {
  std::string name;
  for (const cCurvePlotParserPlugin& host : plugins) {
    if (host.getPluginExporterName(n, name)) return name;
  }
  // Returns a fresh empty string, so nothing a declining host may have put into `name` gets out.
  return std::string();
}

}  // namespace ox3
