#ifndef OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSION_H
#define OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSION_H

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "waveform/expression/baseExpressionOperators.h"

namespace ox3 {

// One node of a calculator expression: an operator application, a function
// call, a literal or the slot that holds a result, told apart by its kind
// (baseExpression::op_type). The evaluator overwrites nodes in place with
// their values. Copies are deep; operands are owned by value. Trees built by
// the parser are at most a few thousand levels deep, which every recursive
// operation here relies on. Nothing here throws or logs.
template <class T>
class cBaseExpression {
 public:
  using op_type = int;

  cBaseExpression() = default;
  explicit cBaseExpression(const std::string& name);
  explicit cBaseExpression(double value);
  cBaseExpression(double re, double im);
  explicit cBaseExpression(const double_complex& value);
  explicit cBaseExpression(const float_complex& value);
  cBaseExpression(op_type op, const T& operand);
  cBaseExpression(op_type op, const T& a, const T& b);

  // ---- fields
  op_type getOperator() const { return m_operator; }
  void setOperator(op_type op) { m_operator = op; }
  std::vector<T>& operands() { return m_operands; }
  const std::vector<T>& operands() const { return m_operands; }
  std::vector<double>& doubleValues() { return m_doubleValues; }
  const std::vector<double>& doubleValues() const { return m_doubleValues; }
  std::vector<std::string>& stringValues() { return m_stringValues; }
  const std::vector<std::string>& stringValues() const { return m_stringValues; }
  size_t size() const { return m_operands.size(); }
  size_t doubleSize() const { return m_doubleValues.size(); }
  // 0 when there is no operand i.
  size_t childSize(size_t i) const;
  op_type getChildOperator(size_t i) const;
  // Leaves of the tree: a node without operands counts 1.
  size_t getTotalSize() const;

  // ---- kind queries
  bool checkIsNumber() const;
  bool checkChildIsNumber(size_t i) const;
  bool checkIsComplex() const;
  // NaN, infinite or subnormal values anywhere in the tree.
  bool checkIfExpressionIsUndefined() const;
  bool checkRequiresBrackets() const;
  std::string getTypeAsString() const { return baseExpression::getOperatorAsString(m_operator); }

  // ---- value reads; false on a kind that does not read so
  bool getAsDouble(double& out) const;
  bool getChildAsDouble(size_t i, double& out) const;
  bool getAsComplex(double& re, double& im) const;
  bool getAsComplex(double_complex& out) const;
  bool getChildAsComplex(size_t i, double& re, double& im) const;
  // Fails for NaN, infinities and values outside the range of int.
  bool getAsInteger(int& out) const;
  bool getAsStringIfStringType(std::string& out) const;
  bool getAsString(std::string& out) const;
  bool getFunctionName(std::string& out) const;
  bool getLhsFunctionName(std::string& out) const;
  bool getLhsVariableName(std::string& out) const;
  bool getVectorName(std::string& out) const;
  bool getLhsVectorName(std::string& out) const;

  // ---- value changes
  void clear();
  void setStringValue(const std::string& text) { m_stringValues.assign(1, text); }
  void pushDoubleValues(const std::vector<double>& values);
  void pushDoubleValues(const std::vector<double_complex>& values);
  void undefineDoubleValues();
  void convertComplexToDouble();
  void extendDoubleToComplex();
  void extendToDoubleVector();
  void extendToExpressionVector();
  void pushOperand(const T& node) { m_operands.push_back(node); }
  // Elements of kind 36 are replaced by their own operands.
  void pushOperand(const std::vector<T>& nodes);

  // ---- printing
  void print(std::ostream& out) const;
  std::string getExpressionAsString() const;
  // Cut to maxLength characters followed by "..." when longer.
  std::string getExpressionAsString(size_t maxLength) const;
  static void printDoubleValue(std::ostream& out, double x);
  static void printComplexValue(std::ostream& out, double re, double im);
  void printDoubleValuesAsVecor(std::ostream& out, size_t from = 0, size_t to = SIZE_MAX) const;
  void printComplexValuesAsVecor(std::ostream& out, size_t from = 0, size_t to = SIZE_MAX) const;
  void printList(std::ostream& out, size_t from, size_t to, const char* separator) const;
  void printList(std::ostream& out) const { printList(out, 0, SIZE_MAX, ","); }
  void printFunction(std::ostream& out, const std::string& name, const char* open, const char* close) const;
  void printFirstOperand(std::ostream& out, bool brackets) const { printOperand(out, 0, brackets); }
  void printSecondOperand(std::ostream& out, bool brackets) const { printOperand(out, 1, brackets); }
  void printThirdOperand(std::ostream& out, bool brackets) const { printOperand(out, 2, brackets); }
  // The elaborated tables as the function call that makes them again:
  // sample and spline tables (op_elab_interpolate_poly to
  // op_elab_complex_extrapolate_spline) as their x and y values, piecewise
  // tables (op_elab_piecewise_poly and its complex form) as breakpoints and
  // coefficient vectors; a table that does not fit its length prints no
  // values.
  void printElaboratedRealInterpolation(std::ostream& out) const;
  void printElaboratedComplexInterpolation(std::ostream& out) const;
  void printRealPiecewisePoly(std::ostream& out, bool complex) const;

  // ---- names and substitution
  // Adds every name of the tree to the set (not cleared first).
  void computeVariableNames(std::set<std::string>& names) const;
  bool getFunctionNameAndArguments(std::string& name, std::set<std::string>& arguments, bool caseSensitive) const;
  bool getLhsFunctionNameAndArguments(std::string& name, std::set<std::string>& arguments,
                                      bool caseSensitive) const;
  // Replaces each formal name by a copy of its actual; false, unchanged, when
  // the lists differ in length or a formal is no plain name.
  bool substituteFunctionArguments(const std::vector<T>& formals, const std::vector<T>& actuals,
                                   bool caseSensitive);
  bool substituteSingleFunctionArgument(const T& arguments, bool caseSensitive);

  // ---- vector elements; the target grows with undefined elements
  bool assignVectorValue(int index, const T& value);
  bool assignVectorValues(int start, int step, int end, const T& value);

 protected:
  void printOperand(std::ostream& out, size_t i, bool brackets) const;
  void printBinary(std::ostream& out, const char* token) const;
  // The steps of print, one per family of kinds; each prints and returns
  // true for a kind of its family, else returns false.
  bool printIfValue(std::ostream& out) const;
  bool printIfBracketsOrCall(std::ostream& out) const;
  bool printIfPrefixOrIndex(std::ostream& out) const;
  bool printIfElaboratedTable(std::ostream& out) const;
  bool printIfRange(std::ostream& out) const;
  void substituteImpl(const std::map<std::string, unsigned>& map, const std::vector<T>& actuals, bool caseSensitive);
  void growTo(size_t count);

  op_type m_operator = 0;
  std::vector<T> m_operands;
  std::vector<double> m_doubleValues;
  std::vector<std::string> m_stringValues;
};

// The calculator's node type. It adds nothing but its constructors.
class cWaveformExpression : public cBaseExpression<cWaveformExpression> {
 public:
  using cBaseExpression<cWaveformExpression>::cBaseExpression;
  cWaveformExpression() = default;
};

// Lower-case copy (ASCII letters), for names compared without case.
std::string expressionLowerCase(const std::string& text);
bool expressionHasUpperCase(const std::string& text);
// A normal number or zero.
bool expressionValueIsDefined(double value);

extern template class cBaseExpression<cWaveformExpression>;

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSION_H
