#ifndef OX_WAVEFORM_PLUGININTERFACE_OXWAVEFORMPLUGININTERFACE_H
#define OX_WAVEFORM_PLUGININTERFACE_OXWAVEFORMPLUGININTERFACE_H

/* Records, codes and the function table through which the waveform viewer
   talks to parser and exporter plug-ins. Plain C so that plug-in libraries
   can be written in either language. Every slot of the function table is
   one machine word; slots are addressed by name, never by byte offset. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Property ids. 0 in a returned record means "no property at this index". */
typedef enum _ox_wp_prop_enum_type {
  ox_wp_prop_invalid = 0,
  ox_wp_prop_string = 1,
  ox_wp_prop_integer = 2,
  ox_wp_prop_double = 3,
  ox_wp_prop_complex = 4,

  ox_wp_prop_file_name = 5,
  ox_wp_prop_file_data_base_access = 6,
  ox_wp_prop_file_number_of_sections = 7,
  ox_wp_prop_file_changed = 8,
  ox_wp_prop_file_closed = 9, /* no text name */
  ox_wp_prop_temperature = 10,

  ox_wp_prop_global_export_file_name = 11,
  ox_wp_prop_global_number_of_types = 12,
  ox_wp_prop_global_log_file_name = 13,
  ox_wp_prop_global_release_date = 14,
  ox_wp_prop_global_release_version = 15,

  ox_wp_prop_section_name = 21,
  ox_wp_prop_section_analysis_type = 22,
  ox_wp_prop_section_run_index = 23,
  ox_wp_prop_section_string_run_parameter = 24,
  ox_wp_prop_section_integer_run_parameter = 25,
  ox_wp_prop_section_double_run_parameter = 26,
  ox_wp_prop_section_complex_run_parameter = 27,
  ox_wp_prop_section_x_start = 28,
  ox_wp_prop_section_x_step = 29,
  ox_wp_prop_section_x_stop = 30,
  ox_wp_prop_section_x_axis_unit = 31,
  ox_wp_prop_section_number_of_sweep_variables = 32,
  ox_wp_prop_section_total_number_of_variables = 33,
  ox_wp_prop_section_changed = 34,
  ox_wp_prop_section_alter_index = 35,
  ox_wp_prop_section_identifier = 36,
  ox_wp_prop_section_number_of_instances = 37,
  ox_wp_prop_section_flag_used_for_link = 38,
  ox_wp_prop_section_parent_section_id = 39,

  ox_wp_prop_variable_name = 40,
  ox_wp_prop_variable_x_axis_unit = 41,
  ox_wp_prop_variable_y_axis_unit = 42,
  ox_wp_prop_variable_sweep_variable = 43,
  ox_wp_prop_variable_data_type = 44,
  ox_wp_prop_variable_number_of_values = 45,
  ox_wp_prop_variable_changed = 46,
  ox_wp_prop_variable_string_data_size = 47,
  ox_wp_prop_variable_scale = 48,
  ox_wp_prop_variable_plot_color = 49,
  ox_wp_prop_variable_plot_line_style = 50,
  ox_wp_prop_variable_plot_symbol = 51,
  ox_wp_prop_variable_min_x_value = 52,
  ox_wp_prop_variable_max_x_value = 53,
  ox_wp_prop_variable_real_min_y_value = 54,
  ox_wp_prop_variable_real_max_y_value = 55,
  ox_wp_prop_variable_imag_min_y_value = 56,
  ox_wp_prop_variable_imag_max_y_value = 57,
  ox_wp_prop_variable_x_axis_type_index = 58,
  ox_wp_prop_variable_y_axis_type_index = 59,
  ox_wp_prop_variable_model = 60,
  ox_wp_prop_variable_region = 61,
  ox_wp_prop_variable_assert = 62,
  ox_wp_prop_variable_instance = 63,
  ox_wp_prop_variable_expression = 64,
  ox_wp_prop_variable_severity = 65,
  ox_wp_prop_variable_status = 66,

  ox_wp_prop_instance_name = 67,
  ox_wp_prop_instance_full_hierarchical_name = 68,
  ox_wp_prop_instance_number_of_sub_instances = 69,
  ox_wp_prop_instance_number_of_variables = 70,
  ox_wp_prop_instance_hierarchical_level = 71,
  ox_wp_prop_instance_parent_instance_index = 72,
  ox_wp_prop_instance_component_curve_index = 73,

  ox_wp_prop_type_data_type = 74,
  ox_wp_prop_type_unit = 75,
  ox_wp_prop_type_number_of_sub_types = 76,
  ox_wp_prop_type_description = 77,
  ox_wp_prop_type_name = 78,

  ox_wp_prop_parser_option_generate_sweep_variable = 79,
  ox_wp_prop_parser_option_convert_int_to_real = 80,
  ox_wp_prop_parser_option_generate_instance_hierarchy = 81,
  ox_wp_prop_parser_option_parse_referenced_files = 82,
  ox_wp_prop_parser_option_release_curve_after_iterator_release = 83,
  ox_wp_prop_parser_option_generate_expanded_curves = 84,
  ox_wp_prop_parser_option_generate_expanded_scalar_curves = 85,
  ox_wp_prop_parser_option_generate_expanded_logic_bus_curves = 86,
  ox_wp_prop_parser_option_create_instance_for_expanded_curves = 87,
  ox_wp_prop_parser_option_logic_level_0 = 88,
  ox_wp_prop_parser_option_logic_level_1 = 89,
  ox_wp_prop_parser_option_logic_level_X = 90,
  ox_wp_prop_parser_option_logic_level_Z = 91,
  ox_wp_prop_parser_option_logic_rise_fall_time = 92,
  ox_wp_prop_parser_option_export_start = 93,
  ox_wp_prop_parser_option_export_stop = 94,
  ox_wp_prop_parser_option_export_ascii_precision = 95,
  ox_wp_prop_parser_option_export_vcd_time_scale = 96,
  ox_wp_prop_parser_option_export_split_complex_curves = 97,
  ox_wp_prop_parser_option_export_creation_date = 98,
  ox_wp_prop_parser_option_export_matrix_variable_name = 99,
  ox_wp_prop_parser_option_export_column_vector_variable_name = 100,
  ox_wp_prop_parser_option_export_unit_vector_variable_name = 101,
  ox_wp_prop_parser_option_export_compress = 102,

  ox_wp_prop_plugin_name = 104,
  ox_wp_prop_plugin_handled_extension = 105,
  ox_wp_prop_plugin_exporter_name = 106,
  ox_wp_prop_plugin_exporter_option_complex_supported = 107,
  ox_wp_prop_plugin_exporter_option_strings_supported = 108,
  ox_wp_prop_plugin_exporter_option_integer_supported = 109,
  ox_wp_prop_exporter_option = 110 /* option name/value pair, no text name */
} _ox_wp_prop_enum_type;

/* Value and curve data types. 3 (wide text of a property record) and 13
   (unsigned integer of a value record) have no text name. */
typedef enum ox_wp_data_type {
  ox_wp_data_error = 0,
  ox_wp_data_empty = 1,
  ox_wp_data_string = 2,
  ox_wp_data_wide_string = 3,
  ox_wp_data_constant_size_string = 4,
  ox_wp_data_string_double = 5,
  ox_wp_data_string_double_complex = 6,
  ox_wp_data_string_int = 7,
  ox_wp_data_float = 8,
  ox_wp_data_double = 9,
  ox_wp_data_float_complex = 10,
  ox_wp_data_double_complex = 11,
  ox_wp_data_int = 12,
  ox_wp_data_uint = 13,
  ox_wp_data_float_parameterized_float = 14,
  ox_wp_data_double_parameterized_double = 15,
  ox_wp_data_float_parameterized_float_complex = 16,
  ox_wp_data_double_parameterized_double_complex = 17,
  ox_wp_data_double_parameterized_string = 18,
  ox_wp_data_double_parameterized_uint8_enum = 19,
  ox_wp_data_uint64_sparse_logic_vector = 20,
  ox_wp_data_scalar_struct = 21,
  ox_wp_data_vector_struct = 22,
  ox_wp_data_scalar_string = 23,
  ox_wp_data_scalar_double = 24,
  ox_wp_data_scalar_double_complex = 25,
  ox_wp_data_scalar_float = 26,
  ox_wp_data_scalar_float_complex = 27
} ox_wp_data_type;

/* Units. 0 is no unit; 1 a unit outside this list (given as text). */
typedef enum ox_wp_unit_type {
  ox_wp_no_unit = 0,
  ox_wp_text_unit = 1,
  ox_wp_seconds = 2,
  ox_wp_hours = 3,
  ox_wp_hertz = 4,
  ox_wp_volt = 5,
  ox_wp_ampere = 6,
  ox_wp_time_stamp = 7,
  ox_wp_degree_centigrade = 8,
  ox_wp_watt = 9
} ox_wp_unit_type;

typedef enum ox_return_code {
  ox_wp_ok = 0,
  ox_wp_error = 1,
  ox_wp_file_not_found = 2,
  ox_wp_parse_failed = 3,
  ox_wp_bad_parser_index = 5,
  ox_wp_bad_name = 6,
  ox_wp_bad_selection = 7,
  ox_wp_bad_index = 8,
  ox_wp_bad_function_arguments = 9,
  ox_wp_timeout = 10,
  ox_wp_queued = 11,
  ox_wp_bad_pointer = 12,
  ox_wp_thread_error = 13
} ox_return_code;

/* A property handed across the interface. The record never owns its
   texts: they belong to the side that filled it and are copied by the
   receiver before its next call. */
typedef struct _ox_wp_prop_type {
  _ox_wp_prop_enum_type prop_type;
  const char* name;           /* free-named properties, exporter options */
  ox_wp_data_type data_type;  /* selects the meaningful value field */
  const char* string_value;   /* wide text when data_type is 3 */
  double real_value;
  double imag_value;
  int64_t int_value;
} _ox_wp_prop_type;

/* One value of a curve or an exporter row. */
typedef struct _ox_wp_value_type {
  ox_wp_data_type data_type;
  const char* string_value;
  double real_value;
  double imag_value;
  int64_t int_value;
  uint64_t uint_value;
} _ox_wp_value_type;

/* Slot types. Every function takes the context (slot 1) first; handles are
   opaque pointers of the plug-in; indices and counts are 32-bit. */
typedef int (*ox_wp_get_plugin_property_function)(void* context, int index, _ox_wp_prop_type* prop);
typedef int (*ox_wp_release_function)(void* context);
typedef const char* (*ox_wp_get_error_message_function)(void* context);
typedef void* (*ox_wp_parser_parse_file_function)(void* context, const char* file_name);
typedef int (*ox_wp_parser_reload_file_function)(void* context, void* file);
typedef int (*ox_wp_parser_release_file_function)(void* context, void* file);
typedef int (*ox_wp_parser_release_all_files_function)(void* context);
typedef int (*ox_wp_parser_get_file_property_function)(void* context, void* file, int index,
                                                       _ox_wp_prop_type* prop);
typedef void* (*ox_wp_get_section_handle_function)(void* context, void* file, int index);
typedef int (*ox_wp_get_section_property_function)(void* context, void* file, void* section, int index,
                                                   _ox_wp_prop_type* prop);
typedef int (*ox_wp_set_section_property_function)(void* context, void* file, void* section,
                                                   const _ox_wp_prop_type* prop);
typedef int (*ox_wp_get_variable_property_function)(void* context, void* file, void* section, int variable,
                                                    int index, _ox_wp_prop_type* prop);
typedef int (*ox_wp_copy_variable_data_function)(void* context, void* file, void* section, unsigned int variable,
                                                 ox_wp_data_type type, void* target, unsigned int bytes);
typedef int (*ox_wp_get_variable_data_pointers_function)(void* context, void* file, void* section, int variable,
                                                         ox_wp_data_type* type, const void** x_values,
                                                         unsigned int* x_bytes, const void** y_values,
                                                         unsigned int* y_bytes);
typedef void* (*ox_wp_variable_value_iterator_define_function)(void* context, void* file, void* section,
                                                               int variable);
typedef int (*ox_wp_variable_value_iterator_release_function)(void* context, void* file, void* section,
                                                              void* iterator);
typedef int (*ox_wp_variable_value_iterator_read_next_function)(void* context, void* file, void* section,
                                                                void* iterator, int reserved,
                                                                _ox_wp_value_type* value);
typedef int (*ox_wp_get_exporter_property_function)(void* context, const char* exporter, int index,
                                                    _ox_wp_prop_type* prop);
typedef void* (*ox_wp_exporter_open_file_function)(void* context, const char* exporter, const char* file_name);
typedef int (*ox_wp_exporter_close_file_function)(void* context, void* exporter_file);
typedef int (*ox_wp_exporter_set_option_function)(void* context, void* exporter_file, const _ox_wp_prop_type* prop);
typedef int (*ox_wp_exporter_define_section_property_function)(void* context, void* exporter_file, int section,
                                                               const _ox_wp_prop_type* prop);
typedef int (*ox_wp_exporter_define_curve_property_function)(void* context, void* exporter_file, int section,
                                                             int curve, const _ox_wp_prop_type* prop);
typedef int (*ox_wp_exporter_write_data_row_function)(void* context, void* exporter_file, int section, int count,
                                                      const _ox_wp_value_type* values);

/* The 27-slot table. Slot 0 is the interface version, announced by the
   host before initialisation and set to 1 by the plug-in; a null function
   slot means the plug-in does not offer that function. */
typedef struct _ox_wp_plugin_functions_type {
  int version;  /* 0; the next slot's alignment pads it to a word */
  void* context;                                                  /* 1 */
  ox_wp_get_plugin_property_function get_plugin_property;         /* 2 */
  ox_wp_release_function release;                                 /* 3 */
  ox_wp_get_error_message_function get_error_message;             /* 4 */
  ox_wp_parser_parse_file_function parser_parse_file;             /* 5 */
  ox_wp_parser_reload_file_function parser_reload_file;           /* 6 */
  ox_wp_parser_release_file_function parser_release_file;         /* 7 */
  ox_wp_parser_release_all_files_function parser_release_all_files;   /* 8 */
  ox_wp_parser_get_file_property_function parser_get_file_property;   /* 9 */
  ox_wp_get_section_handle_function get_section_handle;           /* 10 */
  ox_wp_get_section_property_function get_section_property;       /* 11 */
  ox_wp_set_section_property_function set_section_property;       /* 12 */
  ox_wp_get_variable_property_function get_variable_property;     /* 13 */
  ox_wp_copy_variable_data_function copy_variable_data;           /* 14 */
  ox_wp_get_variable_data_pointers_function get_variable_data_pointers;          /* 15 */
  ox_wp_variable_value_iterator_define_function variable_value_iterator_define;  /* 16 */
  ox_wp_variable_value_iterator_release_function variable_value_iterator_release;    /* 17 */
  ox_wp_variable_value_iterator_read_next_function variable_value_iterator_read_next;  /* 18 */
  ox_wp_get_exporter_property_function get_exporter_property;     /* 19 */
  ox_wp_exporter_open_file_function exporter_open_file;           /* 20 */
  ox_wp_exporter_close_file_function exporter_close_file;         /* 21 */
  ox_wp_exporter_set_option_function exporter_set_option;         /* 22 */
  ox_wp_exporter_define_section_property_function exporter_define_section_property;  /* 23 */
  ox_wp_exporter_define_curve_property_function exporter_define_curve_property;      /* 24 */
  void* reserved;                                                 /* 25 */
  ox_wp_exporter_write_data_row_function exporter_write_data_row; /* 26 */
} _ox_wp_plugin_functions_type;

enum { ox_wp_plugin_interface_version = 1, ox_wp_plugin_functions_slot_count = 27 };

/* The one symbol a plug-in library exports: fills the table the host hands
   it (slot 0 already 1); 0 is success, 8 a version mismatch. */
typedef int (*ox_wp_plugin_initialize_function)(_ox_wp_plugin_functions_type* table);

#ifdef __cplusplus
}  /* extern "C" */

static_assert(sizeof(_ox_wp_plugin_functions_type) == ox_wp_plugin_functions_slot_count * sizeof(void*),
              "one machine word per slot");
#endif

#endif
