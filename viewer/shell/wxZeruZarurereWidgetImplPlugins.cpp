// Plug-in libraries of the top widget: found beside the viewer's code,
// registered as GUI plug-ins (pages and "Extensions" entries) or data
// plug-ins (parsers and exporters), and removed on request. GUI thread
// only; nothing of it is stored in the configuration file.
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;

namespace {

std::string wxZeruZarurereWidgetImplPluginQuoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

std::string wxZeruZarurereWidgetImpl::resolvePluginPath(const std::string& path) const {
  const std::filesystem::path given(path);
  if (given.is_absolute()) return path;
  // Without a location the path stays relative and goes to the loader as
  // it is.
  return (std::filesystem::path(configuration.executableFileLocation).parent_path() / given).string();
}

bool wxZeruZarurereWidgetImpl::registerAvailablePlugins() {
  const std::filesystem::path location(configuration.executableFileLocation);
  std::error_code error;
  if (location.empty() || !std::filesystem::exists(location, error)) return false;
  const size_t before = configuration.plugins.size();
  const bool added = registerAvailablePlugins(location.parent_path().string());
  if (added) newPluginRegistered(unsigned(before));
  return added;
}

bool wxZeruZarurereWidgetImpl::registerAvailablePlugins(const std::string& directory) {
  std::error_code error;
  std::filesystem::directory_iterator entries(directory, error);
  if (error) return false;
  bool added = false;
  for (const auto& entry : entries) {
    const std::filesystem::path& path = entry.path();
    if (!ox3::cCurvePlotDataFile::checkIsPluginLibraryName(path.filename().string())) continue;
    if (registerPluginImpl(path.string())) added = true;
  }
  return added;
}

bool wxZeruZarurereWidgetImpl::registerPlugin(const std::string& path) {
  const std::string resolved = resolvePluginPath(path);
  const size_t before = configuration.plugins.size();
  const bool added = registerPluginImpl(resolved);
  if (added) newPluginRegistered(unsigned(before));
  return added;
}

bool wxZeruZarurereWidgetImpl::registerPluginImpl(const std::string& path) {
  if (configuration.checkIfPluginHasBeenRegistered(path)) {
    logger().errorMsg("The plugin library " + wxZeruZarurereWidgetImplPluginQuoted(path) +
                      " has already been registered.");
    return false;
  }
  wxZeruZarurerePluginConfiguration plugin;
  if (plugin.loadPluginLibrary(path)) {
    configuration.plugins.push_back(plugin);
    logger().infoMsg("The plugin library " + wxZeruZarurereWidgetImplPluginQuoted(path) + " was registered.");
    return true;
  }
  if (dataFile.registerPlugin(&logger(), path)) {
    logger().infoMsg("The data plugin " + wxZeruZarurereWidgetImplPluginQuoted(path) + " was registered.");
    return false;
  }
  logger().errorMsg("Failed to register the library " + wxZeruZarurereWidgetImplPluginQuoted(path) + ".");
  return false;
}

bool wxZeruZarurereWidgetImpl::unregisterPlugin(const std::string& path) {
  return unregisterPluginImpl(resolvePluginPath(path));
}

bool wxZeruZarurereWidgetImpl::unregisterPluginImpl(const std::string& path) {
  // The menu ids are known only while the record exists. A page claims
  // action 155 by the id of the entry it was made from and the notebook
  // closes one claimer per action, so each id is offered until no page
  // claims it.
  std::set<long long> ids;
  for (const wxZeruZarurerePluginConfiguration& plugin : configuration.plugins) {
    if (plugin.mLibraryPath != path) continue;
    if (plugin.mMenuCommandId != 0) ids.insert(plugin.mMenuCommandId);
    for (const auto& entry : plugin.mMenuEntries)
      if (entry.mCommandId != 0) ids.insert(entry.mCommandId);
  }
  if (ids.empty()) ids.insert(0);
  for (const long long id : ids) {
    // Bounded, so that a page that claims without closing cannot hold the
    // viewer.
    for (int round = 0; round < 1000; ++round) {
      wxZeruZarurereAction close(true, act_find_plugin_menu_id);
      close.setStringArgument(path, 0);
      close.setIntArgument(id, 0);
      executeAction(close);
      if (id == 0 || !close.flagFound) break;
    }
  }
  unsigned menuId = 0;
  if (configuration.unregisterPlugin(path, menuId)) {
    pluginUnregistered(menuId);
    logger().infoMsg("The plugin library " + wxZeruZarurereWidgetImplPluginQuoted(path) + " was unregistered.");
    return true;
  }
  if (dataFile.unregisterPlugin(&logger(), path)) {
    logger().infoMsg("The data plugin " + wxZeruZarurereWidgetImplPluginQuoted(path) + " was unregistered.");
    return true;
  }
  logger().errorMsg("Failed to unregister the library " + wxZeruZarurereWidgetImplPluginQuoted(path) + ".");
  return false;
}
