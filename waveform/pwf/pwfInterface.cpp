/*
 * Puts the PWF records into a defined empty state and turns numeric codes into readable text. The
 * initialisers write straight into storage the caller owns; they allocate nothing and release
 * nothing. Inside pwf_1 each text function indexes a static table by the code itself, so a table's
 * order must follow the enumeration in the header. The two format checks classify a code by its
 * number alone. Nothing here keeps state between calls.
 */
#include "waveform/pwf/pwfInterface.h"

#include <iterator>

void pwf_initialize_section(pwf_section_type* section) {
  if (section != nullptr) section->mName = nullptr;
}

void pwf_initialize_property(pwf_property_type* property) {
  if (property == nullptr) return;
  property->mPropertyCode = pwf_property_none;
  property->mName = nullptr;
  property->mStringValue = nullptr;
  // The undefined marker is used instead of 0.0 because zero is a legitimate property value, a
  // temperature for instance.
  property->mDoubleValue = PWF_UNDEFINED_DOUBLE;
}

void pwf_initialize_variable_type(pwf_variable_type_type* type) {
  if (type == nullptr) return;
  type->mUnit = pwf_unit_none;
  type->mName = nullptr;
  type->mDataFormat = pwf_format_none;
  type->mVectorSize = 0;
  // Count and pointer are reset together, so a loop over the count never touches the null array.
  // The old pointer is overwritten and not freed: a record that owns its array must release it
  // before coming here.
  type->mNbOfSubTypes = 0;
  type->mSubTypes = nullptr;
}

void pwf_initialize_expression(pwf_expression_type* expression) {
  if (expression == nullptr) return;
  expression->mExpressionKind = pwf_expression_none;
  expression->mExpressionIndex = 0;
  expression->mExpressionValue = PWF_UNDEFINED_DOUBLE;
  expression->mNbOfSubExpressions = 0;
  expression->mSubExpressions = nullptr;
}

void pwf_initialize_curve(pwf_curve_type* curve) {
  if (curve == nullptr) return;
  curve->mName = nullptr;
  // -1 lies outside the range of an array index, whereas 0 would already name the first type. The
  // x axis index below follows the same rule.
  curve->mTypeIndex = -1;
  curve->mFlagSweepVariable = 0;
  curve->mNbOfValues = 0;
  curve->mXAxisTypeIndex = -1;
  // The expression is embedded in the curve, so it goes through the same helper as a free-standing
  // one and both start with identical defaults.
  pwf_initialize_expression(&curve->mExpression);
}

void pwf_initialize_value(pwf_data_value_type* value) {
  if (value == nullptr) return;
  *value = pwf_data_value_type{};
  // The assignment above has zeroed the whole record, so the three doubles must be set after it.
  // In the other order they would end as 0.0 and pass for real values.
  value->mXValue = PWF_UNDEFINED_DOUBLE;
  value->mDoubleRealValue = PWF_UNDEFINED_DOUBLE;
  value->mDoubleImagValue = PWF_UNDEFINED_DOUBLE;
}


namespace pwf_1 {

namespace {

// N is deduced from the array, so the bound follows the table when entries are added. With the 17
// unit texts, code 16 gives "logic" and code 17 gives an empty string.
template <size_t N>
std::string textAt(const char* const (&texts)[N], uint32_t code) {
  return code < N ? texts[code] : "";
}

}  // namespace

std::string pwf_get_porperty_code_as_string(pwf_property_code_type code) {
  // The empty entry at 2 belongs to pwf_property_named, whose text is the property's own name. It
  // also keeps "version" at index 3.
  static const char* const texts[] = {
      "",     "pwf version",  "",         "version",   "date",          "time",
      "organization", "pwner", "parameter", "file name", "analysis type", "temperature",
      "title", "run parameter", "run index", "analysis name"};
  return textAt(texts, code);
}

std::string pwf_get_porperty_code_as_string(const pwf_property_type& property) {
  // Only the record overload can answer for a named property, as the code alone does not carry the
  // name. A std::string must not be built from a null pointer, hence the test.
  if (property.mPropertyCode == pwf_property_named)
    return property.mName != nullptr ? property.mName : "";
  return pwf_get_porperty_code_as_string(property.mPropertyCode);
}

std::string pwf_get_data_format_code_as_string(pwf_data_format_type format) {
  // The empty entries at 14 and 15 hold places: without them "compressed_float" would slip from 16
  // to 14.
  static const char* const texts[] = {"",
                                      "string",
                                      "float",
                                      "double",
                                      "float_complex",
                                      "double_complex",
                                      "float_parameterized_float",
                                      "double_parameterized_double",
                                      "float_parameterized_float_complex",
                                      "double_parameterized_double_complex",
                                      "uint64_t",
                                      "uint8_t",
                                      "struct",
                                      "uint8_t_vector",
                                      "",
                                      "",
                                      "compressed_float",
                                      "compressed_double",
                                      "compressed_float_complex",
                                      "compressed_double_complex",
                                      "compressed_uint64_t",
                                      "compressed_delta_float",
                                      "compressed_delta_double"};
  return textAt(texts, format);
}

std::string pwf_get_unit_code_as_string(pwf_type_unit_type unit) {
  // Codes 0 and 1 share "-", so the text cannot tell a missing unit from a named one.
  static const char* const texts[] = {"-",  "-",  "s",  "hz", "v",   "vr", "vi", "vm", "vdb",
                                      "vp", "i",  "ir", "ii", "im",  "idb", "ip", "logic"};
  return textAt(texts, unit);
}

bool pwf_check_data_format_is_complex(pwf_data_format_type format) {
  // The complex codes are scattered (4, 5, 8, 9, 18 and 19), so they are listed one by one. A new
  // complex format has to be added here, or it counts as real.
  switch (format) {
    case pwf_format_float_complex:
    case pwf_format_double_complex:
    case pwf_format_float_parameterized_float_complex:
    case pwf_format_double_parameterized_double_complex:
    case pwf_format_compressed_float_complex:
    case pwf_format_compressed_double_complex:
      return true;
    default:
      return false;
  }
}

bool pwf_check_data_format_is_parameterized(pwf_data_format_type format) {
  // Relies on codes 6 to 9 being consecutive. Codes 8 and 9 pass the complex check as well.
  return format >= pwf_format_float_parameterized_float &&
         format <= pwf_format_double_parameterized_double_complex;
}

std::string getReturnCodeText(pwf_return_code_type code, const std::string& serializerMessage,
                              const std::string& fileMessage) {
  static const char* const texts[] = {"ok",
                                      "error occurred",
                                      "file not open",
                                      "file not writable",
                                      "reading failed",
                                      "writing failed",
                                      "bad version index",
                                      "error occurred in serialization",
                                      "error occurred in deserialization ( ",
                                      "file access error ( ",
                                      "end of vector / list reached",
                                      "string table error",
                                      "bad file format",
                                      "bad index",
                                      "inconsistent type definition",
                                      "inconsistent property definition",
                                      "attempting to load data from db with an empty record"};
  // The table covers codes 0 to 16. This test must stay in front of the lines that index it.
  if (code >= std::size(texts)) return "invalid return code";
  // The table text ends in an open "( ", which is closed here: the message "eof" gives "error
  // occurred in deserialization ( eof )". Code 7, the serialization error, ignores the message.
  if (code == pwf_deserialization_error) return texts[code] + serializerMessage + " )";
  if (code == pwf_file_access_error) return texts[code] + fileMessage + " )";
  return texts[code];
}

}  // namespace pwf_1
