#include "waveform/expression/baseExpressionOperators.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace ox3 {
namespace baseExpression {

namespace {

struct cOperatorRow {
  int op;
  const char* name;
  int precedence;
};

constexpr std::array<cOperatorRow, 42> kOperators{{
    {47, "++", 32}, {48, "--", 31}, {49, "++", 34},  {50, "--", 33},  {51, ".", 35},   {52, "...", 39},
    {53, ":", 8},   {54, "?", 7},   {55, "%", 6},    {56, "->", 36},  {57, "%", 26},   {58, "*", 25},
    {59, "+", 24},  {60, "-", 24},  {61, "/", 27},   {62, "*=", 1},   {63, "+=", 4},   {64, "-=", 3},
    {65, "/=", 2},  {66, "!", 28},  {67, "", 38},    {68, "", 37},    {69, "-", 29},   {70, "!=", 14},
    {71, "&&", 10}, {72, "<", 19},  {73, "<=", 18},  {74, "=", 5},    {75, "==", 15},  {76, ">", 21},
    {77, ">=", 20}, {78, "^", 30},  {79, "||", 9},   {80, "", 39},    {81, "", 17},    {82, "", 16},
    {256, "|", 11}, {257, "&", 13}, {258, "^", 12},  {259, "<<", 22}, {260, ">>", 23}, {226, ":", 39},
}};

const std::map<std::string, int>& functionNames() {
  static const std::map<std::string, int> names = {
      {"abs", 113},          {"sin", 114},
      {"sinh", 115},         {"asinh", 116},
      {"acosh", 117},        {"atanh", 118},
      {"tan", 119},          {"tanh", 120},
      {"acos", 121},         {"asin", 122},
      {"atan", 123},         {"cos", 124},
      {"cosh", 125},         {"sind", 126},
      {"sinhd", 127},        {"asinhd", 128},
      {"acoshd", 129},       {"atanhd", 130},
      {"tand", 131},         {"tanhd", 132},
      {"acosd", 133},        {"asind", 134},
      {"atand", 135},        {"cosd", 136},
      {"coshd", 137},        {"ceil", 138},
      {"db", 139},           {"exp", 140},
      {"floor", 145},        {"trunc", 148},
      {"ln", 151},           {"log", 152},
      {"log10", 153},        {"max", 154},
      {"min", 155},          {"pow", 156},
      {"pwr", 160},          {"power", 161},
      {"round", 162},        {"sgn", 163},
      {"sign", 164},         {"sqrt", 165},
      {"real", 167},         {"imag", 168},
      {"angle", 169},        {"magnitude", 170},
      {"mag", 171},          {"conj", 172},
      {"phase", 173},        {"arg", 174},
      {"argument", 175},     {"derivative", 178},
      {"vector", 183},       {"fft", 184},
      {"ifft", 185},         {"fftshift", 186},
      {"ifftshift", 187},    {"smooth_average", 188},
      {"smooth_sgolay", 189}, {"random_seed", 190},
      {"random_number", 191}, {"normal_distribution", 192},
      {"uniform_distribution", 193}, {"bartlett", 194},
      {"blackman", 195},     {"blackman_periodic", 196},
      {"hamming", 197},      {"hamming_periodic", 198},
      {"hann", 199},         {"hann_periodic", 200},
      {"kaiser", 201},       {"triang", 202},
      {"simplify", 203},     {"size", 204},
      {"poly", 205},         {"piecewise_poly", 206},
      {"interpolate_poly", 211}, {"interpolate_linear", 212},
      {"interpolate_spline", 213}, {"extrapolate_poly", 214},
      {"extrapolate_linear", 215}, {"extrapolate_spline", 216},
      {"strncmp", 319},      {"strcmp", 320},
  };
  return names;
}

const std::map<int, std::string>& namesOfNumbers() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> byNumber;
    for (const auto& [name, op] : functionNames()) {
      if (op != op_strcmp && op != op_strncmp) byNumber[op] = name;
    }
    byNumber[207] = "poly";
    byNumber[208] = "piecewise_poly";
    byNumber[209] = "poly";
    byNumber[210] = "piecewise_poly";
    const char* interpolations[] = {"interpolate_poly", "interpolate_spline", "extrapolate_poly",
                                    "extrapolate_spline"};
    for (int i = 0; i < 4; ++i) {
      byNumber[217 + i] = interpolations[i];
      byNumber[221 + i] = interpolations[i];
    }
    byNumber[227] = ":";
    byNumber[228] = ":";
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
  return 39;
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
