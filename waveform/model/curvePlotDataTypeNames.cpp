/*
 * Turns storage kinds into names and cuts operator, instance and function names out of curve name
 * texts. The functions are independent of each other and keep no changing state. The text helpers
 * signal "no match" differently: two hand back the whole input, while getFunctionName gives an
 * empty string, which lets a caller tell a call such as "v(out)" from a plain name.
 */
#include "waveform/model/curvePlotDataType.h"

namespace ox3::curvePlotDataType {

// The kind's number is the index into the table, so entry 18 is "double" and the empty strings
// hold places for numbers without a name. Removing one would shift every later name.
std::string dataTypeToString(curvePlotProperties::data_type kind) {
  static const char* const names[] = {"unclear",
                                      "data_empty",
                                      "data_string",
                                      "data_uint32_string",
                                      "",
                                      "",
                                      "char",
                                      "int_8",
                                      "uint_8",
                                      "int_16",
                                      "uint_16",
                                      "int_32",
                                      "uint_32",
                                      "int_64",
                                      "uint_64",
                                      "int_128",
                                      "",
                                      "float",
                                      "double",
                                      "float_complex",
                                      "double_complex",
                                      "float_vector",
                                      "double_vector",
                                      "data_float_sweep_matrix",
                                      "data_double_sweep_matrix",
                                      "data_float_complex_sweep_matrix",
                                      "data_double_complex_sweep_matrix",
                                      "data_uint32_string_sweep_matrix",
                                      "data_constant_size_string_sweep_matrix",
                                      "parameterized_float",
                                      "parameterized_double",
                                      "parameterized_float_complex",
                                      "parameterized_double_complex",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "double_algebraic",
                                      "double_complex_algebraic",
                                      "double_smith_chart",
                                      "struct_scalar",
                                      "struct_vector"};
  const int k = static_cast<int>(kind);
  // The table decides for every number it covers, even where its entry is empty; the switch is
  // reached only by numbers outside it.
  if (k >= 0 && k < static_cast<int>(sizeof(names) / sizeof(names[0]))) return names[k];
  switch (k) {
    case curvePlotProperties::string_vector: return "string_vector";
    case curvePlotProperties::sparse_logic: return "sparse_logic";
    case curvePlotProperties::sparse_logic_vector: return "sparse_logic_vector";
    case curvePlotProperties::sparse_logic_with_strength: return "sparse_logic_with_strength";
    case curvePlotProperties::parameterized_discrete: return "parameterized discrete";
    case curvePlotProperties::sparse_discrete: return "sparse discrete";
    case curvePlotProperties::discrete: return "discrete";
    default: return std::string();
  }
}

// "v(out)" gives "v", and a text that starts with "(" gives an empty string.
std::string getOperator(const std::string& text) {
  const size_t open = text.find('(');
  return open == std::string::npos ? text : text.substr(0, open);
}

// The rightmost separator wins, whichever of the three it is: in "x1.x2:out" the ":" at 5 beats
// the "." at 2, giving "out". A final "." or "," is passed over, so "a:b." gives "b.".
std::string getLastPartOfInstance(const std::string& text) {
  if (text.empty()) return text;
  const size_t last = text.size() - 1;
  size_t p = text.rfind(':');
  for (char separator : {'.', ','}) {
    const size_t at = text.rfind(separator);
    if (at != std::string::npos && at != last && (p == std::string::npos || at > p)) p = at;
  }
  if (p == std::string::npos || p == last) return text;
  return text.substr(p + 1);
}

// The search starts at index 1 so that the name has at least one character: "(x)" gives an empty
// string, and "v()" gives "v".
std::string getFunctionName(const cOxString& text) {
  if (text.size() <= 2) return std::string();
  const size_t open = text.find('(', 1);
  if (open == std::string::npos || text.find(')', open + 1) == std::string::npos) return std::string();
  return text.substr(0, open);
}

}  // namespace ox3::curvePlotDataType
