#include "waveform/expression/cWaveformExpression.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <sstream>

#include "waveform/operators/baseExpressionTableOperators.h"

namespace ox3 {

using namespace baseExpression;

std::string expressionLowerCase(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool expressionHasUpperCase(const std::string& text) {
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

bool expressionValueIsDefined(double value) {
  int kind = std::fpclassify(value);
  return kind == FP_NORMAL || kind == FP_ZERO;
}

namespace {

bool isSingleOperandKind(int op) {
  return op == op_single_quoted || op == op_double_quoted || op == op_back_quoted ||
         op == op_parentheses || op == op_braces;
}

}  // namespace

template <class T>
cBaseExpression<T>::cBaseExpression(const std::string& name) : m_operator(op_string), m_stringValues{name} {}
template <class T>
cBaseExpression<T>::cBaseExpression(double value) : m_operator(op_double), m_doubleValues{value} {}
template <class T>
cBaseExpression<T>::cBaseExpression(double re, double im) : m_operator(op_complex), m_doubleValues{re, im} {}
template <class T>
cBaseExpression<T>::cBaseExpression(const double_complex& value)
    : m_operator(op_complex), m_doubleValues{value.re, value.im} {}
template <class T>
cBaseExpression<T>::cBaseExpression(const float_complex& value)
    : m_operator(op_complex), m_doubleValues{value.re, value.im} {}
template <class T>
cBaseExpression<T>::cBaseExpression(op_type op, const T& operand) : m_operator(op), m_operands{operand} {}
template <class T>
cBaseExpression<T>::cBaseExpression(op_type op, const T& a, const T& b) : m_operator(op), m_operands{a, b} {}

template <class T>
size_t cBaseExpression<T>::childSize(size_t i) const {
  return i < m_operands.size() ? m_operands[i].size() : 0;
}

template <class T>
int cBaseExpression<T>::getChildOperator(size_t i) const {
  return i < m_operands.size() ? m_operands[i].getOperator() : 0;
}

template <class T>
size_t cBaseExpression<T>::getTotalSize() const {
  if (m_operands.empty()) return 1;
  size_t total = 0;
  for (const T& operand : m_operands) total += operand.getTotalSize();
  return total;
}

template <class T>
bool cBaseExpression<T>::checkIsNumber() const {
  return m_operator == op_integer || m_operator == op_double || m_operator == op_complex;
}

template <class T>
bool cBaseExpression<T>::checkChildIsNumber(size_t i) const {
  return i < m_operands.size() && m_operands[i].checkIsNumber();
}

template <class T>
bool cBaseExpression<T>::checkIsComplex() const {
  switch (m_operator) {
    case op_complex:
    case op_complex_vector:
    case op_complex_other:
    case op_elab_complex_poly:
    case op_elab_complex_piecewise_poly:
    case op_complex_range: return true;
    default:
      break;
  }
  return std::any_of(m_operands.begin(), m_operands.end(), [](const T& o) { return o.checkIsComplex(); });
}

template <class T>
bool cBaseExpression<T>::checkIfExpressionIsUndefined() const {
  if (m_operator >= op_integer && m_operator <= op_complex_vector) {
    return std::any_of(m_doubleValues.begin(), m_doubleValues.end(),
                       [](double v) { return !expressionValueIsDefined(v); });
  }
  return std::any_of(m_operands.begin(), m_operands.end(),
                     [](const T& o) { return o.checkIfExpressionIsUndefined(); });
}

template <class T>
bool cBaseExpression<T>::checkRequiresBrackets() const {
  return m_operands.size() >= 2 || m_operator == op_complex;
}

template <class T>
bool cBaseExpression<T>::getAsDouble(double& out) const {
  if (m_operator == op_integer || m_operator == op_double) {
    if (m_doubleValues.size() != 1) return false;
    out = m_doubleValues[0];
    return true;
  }
  if (m_operator == op_complex) {
    if (m_doubleValues.size() != 2 || m_doubleValues[1] != 0.0) return false;
    out = m_doubleValues[0];
    return true;
  }
  if (isSingleOperandKind(m_operator) && m_operands.size() == 1) return m_operands[0].getAsDouble(out);
  out = NAN;
  return false;
}

template <class T>
bool cBaseExpression<T>::getChildAsDouble(size_t i, double& out) const {
  return i < m_operands.size() && m_operands[i].getAsDouble(out);
}

template <class T>
bool cBaseExpression<T>::getAsComplex(double& re, double& im) const {
  if (m_operator == op_integer || m_operator == op_double) {
    if (m_doubleValues.size() != 1) return false;
    re = m_doubleValues[0];
    im = 0.0;
    return true;
  }
  if (m_operator == op_complex) {
    if (m_doubleValues.size() != 2) return false;
    re = m_doubleValues[0];
    im = m_doubleValues[1];
    return true;
  }
  if (isSingleOperandKind(m_operator) && m_operands.size() == 1) return m_operands[0].getAsComplex(re, im);
  re = im = NAN;
  return false;
}

template <class T>
bool cBaseExpression<T>::getAsComplex(double_complex& out) const {
  return getAsComplex(out.re, out.im);
}

template <class T>
bool cBaseExpression<T>::getChildAsComplex(size_t i, double& re, double& im) const {
  if (i >= m_operands.size()) {
    re = im = NAN;
    return false;
  }
  return m_operands[i].getAsComplex(re, im);
}

template <class T>
bool cBaseExpression<T>::getAsInteger(int& out) const {
  if (m_operator == op_integer || m_operator == op_double) {
    if (m_doubleValues.size() != 1) return false;
    double v = std::trunc(m_doubleValues[0]);
    // Converting NaN, infinities or values outside int is undefined.
    if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX)) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (isSingleOperandKind(m_operator) && m_operands.size() == 1) return m_operands[0].getAsInteger(out);
  return false;
}

template <class T>
bool cBaseExpression<T>::getAsStringIfStringType(std::string& out) const {
  if ((m_operator != op_string && m_operator != op_quoted_string) || m_stringValues.size() != 1) return false;
  out = m_stringValues[0];
  return true;
}

template <class T>
bool cBaseExpression<T>::getAsString(std::string& out) const {
  if (m_operator == op_integer && m_doubleValues.size() == 1) {
    int value = 0;
    if (!getAsInteger(value)) return false;
    out = std::to_string(value);
    return true;
  }
  if (m_operator == op_double && m_doubleValues.size() == 1) {
    std::ostringstream text;
    text << m_doubleValues[0];
    out = text.str();
    return true;
  }
  if (getAsStringIfStringType(out)) return true;
  if (m_operator >= op_single_quoted && m_operator <= op_braces &&
      m_operator != op_square_brackets && m_operands.size() == 1) {
    return m_operands[0].getAsString(out);
  }
  return false;
}

template <class T>
bool cBaseExpression<T>::getFunctionName(std::string& out) const {
  if (m_operator != op_function || m_stringValues.size() != 1) return false;
  out = m_stringValues[0];
  return !out.empty();
}

template <class T>
bool cBaseExpression<T>::getLhsFunctionName(std::string& out) const {
  return m_operator == op_assign && m_operands.size() == 2 && m_operands[0].getFunctionName(out);
}

template <class T>
bool cBaseExpression<T>::getLhsVariableName(std::string& out) const {
  if (m_operator != op_assign || m_operands.size() != 2) return false;
  const T& lhs = m_operands[0];
  if (lhs.getOperator() != op_string || lhs.size() != 0 || lhs.stringValues().size() != 1) return false;
  out = lhs.stringValues()[0];
  return !out.empty();
}

template <class T>
bool cBaseExpression<T>::getVectorName(std::string& out) const {
  if (m_operator != op_index || m_operands.size() != 2) return false;
  return m_operands[0].getAsString(out) && !out.empty();
}

template <class T>
bool cBaseExpression<T>::getLhsVectorName(std::string& out) const {
  return m_operator == op_assign && m_operands.size() == 2 && m_operands[0].getVectorName(out);
}

template <class T>
void cBaseExpression<T>::clear() {
  m_operator = op_empty;
  m_operands.clear();
  m_doubleValues.clear();
  m_stringValues.clear();
}

template <class T>
void cBaseExpression<T>::pushDoubleValues(const std::vector<double>& values) {
  m_doubleValues.insert(m_doubleValues.end(), values.begin(), values.end());
}

template <class T>
void cBaseExpression<T>::pushDoubleValues(const std::vector<double_complex>& values) {
  m_doubleValues.reserve(m_doubleValues.size() + 2 * values.size());
  for (const double_complex& v : values) {
    m_doubleValues.push_back(v.re);
    m_doubleValues.push_back(v.im);
  }
}

template <class T>
void cBaseExpression<T>::undefineDoubleValues() {
  std::fill(m_doubleValues.begin(), m_doubleValues.end(), NAN);
}

template <class T>
void cBaseExpression<T>::convertComplexToDouble() {
  if (m_operator != op_complex || m_doubleValues.size() != 2) return;
  m_operator = op_double;
  m_doubleValues.resize(1);
}

template <class T>
void cBaseExpression<T>::extendDoubleToComplex() {
  if (m_operator != op_double || m_doubleValues.size() != 1) return;
  m_operator = op_complex;
  m_doubleValues.push_back(0.0);
}

template <class T>
void cBaseExpression<T>::extendToDoubleVector() {
  if (m_operator != op_double_vector) return;
  std::vector<double> pairs;
  pairs.reserve(2 * m_doubleValues.size());
  for (double v : m_doubleValues) {
    pairs.push_back(v);
    pairs.push_back(std::isnan(v) ? NAN : 0.0);
  }
  m_doubleValues.swap(pairs);
  m_operator = op_complex_vector;
}

template <class T>
void cBaseExpression<T>::extendToExpressionVector() {
  if (m_operator != op_double_vector && m_operator != op_complex_vector) return;
  m_operands.clear();
  if (m_operator == op_double_vector) {
    for (double v : m_doubleValues) m_operands.push_back(T(v));
  } else {
    for (size_t i = 0; i + 1 < m_doubleValues.size(); i += 2) {
      m_operands.push_back(T(m_doubleValues[i], m_doubleValues[i + 1]));
    }
  }
  m_doubleValues.clear();
  m_operator = op_list;
}

template <class T>
void cBaseExpression<T>::pushOperand(const std::vector<T>& nodes) {
  m_operands.reserve(m_operands.size() + nodes.size());
  for (const T& node : nodes) {
    if (node.getOperator() == op_parentheses) {
      pushOperand(node.operands());
    } else {
      m_operands.push_back(node);
    }
  }
}

// ---- printing

template <class T>
void cBaseExpression<T>::printDoubleValue(std::ostream& out, double x) {
  if (std::isnan(x)) {
    out << "undef";
  } else {
    out << x;
  }
}

template <class T>
void cBaseExpression<T>::printComplexValue(std::ostream& out, double re, double im) {
  printDoubleValue(out, re);
  if (im == 0.0) {
    out << "+0*j";
  } else if (!expressionValueIsDefined(im)) {
    out << "+";
    printDoubleValue(out, im);
    out << "*j";
  } else if (im < 0) {
    out << im << "*j";
  } else {
    out << "+" << im << "*j";
  }
}

template <class T>
void cBaseExpression<T>::printDoubleValuesAsVecor(std::ostream& out, size_t from, size_t to) const {
  out << "[";
  size_t last = std::min(to, m_doubleValues.size());
  for (size_t i = from; i < last; ++i) {
    if (i != from) out << ",";
    printDoubleValue(out, m_doubleValues[i]);
  }
  out << "]";
}

template <class T>
void cBaseExpression<T>::printComplexValuesAsVecor(std::ostream& out, size_t from, size_t to) const {
  out << "[";
  size_t last = std::min(to, m_doubleValues.size());
  for (size_t i = from; i < last; i += 2) {
    if (i != from) out << ",";
    printComplexValue(out, m_doubleValues[i], i + 1 < m_doubleValues.size() ? m_doubleValues[i + 1] : NAN);
  }
  out << "]";
}

template <class T>
void cBaseExpression<T>::printList(std::ostream& out, size_t from, size_t to, const char* separator) const {
  size_t last = std::min(to, m_operands.size());
  for (size_t i = from; i < last; ++i) {
    if (i != from) out << separator;
    m_operands[i].print(out);
  }
}

template <class T>
void cBaseExpression<T>::printFunction(std::ostream& out, const std::string& name, const char* open,
                                       const char* close) const {
  out << name << open;
  printList(out);
  out << close;
}

template <class T>
void cBaseExpression<T>::printOperand(std::ostream& out, size_t i, bool brackets) const {
  if (i >= m_operands.size()) return;
  bool bracket = brackets && m_operands[i].checkRequiresBrackets();
  if (bracket) out << "(";
  m_operands[i].print(out);
  if (bracket) out << ")";
}

template <class T>
void cBaseExpression<T>::printBinary(std::ostream& out, const char* token) const {
  printFirstOperand(out, true);
  out << token;
  printSecondOperand(out, true);
}

template <class T>
void cBaseExpression<T>::printElaboratedRealInterpolation(std::ostream& out) const {
  const auto& d = m_doubleValues;
  out << getTypeAsString() << "(";
  printFirstOperand(out, true);
  out << ",";
  size_t n = 0;
  if (!d.empty() && baseExpressionOperator::table::readIndex(d[0], d.size(), n) && d.size() >= 2 * n + 3) {
    printDoubleValuesAsVecor(out, 1, n + 2);
    out << ",";
    printDoubleValuesAsVecor(out, n + 2, 2 * n + 3);
  } else {
    out << "[],[]";
  }
  out << ")";
}

template <class T>
void cBaseExpression<T>::printElaboratedComplexInterpolation(std::ostream& out) const {
  const auto& d = m_doubleValues;
  out << getTypeAsString() << "(";
  printFirstOperand(out, true);
  out << ",";
  size_t n = 0;
  if (!d.empty() && baseExpressionOperator::table::readIndex(d[0], d.size(), n) && d.size() >= 3 * n + 4) {
    printDoubleValuesAsVecor(out, 1, n + 2);
    out << ",";
    printComplexValuesAsVecor(out, n + 2, 3 * n + 4);
  } else {
    out << "[],[]";
  }
  out << ")";
}

template <class T>
void cBaseExpression<T>::printRealPiecewisePoly(std::ostream& out, bool complex) const {
  out << "piecewise_poly(";
  printFirstOperand(out, true);
  out << ",[";
  const baseExpressionOperator::table::cPiecewiseLayout layout(m_doubleValues);
  const size_t n = layout.pieces();
  if (n == 0) {
    out << "])";
    return;
  }
  for (size_t k = 0; k <= n; ++k) {
    if (k != 0) out << ",";
    printDoubleValue(out, layout.breakpoint(k));
  }
  out << "],[";
  for (size_t k = 1; k <= n; ++k) {
    if (k != 1) out << ",";
    if (complex) {
      printComplexValuesAsVecor(out, layout.position(k - 1) + 1, layout.position(k));
    } else {
      printDoubleValuesAsVecor(out, layout.position(k - 1) + 1, layout.position(k));
    }
  }
  out << "])";
}

namespace {

// A run of kind numbers, first to last.
struct cPrintedKinds {
  int first;
  int last;
  bool holds(int op) const { return op >= first && op <= last; }
};

// Elaborated sample and spline tables, in the order interpolate_poly,
// interpolate_spline, extrapolate_poly, extrapolate_spline.
constexpr cPrintedKinds kElabRealInterpolations{op_elab_interpolate_poly, op_elab_extrapolate_spline};
constexpr cPrintedKinds kElabComplexInterpolations{op_elab_complex_interpolate_poly,
                                                   op_elab_complex_extrapolate_spline};
// The built-in functions that print as a call by name: from "abs" on.
constexpr cPrintedKinds kNamedFunctions{op_abs, op_piecewise_poly};
constexpr cPrintedKinds kNamedInterpolations{op_interpolate_poly, op_extrapolate_spline};

// How a bracket or call kind prints its list; a null name stands for the
// node's own name.
struct cPrintedBrackets {
  int op;
  const char* name;
  const char* open;
  const char* close;
};

const cPrintedBrackets* printedBracketsOf(int op) {
  static const cPrintedBrackets table[] = {
      {op_list, "", "[", "]"},           {op_square_brackets, "", "[", "]"}, {op_single_quoted, "", "'", "'"},
      {op_double_quoted, "", "\"", "\""}, {op_back_quoted, "", "`", "`"},   {op_parentheses, "", "(", ")"},
      {op_braces, "", "{", "}"},         {op_angle_brackets, "", "<", ">"},  {op_function, nullptr, "(", ")"},
      {op_function_square, nullptr, "[", "]"}, {op_function_braces, nullptr, "{", "}"},
      {op_strcmp, "strcmp", "(", ")"},   {op_strncmp, "strncmp", "(", ")"},
  };
  for (const cPrintedBrackets& row : table)
    if (row.op == op) return &row;
  return nullptr;
}

const char* binaryOperatorToken(int op) {
  static const std::map<int, const char*> tokens = {
      {op_dot, "."},          {op_colon, ":"},         {op_question, "?"},      {op_percent, "%"},
      {op_arrow, "->"},       {op_mul, "*"},           {op_add, "+"},           {op_div, "/"},
      {op_mul_assign, "*="},  {op_add_assign, "+="},   {op_sub_assign, "-="},   {op_div_assign, "/="},
      {op_ne, "!="},          {op_and, "&&"},          {op_lt, "<"},            {op_le, "<="},
      {op_eq, "=="},          {op_gt, ">"},            {op_ge, ">="},           {op_power, "^"},
      {op_or, "||"},          {op_match, "=~"},        {op_mismatch, "!~"},     {op_bit_or, "|"},
      {op_bit_and, "&"}};
  auto token = tokens.find(op);
  return token == tokens.end() ? nullptr : token->second;
}

}  // namespace

template <class T>
void cBaseExpression<T>::print(std::ostream& out) const {
  if (printIfValue(out) || printIfBracketsOrCall(out) || printIfPrefixOrIndex(out) ||
      printIfElaboratedTable(out) || printIfRange(out))
    return;
  if (const char* token = binaryOperatorToken(m_operator)) {
    printBinary(out, token);
    return;
  }
  if (kNamedFunctions.holds(m_operator) || kNamedInterpolations.holds(m_operator))
    printFunction(out, getTypeAsString(), "(", ")");
}

template <class T>
bool cBaseExpression<T>::printIfValue(std::ostream& out) const {
  const auto& d = m_doubleValues;
  switch (m_operator) {
    case op_integer:
      if (d.empty()) return true;
      if (expressionValueIsDefined(d[0]) && std::fabs(d[0]) < 9.2e18) {
        out << static_cast<long long>(d[0]);
      } else {
        printDoubleValue(out, d[0]);
      }
      return true;
    case op_double:
      if (!d.empty()) printDoubleValue(out, d[0]);
      return true;
    case op_complex:
      if (d.size() >= 2) printComplexValue(out, d[0], d[1]);
      return true;
    case op_double_vector:
      printDoubleValuesAsVecor(out);
      return true;
    case op_complex_vector:
      printComplexValuesAsVecor(out);
      return true;
    case op_string:
      if (!m_stringValues.empty()) out << m_stringValues[0];
      return true;
    case op_quoted_string:
      if (!m_stringValues.empty()) out << '"' << m_stringValues[0] << '"';
      return true;
    case op_several_dots:
      out << "...";
      return true;
    default:
      return false;
  }
}

template <class T>
bool cBaseExpression<T>::printIfBracketsOrCall(std::ostream& out) const {
  const cPrintedBrackets* brackets = printedBracketsOf(m_operator);
  if (brackets == nullptr) return false;
  if (brackets->name != nullptr) {
    printFunction(out, brackets->name, brackets->open, brackets->close);
  } else if (!m_stringValues.empty()) {
    printFunction(out, m_stringValues[0], brackets->open, brackets->close);
  }
  return true;
}

template <class T>
bool cBaseExpression<T>::printIfPrefixOrIndex(std::ostream& out) const {
  switch (m_operator) {
    case op_sub:
      if (m_operands.size() == 2) {
        printBinary(out, "-");
      } else if (m_operands.size() == 1) {
        out << "-";
        printFirstOperand(out, true);
      }
      return true;
    case op_not:
    case op_negate:
    case op_bit_not:
      out << (m_operator == op_not ? "!" : m_operator == op_negate ? "-" : "~");
      printFirstOperand(out, true);
      return true;
    case op_index:
    case op_angle_index:
      printFirstOperand(out, false);
      out << (m_operator == op_index ? "[" : "<");
      printList(out, 1, SIZE_MAX, ",");
      out << (m_operator == op_index ? "]" : ">");
      return true;
    case op_assign:
      printFirstOperand(out, false);
      out << "=";
      printSecondOperand(out, false);
      return true;
    default:
      return false;
  }
}

template <class T>
bool cBaseExpression<T>::printIfElaboratedTable(std::ostream& out) const {
  const int op = m_operator;
  if (op == op_elab_poly || op == op_elab_complex_poly) {
    out << "poly(";
    printFirstOperand(out, true);
    out << ",";
    if (op == op_elab_poly) {
      printDoubleValuesAsVecor(out);
    } else {
      printComplexValuesAsVecor(out);
    }
    out << ")";
    return true;
  }
  if (op == op_elab_piecewise_poly || op == op_elab_complex_piecewise_poly) {
    printRealPiecewisePoly(out, op == op_elab_complex_piecewise_poly);
    return true;
  }
  if (kElabRealInterpolations.holds(op)) {
    printElaboratedRealInterpolation(out);
    return true;
  }
  if (kElabComplexInterpolations.holds(op)) {
    printElaboratedComplexInterpolation(out);
    return true;
  }
  return false;
}

template <class T>
bool cBaseExpression<T>::printIfRange(std::ostream& out) const {
  const auto& d = m_doubleValues;
  switch (m_operator) {
    case op_range:
      printFirstOperand(out, true);
      out << ":";
      printSecondOperand(out, true);
      if (m_operands.size() == 3) {
        out << ":";
        printThirdOperand(out, true);
      }
      return true;
    case op_real_range:
      if (d.size() < 2) return true;
      printDoubleValue(out, d[0]);
      out << ":";
      printDoubleValue(out, d[1]);
      if (d.size() >= 3) {
        out << ":";
        printDoubleValue(out, d[2]);
      }
      return true;
    case op_complex_range:
      if (d.size() < 4) return true;
      printComplexValue(out, d[0], d[1]);
      out << ":";
      printComplexValue(out, d[2], d[3]);
      if (d.size() >= 6) {
        out << ":";
        printComplexValue(out, d[4], d[5]);
      }
      return true;
    default:
      return false;
  }
}

template <class T>
std::string cBaseExpression<T>::getExpressionAsString() const {
  std::ostringstream text;
  print(text);
  return text.str();
}

template <class T>
std::string cBaseExpression<T>::getExpressionAsString(size_t maxLength) const {
  std::string text = getExpressionAsString();
  if (text.size() > maxLength) {
    text.resize(maxLength);
    text += "...";
  }
  return text;
}

// ---- names and substitution

template <class T>
void cBaseExpression<T>::computeVariableNames(std::set<std::string>& names) const {
  if (m_operator == op_string && !m_stringValues.empty()) names.insert(m_stringValues[0]);
  for (const T& operand : m_operands) operand.computeVariableNames(names);
}

template <class T>
bool cBaseExpression<T>::getFunctionNameAndArguments(std::string& name, std::set<std::string>& arguments,
                                                     bool caseSensitive) const {
  if (m_operator != op_function || m_stringValues.size() != 1) return false;
  name = m_stringValues[0];
  arguments.clear();
  for (const T& operand : m_operands) {
    if (operand.getOperator() != op_string || operand.stringValues().size() != 1) return false;
    const std::string& argument = operand.stringValues()[0];
    arguments.insert(caseSensitive ? argument : expressionLowerCase(argument));
  }
  return !name.empty();
}

template <class T>
bool cBaseExpression<T>::getLhsFunctionNameAndArguments(std::string& name, std::set<std::string>& arguments,
                                                        bool caseSensitive) const {
  if (m_operator != op_assign || m_operands.size() != 2) return false;
  return m_operands[0].getFunctionNameAndArguments(name, arguments, caseSensitive);
}

template <class T>
bool cBaseExpression<T>::substituteFunctionArguments(const std::vector<T>& formals, const std::vector<T>& actuals,
                                                     bool caseSensitive) {
  if (formals.size() != actuals.size()) return false;
  if (formals.empty()) return true;
  std::map<std::string, unsigned> map;
  for (unsigned i = 0; i < formals.size(); ++i) {
    if (formals[i].getOperator() != op_string || formals[i].stringValues().size() != 1) return false;
  }
  for (unsigned i = 0; i < formals.size(); ++i) {
    const std::string& name = formals[i].stringValues()[0];
    map.emplace(caseSensitive ? name : expressionLowerCase(name), i);
  }
  substituteImpl(map, actuals, caseSensitive);
  return true;
}

template <class T>
void cBaseExpression<T>::substituteImpl(const std::map<std::string, unsigned>& map, const std::vector<T>& actuals,
                                        bool caseSensitive) {
  if (m_operator == op_string && m_stringValues.size() == 1) {
    auto found = map.find(caseSensitive ? m_stringValues[0] : expressionLowerCase(m_stringValues[0]));
    if (found != map.end()) {
      T copy = actuals[found->second];
      *this = std::move(copy);
    }
    return;
  }
  for (T& operand : m_operands) operand.substituteImpl(map, actuals, caseSensitive);
}

template <class T>
bool cBaseExpression<T>::substituteSingleFunctionArgument(const T& arguments, bool caseSensitive) {
  if (arguments.size() == 0) return true;
  if (arguments.size() > 1) return false;
  std::set<std::string> names;
  computeVariableNames(names);
  if (names.empty()) return true;
  if (names.size() > 1) return false;
  std::map<std::string, unsigned> map{{caseSensitive ? *names.begin() : expressionLowerCase(*names.begin()), 0}};
  substituteImpl(map, arguments.operands(), caseSensitive);
  return true;
}

// ---- vector elements

template <class T>
void cBaseExpression<T>::growTo(size_t count) {
  if (m_operator == op_complex_vector) {
    while (m_doubleValues.size() < 2 * count) m_doubleValues.push_back(NAN);
  } else if (m_operator == op_list) {
    if (m_operands.size() < count) m_operands.resize(count);
  } else if (m_operator == op_double_vector) {
    if (m_doubleValues.size() < count) m_doubleValues.resize(count, NAN);
  }
}

template <class T>
bool cBaseExpression<T>::assignVectorValue(int index, const T& value) {
  if (index < 0) return false;
  if (m_operator != op_double_vector && m_operator != op_complex_vector && m_operator != op_list) return false;
  double re = NAN, im = NAN;
  if (value.getOperator() == op_double && value.doubleSize() == 1) {
    re = value.doubleValues()[0];
    im = std::isnan(re) ? NAN : 0.0;
  } else if (value.getOperator() == op_complex && value.doubleSize() == 2) {
    extendToDoubleVector();
    re = value.doubleValues()[0];
    im = value.doubleValues()[1];
  } else {
    extendToExpressionVector();
  }
  size_t i = static_cast<size_t>(index);
  growTo(i + 1);
  if (m_operator == op_complex_vector) {
    m_doubleValues[2 * i] = re;
    m_doubleValues[2 * i + 1] = im;
  } else if (m_operator == op_list) {
    m_operands[i] = value;
  } else {
    m_doubleValues[i] = re;
  }
  return true;
}

template <class T>
bool cBaseExpression<T>::assignVectorValues(int start, int step, int end, const T& value) {
  if (m_operator != op_double_vector && m_operator != op_complex_vector && m_operator != op_list) return false;
  if (start < 0 || end < 0 || step == 0) return false;
  bool elementMode = false;
  double re = NAN, im = NAN;
  int kind = value.getOperator();
  if (kind == op_double && value.doubleSize() == 1) {
    re = value.doubleValues()[0];
    im = std::isnan(re) ? NAN : 0.0;
  } else if (kind == op_complex && value.doubleSize() == 2) {
    extendToDoubleVector();
    re = value.doubleValues()[0];
    im = value.doubleValues()[1];
  } else if (kind == op_complex_vector) {
    extendToDoubleVector();
    elementMode = true;
  } else if (kind == op_double_vector) {
    elementMode = true;
  } else if (kind == op_list) {
    extendToExpressionVector();
    elementMode = true;
  } else {
    extendToExpressionVector();
  }
  // A vector value into a list target takes its elements as number nodes.
  T source = value;
  if (elementMode && m_operator == op_list) source.extendToExpressionVector();
  growTo(static_cast<size_t>(std::max(start, end)) + 1);
  bool written = false;
  size_t k = 0;
  for (long long t = start; step > 0 ? t <= end : t >= end; t += step, ++k) {
    size_t i = static_cast<size_t>(t);
    if (m_operator == op_complex_vector) {
      double r = re, m = im;
      if (elementMode) {
        const auto& sv = source.doubleValues();
        if (source.getOperator() == op_complex_vector && 2 * k + 1 < sv.size()) {
          r = sv[2 * k];
          m = sv[2 * k + 1];
        } else if (source.getOperator() == op_double_vector && k < sv.size()) {
          r = sv[k];
          m = std::isnan(r) ? NAN : 0.0;
        } else {
          r = m = NAN;
        }
      }
      m_doubleValues[2 * i] = r;
      m_doubleValues[2 * i + 1] = m;
    } else if (m_operator == op_list) {
      if (elementMode) {
        m_operands[i] = k < source.size() ? source.operands()[k] : T();
      } else {
        m_operands[i] = value;
      }
    } else {
      m_doubleValues[i] = elementMode ? (k < source.doubleSize() ? source.doubleValues()[k] : NAN) : re;
    }
    written = true;
  }
  return written;
}

template class cBaseExpression<cWaveformExpression>;

}  // namespace ox3
