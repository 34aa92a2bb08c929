#ifndef OX_WAVEFORM_PLUGININTERFACE_OXWAVEFORMACCESSINTERFACE_H
#define OX_WAVEFORM_PLUGININTERFACE_OXWAVEFORMACCESSINTERFACE_H

/* The access table: 81 machine words through which an embedding program or
   a plug-in reads and builds the viewer's waveform data. Word 0 is the
   context, every other word a function taking that context first, or null
   when the filler does not offer it; a user tests each word before calling.
   Sections are named by identifier, curves by index within a section (the
   functions' own comments say which index); iterators by the opaque
   pointer that curve_value_iterator_define returned. Texts returned point
   into the filler and stay valid until the next call of the same kind. */

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*ox_wp_access_code_function)(void* context);
typedef int (*ox_wp_access_read_file_function)(void* context, const char* file_name);
typedef int (*ox_wp_access_set_option_function)(void* context, const _ox_wp_prop_type* option);
typedef int (*ox_wp_access_release_curve_function)(void* context, int section, int variable);
typedef const char* (*ox_wp_access_code_to_string_function)(void* context, int code);
typedef int (*ox_wp_access_string_to_code_function)(void* context, const char* name);
typedef int (*ox_wp_access_get_section_identifier_function)(void* context, int position);
typedef int (*ox_wp_access_get_section_property_function)(void* context, int section, int position,
                                                          _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_find_section_property_function)(void* context, int section, _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_add_section_property_function)(void* context, int section,
                                                          const _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_section_function)(void* context, int section);
typedef int (*ox_wp_access_get_curve_property_function)(void* context, int section, int variable, int position,
                                                        _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_find_curve_property_function)(void* context, int section, int variable,
                                                         _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_add_curve_property_function)(void* context, int section, int curve,
                                                        const _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_curve_function)(void* context, int section, int curve);
typedef void* (*ox_wp_access_iterator_define_function)(void* context, int section, int variable);
typedef int (*ox_wp_access_iterator_function)(void* context, void* iterator);
typedef int (*ox_wp_access_iterator_read_next_function)(void* context, void* iterator, int* position,
                                                        _ox_wp_value_type* x, _ox_wp_value_type* y);
typedef int (*ox_wp_access_iterator_write_next_function)(void* context, void* iterator, int* position,
                                                         const _ox_wp_value_type* x, const _ox_wp_value_type* y);
typedef int (*ox_wp_access_get_instance_property_function)(void* context, int section, int instance, int position,
                                                           _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_find_instance_property_function)(void* context, int section, int instance,
                                                            _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_instance_index_function)(void* context, int section, int instance, int n);
typedef int (*ox_wp_access_evaluate_curve_value_function)(void* context, int section, int variable,
                                                          const _ox_wp_value_type* x, _ox_wp_value_type* y);
typedef int (*ox_wp_access_get_type_property_function)(void* context, int type, int position,
                                                       _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_find_type_property_function)(void* context, int type, _ox_wp_prop_type* prop);
typedef int (*ox_wp_access_get_sub_type_index_function)(void* context, int type, int n);
typedef int (*ox_wp_access_find_type_field_function)(void* context, int type, const char* field_name);
typedef int (*ox_wp_access_plugin_functions_function)(void* context, _ox_wp_plugin_functions_type* table);

/* Words without a name are never filled and never called. */
typedef struct _ox_wp_access_functions_type {
  void* context;                                                           /* 0 */
  void* unused_1[6];                                                       /* 1-6 */
  ox_wp_access_read_file_function read_file;                               /* 7 */
  void* unused_8;                                                          /* 8 */
  ox_wp_access_set_option_function set_option;                             /* 9 */
  void* unused_10[3];                                                      /* 10-12 */
  ox_wp_access_code_function release_all;                                  /* 13 */
  ox_wp_access_code_function release_all_curves_and_iterators;             /* 14 */
  ox_wp_access_release_curve_function release_curve;                       /* 15: variable index */
  ox_wp_access_code_to_string_function convert_return_code_to_string;      /* 16 */
  ox_wp_access_code_to_string_function convert_data_type_to_string;        /* 17 */
  ox_wp_access_code_to_string_function convert_unit_type_to_string;        /* 18 */
  ox_wp_access_code_to_string_function convert_property_type_to_string;    /* 19 */
  ox_wp_access_string_to_code_function convert_string_to_property_type;    /* 20 */
  ox_wp_access_string_to_code_function convert_string_to_data_type;        /* 21 */
  void* unused_22;                                                         /* 22 */
  ox_wp_access_code_function get_number_of_sections;                       /* 23 */
  ox_wp_access_get_section_identifier_function get_section_identifier;     /* 24: 0 past the end */
  void* unused_25;                                                         /* 25 */
  ox_wp_access_code_function add_section;                                  /* 26: the new identifier */
  ox_wp_access_get_section_property_function get_section_property;         /* 27 */
  ox_wp_access_find_section_property_function find_section_property;       /* 28 */
  void* unused_29[2];                                                      /* 29-30 */
  ox_wp_access_add_section_property_function add_section_property;         /* 31 */
  ox_wp_access_section_function clear_section_properties;                  /* 32 */
  void* unused_33[9];                                                      /* 33-41 */
  ox_wp_access_get_curve_property_function get_curve_property;             /* 42: variable index */
  ox_wp_access_find_curve_property_function find_curve_property;           /* 43: variable index */
  void* unused_44[2];                                                      /* 44-45 */
  ox_wp_access_add_curve_property_function add_curve_property;             /* 46: curve index */
  ox_wp_access_curve_function clear_curve_properties;                      /* 47: curve index */
  void* unused_48[2];                                                      /* 48-49 */
  ox_wp_access_section_function add_curve;                                 /* 50: the new curve index, -1 */
  ox_wp_access_section_function clear_curves;                              /* 51 */
  ox_wp_access_curve_function clear_curve_values;                          /* 52: curve index */
  ox_wp_access_iterator_define_function curve_value_iterator_define;       /* 53: variable index */
  ox_wp_access_iterator_function curve_value_iterator_go_to_beginning;     /* 54 */
  ox_wp_access_iterator_function curve_value_iterator_go_to_end;           /* 55 */
  ox_wp_access_iterator_function curve_value_iterator_release;             /* 56 */
  ox_wp_access_iterator_read_next_function curve_value_iterator_read_next; /* 57: 8 past the end */
  ox_wp_access_iterator_write_next_function curve_value_iterator_write_next;   /* 58 */
  void* unused_59[5];                                                      /* 59-63 */
  ox_wp_access_get_instance_property_function get_instance_property;       /* 64 */
  ox_wp_access_find_instance_property_function find_instance_property;     /* 65 */
  ox_wp_access_instance_index_function get_sub_instance_index;             /* 66: -1 when none */
  ox_wp_access_instance_index_function get_instance_curve_index;           /* 67: -1 when none */
  ox_wp_access_evaluate_curve_value_function evaluate_curve_value;         /* 68: variable index */
  ox_wp_access_get_type_property_function get_type_property;               /* 69 */
  ox_wp_access_find_type_property_function find_type_property;             /* 70 */
  ox_wp_access_get_sub_type_index_function get_sub_type_index;             /* 71: -1 when none */
  ox_wp_access_find_type_field_function find_type_struct_field_position;   /* 72: -1 when none */
  ox_wp_access_plugin_functions_function register_plugin_functions;        /* 73 */
  ox_wp_access_plugin_functions_function unregister_plugin_functions;      /* 74 */
  void* unused_75[6];                                                      /* 75-80 */
} _ox_wp_access_functions_type;

enum { ox_wp_access_functions_slot_count = 81 };

/* Numbers of the access object's numeric options. A property record whose
   id lies above ox_wp_option_record_base sets the numeric option id minus
   the base, except for the two record ids below; numbers the object does
   not handle itself go on to the parser options. */
typedef enum {
  ox_wp_option_export_single_precision = 88,
  ox_wp_option_export_double_precision = 89,
  ox_wp_option_parse_sweep_matrices = 577,
  ox_wp_option_pwf_property_pause = 1001,
  ox_wp_option_pwf_data_pause = 1002,
  ox_wp_option_record_base = 100000,
  ox_wp_option_fft_dimension = 100300,
  ox_wp_option_fft_sampling_frequency = 100301,
  ox_wp_option_fft_frequency_to_time = 100302,
  ox_wp_option_fft_normalize = 100303,
  ox_wp_option_fft_restrict_to_interval = 100304,
  ox_wp_option_fft_interval_start = 100305,
  ox_wp_option_fft_interval_end = 100306,
  ox_wp_option_correlation_sampling_frequency = 100307,
  ox_wp_option_correlation_periodic_convolution = 100308,
  ox_wp_option_record_parser_flag = 100309, /* a record id the object refuses */
  ox_wp_option_export_single_precision_alias = 100310,
  ox_wp_option_parse_sweep_matrices_alias = 100311,
  ox_wp_option_pwf_property_pause_or_parser = 100312,
  ox_wp_option_pwf_data_pause_or_parser = 100313,
  ox_wp_option_record_reload_via_partner_file = 100314
} ox_waveform_parser_option_type;

/* The older numbering of value kinds that the access object's legacy
   getters answer in, and that a legacy property record's kind holds. A
   named property whose value is not a text comes as a text kind that
   carries the value beside its name. */
typedef enum {
  ox_wp_legacy_unknown = 0,
  ox_wp_legacy_double_smith_chart = 1,
  ox_wp_legacy_text = 2,
  ox_wp_legacy_text_with_real = 3,
  ox_wp_legacy_text_with_complex = 4,
  ox_wp_legacy_text_with_integer = 5,
  ox_wp_legacy_float = 6,
  ox_wp_legacy_double = 7,
  ox_wp_legacy_float_complex = 8,
  ox_wp_legacy_double_complex = 9,
  ox_wp_legacy_xy_float = 10,
  ox_wp_legacy_xy_double = 11,
  ox_wp_legacy_xy_float_complex = 12,
  ox_wp_legacy_xy_double_complex = 13,
  ox_wp_legacy_xy_discrete = 14,
  ox_wp_legacy_int_8 = 16,
  ox_wp_legacy_int_16 = 17,
  ox_wp_legacy_int_32 = 18,
  ox_wp_legacy_int_64 = 19,
  ox_wp_legacy_uint_8 = 20,
  ox_wp_legacy_uint_16 = 21,
  ox_wp_legacy_uint_32 = 22,
  ox_wp_legacy_uint_64 = 23
} ox_wp_legacy_value_kind;

/* The older numbering of units: 0 when the caller asked for none. */
typedef enum {
  ox_wp_legacy_unit_none = 0,
  ox_wp_legacy_unit_other = 1,
  ox_wp_legacy_unit_second = 2,
  ox_wp_legacy_unit_hertz = 3,
  ox_wp_legacy_unit_volt = 4,
  ox_wp_legacy_unit_ampere = 5
} ox_wp_legacy_unit;

/* One property in the older form that the access object's member
   operations hand out by pointer; the pointers point into the object and
   stay valid until the next legacy getter. kind is an
   ox_wp_legacy_value_kind. */
typedef struct {
  const char* name;
  int kind;
  const char* text;
  double real_value[2];
  int int_value;
} ox_waveform_parser_property_type;

/* Return code of read_file for a parse stopped by an interrupt call-back;
   it has no text name. */
enum { ox_wp_interrupted = 14 };

#ifdef __cplusplus
}  /* extern "C" */

static_assert(sizeof(_ox_wp_access_functions_type) == ox_wp_access_functions_slot_count * sizeof(void*),
              "one machine word per slot");
#endif

#endif
