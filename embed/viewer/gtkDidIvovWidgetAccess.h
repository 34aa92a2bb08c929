#ifndef OX_EMBED_VIEWER_GTKDIDIVOVWIDGETACCESS_H
#define OX_EMBED_VIEWER_GTKDIDIVOVWIDGETACCESS_H

/* The access functions with which a viewer made through the C interface
   fills its access table (gtk_didivov_get_waveform_parser). The context
   is the viewer's interface id. Each function looks the id up (an unknown
   non-null id prints the not-found message of the C interface), then runs
   the data model's own operation under the data model's mutex, so it waits
   while the viewer parses a file, and returns its result unchanged.

   Failures of their own, without touching the data model:
   - an unknown id, or a viewer not yet built: 12 for the functions that
     answer a code, null for the texts and the iterator, 0 for the counts
     and section identifiers, -1 for add_curve;
   - a caller not on the viewer's GUI thread: the same, with 13 in place
     of 12.
   They do not take the C interface's gate: a host may use them from
   inside its call-backs. */

#include <gtk/gtk.h>

#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

const char* gtk_didivov_wp_convert_data_type_to_string(void* id, int type);
const char* gtk_didivov_wp_convert_unit_type_to_string(void* id, int unit);
int gtk_didivov_wp_get_number_of_sections(void* id);
/* 0 past the last section. */
int gtk_didivov_wp_get_section_identifier(void* id, int index);
/* The new section's identifier, 0 when refused. */
int gtk_didivov_wp_add_section(void* id);
int gtk_didivov_wp_get_section_property(void* id, int section, int position, _ox_wp_prop_type* prop);
int gtk_didivov_wp_find_section_property(void* id, int section, _ox_wp_prop_type* prop);
int gtk_didivov_wp_add_section_property(void* id, int section, const _ox_wp_prop_type* prop);
int gtk_didivov_wp_clear_section_properties(void* id, int section);
int gtk_didivov_wp_get_curve_property(void* id, int section, int variable, int position, _ox_wp_prop_type* prop);
int gtk_didivov_wp_find_curve_property(void* id, int section, int variable, _ox_wp_prop_type* prop);
int gtk_didivov_wp_add_curve_property(void* id, int section, int curve, const _ox_wp_prop_type* prop);
int gtk_didivov_wp_clear_curve_properties(void* id, int section, int curve);
/* The new curve's index; -1 when refused, for an unknown id and off the
   GUI thread (0 would name a first curve). */
int gtk_didivov_wp_add_curve(void* id, int section);
int gtk_didivov_wp_clear_curves(void* id, int section);
int gtk_didivov_wp_clear_curve_values(void* id, int section, int curve);
void* gtk_didivov_wp_curve_value_iterator_define(void* id, int section, int variable);
int gtk_didivov_wp_curve_value_iterator_go_to_beginning(void* id, void* iterator);
int gtk_didivov_wp_curve_value_iterator_go_to_end(void* id, void* iterator);
int gtk_didivov_wp_curve_value_iterator_release(void* id, void* iterator);
/* 8 after the last value, both records cleared. */
int gtk_didivov_wp_curve_value_iterator_read_next(void* id, void* iterator, int* position, _ox_wp_value_type* x,
                                                  _ox_wp_value_type* y);
int gtk_didivov_wp_curve_value_iterator_write_next(void* id, void* iterator, int* position, const _ox_wp_value_type* x,
                                                   const _ox_wp_value_type* y);
int gtk_didivov_wp_evaluate_curve_value(void* id, int section, int variable, const _ox_wp_value_type* x,
                                        _ox_wp_value_type* y);
int gtk_didivov_wp_register_plugin_functions(void* id, _ox_wp_plugin_functions_type* table);
int gtk_didivov_wp_unregister_plugin_functions(void* id, _ox_wp_plugin_functions_type* table);

#ifdef __cplusplus
}

// Zeroes all 81 words, sets word 0 to id and the 25 words above.
void didIvovFillAccessTable(GtkWidget* id, _ox_wp_access_functions_type& table);
#endif

#endif /* OX_EMBED_VIEWER_GTKDIDIVOVWIDGETACCESS_H */
