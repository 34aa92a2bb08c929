#ifndef OX_WAVEFORM_PWF_PWFINTERFACE_H
#define OX_WAVEFORM_PWF_PWFINTERFACE_H

#include <cstdint>
#include <string>

// The vocabulary of the PWF waveform database: plain records and
// enumerations at global scope (shared with C callers), the functions that
// initialise the records, and the texts of the codes. A double holding
// exactly 1e-125 means "no value".

#define PWF_UNDEFINED_DOUBLE 1e-125

enum pwf_return_code_type : uint32_t {
  pwf_ok = 0,
  pwf_error_occurred = 1,
  pwf_file_not_open = 2,
  pwf_file_not_writable = 3,
  pwf_reading_failed = 4,
  pwf_writing_failed = 5,
  pwf_bad_version_index = 6,
  pwf_serialization_error = 7,
  pwf_deserialization_error = 8,
  pwf_file_access_error = 9,
  pwf_end_of_vector = 10,
  pwf_string_table_error = 11,
  pwf_bad_file_format = 12,
  pwf_bad_index = 13,
  pwf_inconsistent_type_definition = 14,
  pwf_inconsistent_property_definition = 15,
  pwf_empty_record = 16
};

enum pwf_data_format_type : uint32_t {
  pwf_format_none = 0,
  pwf_format_string = 1,
  pwf_format_float = 2,
  pwf_format_double = 3,
  pwf_format_float_complex = 4,
  pwf_format_double_complex = 5,
  pwf_format_float_parameterized_float = 6,
  pwf_format_double_parameterized_double = 7,
  pwf_format_float_parameterized_float_complex = 8,
  pwf_format_double_parameterized_double_complex = 9,
  pwf_format_uint64 = 10,
  pwf_format_uint8 = 11,
  pwf_format_struct = 12,
  pwf_format_uint8_vector = 13,
  pwf_format_sparse_logic = 14,
  pwf_format_unused = 15,
  pwf_format_compressed_float = 16,
  pwf_format_compressed_double = 17,
  pwf_format_compressed_float_complex = 18,
  pwf_format_compressed_double_complex = 19,
  pwf_format_compressed_uint64 = 20,
  pwf_format_compressed_delta_float = 21,
  pwf_format_compressed_delta_double = 22
};

enum pwf_type_unit_type : uint32_t {
  pwf_unit_none = 0,
  pwf_unit_named = 1,
  pwf_unit_s = 2,
  pwf_unit_hz = 3,
  pwf_unit_v = 4,
  pwf_unit_vr = 5,
  pwf_unit_vi = 6,
  pwf_unit_vm = 7,
  pwf_unit_vdb = 8,
  pwf_unit_vp = 9,
  pwf_unit_i = 10,
  pwf_unit_ir = 11,
  pwf_unit_ii = 12,
  pwf_unit_im = 13,
  pwf_unit_idb = 14,
  pwf_unit_ip = 15,
  pwf_unit_logic = 16
};

enum pwf_property_code_type : uint32_t {
  pwf_property_none = 0,
  pwf_property_pwf_version = 1,
  pwf_property_named = 2,
  pwf_property_version = 3,
  pwf_property_date = 4,
  pwf_property_time = 5,
  pwf_property_organization = 6,
  pwf_property_owner = 7,
  pwf_property_parameter = 8,
  pwf_property_file_name = 9,
  pwf_property_analysis_type = 10,
  pwf_property_temperature = 11,
  pwf_property_title = 12,
  pwf_property_run_parameter = 13,
  pwf_property_run_index = 14,
  pwf_property_analysis_name = 15
};

struct pwf_section_type {
  const char* mName;
};

struct pwf_property_type {
  pwf_property_code_type mPropertyCode;
  const char* mName;
  const char* mStringValue;
  double mDoubleValue;
};

struct pwf_variable_type_type {
  pwf_type_unit_type mUnit;
  const char* mName;
  pwf_data_format_type mDataFormat;
  int mVectorSize;
  unsigned int mNbOfSubTypes;
  unsigned int* mSubTypes;
};

// How a curve derives from the one its expression index names; 6 has no
// meaning.
enum pwf_expression_kind_type : int {
  pwf_expression_none = 0,  // a curve of its own values
  pwf_expression_unchanged = 1,
  pwf_expression_real = 2,
  pwf_expression_imaginary = 3,
  pwf_expression_magnitude = 4,
  pwf_expression_angle = 5,
  pwf_expression_magnitude_db = 7
};

struct pwf_expression_type {
  int mExpressionKind;  // a pwf_expression_kind_type
  int mExpressionIndex;
  double mExpressionValue;
  unsigned int mNbOfSubExpressions;
  pwf_expression_type* mSubExpressions;
};

struct pwf_curve_type {
  const char* mName;
  int mTypeIndex;
  unsigned int mFlagSweepVariable;
  unsigned int mNbOfValues;
  int mXAxisTypeIndex;
  pwf_expression_type mExpression;
};

struct pwf_data_value_type {
  const char* mStringValue;
  double mXValue;
  double mDoubleRealValue;
  double mDoubleImagValue;
  int64_t mIntegerValue;
  unsigned int mNbOfValues;
  const char** mStringVector;
  const float* mFloatXVector;
  const float* mFloatYVector;
  const double* mDoubleXVector;
  const double* mDoubleYVector;
  int64_t* mIntegerXVector;
  const void* mDataBuffer;
  pwf_data_format_type mDataFormat;
};

// Each does nothing for a null pointer. Helpers of the library, with
// C++ names: a host's C names of the same spelling never meet them.
void pwf_initialize_section(pwf_section_type* section);
void pwf_initialize_property(pwf_property_type* property);
void pwf_initialize_variable_type(pwf_variable_type_type* type);
void pwf_initialize_expression(pwf_expression_type* expression);
void pwf_initialize_curve(pwf_curve_type* curve);
void pwf_initialize_value(pwf_data_value_type* value);

namespace pwf_1 {

// Empty texts for codes outside the tables.
std::string pwf_get_porperty_code_as_string(pwf_property_code_type code);
// The name of a named property (empty when null), else the code's text.
std::string pwf_get_porperty_code_as_string(const pwf_property_type& property);
std::string pwf_get_data_format_code_as_string(pwf_data_format_type format);
std::string pwf_get_unit_code_as_string(pwf_type_unit_type unit);
bool pwf_check_data_format_is_complex(pwf_data_format_type format);
bool pwf_check_data_format_is_parameterized(pwf_data_format_type format);
// The fixed text of a code; 8 and 9 append the given last message and " )".
std::string getReturnCodeText(pwf_return_code_type code, const std::string& serializerMessage,
                              const std::string& fileMessage);

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_PWFINTERFACE_H
