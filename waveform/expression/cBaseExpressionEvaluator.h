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
#include "waveform/expression/cBaseExpressionElab.h"
#include "waveform/expression/cExpressionPatternCache.h"
#include "waveform/expression/cWaveformExpression.h"

namespace ox3 {

// Numeric core of the calculator: its options, the stores of user
// definitions and the operations on plain values (numbers, vectors, strings,
// lists). Each compute operation works in place on its node and returns a
// kind: a value kind, 25 for a node left unchanged, or a status code that the
// dispatching layer turns into one message. Reports through its logger and
// throws nothing. Vectors it builds never exceed the maximum vector size.
class cBaseExpressionEvaluator : public cBaseExpressionElab {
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
  // The fall-back for operands an operation does not take: 25, the node
  // unchanged.
  op_type evaluateAsString(cWaveformExpression& node) const;
  // The node becomes the name (25) of a result: its only text, operands
  // removed, values kept.
  op_type setStringValue(cWaveformExpression& node, const std::string& name) const;

  // ---- element-wise operators and functions on numbers and real or
  // complex vectors. Each takes the operator's node with its operands
  // evaluated, their kinds and their combined kind (getMaximum) and works in
  // place: on success the node becomes the value (integers give doubles),
  // its operands are removed, its texts kept, and its kind is returned.
  // Otherwise the node is unchanged and the answer is 8 (operand count),
  // 9 (vector sizes differ), 11 (complex operands refused) or 25 (an operand
  // that is no number or vector). NaN, in either part of a complex value,
  // gives NaN element by element; the element rules are the functors'
  // (waveform/operators).

  // Two operands: a number is broadcast over a vector, two vectors combine
  // element by element, a real number meeting complex values becomes
  // complex, while a real vector keeps its real elements.
  op_type computeAdd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSub(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeMultiplication(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // x/0, and every divisor up to 1e-100 in magnitude, give +infinity.
  op_type computeDivision(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // "^", "**", "power" and "pow" are one operation.
  op_type computePower(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePow(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePwr(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // "==" and "!=" compare two one-text names or strings as texts first
  // (with wild cards in the second when the flag is set): kind 18 with 1 or
  // 0. Comparisons and logic give 1 and 0, and +infinity for an operand
  // that is infinite or subnormal.
  op_type computeEq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeNeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAnd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeOr(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // 11 for the combined kinds 20 and 22.
  op_type computeLess(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeGreater(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeGeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);

  // One operand; the result keeps the operand's kind (a real operand out of
  // a function's domain gives NaN, never a complex value).
  op_type computeSinus(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosinus(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTan(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSinh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTanh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsin(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcos(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtan(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsinh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcosh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtanh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Argument in degrees.
  op_type computeSind(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTand(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSinhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCoshd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTanhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Result in degrees.
  op_type computeAsind(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcosd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtand(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsinhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcoshd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtanhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeExp(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLn(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLog10(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSqrt(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAbs(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeReal(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeImag(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeConj(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Radians; computeArgument is the same operation.
  op_type computePhase(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeArgument(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Degrees.
  op_type computeAngle(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // -300 below a magnitude of 1e-300.
  op_type computeDb(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeFloor(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCeil(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeRound(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTrunc(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // sgn(0) is 0; 11 for the combined kinds 20 and 22.
  op_type computeSgn(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // sign(x) (sign(0) is 1) with one operand kind, sign(a, b) = |a| with the
  // sign of b otherwise; 11 for the combined kinds 20 and 22.
  op_type computeSign(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // !x: 1 for zero, 0 otherwise, +infinity when infinite or subnormal.
  op_type computeNot(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeNeg(cWaveformExpression& node, const kind_list& kinds, op_type maximum);

  // The largest (smallest) of several numbers, or of the elements of one
  // real vector, as a double; equal values keep the first, any NaN gives
  // NaN, no value NaN. 11 for the combined kinds 20 and 22, 1 for another
  // operand among numbers, 25 for anything else.
  op_type computeMax(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeMin(cWaveformExpression& node, const kind_list& kinds, op_type maximum);

  // An elaborated table (cBaseExpressionElab) applied to its one operand x,
  // element by element; 8 without exactly one operand. The complex tables
  // widen a real number or real vector x to complex first, so they always
  // give complex values. Tables too short to evaluate give constants: a
  // real table of one number c gives c, of none 0 (19); a complex
  // coefficient list of two numbers a, b gives a + bi, of one 8, of none 0;
  // a complex interpolation table of two numbers a + bi, of one a + 0i, of
  // none 0 + 0i. Outside its x range a table gives NaN unless
  // extrapolating.
  op_type computeElaboratedRealPoly(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeElaboratedComplexPoly(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeElaboratedRealPiecewisePoly(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeElaboratedComplexPiecewisePoly(cWaveformExpression& node, const kind_list& kinds,
                                                op_type maximum);
  op_type computeElaboratedRealPolyInterpolation(cWaveformExpression& node, const kind_list& kinds, op_type maximum,
                                                 bool extrapolate);
  op_type computeElaboratedComplexPolyInterpolation(cWaveformExpression& node, const kind_list& kinds,
                                                    op_type maximum, bool extrapolate);
  op_type computeElaboratedRealSplineInterpolation(cWaveformExpression& node, const kind_list& kinds,
                                                   op_type maximum, bool extrapolate);
  op_type computeElaboratedComplexSplineInterpolation(cWaveformExpression& node, const kind_list& kinds,
                                                      op_type maximum, bool extrapolate);

 protected:
  // The walks behind the element-wise operations, over a functor of
  // namespace baseExpressionOperator; kind is the combined kind. evalEx0
  // applies a one-operand functor to the one operand (a complex number with
  // a NaN part stays as it is; a complex vector element with one becomes
  // NaN in both parts). evalEx2 applies a two-operand functor to the two
  // operands. evalExN folds numbers with a selecting functor from start.
  // Defined in the source file, which makes every instance.
  template <class Op>
  op_type evalEx0(cWaveformExpression& node, op_type kind, const Op& op);
  template <class Op>
  op_type evalEx2(cWaveformExpression& node, op_type kind, const Op& op);
  template <class Op>
  op_type evalExN(cWaveformExpression& node, op_type kind, const Op& op, double start);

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
