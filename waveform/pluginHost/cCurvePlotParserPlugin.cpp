#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

#include <cstring>

#include "base/cOxLogger.h"
#include "base/text/cOxString.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

namespace {

// Property lists end at id 0; the bound only stops a plug-in that never
// ends one.

std::string trimmedText(const char* text) {
  cOxString copy(text);
  copy.trim();
  return copy;
}

}  // namespace

cCurvePlotParserPlugin::cCurvePlotParserPlugin(cCurvePlotDataFile* dataRoot, cOxLogger* log)
    : root(dataRoot), logger(log) {}

cCurvePlotParserPlugin::~cCurvePlotParserPlugin() = default;

void cCurvePlotParserPlugin::error(const std::string& text) const {
  if (logger != nullptr) logger->errorMsg(text);
}

bool cCurvePlotParserPlugin::loadLibrary(const std::string& path) { return library.load(path); }

bool cCurvePlotParserPlugin::initialize() {
  std::memset(&functions, 0, sizeof(functions));
  const std::string lead = "While initializing plugin " + library.getLibraryPath();
  auto* function = reinterpret_cast<ox_wp_plugin_initialize_function>(library.getSymbol("ox_wp_plugin_initialize"));
  if (function == nullptr) {
    if (logger) logger->debugMsg(lead + " : the function ox_wp_plugin_initialize does not exist.");
    return false;
  }
  _ox_wp_plugin_functions_type table;
  std::memset(&table, 0, sizeof(table));
  table.version = ox_wp_plugin_interface_version;
  const int result = function(&table);
  if (table.version == ox_wp_plugin_interface_version && result == ox_wp_ok) {
    functions = table;
    getHandledExtensions();
    getExporterProperties();
    return true;
  }
  if (table.version == ox_wp_plugin_interface_version && result != ox_wp_bad_index) {
    error(lead + " : the function ox_wp_plugin_initialize failed.");
  } else {
    error(lead + " : the plugin version does not correspond.");
  }
  return false;
}

bool cCurvePlotParserPlugin::initialize(const _ox_wp_plugin_functions_type* table) {
  if (table == nullptr || table->version != ox_wp_plugin_interface_version) return false;
  std::memcpy(&functions, table, sizeof(functions));
  getHandledExtensions();
  getExporterProperties();
  return true;
}

void cCurvePlotParserPlugin::getHandledExtensions() {
  if (functions.get_plugin_property == nullptr) return;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.get_plugin_property(functions.context, index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    if (record.string_value == nullptr) continue;
    switch (record.prop_type) {
      case ox_wp_prop_plugin_name: pluginName = trimmedText(record.string_value); break;
      case ox_wp_prop_plugin_handled_extension: {
        extensions.push_back(oxString::to_lower_copy(trimmedText(record.string_value)));
        break;
      }
      case ox_wp_prop_plugin_exporter_name: pushExporter(trimmedText(record.string_value)); break;
      default: break;
    }
  }
}

void cCurvePlotParserPlugin::pushExporter(const std::string& name) {
  exporters.emplace_back();
  exporters.back().name = name;
}

void cCurvePlotParserPlugin::getExporterProperties(cPluginExporter& exporter) {
  exporter.complexSupported = exporter.stringsSupported = exporter.integerSupported = false;
  std::memset(&exporter.functions, 0, sizeof(exporter.functions));
  exporter.fileHandle = nullptr;
  exporter.sectionNumber = -1;
  if (functions.get_exporter_property == nullptr) return;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.get_exporter_property(functions.context, exporter.name.c_str(), index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    const bool integer = record.data_type == ox_wp_data_int;
    switch (record.prop_type) {
      case ox_wp_prop_plugin_exporter_option_complex_supported:
        if (!integer) break;
        exporter.complexSupported = record.int_value != 0;
        continue;
      case ox_wp_prop_plugin_exporter_option_strings_supported:
        if (!integer) break;
        exporter.stringsSupported = record.int_value != 0;
        continue;
      case ox_wp_prop_plugin_exporter_option_integer_supported:
        if (!integer) break;
        exporter.integerSupported = record.int_value != 0;
        continue;
      case ox_wp_prop_exporter_option:
        if (record.data_type != ox_wp_data_string || record.name == nullptr || record.string_value == nullptr) break;
        exporter.options.emplace_back(record.name, record.string_value);
        continue;
      default: break;
    }
    error("Could not retrieve exporter " + getCompletePropertyDescription(record.prop_type) + ".");
  }
}

void cCurvePlotParserPlugin::getExporterProperties() {
  for (cPluginExporter& exporter : exporters) getExporterProperties(exporter);
}

cCurvePlotParserPlugin::cPluginExporter* cCurvePlotParserPlugin::getPluginExporter(const std::string& name) {
  return const_cast<cPluginExporter*>(static_cast<const cCurvePlotParserPlugin*>(this)->getPluginExporter(name));
}

const cCurvePlotParserPlugin::cPluginExporter* cCurvePlotParserPlugin::getPluginExporter(
    const std::string& name) const {
  for (const cPluginExporter& exporter : exporters) {
    if (exporter.name == name || oxString::to_lower_copy(exporter.name) == name) return &exporter;
  }
  return nullptr;
}

bool cCurvePlotParserPlugin::checkPluginHandlesExporter(const std::string& name, bool& complexSupported) const {
  const cPluginExporter* exporter = getPluginExporter(name);
  if (exporter == nullptr) return false;
  complexSupported = exporter->complexSupported;
  return true;
}

int cCurvePlotParserPlugin::getExporterOption(const std::string& name, int index, _ox_wp_prop_type* record) const {
  const cPluginExporter* exporter = getPluginExporter(name);
  return exporter != nullptr ? exporter->getExporterOption(index, record) : ox_wp_error;
}

int cCurvePlotParserPlugin::setExporterOption(const std::string& name, const _ox_wp_prop_type* record) {
  cPluginExporter* exporter = getPluginExporter(name);
  return exporter != nullptr ? exporter->setExporterOption(record) : ox_wp_error;
}

bool cCurvePlotParserPlugin::getPluginExporterName(unsigned& n, std::string& name) const {
  if (n < exporters.size()) {
    name = exporters[n].name;
    n = 0;
    return true;
  }
  n -= static_cast<unsigned>(exporters.size());
  return false;
}

bool cCurvePlotParserPlugin::openFileInExporter(const std::string& exporterName, const std::string& fileName,
                                                cPluginExporter& out) {
  const cPluginExporter* exporter = getPluginExporter(exporterName);
  if (exporter == nullptr) return false;
  out = *exporter;
  std::memcpy(&out.functions, &functions, sizeof(functions));
  return out.openFile(fileName);
}

bool cCurvePlotParserPlugin::readDoubleParameterizedDoubleFromIteratorToTmpData(void*, int) {
  scratchX.clear();
  scratchY.clear();
  return false;
}

}  // namespace ox3
