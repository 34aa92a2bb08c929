/*
 * Turns the viewer's calls, which carry untyped pointers, into calls on the plug-in and its
 * records. A call that works on a record tests the context for null, takes the plug-in mutex and
 * only then looks the handle up, so the record cannot be dropped by another holder of the mutex
 * between lookup and use. Getters mark the result as invalid before anything can fail, so the
 * viewer does not take an old value for an answer.
 */
#include "devices/livedata/oxWpDataPluginFunctions.h"

#include "devices/livedata/cOxWpDataPlugin.h"

using ox3::cOxScopedLock;

namespace {

cOxWpDataPlugin* pluginOf(void* context) { return static_cast<cOxWpDataPlugin*>(context); }

// The file record behind a handle, or null when the plug-in holds none such.
cOxWpDataFile* fileOf(cOxWpDataPlugin& plugin, void* file) {
  // The pointer is cast only after the plug-in has recognised it, so no file method is called
  // through an unknown or null handle. The caller must hold the plug-in mutex, and hold it as long
  // as it uses the record.
  return plugin.holdsFile(file) ? static_cast<cOxWpDataFile*>(file) : nullptr;
}

// A section counts only together with its file: the file is checked first and then asked for the
// section. A section handle passed with a file that does not hold it gives null.
cOxWpDataSection* sectionOf(cOxWpDataPlugin& plugin, void* file, void* section) {
  cOxWpDataFile* owner = fileOf(plugin, file);
  return owner && owner->holdsSection(section) ? static_cast<cOxWpDataSection*>(section) : nullptr;
}

}  // namespace

int ox_wp_plugin_data_get_plugin_property(void* context, int index, _ox_wp_prop_type* prop) {
  if (context == nullptr || prop == nullptr) return 1;
  prop->prop_type = ox_wp_prop_invalid;
  pluginOf(context)->getPluginProperty(index, prop);
  // The type set to invalid above doubles as the result: if the plug-in leaves it so, it had
  // nothing at that index and the call answers 1.
  return prop->prop_type == ox_wp_prop_invalid ? 1 : 0;
}

int ox_wp_plugin_data_release(void* context) { return context == nullptr ? 1 : 0; }

const char* ox_wp_plugin_data_get_error_message(void* context) {
  if (context == nullptr) return nullptr;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  return plugin->getErrorMessage();
}

void* ox_wp_plugin_data_parser_parse_file(void* context, const char* file_name) {
  if (context == nullptr || file_name == nullptr) return nullptr;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  return plugin->parseFile(file_name);
}

int ox_wp_plugin_data_parser_reload_file(void* context, void* file) {
  if (context == nullptr) return 1;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataFile* record = fileOf(*plugin, file);
  // The viewer cannot tell an unknown handle from a reload that itself answers 1.
  return record ? record->reloadFile() : 1;
}

int ox_wp_plugin_data_parser_release_file(void* context, void* file) {
  if (context == nullptr) return 1;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataFile* record = fileOf(*plugin, file);
  if (record == nullptr) return 1;
  // Needs the mutex held, which the lock above provides; the record itself is neither deleted nor
  // taken out of the plug-in here.
  record->setChangedLocked(true);
  return 0;
}

// Unlike the release of a single file, this marks no record as changed.
int ox_wp_plugin_data_parser_release_all_files(void* context) { return context == nullptr ? 1 : 0; }

int ox_wp_plugin_data_parser_get_file_property(void* context, void* file, int index, _ox_wp_prop_type* prop) {
  if (context == nullptr || prop == nullptr) return 1;
  prop->prop_type = ox_wp_prop_invalid;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataFile* record = fileOf(*plugin, file);
  // The record's own result is passed on here, not derived from the property type as for the
  // plug-in's properties.
  return record ? record->getFileProperty(index, prop) : 1;
}

void* ox_wp_plugin_data_get_section_handle(void* context, void* file, int index) {
  if (context == nullptr) return nullptr;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataFile* record = fileOf(*plugin, file);
  return record ? record->getSectionHandle(index) : nullptr;
}

int ox_wp_plugin_data_get_section_property(void* context, void* file, void* section, int index,
                                           _ox_wp_prop_type* prop) {
  if (context == nullptr || prop == nullptr) return 1;
  prop->prop_type = ox_wp_prop_invalid;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataSection* record = sectionOf(*plugin, file, section);
  return record ? record->getSectionProperty(index, prop) : 1;
}

// The property is input here, so it is not reset to invalid as in the getters.
int ox_wp_plugin_data_set_section_property(void* context, void* file, void* section, const _ox_wp_prop_type* prop) {
  if (context == nullptr || prop == nullptr) return 1;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataSection* record = sectionOf(*plugin, file, section);
  return record ? record->setSectionProperty(prop) : 1;
}

int ox_wp_plugin_data_get_variable_property(void* context, void* file, void* section, int variable, int index,
                                            _ox_wp_prop_type* prop) {
  if (context == nullptr || prop == nullptr) return 1;
  prop->prop_type = ox_wp_prop_invalid;
  // Must come before the cast below, where -1 would become 4294967295. The property has been
  // marked invalid by then, so the viewer sees no old value.
  if (variable < 0) return 1;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataSection* record = sectionOf(*plugin, file, section);
  return record ? record->getVariableProperty(static_cast<unsigned int>(variable), index, prop) : 1;
}

int ox_wp_plugin_data_copy_variable_data(void* context, void* file, void* section, unsigned int variable,
                                         ox_wp_data_type type, void* target, unsigned int bytes) {
  if (context == nullptr) return 1;
  cOxWpDataPlugin* plugin = pluginOf(context);
  cOxScopedLock lock(plugin->mutex());
  cOxWpDataSection* record = sectionOf(*plugin, file, section);
  // Relies on the mutex taken above. The variable number, type and buffer size go to the record as
  // the viewer gave them.
  return record ? record->copyVariableDataLocked(variable, type, target, bytes) : 1;
}
