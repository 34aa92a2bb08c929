#ifndef OX_DEVICES_OXWPDATAPLUGINFUNCTIONS_H
#define OX_DEVICES_OXWPDATAPLUGINFUNCTIONS_H

// Entry points of the live-curve data plug-in behind slots 2 to 14 of the
// viewer's plug-in function table. The context is the cOxWpDataPlugin;
// file and section handles are its cOxWpDataFile and cOxWpDataSection
// records, and handles the plug-in does not hold are refused. Every call but
// the plug-in property takes the plug-in mutex for its whole duration.
// Results: 0 done, 1 not done (null context, handle or record, or nothing at
// that index). Text pointers stay valid until the next call of the same kind.

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

int ox_wp_plugin_data_get_plugin_property(void* context, int index, _ox_wp_prop_type* prop);
// The plug-in belongs to the curve store: nothing to release.
int ox_wp_plugin_data_release(void* context);
const char* ox_wp_plugin_data_get_error_message(void* context);
// The record of exactly that name, or null; reads no file.
void* ox_wp_plugin_data_parser_parse_file(void* context, const char* file_name);
// Removes closed sections; 1 when the whole file was marked closed.
int ox_wp_plugin_data_parser_reload_file(void* context, void* file);
// The viewer lets go of the file. Devices still push into its sections, so
// the record stays with the plug-in (marked changed) and can be parsed again.
int ox_wp_plugin_data_parser_release_file(void* context, void* file);
int ox_wp_plugin_data_parser_release_all_files(void* context);
int ox_wp_plugin_data_parser_get_file_property(void* context, void* file, int index, _ox_wp_prop_type* prop);
void* ox_wp_plugin_data_get_section_handle(void* context, void* file, int index);
int ox_wp_plugin_data_get_section_property(void* context, void* file, void* section, int index,
                                           _ox_wp_prop_type* prop);
int ox_wp_plugin_data_set_section_property(void* context, void* file, void* section, const _ox_wp_prop_type* prop);
int ox_wp_plugin_data_get_variable_property(void* context, void* file, void* section, int variable, int index,
                                            _ox_wp_prop_type* prop);
int ox_wp_plugin_data_copy_variable_data(void* context, void* file, void* section, unsigned int variable,
                                         ox_wp_data_type type, void* target, unsigned int bytes);

#endif
