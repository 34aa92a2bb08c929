// A parser plug-in as the tests build it: kind 0 announces itself and two
// exporters, kind 1 answers with another interface version, kind 2 exports
// no initialisation function, kind 3 fails its initialisation and kind 4
// answers it with the version mismatch code.

#include <cstring>

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#if OX_TEST_PLUGIN_KIND == 2
extern "C" __attribute__((visibility("default"))) int ox_wp_plugin_something_else() { return 0; }
#else
namespace {

int context = 0;

int getPluginProperty(void*, int index, _ox_wp_prop_type* prop) {
  std::memset(prop, 0, sizeof(*prop));
  const struct {
    _ox_wp_prop_enum_type id;
    const char* text;
  } announced[] = {{ox_wp_prop_plugin_name, "test plugin"},
                   {ox_wp_prop_plugin_handled_extension, "tst"},
                   {ox_wp_prop_plugin_exporter_name, "csvx"},
                   {ox_wp_prop_plugin_exporter_name, "matx"}};
  if (index < 0 || index >= 4) return ox_wp_ok;
  prop->prop_type = announced[index].id;
  prop->data_type = ox_wp_data_string;
  prop->string_value = announced[index].text;
  return ox_wp_ok;
}

int getExporterProperty(void*, const char* exporter, int index, _ox_wp_prop_type* prop) {
  std::memset(prop, 0, sizeof(*prop));
  if (index == 0 && std::strcmp(exporter, "matx") == 0) {
    prop->prop_type = ox_wp_prop_plugin_exporter_option_complex_supported;
    prop->data_type = ox_wp_data_int;
    prop->int_value = 1;
  }
  return ox_wp_ok;
}

int release(void*) { return ox_wp_ok; }

}  // namespace

extern "C" __attribute__((visibility("default"))) int ox_wp_plugin_initialize(_ox_wp_plugin_functions_type* table) {
  if (table == nullptr || table->version != ox_wp_plugin_interface_version) return ox_wp_bad_index;
#if OX_TEST_PLUGIN_KIND == 1
  table->version = 2;
#elif OX_TEST_PLUGIN_KIND == 3
  return ox_wp_parse_failed;
#elif OX_TEST_PLUGIN_KIND == 4
  return ox_wp_bad_index;
#endif
  table->context = &context;
  table->get_plugin_property = getPluginProperty;
  table->get_exporter_property = getExporterProperty;
  table->release = release;
  return ox_wp_ok;
}
#endif
