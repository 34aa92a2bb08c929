#ifndef OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONEVALUATOR_H
#define OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONEVALUATOR_H

#include <cstdint>
#include <list>
#include <map>
#include "waveform/expression/cPseudoRandomNumbers64.h"
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "waveform/expression/cExpressionPatternCache.h"
#include "waveform/expression/cWaveformExpression.h"

namespace ox3 {

// Numeric core of the calculator: its options, the stores of user
// definitions and the operations on plain values (numbers, vectors, strings,
// lists). Each compute operation works in place on its node and returns a
// kind: a value kind, 25 for a node left unchanged, or a status code that the
// dispatching layer turns into one message. Reports through its logger and
// throws nothing. Vectors it builds never exceed the maximum vector size.
class cBaseExpressionEvaluator : public cOxLogger {
 public:
  using op_type = int;
  using kind_list = std::vector<op_type>;
  // Largest window or transform length read from an expression.
  static constexpr double maxWindowSize = 16777216.0;

  cBaseExpressionEvaluator();

  // ---- options
  void setFlagResultIsComplex(bool on) { m_resultIsComplex = on; }
  void setFlagMatchStringsCaseSensitive(bool on) { m_caseSensitive = on; }
  bool getFlagMatchStringsCaseSensitive() const { return m_caseSensitive; }
  void setFlagFirstVectorIndexIsOne(bool on) { m_firstIndexIsOne = on; }
  bool getFlagFirstVectorIndexIsOne() const { return m_firstIndexIsOne; }
  void setMaximumVectorSize(uint32_t size) { m_maximumVectorSize = size; }
  uint32_t getMaximumVectorSize() const { return m_maximumVectorSize; }
  void setFlagAcceptWildCardsForStringComparison(bool on) { m_acceptWildCards = on; }
  bool getFlagAcceptWildCardsForStringComparison() const { return m_acceptWildCards; }

  // ---- user definitions; names are lower-cased unless case-sensitive
  using expression_map = std::map<std::string, cWaveformExpression, std::less<>>;
  expression_map& userDefinedExpressions() { return m_expressions; }
  std::list<cWaveformExpression>& userDefinedFunctions() { return m_functions; }
  std::set<std::string>& currentFunctionDefinitionArguments() { return m_arguments; }
  void insertUserDefinedExpression(const std::string& name, const cWaveformExpression& expression);
  void insertUserDefinedParameterValue(const std::string& name, double value);
  // Stores a name value (kind 25) holding text.
  void insertUserDefinedName(const std::string& name, const std::string& text);
  // Removes the value and every function of that name.
  void removeUserDefinedExpression(const std::string& name);
  bool insertUserDefinedFunction(const cWaveformExpression& assignment);
  const cWaveformExpression* findMatchingUserDefinedFunction(const cWaveformExpression& call) const;
  // Empties the expressions and functions; options and generator stay.
  void clearEvaluator();
  std::string normalise(const std::string& name) const;
  // The stored node of the name, created empty when it is new.
  cWaveformExpression& userDefinedSlot(const std::string& name);
  // The stored expression of a name, or null.
  const cWaveformExpression* findUserDefinedExpression(const std::string& name) const;

  void errorMsg(const std::string& text) { cOxLogger::errorMsg(text); }

  // ---- kinds and values
  // Common kind of two operand kinds; 1 for a pair that does not combine.
  op_type getMaximum(op_type a, op_type b) const;
  void computeMaxT(const cWaveformExpression& node, kind_list& kinds, op_type& maximum) const;
  op_type setIntegerValue(cWaveformExpression& node, int value) const;
  op_type setDoubleValue(cWaveformExpression& node, double value) const;
  op_type setComplexValue(cWaveformExpression& node, double re, double im) const;
  op_type setDoubleVector(cWaveformExpression& node, std::vector<double> values) const;
  op_type setComplexVector(cWaveformExpression& node, std::vector<double> values) const;
  op_type simplifyExpression(cWaveformExpression& node) const;
  op_type simplifyComplexVector(cWaveformExpression& node) const;

  // ---- value operations
  op_type computeStrcmp(cWaveformExpression& node);
  op_type computeStrncmp(cWaveformExpression& node);
  op_type computeRegExpMatch(cWaveformExpression& node, bool mismatch);
  // The whole-text match that =~ applies, on the same compiled pattern.
  bool checkPatternMatches(const std::string& text, const std::string& pattern) {
    return m_patterns.checkMatches(text, pattern);
  }
  op_type computeSize(cWaveformExpression& node) const;
  op_type computeSquareBrackets(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeIndex(cWaveformExpression& node, const kind_list& kinds) const;
  op_type computeWindow(op_type op, cWaveformExpression& node);
  op_type computeFftShift(op_type op, cWaveformExpression& node) const;
  // fft(x) and fft(x, n), ifft likewise: x cut or padded to n elements.
  op_type computeFFT(op_type op, cWaveformExpression& node) const;
  op_type computeRandom(op_type op, cWaveformExpression& node);
  // One draw of the normal distribution: at most 10 tries for a value that
  // is a normal number or zero, else the last.
  double computeRandomNumberGaussDistribution(double mean, double sigma);
  // v[i] = x and v[a:s:b] = x on a user-defined vector.
  op_type assignVectorValues(cWaveformExpression& node);
  // 227 with the index bounds, 10 for an index that cannot be written.
  op_type defineVectorRange(const cWaveformExpression& index, double& from, double& step, double& to,
                            bool& isRange) const;
  // Turns a colon with two or three operands into a range; 15 when it did.
  op_type elaborateRange(cWaveformExpression& node) const;

 protected:
  bool m_resultIsComplex = false;
  bool m_caseSensitive = false;
  bool m_firstIndexIsOne = true;
  bool m_acceptWildCards = false;
  uint32_t m_maximumVectorSize = 1000;
  std::set<std::string> m_arguments;
  expression_map m_expressions;
  std::list<cWaveformExpression> m_functions;
  cPseudoRandomNumbers64 m_random;
  cExpressionPatternCache m_patterns;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CBASEEXPRESSIONEVALUATOR_H
