#ifndef OX_WAVEFORM_MODEL_CURVEPLOTPROPERTIES_H
#define OX_WAVEFORM_MODEL_CURVEPLOTPROPERTIES_H

// Kind numbers of the waveform data model: how curve values are stored and
// what a typed property is. Both are stored as 32-bit integers in files and
// records, so the numbers never change.
namespace ox3::curvePlotProperties {

enum data_type : int {
  unclear = 0,
  data_empty = 1,
  data_string = 2,
  data_uint32_string = 3,
  data_constant_size_string = 4,
  data_string_double = 5,
  data_char = 6,
  int_8 = 7,
  uint_8 = 8,
  int_16 = 9,
  uint_16 = 10,
  int_32 = 11,
  uint_32 = 12,
  int_64 = 13,
  uint_64 = 14,
  int_128 = 15,
  int_128_unnamed = 16,
  data_float = 17,
  data_double = 18,
  data_float_complex = 19,
  data_double_complex = 20,
  float_vector = 21,
  double_vector = 22,
  data_float_sweep_matrix = 23,
  data_double_sweep_matrix = 24,
  data_float_complex_sweep_matrix = 25,
  data_double_complex_sweep_matrix = 26,
  data_uint32_string_sweep_matrix = 27,
  data_constant_size_string_sweep_matrix = 28,
  parameterized_float = 29,
  parameterized_double = 30,
  parameterized_float_complex = 31,
  parameterized_double_complex = 32,
  sparse_float = 35,
  sparse_double = 36,
  sparse_float_complex = 37,
  sparse_double_complex = 38,
  double_algebraic = 39,
  double_complex_algebraic = 40,
  double_smith_chart = 41,
  struct_scalar = 42,
  struct_vector = 43,
  struct_scalar_double = 44,
  struct_scalar_float = 45,
  struct_scalar_double_complex = 46,
  struct_scalar_float_complex = 47,
  struct_vector_double = 48,
  struct_vector_float = 49,
  struct_vector_double_complex = 50,
  struct_vector_float_complex = 51,
  scalar_string = 52,
  scalar_double = 53,
  scalar_double_complex = 54,
  scalar_float = 55,
  scalar_float_complex = 56,
  integer_8_byte = 57,
  integer_4_byte = 58,
  integer_1_byte = 59,
  string_vector = 60,
  sparse_logic = 61,
  sparse_logic_vector = 62,
  sparse_logic_with_strength = 63,
  parameterized_discrete = 64,
  sparse_discrete = 65,
  discrete = 66
};

// Ranges of kinds that code tests with `<` and `>` or steps through by
// arithmetic: each family keeps the order float, double, float complex,
// double complex, and the sparse family stands the same distance from the
// dense and the parameterized one.
static_assert(int_128 - int_8 == 8, "int_8 to int_128 are contiguous");
static_assert(data_double_complex - data_float == 3,
              "data_float to data_double_complex are contiguous");
static_assert(data_constant_size_string_sweep_matrix - data_float_sweep_matrix == 5,
              "the sweep matrices are contiguous");
static_assert(sparse_double_complex - sparse_float == 3,
              "sparse_float to sparse_double_complex are contiguous");
static_assert(sparse_float - data_float == sparse_double_complex - data_double_complex,
              "a sparse kind lies a fixed distance above its dense kind");
static_assert(parameterized_double_complex - parameterized_float == 3,
              "parameterized_float to parameterized_double_complex are contiguous");
static_assert(sparse_logic_with_strength - sparse_logic == 2,
              "the sparse logic kinds are contiguous");
static_assert(discrete < 128, "every kind has a bit in a 128-bit set");

enum property_type : int {
  property_empty = 0,
  property_named = 1,  // free-named: the name is the property's own
  property_run_parameter = 2,
  property_run_index = 3,
  property_alter_index = 4,
  property_temperature = 5,
  property_file_name = 6,
  property_analysis_type = 7,
  property_analysis_name = 8,
  property_x_start = 9,
  property_x_stop = 10,
  property_x_step = 11,
  property_x_name = 12,
  property_x_unit = 13,
  property_scale = 14,
  property_variable_type = 15,
  property_expression = 16,
  property_color = 17,
  property_line_style = 18,
  property_symbol = 19,
  property_initial_section = 20,
  property_initial_curve = 21,
  property_model = 22,
  property_region = 23,
  property_assert = 24,
  property_instance = 25,
  property_expression_text = 26,
  property_severity = 27,
  property_status = 28,
  property_used_by_link_to_schematic = 29,
  property_parent_section_id = 30
};

}  // namespace ox3::curvePlotProperties

#endif  // OX_WAVEFORM_MODEL_CURVEPLOTPROPERTIES_H
