#ifndef OX_WAVEFORM_EXPRESSION_BASEEXPRESSIONOPERATORS_H
#define OX_WAVEFORM_EXPRESSION_BASEEXPRESSIONOPERATORS_H

#include <string>

namespace ox3 {
namespace baseExpression {

// One number space for node kinds, operators, functions, elaborated tables,
// results and status codes. The numbers are fixed: stored trees, messages and
// every layer of the calculator rely on them.
enum op_type : int {
  op_empty = 0,
  op_failure = 1,
  op_failure_silent = 2,
  op_bad_arguments = 3,
  op_bad_first_argument = 4,
  op_bad_second_argument = 5,
  op_bad_third_argument = 6,
  op_bad_fourth_argument = 7,
  op_bad_number_of_arguments = 8,
  op_vector_sizes_differ = 9,
  op_bad_vector_index = 10,
  op_no_complex = 11,
  op_unknown_function = 12,
  op_stop = 13,
  op_incompatible_types = 14,
  op_elaborated = 15,
  op_substituted = 16,
  op_integer = 18,
  op_double = 19,
  op_complex = 20,
  op_double_vector = 21,
  op_complex_vector = 22,
  op_complex_other = 24,
  op_string = 25,
  op_quoted_string = 26,
  op_list = 30,
  op_single_quoted = 33,
  op_double_quoted = 34,
  op_back_quoted = 35,
  op_parentheses = 36,
  op_square_brackets = 37,
  op_braces = 38,
  op_angle_brackets = 39,
  op_function = 40,
  op_function_square = 41,
  op_function_braces = 42,
  op_if_then_else = 46,
  op_dot = 51,
  op_several_dots = 52,
  op_colon = 53,
  op_question = 54,
  op_percent = 55,
  op_arrow = 56,
  op_mul = 58,
  op_add = 59,
  op_sub = 60,
  op_div = 61,
  op_mul_assign = 62,
  op_add_assign = 63,
  op_sub_assign = 64,
  op_div_assign = 65,
  op_not = 66,
  op_index = 67,
  op_angle_index = 68,
  op_negate = 69,
  op_ne = 70,
  op_and = 71,
  op_lt = 72,
  op_le = 73,
  op_assign = 74,
  op_eq = 75,
  op_gt = 76,
  op_ge = 77,
  op_power = 78,
  op_or = 79,
  op_bit_not = 80,
  op_match = 81,
  op_mismatch = 82,
  op_estimate_frequency = 141,
  op_estimate_amplitude = 142,
  op_estimate_average = 143,
  op_estimate_reduction = 144,
  op_max = 154,
  op_min = 155,
  op_derivative = 178,
  op_vector = 183,
  op_fft = 184,
  op_ifft = 185,
  op_fftshift = 186,
  op_ifftshift = 187,
  op_smooth_average = 188,
  op_smooth_sgolay = 189,
  op_random_seed = 190,
  op_random_number = 191,
  op_normal_distribution = 192,
  op_uniform_distribution = 193,
  op_bartlett = 194,
  op_blackman = 195,
  op_blackman_periodic = 196,
  op_hamming = 197,
  op_hamming_periodic = 198,
  op_hann = 199,
  op_hann_periodic = 200,
  op_kaiser = 201,
  op_triang = 202,
  op_simplify = 203,
  op_size = 204,
  op_poly = 205,
  op_piecewise_poly = 206,
  op_elab_poly = 207,
  op_elab_piecewise_poly = 208,
  op_elab_complex_poly = 209,
  op_elab_complex_piecewise_poly = 210,
  op_interpolate_poly = 211,
  op_interpolate_linear = 212,
  op_interpolate_spline = 213,
  op_extrapolate_poly = 214,
  op_extrapolate_linear = 215,
  op_extrapolate_spline = 216,
  op_range = 226,
  op_real_range = 227,
  op_complex_range = 228,
  op_bit_or = 256,
  op_bit_and = 257,
  op_bit_xor = 258,
  op_shift_left = 259,
  op_shift_right = 260,
  op_strncmp = 319,
  op_strcmp = 320,
};

// Ranges that code tests with `<` and `>`.
static_assert(op_complex_vector - op_integer == 4,
              "the value kinds op_integer to op_complex_vector are contiguous");
static_assert(op_braces - op_single_quoted == 5,
              "the quotes and brackets op_single_quoted to op_braces are contiguous");

// Binding strength; higher binds tighter, 39 for every value and function.
int getPrecedence(int op);
// getPrecedence(a) <= getPrecedence(b), except that a colon always descends
// into an index: (53, 67) is false and (67, 53) true.
bool precedenceIsLeq(int a, int b);
// Operator token or function name; empty for numbers without a name.
std::string getOperatorAsString(int op);
// The built-in function of that exact, case-sensitive name, else 0.
int stringToOpFunctionType(const std::string& name);

}  // namespace baseExpression
}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_BASEEXPRESSIONOPERATORS_H
