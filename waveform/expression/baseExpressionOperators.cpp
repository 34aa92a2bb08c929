#include "waveform/expression/baseExpressionOperators.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace ox3 {
namespace baseExpression {

namespace {

// Every value, function and number outside the operator table binds this tightly.
constexpr int valuePrecedence = 39;

struct cOperatorRow {
  int op;
  const char* name;
  int precedence;
};

constexpr std::array<cOperatorRow, 42> kOperators{{
    {op_increment, "++", 32}, {op_decrement, "--", 31}, {op_increment_tight, "++", 34},
    {op_decrement_tight, "--", 33}, {op_dot, ".", 35}, {op_several_dots, "...", 39}, {op_colon, ":", 8},
    {op_question, "?", 7}, {op_percent, "%", 6}, {op_arrow, "->", 36}, {op_modulo, "%", 26}, {op_mul, "*", 25},
    {op_add, "+", 24}, {op_sub, "-", 24}, {op_div, "/", 27}, {op_mul_assign, "*=", 1}, {op_add_assign, "+=", 4},
    {op_sub_assign, "-=", 3}, {op_div_assign, "/=", 2}, {op_not, "!", 28}, {op_index, "", 38},
    {op_angle_index, "", 37}, {op_negate, "-", 29}, {op_ne, "!=", 14}, {op_and, "&&", 10}, {op_lt, "<", 19},
    {op_le, "<=", 18}, {op_assign, "=", 5}, {op_eq, "==", 15}, {op_gt, ">", 21}, {op_ge, ">=", 20},
    {op_power, "^", 30}, {op_or, "||", 9}, {op_bit_not, "", 39}, {op_match, "", 17}, {op_mismatch, "", 16},
    {op_bit_or, "|", 11}, {op_bit_and, "&", 13}, {op_bit_xor, "^", 12}, {op_shift_left, "<<", 22},
    {op_shift_right, ">>", 23}, {op_range, ":", 39},
}};

const std::map<std::string, int>& functionNames() {
  static const std::map<std::string, int> names = {
      {"abs", op_abs}, {"sin", op_sin}, {"sinh", op_sinh}, {"asinh", op_asinh}, {"acosh", op_acosh},
      {"atanh", op_atanh}, {"tan", op_tan}, {"tanh", op_tanh}, {"acos", op_acos}, {"asin", op_asin},
      {"atan", op_atan}, {"cos", op_cos}, {"cosh", op_cosh}, {"sind", op_sind}, {"sinhd", op_sinhd},
      {"asinhd", op_asinhd}, {"acoshd", op_acoshd}, {"atanhd", op_atanhd}, {"tand", op_tand}, {"tanhd", op_tanhd},
      {"acosd", op_acosd}, {"asind", op_asind}, {"atand", op_atand}, {"cosd", op_cosd}, {"coshd", op_coshd},
      {"ceil", op_ceil}, {"db", op_db}, {"exp", op_exp}, {"floor", op_floor}, {"trunc", op_trunc}, {"ln", op_ln},
      {"log", op_log}, {"log10", op_log10}, {"max", op_max}, {"min", op_min}, {"pow", op_pow}, {"pwr", op_pwr},
      {"power", op_power_function}, {"round", op_round}, {"sgn", op_sgn}, {"sign", op_sign}, {"sqrt", op_sqrt},
      {"real", op_real}, {"imag", op_imag}, {"angle", op_angle}, {"magnitude", op_magnitude}, {"mag", op_mag},
      {"conj", op_conj}, {"phase", op_phase}, {"arg", op_arg}, {"argument", op_argument},
      {"derivative", op_derivative}, {"vector", op_vector}, {"fft", op_fft}, {"ifft", op_ifft},
      {"fftshift", op_fftshift}, {"ifftshift", op_ifftshift}, {"smooth_average", op_smooth_average},
      {"smooth_sgolay", op_smooth_sgolay}, {"random_seed", op_random_seed}, {"random_number", op_random_number},
      {"normal_distribution", op_normal_distribution}, {"uniform_distribution", op_uniform_distribution},
      {"bartlett", op_bartlett}, {"blackman", op_blackman}, {"blackman_periodic", op_blackman_periodic},
      {"hamming", op_hamming}, {"hamming_periodic", op_hamming_periodic}, {"hann", op_hann},
      {"hann_periodic", op_hann_periodic}, {"kaiser", op_kaiser}, {"triang", op_triang}, {"simplify", op_simplify},
      {"size", op_size}, {"poly", op_poly}, {"piecewise_poly", op_piecewise_poly},
      {"interpolate_poly", op_interpolate_poly}, {"interpolate_linear", op_interpolate_linear},
      {"interpolate_spline", op_interpolate_spline}, {"extrapolate_poly", op_extrapolate_poly},
      {"extrapolate_linear", op_extrapolate_linear}, {"extrapolate_spline", op_extrapolate_spline},
      {"strncmp", op_strncmp}, {"strcmp", op_strcmp},
  };
  return names;
}

const std::map<int, std::string>& namesOfNumbers() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> byNumber;
    for (const auto& [name, op] : functionNames()) {
      if (op != op_strcmp && op != op_strncmp) byNumber[op] = name;
    }
    byNumber[op_elab_poly] = "poly";
    byNumber[op_elab_piecewise_poly] = "piecewise_poly";
    byNumber[op_elab_complex_poly] = "poly";
    byNumber[op_elab_complex_piecewise_poly] = "piecewise_poly";
    const char* interpolations[] = {"interpolate_poly", "interpolate_spline", "extrapolate_poly",
                                    "extrapolate_spline"};
    for (int i = 0; i < 4; ++i) {
      byNumber[op_elab_interpolate_poly + i] = interpolations[i];
      byNumber[op_elab_complex_interpolate_poly + i] = interpolations[i];
    }
    byNumber[op_real_range] = ":";
    byNumber[op_complex_range] = ":";
    for (const cOperatorRow& row : kOperators) byNumber[row.op] = row.name;
    return byNumber;
  }();
  return names;
}

}  // namespace

int getPrecedence(int op) {
  for (const cOperatorRow& row : kOperators) {
    if (row.op == op) return row.precedence;
  }
  return valuePrecedence;
}

bool precedenceIsLeq(int a, int b) {
  if (a == op_colon && b == op_index) return false;
  if (a == op_index && b == op_colon) return true;
  return getPrecedence(a) <= getPrecedence(b);
}

std::string getOperatorAsString(int op) {
  const auto& names = namesOfNumbers();
  auto found = names.find(op);
  return found == names.end() ? std::string() : found->second;
}

int stringToOpFunctionType(const std::string& name) {
  const auto& names = functionNames();
  auto found = names.find(name);
  return found == names.end() ? 0 : found->second;
}

}  // namespace baseExpression
}  // namespace ox3
