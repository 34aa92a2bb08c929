#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

#include "base/cOxLogger.h"

namespace ox3 {

cCurvePlotParserPlugin::cCurvePlotParserPlugin(cCurvePlotDataFile* dataRoot, cOxLogger* log)
    : root(dataRoot), logger(log) {}

cCurvePlotParserPlugin::~cCurvePlotParserPlugin() {
  if (initialized && functions.release != nullptr) functions.release(functions.context);
}

bool cCurvePlotParserPlugin::loadLibrary(const std::string& path) { return library.load(path); }

bool cCurvePlotParserPlugin::initialize() {
  const std::string lead = "While initializing plugin " + library.getLibraryPath();
  auto* function = reinterpret_cast<ox_wp_plugin_initialize_function>(library.getSymbol("ox_wp_plugin_initialize"));
  if (function == nullptr) {
    if (logger) logger->debugMsg(lead + " : the function ox_wp_plugin_initialize does not exist.");
    return false;
  }
  _ox_wp_plugin_functions_type table{};
  table.version = ox_wp_plugin_interface_version;
  const int result = function(&table);
  if (result == ox_wp_bad_index || table.version != ox_wp_plugin_interface_version) {
    if (logger) logger->errorMsg(lead + " : the plugin version does not correspond.");
    return false;
  }
  if (result != ox_wp_ok) {
    if (logger) logger->errorMsg(lead + " : the function ox_wp_plugin_initialize failed.");
    return false;
  }
  return initialize(&table);
}

bool cCurvePlotParserPlugin::initialize(const _ox_wp_plugin_functions_type* table) {
  if (table == nullptr || table->version != ox_wp_plugin_interface_version) return false;
  functions = *table;
  initialized = true;
  readAnnouncements();
  return true;
}

void cCurvePlotParserPlugin::readAnnouncements() {
  pluginName.clear();
  extensions.clear();
  exporters.clear();
  if (functions.get_plugin_property == nullptr) return;
  // The plug-in numbers its properties from 0 and ends them with id 0.
  for (int index = 0; index < 10000; ++index) {
    _ox_wp_prop_type property{};
    if (functions.get_plugin_property(functions.context, index, &property) != ox_wp_ok) break;
    if (property.prop_type == ox_wp_prop_invalid) break;
    const std::string text = property.string_value ? property.string_value : "";
    switch (property.prop_type) {
      case ox_wp_prop_plugin_name: pluginName = text; break;
      case ox_wp_prop_plugin_handled_extension: extensions.push_back(text); break;
      case ox_wp_prop_plugin_exporter_name: exporters.push_back({text, false}); break;
      default: break;
    }
  }
  if (functions.get_exporter_property == nullptr) return;
  for (cExporter& exporter : exporters) {
    for (int index = 0; index < 10000; ++index) {
      _ox_wp_prop_type property{};
      if (functions.get_exporter_property(functions.context, exporter.name.c_str(), index, &property) != ox_wp_ok) {
        break;
      }
      if (property.prop_type == ox_wp_prop_invalid) break;
      if (property.prop_type == ox_wp_prop_plugin_exporter_option_complex_supported) {
        exporter.complexSupported = property.int_value != 0;
      }
    }
  }
}

bool cCurvePlotParserPlugin::checkPluginHandlesExporter(const std::string& name, bool& complexSupported) const {
  for (const cExporter& exporter : exporters) {
    if (exporter.name == name) {
      complexSupported = exporter.complexSupported;
      return true;
    }
  }
  return false;
}

bool cCurvePlotParserPlugin::getPluginExporterName(unsigned& n, std::string& name) const {
  if (n < exporters.size()) {
    name = exporters[n].name;
    return true;
  }
  n -= static_cast<unsigned>(exporters.size());
  return false;
}

// The plug-in's sections are tracked by the file access layer; until it
// records them the host holds no section whose values it could deliver.
bool cCurvePlotParserPlugin::loadVariableDataDbAccess(cCurvePlotDataSection*, int, cCurvePlotVariable&) {
  return false;
}

bool cCurvePlotParserPlugin::loadSweepVariableDataDbAccess(cCurvePlotDataSection*, int, cCurvePlotVariable&) {
  return false;
}

}  // namespace ox3
