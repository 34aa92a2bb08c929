/*
 * Evaluates calculator expression nodes in place. A compute method reads the operands, overwrites
 * the node with its value through one of the set...Value or set...Vector helpers, and returns the
 * new kind; op_string hands a node back unevaluated, and other codes report why it could not be
 * computed. Element-wise functions pass a functor to evalEx0 (one operand) or evalEx2 (two, with
 * broadcasting), while evalExN folds a list of numbers. User variables and functions live in
 * m_expressions and m_functions under normalised names, which the lookup, removal and
 * indexed-assignment methods share. computeMaxT has to run before the methods that take kinds and
 * maximum, because they choose their path from its results.
 */
#include "waveform/expression/cBaseExpressionEvaluator.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <cstring>

#include "base/text/cWildCardPatternMatch.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionComparisonOperators.h"
#include "waveform/operators/baseExpressionExtremeOperators.h"
#include "waveform/operators/baseExpressionTableOperators.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"
#include "waveform/operators/cFFTInterface.h"
#include "waveform/operators/oxBasicOperators.h"

namespace ox3 {

using namespace baseExpression;

// Seeds the generator with the clock in milliseconds, so random results differ from run to run
// until computeRandom sets a fixed seed.
cBaseExpressionEvaluator::cBaseExpressionEvaluator() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  m_random.setSeed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

// The key form shared by m_expressions and m_functions. Every name that is stored or compared has
// to pass through the same mapping, otherwise a definition cannot be found again.
std::string cBaseExpressionEvaluator::normalise(const std::string& name) const {
  return m_caseSensitive ? name : expressionLowerCase(name);
}

// Returns the entry for a name and creates an empty one when there is none, so a caller has to
// fill the slot at once. Without case sensitivity "Vout" and "VOUT" both lead to the key "vout".
cWaveformExpression& cBaseExpressionEvaluator::userDefinedSlot(const std::string& name) {
  // Most names hold no capital, so they are their own key.
  if (m_caseSensitive || !expressionHasUpperCase(name)) {
    // The lookup with the name as given spares the lower-case copy that the last line has to make.
    auto found = m_expressions.find(name);
    if (found != m_expressions.end()) return found->second;
    return m_expressions[name];
  }
  return m_expressions[expressionLowerCase(name)];
}

// Returns a pointer into m_expressions, or null for an unknown name. The evaluator keeps
// ownership, and the pointer must not be used after the entry is removed or the evaluator cleared.
const cWaveformExpression* cBaseExpressionEvaluator::findUserDefinedExpression(const std::string& name) const {
  // Stored keys are normalised, so a name with capitals only finds its
  // lower-case form.
  auto found = m_expressions.find(name);
  // The lower-case copy is made only after the exact lookup has failed, and only when the name has
  // a capital that could make a difference.
  if (found == m_expressions.end() && !m_caseSensitive && expressionHasUpperCase(name)) {
    found = m_expressions.find(expressionLowerCase(name));
  }
  return found == m_expressions.end() ? nullptr : &found->second;
}

// Stores a copy under the normalised name and replaces an earlier definition. An empty name is
// ignored without a message, as in the other insert methods.
void cBaseExpressionEvaluator::insertUserDefinedExpression(const std::string& name,
                                                           const cWaveformExpression& expression) {
  if (name.empty()) return;
  userDefinedSlot(name) = expression;
}

void cBaseExpressionEvaluator::insertUserDefinedParameterValue(const std::string& name, double value) {
  if (name.empty()) return;
  cWaveformExpression& slot = userDefinedSlot(name);
  slot.setOperator(op_double);
  // The slot may still hold an earlier definition of another kind. Operands or texts left from it
  // would travel along with the number.
  slot.operands().clear();
  slot.stringValues().clear();
  slot.doubleValues().assign(1, value);
}

void cBaseExpressionEvaluator::insertUserDefinedName(const std::string& name, const std::string& text) {
  if (name.empty()) return;
  cWaveformExpression& slot = userDefinedSlot(name);
  slot.setOperator(op_string);
  slot.operands().clear();
  slot.doubleValues().clear();
  slot.setStringValue(text);
}

// Removes the variable and also the functions of that name, whatever their number of arguments:
// removing "f" drops both f(x) and f(x, y).
void cBaseExpressionEvaluator::removeUserDefinedExpression(const std::string& name) {
  if (name.empty()) return;
  std::string key = normalise(name);
  m_expressions.erase(key);
  // A stored function is an assignment whose first operand is the call pattern, and that operand's
  // text is the function name. It was normalised on insertion, so comparing it with the normalised
  // key is enough.
  m_functions.remove_if([&](const cWaveformExpression& f) {
    return f.size() == 2 && f.operands()[0].stringValues().size() == 1 && f.operands()[0].stringValues()[0] == key;
  });
}

// A function is identified by its name and its number of operands, so f(x) and f(x, y) are
// separate definitions. A call without operands never matches. The result points into m_functions
// and is valid as long as that definition stays there.
const cWaveformExpression* cBaseExpressionEvaluator::findMatchingUserDefinedFunction(
    const cWaveformExpression& call) const {
  if (call.getOperator() != op_function || call.size() == 0 || call.stringValues().size() != 1) return nullptr;
  std::string name = normalise(call.stringValues()[0]);
  for (const cWaveformExpression& f : m_functions) {
    if (f.getOperator() != op_assign || f.size() != 2) continue;
    const cWaveformExpression& lhs = f.operands()[0];
    if (lhs.size() == call.size() && lhs.stringValues().size() == 1 && lhs.stringValues()[0] == name) return &f;
  }
  return nullptr;
}

// Expects an assignment with a function call on the left. A definition with the same name and
// number of operands is overwritten, so the newest one counts; otherwise the assignment is
// appended. Returns false, with nothing stored, for any other shape.
bool cBaseExpressionEvaluator::insertUserDefinedFunction(const cWaveformExpression& assignment) {
  if (assignment.getOperator() != op_assign || assignment.size() != 2) return false;
  const cWaveformExpression& lhs = assignment.operands()[0];
  if (lhs.getOperator() != op_function || lhs.stringValues().size() != 1) return false;
  if (const cWaveformExpression* existing = findMatchingUserDefinedFunction(lhs)) {
    // The finder is const for the sake of readers, but the element belongs to this object's own
    // m_functions and this method is not const, so writing through the pointer is allowed.
    cWaveformExpression& target = const_cast<cWaveformExpression&>(*existing);
    target = assignment;
    // The copied assignment still has the name as the user wrote it. It must be normalised here
    // because findMatchingUserDefinedFunction compares the stored text directly.
    target.operands()[0].setStringValue(normalise(lhs.stringValues()[0]));
    return true;
  }
  m_functions.push_back(assignment);
  m_functions.back().operands()[0].setStringValue(normalise(lhs.stringValues()[0]));
  return true;
}

// Drops the definitions and with them every pointer the find methods have handed out. The state of
// the random generator is not touched.
void cBaseExpressionEvaluator::clearEvaluator() {
  m_expressions.clear();
  m_functions.clear();
}

// Gives the kind that can hold both a and b, widening from integer over double and complex to
// vectors, lists and texts. op_failure and op_stop override the other kinds, op_empty is neutral,
// and a pair without a common kind gives op_failure.
int cBaseExpressionEvaluator::getMaximum(int a, int b) const {
  // Equal kinds are settled first. This also covers kinds without a case of their own below, such
  // as two ranges, which would otherwise end in the default branch as op_failure.
  if (a == b) return b;
  auto in = [](int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); };
  switch (a) {
    case op_empty:
      return b;
    case op_failure:
    case op_stop:
      return a;
    case op_integer:
      if (in(b, {op_failure, op_stop, op_double, op_complex, op_double_vector, op_complex_vector, op_string,
                 op_quoted_string, op_list}))
        return b;
      return b == op_empty ? a : op_failure;
    case op_double:
      if (in(b, {op_failure, op_stop, op_complex, op_double_vector, op_complex_vector, op_string, op_quoted_string,
                 op_list}))
        return b;
      return in(b, {op_empty, op_integer}) ? a : op_failure;
    case op_complex:
      // A complex number with a real vector needs a complex vector.
      if (b == op_double_vector) return op_complex_vector;
      if (in(b, {op_failure, op_stop, op_complex_vector, op_string, op_quoted_string, op_list})) return b;
      return in(b, {op_empty, op_integer, op_double}) ? a : op_failure;
    case op_double_vector:
      // Neither input kind can hold the result here: the real vector has no imaginary parts and
      // the complex number only one element. The same rule stands in the op_complex case, so the
      // order of the two does not matter.
      if (b == op_complex) return op_complex_vector;
      if (in(b, {op_failure, op_stop, op_complex_vector, op_string, op_quoted_string, op_list})) return b;
      return in(b, {op_empty, op_integer, op_double}) ? a : op_failure;
    case op_complex_vector:
      if (in(b, {op_failure, op_stop, op_string, op_quoted_string, op_list})) return b;
      return in(b, {op_empty, op_integer, op_double, op_complex, op_double_vector}) ? a : op_failure;
    // A text absorbs numbers, vectors and lists, since the combination can then only be kept as
    // text. Of op_string and op_quoted_string the one met first is kept.
    case op_string:
    case op_quoted_string:
      if (in(b, {op_failure, op_stop})) return b;
      return in(b, {op_empty, op_integer, op_double, op_complex, op_double_vector, op_complex_vector, op_string,
                    op_quoted_string, op_list})
                 ? a
                 : op_failure;
    case op_list:
      if (in(b, {op_failure, op_stop, op_string, op_quoted_string})) return b;
      return a;
    // Kinds outside the table, ranges for example, combine with themselves or with op_empty and
    // with nothing else.
    default:
      return b == op_empty ? a : op_failure;
  }
}

// Fills kinds with one entry per operand and folds them into maximum with getMaximum. For the
// operands 1, 2.5 and 3+i the fold goes from op_integer over op_double to op_complex. Once it
// reaches op_failure or op_stop it stays there.
void cBaseExpressionEvaluator::computeMaxT(const cWaveformExpression& node, kind_list& kinds, int& maximum) const {
  kinds.clear();
  maximum = 0;
  for (const cWaveformExpression& operand : node.operands()) {
    kinds.push_back(operand.getOperator());
    maximum = getMaximum(maximum, operand.getOperator());
  }
}

// The set helpers turn a node into a finished value: kind, numbers, and no operands left. Their
// values arrive as copies or moved vectors, so a caller may compute them from the very operands
// that are cleared here.
int cBaseExpressionEvaluator::setIntegerValue(cWaveformExpression& node, int value) const {
  node.setOperator(op_integer);
  node.doubleValues().assign(1, value);
  node.operands().clear();
  return op_integer;
}

int cBaseExpressionEvaluator::setDoubleValue(cWaveformExpression& node, double value) const {
  node.setOperator(op_double);
  node.doubleValues().assign(1, value);
  node.operands().clear();
  return op_double;
}

int cBaseExpressionEvaluator::setComplexValue(cWaveformExpression& node, double re, double im) const {
  // A complex number is held as exactly two doubles, real part first; readComplexNumber depends on
  // this layout.
  node.setOperator(op_complex);
  node.doubleValues() = {re, im};
  node.operands().clear();
  return op_complex;
}

int cBaseExpressionEvaluator::setDoubleVector(cWaveformExpression& node, std::vector<double> values) const {
  node.setOperator(op_double_vector);
  node.doubleValues() = std::move(values);
  node.operands().clear();
  return op_double_vector;
}

// The values are interleaved pairs (re, im), so a vector of n elements brings 2 * n doubles.
int cBaseExpressionEvaluator::setComplexVector(cWaveformExpression& node, std::vector<double> values) const {
  node.setOperator(op_complex_vector);
  node.doubleValues() = std::move(values);
  node.operands().clear();
  return op_complex_vector;
}

// Turns a complex value whose imaginary part is zero into a real one and returns the resulting
// kind. -0.0 counts as zero, whereas NaN does not compare equal to it, so a value with an
// undefined imaginary part stays complex. Nodes of other kinds are left alone.
int cBaseExpressionEvaluator::simplifyExpression(cWaveformExpression& node) const {
  if (node.getOperator() == op_complex && node.doubleSize() == 2 && node.doubleValues()[1] == 0.0) {
    return setDoubleValue(node, node.doubleValues()[0]);
  }
  if (node.getOperator() == op_complex_vector) return simplifyComplexVector(node);
  return node.getOperator();
}

// The vector becomes real as a whole or not at all: {1, 0, 2, 0} turns into {1, 2}, but {1, 0, 2,
// 3} keeps its four doubles. An empty complex vector becomes an empty real one.
int cBaseExpressionEvaluator::simplifyComplexVector(cWaveformExpression& node) const {
  const auto& d = node.doubleValues();
  // The imaginary parts sit at the odd positions, hence the start at 1 and the step of 2.
  for (size_t i = 1; i < d.size(); i += 2) {
    if (d[i] != 0.0) return node.getOperator();
  }
  std::vector<double> real;
  real.reserve(d.size() / 2);
  for (size_t i = 0; i < d.size(); i += 2) real.push_back(d[i]);
  return setDoubleVector(node, std::move(real));
}

// ---- strings

namespace {

// Copies the text of a node that holds exactly one text, and returns false for anything else.
bool readNodeText(const cWaveformExpression& node, std::string& text) {
  int kind = node.getOperator();
  return (kind == op_string || kind == op_quoted_string) && node.stringValues().size() == 1 &&
         node.getAsStringIfStringType(text);
}

// Works like readNodeText but without the copy. The pointer refers to the node's own text and must
// not be used once the node or its parent has been changed.
const std::string* nodeTextOf(const cWaveformExpression& node) {
  int kind = node.getOperator();
  if ((kind != op_string && kind != op_quoted_string) || node.stringValues().size() != 1) return nullptr;
  return &node.stringValues()[0];
}

}  // namespace

// Gives a double that is zero for equal texts and otherwise has the sign of the comparison; the
// size of the number means nothing. The comparison works on C strings and therefore stops at an
// embedded zero character.
int cBaseExpressionEvaluator::computeStrcmp(cWaveformExpression& node) {
  std::string a, b;
  if (node.size() != 2 || !readNodeText(node.operands()[0], a) || !readNodeText(node.operands()[1], b)) {
    errorMsg("Bad arguments for \"strcmp\".");
    return op_failure;
  }
  return setDoubleValue(node, std::strcmp(a.c_str(), b.c_str()));
}

int cBaseExpressionEvaluator::computeStrncmp(cWaveformExpression& node) {
  std::string a, b;
  int n = 0;
  // The length is the third operand and has to be readable as an integer. On failure the message
  // is logged here and the node keeps its operands.
  if (node.size() != 3 || !node.operands()[2].getAsInteger(n) || !readNodeText(node.operands()[0], a) ||
      !readNodeText(node.operands()[1], b)) {
    errorMsg("Bad arguments for \"strncmp\".");
    return op_failure;
  }
  // A negative length compares the whole texts.
  return setDoubleValue(node, std::strncmp(a.c_str(), b.c_str(), static_cast<size_t>(static_cast<long>(n))));
}

// Serves both the match and the mismatch operator. If either side is not a text yet, op_string
// leaves the node as it is.
int cBaseExpressionEvaluator::computeRegExpMatch(cWaveformExpression& node, bool mismatch) {
  if (node.size() != 2) return op_string;
  const std::string* subject = nodeTextOf(node.operands()[0]);
  const std::string* pattern = nodeTextOf(node.operands()[1]);
  if (subject == nullptr || pattern == nullptr) return op_string;
  bool matches = m_patterns.checkMatches(*subject, *pattern);
  // The comparison acts as an exclusive or: a match gives 1 when mismatch is false and 0 when it
  // is true. subject and pattern point into the operands, so the match has to be finished before
  // setIntegerValue clears them.
  return setIntegerValue(node, matches != mismatch ? 1 : 0);
}

// Counts the elements of a vector or list. A plain number has no size here and yields op_string,
// like any other kind.
int cBaseExpressionEvaluator::computeSize(cWaveformExpression& node) const {
  if (node.size() != 1) return op_string;
  const cWaveformExpression& x = node.operands()[0];
  size_t count = 0;
  switch (x.getOperator()) {
    case op_double_vector: count = x.doubleSize(); break;
    // Two doubles make one element, so six stored values count as 3.
    case op_complex_vector: count = x.doubleSize() / 2; break;
    case op_list: count = x.size(); break;
    default: return op_string;
  }
  // The node holds an int, so the count is capped before the narrowing conversion.
  return setIntegerValue(node, static_cast<int>(std::min<size_t>(count, INT_MAX)));
}

// ---- vectors

int cBaseExpressionEvaluator::elaborateRange(cWaveformExpression& node) const {
  // Turns start:end or start:step:end into a range node. Real parts give op_real_range with
  // {start, step, end}, so 2:8 becomes {2, 1, 8} and 1:2:9 becomes {1, 2, 9}. Success is reported
  // as op_elaborated, not as the kind of the range.
  if (node.getOperator() != op_colon || node.size() != 2) return op_failure;
  // a:b:c parses as (a:b):c.
  std::vector<cWaveformExpression> parts;
  const cWaveformExpression& first = node.operands()[0];
  if (first.getOperator() == op_colon && first.size() == 2) {
    // In the nested form the middle part is the step and the outer second operand is the end.
    parts = {first.operands()[0], first.operands()[1], node.operands()[1]};
  } else {
    parts = {first, node.operands()[1]};
  }
  // The two flags separate three cases: real numbers throughout, numbers of which at least one is
  // complex, and parts that are not numbers yet.
  bool allReal = true, allNumbers = true;
  for (const cWaveformExpression& p : parts) {
    if (!p.checkIsNumber()) allNumbers = false;
    double v = 0;
    if (!p.getAsDouble(v)) allReal = false;
  }
  cWaveformExpression range;
  if (allNumbers && allReal) {
    double start = 0, step = 1, end = 0;
    parts[0].getAsDouble(start);
    if (parts.size() == 3) {
      parts[1].getAsDouble(step);
      parts[2].getAsDouble(end);
    } else {
      parts[1].getAsDouble(end);
    }
    range.setOperator(op_real_range);
    range.doubleValues() = {start, step, end};
  } else if (allNumbers) {
    std::vector<double> values;
    double re = 0, im = 0;
    parts[0].getAsComplex(re, im);
    // The complex layout holds three pairs: start, step and end. For 0:(2+2i) the values are {0,
    // 0, 1, 0, 2, 2}, with the missing step filled in as 1+0i.
    values.insert(values.end(), {re, im});
    if (parts.size() == 3) {
      parts[1].getAsComplex(re, im);
      values.insert(values.end(), {re, im});
      parts[2].getAsComplex(re, im);
    } else {
      values.insert(values.end(), {1.0, 0.0});
      parts[1].getAsComplex(re, im);
    }
    values.insert(values.end(), {re, im});
    range.setOperator(op_complex_range);
    range.doubleValues() = std::move(values);
  } else {
    // A part without a number value, such as a name, stays an operand of the range. A missing step
    // is not filled in here, so two operands mean start and end.
    range.setOperator(op_range);
    range.operands() = std::move(parts);
  }
  const_cast<cWaveformExpression&>(node) = std::move(range);
  return op_elaborated;
}

// Builds the value of a bracket expression. Numbers give a real or complex vector, a single
// numeric range is expanded with its end included, and any other content becomes a list. Reaching
// m_maximumVectorSize is logged, and the elements collected so far are kept.
int cBaseExpressionEvaluator::computeSquareBrackets(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  auto limitReached = [this]() { errorMsg("The maximum vector size has been reached."); };
  // Empty brackets are handled here too and give an empty real vector.
  if (node.size() == 0 || maximum == op_integer || maximum == op_double) {
    std::vector<double> values;
    values.reserve(node.size());
    for (const cWaveformExpression& e : node.operands()) {
      double v = NAN;
      // An element that cannot be read keeps its place as NaN, so the positions of the following
      // elements do not move.
      if (!e.getAsDouble(v)) v = NAN;
      values.push_back(v);
    }
    return setDoubleVector(node, std::move(values));
  }
  // One complex element is enough to make the whole vector complex; the real elements are read as
  // complex as well and also take up two doubles.
  if (maximum == op_complex) {
    std::vector<double> values;
    for (const cWaveformExpression& e : node.operands()) {
      double re = NAN, im = NAN;
      if (!e.getAsComplex(re, im)) re = im = NAN;
      values.insert(values.end(), {re, im});
    }
    return setComplexVector(node, std::move(values));
  }
  if (node.size() == 1 && kinds.size() == 1 && maximum == op_real_range && node.operands()[0].doubleSize() == 3) {
    const auto& r = node.operands()[0].doubleValues();
    double start = r[0], step = r[1], stop = r[2];
    std::vector<double> values;
    // A step of zero would never reach the end, so it gives an empty vector.
    if (step != 0.0 || std::isnan(step)) {
      // The walk ends at the maximum size and when the position stops changing.
      double previous = NAN;
      for (uint64_t i = 0;; ++i) {
        // Each position is computed from the start instead of being summed up, so rounding errors
        // do not pile up. In 0:0.1:1 the last element is 10 * 0.1, which is exactly 1, whereas ten
        // additions of 0.1 give 0.9999999999999999.
        double v = start + static_cast<double>(i) * step;
        if (!std::isnan(step) && !std::isnan(stop) && !std::isnan(start)) {
          // The end belongs to the range: 1:2:5 gives 1, 3, 5 and 1:2:6 gives the same three. When
          // the step points away from the end, the first test already stops the walk and the
          // vector is empty.
          if (step > 0 ? v > stop : v < stop) break;
          // For large numbers the step can vanish in rounding. Neighbouring doubles at 1e17 are 16
          // apart, so 1e17:1:2e17 would repeat its start; it ends after one element.
          if (i > 0 && v == previous) break;
        }
        if (values.size() >= m_maximumVectorSize) {
          limitReached();
          break;
        }
        values.push_back(v);
        previous = v;
        // Checking again right after the insertion stops the walk at the limit itself. The check
        // before the insertion matters when the limit is zero.
        if (values.size() >= m_maximumVectorSize) {
          limitReached();
          break;
        }
      }
    }
    return setDoubleVector(node, std::move(values));
  }
  if (node.size() == 1 && maximum == op_complex_range && node.operands()[0].doubleSize() == 6) {
    const auto& r = node.operands()[0].doubleValues();
    // Counts how many steps each part needs to reach its end. A part with step zero gets -1, so it
    // cannot win over a part that does move towards its end.
    double stepsRe = r[2] != 0 ? (r[4] - r[0]) / r[2] : -1;
    double stepsIm = r[3] != 0 ? (r[5] - r[1]) / r[3] : -1;
    std::vector<double> values;
    // The part that needs more steps decides when the walk ends, and the other just moves along.
    // For {0, 0, 1, 0, 2, 2} the counts are 2 and -1, so the real part drives and the elements are
    // 0, 1 and 2, each with imaginary part 0.
    bool realDrives = stepsRe > stepsIm;
    double step = realDrives ? r[2] : r[3];
    if (step != 0.0) {
      double previous = NAN;
      for (uint64_t i = 0;; ++i) {
        double re = r[0] + static_cast<double>(i) * r[2];
        double im = r[1] + static_cast<double>(i) * r[3];
        double v = realDrives ? re : im;
        double stop = realDrives ? r[4] : r[5];
        if (step > 0 ? v > stop : v < stop) break;
        if (i > 0 && v == previous) break;
        // The limit counts elements, not doubles, hence the halving.
        if (values.size() / 2 >= m_maximumVectorSize) {
          limitReached();
          break;
        }
        values.insert(values.end(), {re, im});
        previous = v;
        if (values.size() / 2 >= m_maximumVectorSize) {
          limitReached();
          break;
        }
      }
    }
    return setComplexVector(node, std::move(values));
  }
  // Mixed content, such as a range next to a number or a text among numbers, keeps its operands
  // and merely changes its kind.
  node.setOperator(op_list);
  return op_list;
}

// Indexes a vector or list. A number picks one element, which replaces the node; a real range
// picks a selection of the same kind as x. Operands of other kinds give op_string, which leaves
// the node unevaluated.
int cBaseExpressionEvaluator::computeIndex(cWaveformExpression& node, const kind_list& kinds) const {
  const cOxLogger& logger = *this;
  if (kinds.size() != 2 || node.size() != 2) return op_string;
  cWaveformExpression& x = node.operands()[0];
  const cWaveformExpression& index = node.operands()[1];
  int kind = x.getOperator();
  if (kind != op_complex_vector && kind != op_list && kind != op_double_vector) return op_string;
  size_t count = kind == op_double_vector ? x.doubleSize() : kind == op_complex_vector ? x.doubleSize() / 2 : x.size();
  // Users may count from 1. The shift is subtracted once from a user index, and from there on
  // positions count from 0.
  const int shift = m_firstIndexIsOne ? 1 : 0;
  // Copies the element at a zero-based position into out and returns false when there is none. out
  // must not be the node itself, since x is one of its operands.
  auto pick = [&](long long i, cWaveformExpression& out) -> bool {
    if (i < 0 || static_cast<unsigned long long>(i) >= count) return false;
    size_t k = static_cast<size_t>(i);
    if (kind == op_double_vector) {
      double v = x.doubleValues()[k];
      out = cWaveformExpression(expressionValueIsDefined(v) ? v : NAN);
    } else if (kind == op_complex_vector) {
      double re = x.doubleValues()[2 * k], im = x.doubleValues()[2 * k + 1];
      // A complex element with one undefined part is undefined as a whole and comes back as the
      // real value NaN.
      if (expressionValueIsDefined(re) && expressionValueIsDefined(im)) {
        out = cWaveformExpression(re, im);
      } else {
        out = cWaveformExpression(NAN);
      }
    } else {
      out = x.operands()[k];
    }
    return true;
  };
  if (kinds[1] == op_integer || kinds[1] == op_double) {
    int i = 0;
    cWaveformExpression element(NAN);
    // An unreadable index gives the undefined value; an element that is
    // not there fails with the indexes there are.
    if (index.getAsInteger(i) && !pick(static_cast<long long>(i) - shift, element)) {
      // The message uses the user's own counting: for three elements it says 0 to 2, or 1 to 3
      // when the first index is one.
      logger.errorMsg("The index " + std::to_string(i) + " is out of range: " +
                      (count == 0 ? std::string("the vector is empty")
                                  : "the vector's elements go from " + std::to_string(shift) + " to " +
                                        std::to_string(static_cast<long long>(count) - 1 + shift)) +
                      ".");
      return op_failure;
    }
    // The element was built separately because this assignment destroys the operands, and x with
    // them.
    node = std::move(element);
    return node.getOperator();
  }
  if (kinds[1] != op_real_range || index.doubleSize() != 3) return op_string;
  double s = index.doubleValues()[0], d = index.doubleValues()[1], e = index.doubleValues()[2];
  // The selection starts out empty with the kind of x, so a range that hits nothing still gives a
  // vector or list of that kind.
  cWaveformExpression result;
  result.setOperator(kind);
  // A zero step or a bound that is not finite selects nothing and is not treated as an error.
  if (std::isfinite(s) && std::isfinite(d) && std::isfinite(e) && d != 0.0) {
    double previous = NAN;
    size_t taken = 0;
    // The end is not part of the selection, unlike in computeSquareBrackets: counted from zero,
    // 0:1:3 takes the elements 0, 1 and 2.
    for (double p = s; d > 0 ? p < e : p > e; p += d) {
      // The walk ends once the position stops changing.
      if (p == previous) break;
      // Counts the positions visited, not the elements found. A range of 1e12 positions over a
      // vector of three elements is therefore cut off at the limit as well.
      if (taken >= m_maximumVectorSize) {
        logger.errorMsg("The maximum vector size has been reached.");
        break;
      }
      previous = p;
      ++taken;
      double t = std::trunc(p);
      // Converting a double beyond the range of long long is undefined behaviour, so such
      // positions are skipped before the cast.
      if (t < -1e18 || t > 1e18) continue;
      long long i = static_cast<long long>(t) - shift;
      // Positions outside the vector are passed over without a message, whereas a single index
      // outside it is an error.
      if (i < 0 || static_cast<unsigned long long>(i) >= count) continue;
      size_t k = static_cast<size_t>(i);
      if (kind == op_double_vector) {
        result.doubleValues().push_back(x.doubleValues()[k]);
      } else if (kind == op_complex_vector) {
        result.doubleValues().push_back(x.doubleValues()[2 * k]);
        result.doubleValues().push_back(x.doubleValues()[2 * k + 1]);
      } else {
        result.operands().push_back(x.operands()[k]);
      }
    }
  }
  node = std::move(result);
  return kind;
}

// ---- windows, shifts, random numbers

namespace {

// Reads a window length and cuts off its fraction, so 12.7 gives 12 and 0.9 is refused. The return
// value may be used only when ok is true; otherwise it can be NaN or too large for the conversion
// to an unsigned integer.
double readWindowSize(const cWaveformExpression& node, bool& ok) {
  double v = NAN;
  ok = node.getAsDouble(v) && std::isfinite(v) && std::trunc(v) >= 1 &&
       std::trunc(v) <= cBaseExpressionEvaluator::maxWindowSize;
  return std::trunc(v);
}

}  // namespace

// Replaces the node with a real vector of window coefficients. Arguments that cannot be read give
// op_string, so the call stays as it was written.
int cBaseExpressionEvaluator::computeWindow(int op, cWaveformExpression& node) {
  bool ok = false;
  if (node.size() < 1) return op_string;
  const double size = readWindowSize(node.operands()[0], ok);
  if (!ok) return op_string;
  const auto n = static_cast<unsigned int>(size);
  std::vector<double> w;
  switch (op) {
    case op_hann: cFFTInterface::hann(n, w); break;
    case op_hann_periodic: cFFTInterface::hannPeriodic(n, w); break;
    case op_hamming: cFFTInterface::hamming(n, w); break;
    case op_hamming_periodic: cFFTInterface::hammingPeriodic(n, w); break;
    case op_blackman: cFFTInterface::blackman(n, w); break;
    case op_blackman_periodic: cFFTInterface::blackmanPeriodic(n, w); break;
    case op_bartlett: cFFTInterface::bartlett(n, w); break;
    case op_triang: cFFTInterface::triang(n, w); break;
    case op_kaiser: {
      // The shape parameter is optional and is 0.5 when it is left out.
      double beta = 0.5;
      if (node.size() == 2 && !node.operands()[1].getAsDouble(beta)) return op_string;
      cFFTInterface::kaiser(n, beta, w);
      break;
    }
    default:
      return op_string;
  }
  return setDoubleVector(node, std::move(w));
}

// Rotates a vector by the shift that op selects and keeps its kind. Needs at least one operand; if
// that is not a vector, the code blames the first argument.
int cBaseExpressionEvaluator::computeFftShift(int op, cWaveformExpression& node) const {
  const cWaveformExpression& x = node.operands()[0];
  const int kind = x.getOperator();
  if (kind != op_double_vector && kind != op_complex_vector) return op_bad_first_argument;
  // The same vector serves as input and output of the shift, so it works on a copy and leaves the
  // operand alone.
  std::vector<double> values = x.doubleValues();
  if (kind == op_double_vector) {
    if (op == op_fftshift)
      cFFTInterface::computeRealFFTShift(values, values);
    else
      cFFTInterface::computeRealInverseFFTShift(values, values);
    return setDoubleVector(node, std::move(values));
  }
  // A trailing double without a partner is dropped, so that the shift sees whole (re, im) pairs:
  // five doubles become four.
  values.resize(values.size() / 2 * 2);
  if (op == op_fftshift)
    cFFTInterface::computeComplexFFTShift(values, values);
  else
    cFFTInterface::computeComplexInverseFFTShift(values, values);
  return setComplexVector(node, std::move(values));
}

// Transforms a vector, optionally with a requested number of points, into a complex vector of n
// elements. Needs one or two operands. The codes tell an unsuitable vector from an unsuitable
// length, and op_failure covers an empty vector, one beyond the cap, and a transform without
// output.
int cBaseExpressionEvaluator::computeFFT(int op, cWaveformExpression& node) const {
  const cWaveformExpression& x = node.operands()[0];
  double requested = 0;
  size_t n = 0;
  if (node.size() == 2) {
    // Lengths beyond the window cap are refused before anything is sized.
    if (!node.operands()[1].getAsDouble(requested) || !(std::trunc(requested) >= 1) ||
        std::trunc(requested) > maxWindowSize) {
      return op_bad_second_argument;
    }
    n = static_cast<size_t>(std::trunc(requested));
  }
  const int kind = x.getOperator();
  if (kind != op_double_vector && kind != op_complex_vector) return op_bad_first_argument;
  const bool real = kind == op_double_vector;
  const size_t count = real ? x.doubleSize() : x.doubleSize() / 2;
  if (node.size() == 1) {
    // Without a requested length the vector's own length is used, and it has to respect the same
    // cap before it is narrowed to unsigned int.
    if (count > static_cast<size_t>(maxWindowSize)) return op_failure;
    n = count;
  }
  if (n == 0) return op_failure;
  const auto points = static_cast<unsigned int>(n);
  // Limits how many samples are read, so the copy never runs past the input. With 10 samples and n
  // = 8 it is 8; with 5 samples and n = 8 it is 5, while the transform still has 8 points.
  const auto available = static_cast<unsigned int>(std::min<size_t>(count, n));
  constexpr auto normalize = FFTInterface::normalize_inverse;
  cFFTInterface fft;
  const double_complex* output = nullptr;
  // The transform for real input is used for forward transforms of even length. Odd lengths and
  // the inverse take the path below, where real samples are first copied as complex values.
  if (op == op_fft && real && n % 2 == 0) {
    output = fft.FFT(fft.copyToInputVector(x.doubleValues(), available, points), points, true, normalize);
  } else {
    // For a complex vector the copy counts doubles, so both lengths are doubled; the complex copy
    // of a real vector takes its lengths in samples.
    const double* input = real ? fft.copyToComplexInputVector(x.doubleValues(), available, points)
                               : fft.copyToInputVector(x.doubleValues(), 2 * available, 2 * points);
    const auto* values = reinterpret_cast<const double_complex*>(input);
    output = op == op_ifft ? fft.iFFT(values, points, normalize) : fft.FFT(values, points, normalize);
  }
  if (output == nullptr) return op_failure;
  const auto* first = reinterpret_cast<const double*>(output);
  // The result is copied into a vector of its own while fft still exists; n complex values are 2 *
  // n doubles.
  return setComplexVector(node, std::vector<double>(first, first + 2 * n));
}

// Handles both the seeding call and the drawing of a number. Seeding gives the value 1; a draw
// needs a distribution node as its first operand and advances m_random, so the order of evaluation
// decides which number goes where.
int cBaseExpressionEvaluator::computeRandom(int op, cWaveformExpression& node) {
  if (op == op_random_seed) {
    if (node.size() == 0) {
      auto now = std::chrono::system_clock::now().time_since_epoch();
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
      // The clock value is cut to 32 bits and sign-extended, which is the form an explicit integer
      // seed takes below.
      m_random.setSeed(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(ms & 0xffffffff))));
    } else {
      int n = 0;
      if (!node.operands()[0].getAsInteger(n)) return op_failure;
      m_random.setSeed(static_cast<uint64_t>(static_cast<int64_t>(n)));
    }
    return setDoubleValue(node, 1.0);
  }
  const cWaveformExpression& d = node.operands()[0];
  // Both parameters have to be evaluated to op_double already; another kind, op_integer included,
  // gives op_failure.
  double a = 0, b = 0;
  if ((d.getOperator() != op_normal_distribution && d.getOperator() != op_uniform_distribution) || d.size() != 2 ||
      d.getChildOperator(0) != op_double || d.getChildOperator(1) != op_double || !d.getChildAsDouble(0, a) ||
      !d.getChildAsDouble(1, b)) {
    return op_failure;
  }
  if (d.getOperator() == op_uniform_distribution) {
    // The bounds may come in either order, so a range from 5 to 2 is drawn as one from 2 to 5.
    if (a > b) std::swap(a, b);
    return setDoubleValue(node, a + m_random.nextDouble() * (b - a));
  }
  return setDoubleValue(node, computeRandomNumberGaussDistribution(a, b));
}

// Maps a uniform draw u to a normal one through the inverse distribution function: mean + sigma *
// sqrt(2) * erfinv(2u - 1). u = 0.5 gives the mean, and u of about 0.841 gives mean + sigma.
double cBaseExpressionEvaluator::computeRandomNumberGaussDistribution(double mean, double sigma) {
  // The extreme uniform draws give an infinite inverse error function; a
  // later draw replaces them.
  double r = NAN;
  // The number of attempts is limited because an undefined mean or sigma makes every draw
  // undefined. In that case the last undefined value is returned.
  for (int i = 0; i < 10; ++i) {
    const double u = m_random.nextDouble();
    r = mean + sigma * 1.4142135623730951 * oxBasicOperators::inverse_error_function(2.0 * u - 1.0);
    if (expressionValueIsDefined(r)) break;
  }
  return r;
}

// ---- indexed assignment

int cBaseExpressionEvaluator::defineVectorRange(const cWaveformExpression& index, double& from, double& step,
                                                double& to, bool& isRange) const {
  // Translates an index operand into zero-based from, step and to. Returns op_real_range on
  // success, also for a single index, and op_bad_vector_index otherwise; the out parameters count
  // only after success.
  int kind = index.getOperator();
  if ((kind == op_integer || kind == op_double) && index.doubleSize() == 1) {
    from = to = index.doubleValues()[0];
    step = 1;
    isRange = false;
  } else if (kind == op_real_range && index.doubleSize() == 3) {
    from = index.doubleValues()[0];
    step = index.doubleValues()[1];
    to = index.doubleValues()[2];
    // A range whose ends are equal is a single position, and its step no longer matters, not even
    // a step of zero.
    isRange = from != to;
    // A negative quotient means that the step leads away from the end: for 5:1:2 it is (2 - 5) / 1
    // = -3, so the index is refused.
    if (isRange && (step == 0.0 || (to - from) / step < 0)) return op_bad_vector_index;
  } else {
    return op_bad_vector_index;
  }
  // Both ends move to zero-based counting. The step is a distance and stays as it is.
  if (m_firstIndexIsOne) {
    from -= 1;
    to -= 1;
  }
  return op_real_range;
}

// Carries out an assignment to elements of a stored vector and changes the variable in
// m_expressions directly. If the left side is not an indexed name, or the variable does not exist,
// the node's own kind comes back and nothing is changed.
int cBaseExpressionEvaluator::assignVectorValues(cWaveformExpression& node) {
  std::string name;
  if (!node.getLhsVectorName(name)) return node.getOperator();
  name = normalise(name);
  double from = 0, step = 1, to = 0;
  bool isRange = false;
  // getLhsVectorName has accepted the shape, so the left operand is the indexing node and its
  // second operand is the index.
  const cWaveformExpression& index = node.operands()[0].operands()[1];
  if (defineVectorRange(index, from, step, to, isRange) != op_real_range) return op_bad_vector_index;
  // Indexes that are not finite, do not fit 32 bits or would grow the vector
  // past the maximum vector size are refused before anything is allocated.
  const double limit = static_cast<double>(m_maximumVectorSize);
  // The fraction is cut off before the comparison because the casts further down do the same;
  // 2147483647.5 still fits.
  for (double v : {from, step, to}) {
    if (!std::isfinite(v) || std::trunc(v) < static_cast<double>(INT_MIN) ||
        std::trunc(v) > static_cast<double>(INT_MAX)) {
      return op_bad_vector_index;
    }
  }
  // from and to are zero-based, so with a maximum size of 1000 the highest index accepted is 999.
  // The larger end is tested since a range may run downwards.
  if (std::trunc(std::max(from, to)) >= limit) return op_bad_vector_index;
  auto found = m_expressions.find(name);
  if (found == m_expressions.end()) return node.getOperator();
  const cWaveformExpression& value = node.operands()[1];
  int f = static_cast<int>(std::trunc(from)), s = static_cast<int>(std::trunc(step)), t = static_cast<int>(std::trunc(to));
  // A fractional step such as 0.5 becomes 0 when it is cut to an integer. The test catches this,
  // and the assignment ends as op_failure.
  bool ok = isRange ? (s != 0 && found->second.assignVectorValues(f, s, t, value))
                    : found->second.assignVectorValue(f, value);
  return ok ? node.getOperator() : op_failure;
}


// ---- element-wise evaluation

namespace {

namespace element = baseExpressionOperator::element;

// Relies on the order of the kind constants: the number and vector kinds have to stay together
// between op_integer and op_complex_vector.
bool isPlainValueKind(int kind) { return kind >= op_integer && kind <= op_complex_vector; }
bool isComplexValueKind(int kind) { return kind == op_complex || kind == op_complex_vector; }
bool isVectorValueKind(int kind) { return kind == op_double_vector || kind == op_complex_vector; }

// A real number holds exactly one value.
bool readRealNumber(const cWaveformExpression& node, double& value) {
  const int kind = node.getOperator();
  if ((kind != op_integer && kind != op_double) || node.doubleSize() != 1) return false;
  value = node.doubleValues()[0];
  return true;
}

// A real number read as complex is (value, 0); a complex number holds
// exactly two values.
bool readComplexNumber(const cWaveformExpression& node, double_complex& value) {
  if (node.getOperator() == op_complex) {
    if (node.doubleSize() != 2) return false;
    value = {node.doubleValues()[0], node.doubleValues()[1]};
    return true;
  }
  double re = 0;
  if (!readRealNumber(node, re)) return false;
  value = {re, 0.0};
  return true;
}

// Counts elements, not doubles. A complex vector with an unpaired last double is counted without
// it.
size_t elementCount(const cWaveformExpression& vector) {
  return vector.getOperator() == op_complex_vector ? vector.doubleSize() / 2 : vector.doubleSize();
}

// Element sources of a two-operand walk: a number broadcast over every
// position, or the elements of a vector.
template <class T>
struct cBroadcastElement {
  // The position is ignored, so a number can stand in for a vector of any length.
  T value;
  T at(size_t) const { return value; }
};

// Borrows the values without owning them. The buffer has to outlive the walk and must not be
// reallocated during it.
struct cRealElements {
  const double* values;
  double at(size_t i) const { return values[i]; }
};

// Reads the interleaved layout: element 2 is made of the doubles 4 and 5.
struct cComplexElements {
  const double* values;
  double_complex at(size_t i) const { return {values[2 * i], values[2 * i + 1]}; }
};

// out may be the buffer of either source: element i is read before it is
// written.
template <class Op, class A, class B>
void combineElements(const Op& op, const A& a, const B& b, size_t count, double* out) {
  using result = decltype(op(a.at(0), b.at(0)));
  // The caller provides room in out that matches the functor's result type: two doubles per
  // element for a complex result, one for a real one.
  for (size_t i = 0; i < count; ++i) {
    const auto x = a.at(i);
    const auto y = b.at(i);
    // An undefined operand makes the result undefined without calling the functor, so functors
    // need not deal with NaN themselves.
    const bool undefined = element::isUndefined(x) || element::isUndefined(y);
    if constexpr (element::isComplex<result>) {
      const result r = undefined ? result{element::undefined, element::undefined} : op(x, y);
      out[2 * i] = r.re;
      out[2 * i + 1] = r.im;
    } else {
      out[i] = undefined ? element::undefined : op(x, y);
    }
  }
}

// One real vector folded by a selecting functor; NaN ends the walk.
template <class Op>
double foldVector(const std::vector<double>& values, const Op& op) {
  // NaN stands for "nothing chosen yet". The first element replaces it, later ones do so when op
  // prefers them: a maximum over {2, 5, 3} goes 2, 5, 5. An empty vector gives NaN.
  double r = NAN;
  for (double v : values) {
    if (std::isnan(v)) return v;
    if (std::isnan(r) || op(v, r)) r = v;
  }
  return r;
}

// The test for functions that need an ordering, which complex numbers do not have. maximum has to
// be the combined kind from computeMaxT, so one complex operand is enough to refuse the call.
bool checkComplexRefused(int maximum) { return maximum == op_complex || maximum == op_complex_vector; }

}  // namespace

// The common way out for operands that are not values: the node is left as it is, and op_string
// tells the caller that it remains an expression.
int cBaseExpressionEvaluator::evaluateAsString(cWaveformExpression&) const { return op_string; }

int cBaseExpressionEvaluator::setStringValue(cWaveformExpression& node, const std::string& name) const {
  node.setOperator(op_string);
  node.setStringValue(name);
  node.operands().clear();
  return op_string;
}

// Applies a functor that changes its argument in place to a number or to each element of a vector.
// kind has to be the current kind of the operand, so a caller that converts the operand first must
// pass the new kind. Real input gives a real result; complex input stays complex.
template <class Op>
int cBaseExpressionEvaluator::evalEx0(cWaveformExpression& node, int kind, const Op& op) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  cWaveformExpression& x = node.operands()[0];
  // With one operand the combined kind is the operand's kind.
  if (!isPlainValueKind(kind) || x.getOperator() != kind) return evaluateAsString(node);
  switch (kind) {
    case op_integer:
    case op_double: {
      double v = 0;
      if (!readRealNumber(x, v)) return evaluateAsString(node);
      // NaN skips the functor and passes through as the result.
      if (!std::isnan(v)) op(v);
      // The result is a double even for an integer operand.
      return setDoubleValue(node, v);
    }
    case op_complex: {
      double_complex z;
      if (!readComplexNumber(x, z)) return evaluateAsString(node);
      if (!element::isUndefined(z)) op(z);
      return setComplexValue(node, z.re, z.im);
    }
    case op_double_vector: {
      // The operand gives up its buffer, which spares a copy; the operand is discarded anyway when
      // the result is stored.
      std::vector<double> values = std::move(x.doubleValues());
      for (double& v : values) {
        if (!std::isnan(v)) op(v);
      }
      // The result is stored after the last functor call, because the table functors are built
      // from the node's own values, which this overwrites.
      return setDoubleVector(node, std::move(values));
    }
    // isPlainValueKind leaves op_complex_vector as the one kind that can arrive here.
    default: {
      std::vector<double> values = std::move(x.doubleValues());
      values.resize(values.size() / 2 * 2);
      for (size_t i = 0; i < values.size(); i += 2) {
        double_complex z{values[i], values[i + 1]};
        if (element::isUndefined(z)) {
          // If one part is undefined, both become undefined, so an element is never half defined.
          z = {element::undefined, element::undefined};
        } else {
          op(z);
        }
        values[i] = z.re;
        values[i + 1] = z.im;
      }
      return setComplexVector(node, std::move(values));
    }
  }
}

// Combines two operands element by element and repeats a number for every element of a vector: [1
// 2 3] + 10 gives [11 12 13]. The combined kind is not used, because the choice depends on the
// kinds of the two operands themselves.
template <class Op>
int cBaseExpressionEvaluator::evalEx2(cWaveformExpression& node, int, const Op& op) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  cWaveformExpression& a = node.operands()[0];
  cWaveformExpression& b = node.operands()[1];
  const int ka = a.getOperator(), kb = b.getOperator();
  if (!isPlainValueKind(ka) || !isPlainValueKind(kb)) return evaluateAsString(node);
  // A real number meets complex values as complex; a real vector keeps its
  // real elements and meets them with the mixed pairing.
  const bool complexResult = isComplexValueKind(ka) || isComplexValueKind(kb);
  const bool aVector = isVectorValueKind(ka), bVector = isVectorValueKind(kb);
  double xr = 0, yr = 0;
  double_complex xc, yc;
  // Numbers are read up front in the type they are needed in. Vectors are read during the walk.
  if (!aVector && !(complexResult ? readComplexNumber(a, xc) : readRealNumber(a, xr))) return evaluateAsString(node);
  if (!bVector && !(complexResult ? readComplexNumber(b, yc) : readRealNumber(b, yr))) return evaluateAsString(node);

  if (!aVector && !bVector) {
    if (complexResult) {
      double out[2];
      // Two numbers run through the same loop with a count of 1, so the treatment of undefined
      // values is the same as for vectors.
      combineElements(op, cBroadcastElement<double_complex>{xc}, cBroadcastElement<double_complex>{yc}, 1, out);
      return setComplexValue(node, out[0], out[1]);
    }
    double out = 0;
    combineElements(op, cBroadcastElement<double>{xr}, cBroadcastElement<double>{yr}, 1, &out);
    return setDoubleValue(node, out);
  }

  size_t count = aVector ? elementCount(a) : elementCount(b);
  // Two vectors must have the same number of elements. The check comes before a buffer is taken
  // over, so the operands are still whole when it fails.
  if (aVector && bVector && elementCount(b) != count) return op_vector_sizes_differ;

  // The result takes over the buffer of a vector operand of its own layout.
  std::vector<double> buffer;
  const double* av = a.doubleValues().data();
  const double* bv = b.doubleValues().data();
  // A buffer can be reused only if it has as many doubles per element as the result. A real vector
  // plus a complex number needs twice the room, so that case gets a new buffer and the operand
  // keeps its own.
  if (aVector && isComplexValueKind(ka) == complexResult) {
    buffer = std::move(a.doubleValues());
    // After the move the operand no longer holds the values, so the read pointer is set to the
    // buffer's new place.
    av = buffer.data();
  } else if (bVector && isComplexValueKind(kb) == complexResult) {
    buffer = std::move(b.doubleValues());
    bv = buffer.data();
  }
  // A buffer that was taken over has at least this size already, so the call does not reallocate
  // it and av or bv stays valid. out is fetched afterwards because a fresh buffer gets its memory
  // here.
  buffer.resize(count * (complexResult ? 2 : 1));
  double* out = buffer.data();

  // Chooses the source for the second operand. Together with the choice for the first operand
  // below, each pairing gets a loop of its own, and the kinds are not tested per element.
  auto withSecond = [&](const auto& first) {
    if (kb == op_double_vector) {
      combineElements(op, first, cRealElements{bv}, count, out);
    } else if (kb == op_complex_vector) {
      combineElements(op, first, cComplexElements{bv}, count, out);
    } else if (complexResult) {
      combineElements(op, first, cBroadcastElement<double_complex>{yc}, count, out);
    } else {
      combineElements(op, first, cBroadcastElement<double>{yr}, count, out);
    }
  };
  if (ka == op_double_vector) {
    withSecond(cRealElements{av});
  } else if (ka == op_complex_vector) {
    withSecond(cComplexElements{av});
  } else if (complexResult) {
    withSecond(cBroadcastElement<double_complex>{xc});
  } else {
    withSecond(cBroadcastElement<double>{xr});
  }
  return complexResult ? setComplexVector(node, std::move(buffer)) : setDoubleVector(node, std::move(buffer));
}

// Folds a list of real numbers with a selecting functor, where op(v, r) tells whether v replaces
// r. A start of NaN lets the first number in, and without operands start itself is the result. An
// operand that is not a real number gives op_failure.
template <class Op>
int cBaseExpressionEvaluator::evalExN(cWaveformExpression& node, int, const Op& op, double start) {
  double r = start;
  for (const cWaveformExpression& operand : node.operands()) {
    const int kind = operand.getOperator();
    if (kind != op_integer && kind != op_double) return op_failure;
    // A number node that holds no value is skipped.
    if (operand.doubleSize() != 1) continue;
    const double v = operand.doubleValues()[0];
    // One undefined number makes the whole result undefined, whatever follows it.
    if (std::isnan(v)) {
      r = v;
      break;
    }
    if (std::isnan(r) || op(v, r)) r = v;
  }
  return setDoubleValue(node, r);
}

// ---- two operands

int cBaseExpressionEvaluator::computeAdd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpPlus());
}

int cBaseExpressionEvaluator::computeSub(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpMinus());
}

// Vectors are multiplied element by element, not as a scalar product: [1 2] times [3 4] gives [3
// 8].
int cBaseExpressionEvaluator::computeMultiplication(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpMult());
}

int cBaseExpressionEvaluator::computeDivision(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpDiv());
}

int cBaseExpressionEvaluator::computePower(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOppow());
}

// The function form of the power operator; sharing computePower keeps the two from drifting apart.
int cBaseExpressionEvaluator::computePow(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computePower(node, kinds, maximum);
}

int cBaseExpressionEvaluator::computePwr(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOppwr());
}

namespace {

// Two one-text names or strings compare as texts: exactly, or with the
// second as a wild-card pattern when that is allowed.
bool compareOperandTexts(const cWaveformExpression& node, bool wildCards, bool& equal) {
  // Returns whether both operands are texts; equal is set only in that case. The second operand
  // alone acts as the pattern, so swapping the operands can change the outcome.
  std::string text, pattern;
  if (node.size() != 2 || !node.operands()[0].getAsStringIfStringType(text) ||
      !node.operands()[1].getAsStringIfStringType(pattern)) {
    return false;
  }
  equal = text == pattern || (wildCards && cWildCardPatternMatch().checkMatches(text, pattern));
  return true;
}

}  // namespace

// Texts are compared first and give an integer 1 or 0. Everything else goes element by element
// through evalEx2, which gives doubles and yields op_string when just one side is a text.
int cBaseExpressionEvaluator::computeEq(cWaveformExpression& node, const kind_list&, int maximum) {
  bool equal = false;
  if (compareOperandTexts(node, m_acceptWildCards, equal)) return setIntegerValue(node, equal ? 1 : 0);
  return evalEx2(node, maximum, baseExpressionOperator::cOpeq());
}

// The counterpart of computeEq. Both use the same text comparison, so they stay opposites when
// wild cards are accepted.
int cBaseExpressionEvaluator::computeNeq(cWaveformExpression& node, const kind_list&, int maximum) {
  bool equal = false;
  if (compareOperandTexts(node, m_acceptWildCards, equal)) return setIntegerValue(node, equal ? 0 : 1);
  return evalEx2(node, maximum, baseExpressionOperator::cOpneq());
}

// Both operands are values by now, so nothing is short-circuited, and vectors give one result per
// element.
int cBaseExpressionEvaluator::computeAnd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpand());
}

int cBaseExpressionEvaluator::computeOr(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx2(node, maximum, baseExpressionOperator::cOpor());
}

int cBaseExpressionEvaluator::computeLess(cWaveformExpression& node, const kind_list&, int maximum) {
  // Complex operands are refused before evalEx2, which would otherwise widen the real side and
  // compare complex values. The other three ordering comparisons do the same.
  if (checkComplexRefused(maximum)) return op_no_complex;
  return evalEx2(node, maximum, baseExpressionOperator::cOpless());
}

int cBaseExpressionEvaluator::computeLeq(cWaveformExpression& node, const kind_list&, int maximum) {
  if (checkComplexRefused(maximum)) return op_no_complex;
  return evalEx2(node, maximum, baseExpressionOperator::cOpleq());
}

int cBaseExpressionEvaluator::computeGreater(cWaveformExpression& node, const kind_list&, int maximum) {
  if (checkComplexRefused(maximum)) return op_no_complex;
  return evalEx2(node, maximum, baseExpressionOperator::cOpgreater());
}

int cBaseExpressionEvaluator::computeGeq(cWaveformExpression& node, const kind_list&, int maximum) {
  if (checkComplexRefused(maximum)) return op_no_complex;
  return evalEx2(node, maximum, baseExpressionOperator::cOpgeq());
}

// ---- one operand

namespace {

using baseExpressionOperator::cOpToDegree;
using baseExpressionOperator::cOpToPhase;

}  // namespace

// The functions from here on differ in their functor alone; evalEx0 takes care of operand kinds,
// undefined values and vectors.
int cBaseExpressionEvaluator::computeSinus(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpsin());
}

int cBaseExpressionEvaluator::computeCosinus(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpcos());
}

int cBaseExpressionEvaluator::computeTan(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOptan());
}

int cBaseExpressionEvaluator::computeSinh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpsinh());
}

int cBaseExpressionEvaluator::computeCosh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpcosh());
}

int cBaseExpressionEvaluator::computeTanh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOptanh());
}

int cBaseExpressionEvaluator::computeAsin(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpasin());
}

int cBaseExpressionEvaluator::computeAcos(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpacos());
}

int cBaseExpressionEvaluator::computeAtan(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpatan());
}

int cBaseExpressionEvaluator::computeAsinh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpasinh());
}

int cBaseExpressionEvaluator::computeAcosh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpacosh());
}

int cBaseExpressionEvaluator::computeAtanh(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpatanh());
}

// The forms ending in d wrap the plain functor, with cOpToPhase for the forward functions and
// cOpToDegree for the inverse ones. A change to cOpsin therefore reaches computeSinus and
// computeSind alike.
int cBaseExpressionEvaluator::computeSind(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOpsin>());
}

int cBaseExpressionEvaluator::computeCosd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOpcos>());
}

int cBaseExpressionEvaluator::computeTand(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOptan>());
}

int cBaseExpressionEvaluator::computeSinhd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOpsinh>());
}

int cBaseExpressionEvaluator::computeCoshd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOpcosh>());
}

int cBaseExpressionEvaluator::computeTanhd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToPhase<baseExpressionOperator::cOptanh>());
}

int cBaseExpressionEvaluator::computeAsind(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpasin>());
}

int cBaseExpressionEvaluator::computeAcosd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpacos>());
}

int cBaseExpressionEvaluator::computeAtand(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpatan>());
}

int cBaseExpressionEvaluator::computeAsinhd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpasinh>());
}

int cBaseExpressionEvaluator::computeAcoshd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpacosh>());
}

int cBaseExpressionEvaluator::computeAtanhd(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpatanh>());
}

int cBaseExpressionEvaluator::computeExp(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpexp());
}

int cBaseExpressionEvaluator::computeLn(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOplognat());
}

int cBaseExpressionEvaluator::computeLog10(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOplog10());
}

int cBaseExpressionEvaluator::computeSqrt(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpsqrt());
}

// A complex operand leaves a node of a complex kind, here as in computeReal, computeImag and
// computePhase. simplifyExpression can turn it into a real value when the imaginary part is 0.
int cBaseExpressionEvaluator::computeAbs(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpabs());
}

int cBaseExpressionEvaluator::computeReal(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpreal());
}

int cBaseExpressionEvaluator::computeImag(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpimag());
}

int cBaseExpressionEvaluator::computeConj(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpconj());
}

int cBaseExpressionEvaluator::computePhase(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpphase());
}

int cBaseExpressionEvaluator::computeArgument(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computePhase(node, kinds, maximum);
}

// The same phase functor as in computePhase, inside the cOpToDegree wrapper.
int cBaseExpressionEvaluator::computeAngle(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, cOpToDegree<baseExpressionOperator::cOpphase>());
}

int cBaseExpressionEvaluator::computeDb(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpdb());
}

// The result is a double, not op_integer, although its value is whole. This holds for the other
// rounding functions as well.
int cBaseExpressionEvaluator::computeFloor(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpfloor());
}

int cBaseExpressionEvaluator::computeCeil(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpceil());
}

int cBaseExpressionEvaluator::computeRound(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpround());
}

int cBaseExpressionEvaluator::computeTrunc(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOptrunc());
}

int cBaseExpressionEvaluator::computeSgn(cWaveformExpression& node, const kind_list&, int maximum) {
  if (checkComplexRefused(maximum)) return op_no_complex;
  return evalEx0(node, maximum, baseExpressionOperator::cOpsgn());
}

// Takes one or two operands. The number of kinds selects the form, so kinds must belong to this
// very node; with two operands the usual broadcasting applies.
int cBaseExpressionEvaluator::computeSign(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  if (checkComplexRefused(maximum)) return op_no_complex;
  if (kinds.size() == 1) return evalEx0(node, maximum, baseExpressionOperator::cOpsign());
  return evalEx2(node, maximum, baseExpressionOperator::cOpsign());
}

int cBaseExpressionEvaluator::computeNot(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpnot());
}

int cBaseExpressionEvaluator::computeNeg(cWaveformExpression& node, const kind_list&, int maximum) {
  return evalEx0(node, maximum, baseExpressionOperator::cOpneg());
}

// ---- maximum and minimum

int cBaseExpressionEvaluator::computeMax(cWaveformExpression& node, const kind_list&, int maximum) {
  // Several numbers are folded as a list, so max(3, 7, 5) gives 7. A single real vector is folded
  // over its elements instead, and other combinations, such as two vectors, remain an expression.
  if (maximum == op_integer || maximum == op_double) return evalExN(node, maximum, baseExpressionOperator::cOpmax(), NAN);
  if (checkComplexRefused(maximum)) return op_no_complex;
  if (node.size() == 1 && node.getChildOperator(0) == op_double_vector) {
    return setDoubleValue(node, foldVector(node.operands()[0].doubleValues(), baseExpressionOperator::cOpmax()));
  }
  return evaluateAsString(node);
}

// Follows computeMax step by step; only the selecting functor differs.
int cBaseExpressionEvaluator::computeMin(cWaveformExpression& node, const kind_list&, int maximum) {
  if (maximum == op_integer || maximum == op_double) return evalExN(node, maximum, baseExpressionOperator::cOpmin(), NAN);
  if (checkComplexRefused(maximum)) return op_no_complex;
  if (node.size() == 1 && node.getChildOperator(0) == op_double_vector) {
    return setDoubleValue(node, foldVector(node.operands()[0].doubleValues(), baseExpressionOperator::cOpmin()));
  }
  return evaluateAsString(node);
}

// ---- polynomials and interpolation tables

namespace {

// A complex table meets a real number or a real vector as complex values,
// so that it gives its complex values for them (an undefined element stays
// undefined).
int widenTableArgument(cWaveformExpression& node) {
  // Changes the kind of the operand and returns the new one. The caller has to pass that to
  // evalEx0 in place of the combined kind computed earlier, because evalEx0 gives up when the two
  // differ.
  cWaveformExpression& x = node.operands()[0];
  if (x.getOperator() == op_integer && x.doubleSize() == 1) x.setOperator(op_double);
  x.extendDoubleToComplex();
  x.extendToDoubleVector();
  return x.getOperator();
}

}  // namespace

// The node's own values are the coefficients, highest power first, and x is the one operand left.
// The table {2, 0, 1} stands for 2x^2 + 1 and gives 19 at x = 3.
int cBaseExpressionEvaluator::computeElaboratedRealPoly(cWaveformExpression& node, const kind_list&, int maximum) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  const std::vector<double>& table = node.doubleValues();
  if (table.size() >= 2) return evalEx0(node, maximum, baseExpressionOperator::cOprealpoly(table));
  // A single coefficient does not depend on x, so the result is one number even when x is a
  // vector.
  return setDoubleValue(node, table.empty() ? 0.0 : table[0]);
}

int cBaseExpressionEvaluator::computeElaboratedComplexPoly(cWaveformExpression& node, const kind_list&, int) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  const std::vector<double>& table = node.doubleValues();
  // The table holds (re, im) pairs. No doubles mean the constant 0, two are a complex constant,
  // and one alone is half a pair and is reported as an error.
  switch (table.size()) {
    case 0: return setDoubleValue(node, 0.0);
    case 1: return op_bad_number_of_arguments;
    case 2: return setComplexValue(node, table[0], table[1]);
    default: {
      const int kind = widenTableArgument(node);
      return evalEx0(node, kind, baseExpressionOperator::cOpcomplexpoly(table));
    }
  }
}

int cBaseExpressionEvaluator::computeElaboratedRealPiecewisePoly(cWaveformExpression& node, const kind_list&,
                                                                 int maximum) {
  // The node's values are the piecewise table, handed to the functor whole; no size is handled
  // apart here.
  if (node.size() != 1) return op_bad_number_of_arguments;
  return evalEx0(node, maximum, baseExpressionOperator::cOprealpiecewisepoly(node.doubleValues()));
}

int cBaseExpressionEvaluator::computeElaboratedComplexPiecewisePoly(cWaveformExpression& node, const kind_list&,
                                                                    int) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  // x becomes complex first, since the pieces have complex values.
  const int kind = widenTableArgument(node);
  return evalEx0(node, kind, baseExpressionOperator::cOpcomplexpiecewisepoly(node.doubleValues()));
}

int cBaseExpressionEvaluator::computeElaboratedRealPolyInterpolation(cWaveformExpression& node, const kind_list&,
                                                                     int maximum, bool extrapolate) {
  // With fewer than two values there is nothing to interpolate, so the table is read as a
  // constant. Otherwise the functor receives extrapolate, which governs positions outside the
  // samples.
  if (node.size() != 1) return op_bad_number_of_arguments;
  const std::vector<double>& table = node.doubleValues();
  if (table.size() >= 2) {
    return evalEx0(node, maximum, baseExpressionOperator::cOprealpolyinterpol(table, extrapolate));
  }
  return setDoubleValue(node, table.empty() ? 0.0 : table[0]);
}

int cBaseExpressionEvaluator::computeElaboratedRealSplineInterpolation(cWaveformExpression& node, const kind_list&,
                                                                       int maximum, bool extrapolate) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  const std::vector<double>& table = node.doubleValues();
  if (table.size() >= 2) {
    return evalEx0(node, maximum, baseExpressionOperator::cOprealsplineinterpol(table, extrapolate));
  }
  return setDoubleValue(node, table.empty() ? 0.0 : table[0]);
}

namespace {

// The constant of a complex interpolation table of fewer than three numbers.
int setShortComplexTable(cWaveformExpression& node) {
  // table refers to the node's own values, so both parts are read out before these are replaced. A
  // missing part counts as 0.
  const std::vector<double>& table = node.doubleValues();
  const double re = table.empty() ? 0.0 : table[0];
  const double im = table.size() < 2 ? 0.0 : table[1];
  node.setOperator(op_complex);
  node.doubleValues() = {re, im};
  node.operands().clear();
  return op_complex;
}

}  // namespace

int cBaseExpressionEvaluator::computeElaboratedComplexPolyInterpolation(cWaveformExpression& node, const kind_list&,
                                                                        int, bool extrapolate) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  // A table this short is a constant, so it is answered before x is converted.
  if (node.doubleSize() < 3) return setShortComplexTable(node);
  const int kind = widenTableArgument(node);
  return evalEx0(node, kind, baseExpressionOperator::cOpcomplexpolyinterpol(node.doubleValues(), extrapolate));
}

int cBaseExpressionEvaluator::computeElaboratedComplexSplineInterpolation(cWaveformExpression& node,
                                                                          const kind_list&, int, bool extrapolate) {
  // Runs in the same order as the polynomial form: operand count, short table, widening of x, then
  // the functor on the node's table.
  if (node.size() != 1) return op_bad_number_of_arguments;
  if (node.doubleSize() < 3) return setShortComplexTable(node);
  const int kind = widenTableArgument(node);
  return evalEx0(node, kind, baseExpressionOperator::cOpcomplexsplineinterpol(node.doubleValues(), extrapolate));
}

}  // namespace ox3
