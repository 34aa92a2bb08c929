// The expression test-script runner of the calculator.
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

using namespace baseExpression;

// The script as text with a read position; line feeds before the position
// are counted from 0.
class cExpressionScriptReader {
 public:
  // The text is taken over whole, so the read methods can try one form, go back to a saved
  // position and try another.
  explicit cExpressionScriptReader(std::string text) : m_text(std::move(text)) {}

  bool atEnd() const { return m_pos >= m_text.size(); }
  unsigned lineFeeds() const { return m_lineFeeds; }
  // Crosses line ends, so it serves between commands and before operands that may start on a later
  // line; skipBlanks stays on the current line.
  void skipAll() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) advance();
  }
  void skipBlanks() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t')) advance();
  }
  // Stops before the line end and leaves it unread, so a second call there gives an empty string
  // until skipAll has passed it. Trailing blanks stay in the result.
  std::string restOfLine() {
    size_t start = m_pos;
    while (!atEnd() && peek() != '\r' && peek() != '\n') advance();
    return m_text.substr(start, m_pos - start);
  }
  // Leaves the position unchanged on failure and skips no leading blanks itself; callers do that
  // first.
  bool readDouble(double& value) {
    const char* begin = m_text.c_str() + m_pos;
    const char* p = begin;
    if (*p == '+' || *p == '-') ++p;
    // Demands a digit, or a point followed by a digit, after the optional sign, so words such as
    // "nan" or "inf" stay text. At the end of the text the terminating zero of c_str() fails this
    // test.
    if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return false;
    char* end = nullptr;
    value = cFormStrtod(begin, &end);
    if (end == begin) return false;
    // Moves the position directly instead of through advance, which is enough because a number
    // holds no line feed to count.
    m_pos += static_cast<size_t>(end - begin);
    return true;
  }
  // "(re, im)" or "re + j * im".
  bool readComplex(double& re, double& im) {
    // Both forms are tried from here, and any mismatch puts position and line count back. re may
    // already be overwritten by then, so callers must look at the return value first.
    size_t saved = m_pos;
    unsigned savedLines = m_lineFeeds;
    auto fail = [&]() {
      m_pos = saved;
      m_lineFeeds = savedLines;
      return false;
    };
    if (!atEnd() && peek() == '(') {
      advance();
      skipBlanks();
      if (!readDouble(re)) return fail();
      skipBlanks();
      if (atEnd() || peek() != ',') return fail();
      advance();
      skipBlanks();
      if (!readDouble(im)) return fail();
      skipBlanks();
      if (atEnd() || peek() != ')') return fail();
      advance();
      return true;
    }
    // In "1 + j * 2" this reads 1 and the steps below lead to the 2. A negative imaginary part
    // puts its sign on the last number, as in "1 + j * -2", since the separator must be a plus.
    if (!readDouble(re)) return fail();
    skipBlanks();
    if (atEnd() || peek() != '+') return fail();
    advance();
    skipBlanks();
    if (atEnd() || peek() != 'j') return fail();
    advance();
    skipBlanks();
    if (atEnd() || peek() != '*') return fail();
    advance();
    skipBlanks();
    if (!readDouble(im)) return fail();
    return true;
  }
  // Numbers separated by blanks on the rest of the line; false for none.
  bool readDoubleVector(std::vector<double>& values) {
    values.clear();
    // Saving the position alone is enough, as neither readDouble nor skipBlanks passes a line
    // feed.
    size_t saved = m_pos;
    double value = 0;
    while (readDouble(value)) {
      values.push_back(value);
      skipBlanks();
    }
    // All or nothing: "1 2 3" gives three values, but "1 + j * 2" stops at the plus after reading
    // 1, so the position goes back and the line can be read again as complex numbers.
    if (!atEnd() && peek() != '\r' && peek() != '\n') {
      m_pos = saved;
      values.clear();
    }
    return !values.empty();
  }
  // Complex numbers separated by blanks, as re, im pairs.
  bool readComplexVector(std::vector<double>& values) {
    values.clear();
    size_t saved = m_pos;
    double re = 0, im = 0;
    while (readComplex(re, im)) {
      // Two entries for each number: "(1, 2) (3, 4)" becomes 1, 2, 3, 4, so the size is twice the
      // count of numbers.
      values.insert(values.end(), {re, im});
      skipBlanks();
    }
    if (!atEnd() && peek() != '\r' && peek() != '\n') {
      m_pos = saved;
      values.clear();
    }
    return !values.empty();
  }
  // A quoted name may contain blanks and loses its quotes; one without a closing quote ends at the
  // line feed. An unquoted name ends at the first blank or line end. Empty when nothing is left to
  // read.
  std::string readName() {
    if (!atEnd() && peek() == '"') {
      advance();
      size_t start = m_pos;
      while (!atEnd() && peek() != '"' && peek() != '\n') advance();
      std::string name = m_text.substr(start, m_pos - start);
      if (!atEnd() && peek() == '"') advance();
      return name;
    }
    size_t start = m_pos;
    while (!atEnd() && peek() != ' ' && peek() != '\t' && peek() != '\r' && peek() != '\n') advance();
    return m_text.substr(start, m_pos - start);
  }

 private:
  // Callers check atEnd first.
  char peek() const { return m_text[m_pos]; }
  void advance() {
    // Must be tested before the position moves; the line number in the parser error message rests
    // on this count.
    if (m_text[m_pos] == '\n') ++m_lineFeeds;
    ++m_pos;
  }
  std::string m_text;
  size_t m_pos = 0;
  unsigned m_lineFeeds = 0;
};

namespace {

// Uses the stream's default six significant digits, so 0.1234567 prints as 0.123457. The result
// goes into messages, not into numeric checks.
std::string defaultText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The expected values of a curve: reals, else complex numbers, else text.
struct cExpectedCurve {
  std::vector<double> reals;
  std::vector<double> complexValues;
  std::string text;

  // The values may start on the command's line or a later one. The order matters: each failed
  // vector read returns to the start of the line, so the next form sees it whole and text takes
  // what is left.
  void read(cExpressionScriptReader& reader) {
    reader.skipAll();
    if (!reader.readDoubleVector(reals) && !reader.readComplexVector(complexValues)) text = reader.restOfLine();
  }
};

}  // namespace

bool cWaveformExpressionEvaluator::compareValues(const cCurvePlotVariable& curve, const std::vector<double>& reals,
                                                 const std::vector<double>& complexValues, const std::string& text,
                                                 double tolerance, unsigned maxCount) const {
  // Text is compared with the printed form of the whole curve, blanks at both ends removed;
  // tolerance and maxCount play no part here.
  if (reals.empty() && complexValues.empty() && !text.empty()) {
    cOxString printed(curve.pValToString()), expected(text);
    printed.trim();
    expected.trim();
    return printed == expected;
  }
  cCurveDataVectors v;
  curve.computeDataVectorsParameterized(v);
  // The expected list must match this shortened count exactly: with maxCount 5, a curve of 100
  // points needs five numbers and a curve of 3 points needs three.
  if (v.count > maxCount) v.count = maxCount;
  // One error for the whole curve, not one for each point. Values 1, 2 against 1, 2.1 give
  // difference 0.1 and sum 6.1, so about 0.0082. The sum is 0 when all values are 0, and the
  // difference is then returned undivided.
  auto relativeError = [](double difference, double sum) { return 0.5 * (sum == 0.0 ? difference : difference / sum); };
  if (v.yd != nullptr) {
    if (reals.size() != v.count) return false;
    double difference = 0, sum = 0;
    for (unsigned i = 0; i < v.count; ++i) {
      difference += std::fabs(v.yd[i] - reals[i]);
      sum += std::fabs(v.yd[i]) + std::fabs(reals[i]);
    }
    // A NaN error never passes.
    if (relativeError(difference, sum) < tolerance) return true;
  }
  if (v.ydc != nullptr) {
    // The expected values are re, im pairs; widening before doubling keeps the product from
    // wrapping in unsigned arithmetic.
    if (complexValues.size() != 2 * size_t(v.count)) return false;
    double difference = 0, sum = 0;
    for (unsigned i = 0; i < v.count; ++i) {
      std::complex<double> a(v.ydc[i].re, v.ydc[i].im), b(complexValues[2 * i], complexValues[2 * i + 1]);
      difference += std::abs(a - b);
      sum += std::abs(a) + std::abs(b);
    }
    return relativeError(difference, sum) < tolerance;
  }
  return false;
}

// Evaluates one expression and compares the result by the kind of expectation: complex, then real,
// then text. For the numeric kinds expectedText just feeds the error message.
bool cWaveformExpressionEvaluator::runEvaluateExpression(const std::string& expression,
                                                         const std::string& expectedText, double expectedReal,
                                                         bool haveReal, double expectedRe, double expectedIm,
                                                         bool haveComplex) {
  cWaveformExpression tree;
  const script_expression_state state = evaluateScriptExpression(expression, "Expression parser error", tree);
  // An evaluation error is reported but fails no check.
  if (state == script_expression_state::failed) return true;
  if (state != script_expression_state::evaluated) return false;
  std::string printed = tree.getExpressionAsString();
  bool passed = false;
  if (haveComplex) {
    double re = NAN, im = NAN;
    if (tree.getAsComplex(re, im)) {
      std::complex<double> e(expectedRe, expectedIm), r(re, im);
      double difference = std::abs(e - r);
      // The difference is taken relative to the magnitude of the mean of both numbers. Opposite
      // numbers have mean 0, and the difference then stays absolute.
      double mean = std::abs(e + r) / 2;
      if (mean != 0) difference /= mean;
      // Equal values pass even where the quotient is undefined (0/0).
      passed = (e == r) || difference <= 1e-5;
    }
  } else if (haveReal) {
    double v = NAN;
    if (tree.getAsDouble(v)) {
      // Expected 100 against 100.0005 gives about 5e-6 and passes; 100.002 gives about 2e-5 and
      // fails. Two zeros give 0/0, which the equality test below catches.
      double quotient = std::fabs(expectedReal - v) / (std::fabs(expectedReal + v) / 2);
      // NaN results never pass a numeric check.
      passed = (v == expectedReal) || quotient <= 1e-5;
    }
  } else {
    // An exact match with the printed tree; neither side is trimmed here.
    passed = printed == expectedText;
  }
  if (passed) {
    infoMsg("Evaluation " + expression + " => " + printed);
    return true;
  }
  errorMsg("Evaluation check error ... (" + expression + " => " + printed + " != " + expectedText + ")");
  return false;
}

namespace {

// The tolerance of every numeric check of a script.
constexpr double kScriptTolerance = 1e-5;
// A numeric curve is checked, and shown on failure, by its first values.
constexpr unsigned kCheckedNumericCurveValues = 5;
// As maxCount this never shortens a curve, since no 32-bit unsigned count is greater.
constexpr unsigned kEveryValue = 4294967295u;
// A start value that the bounds check against mVariables rejects when no index was assigned.
constexpr unsigned kNoCurveIndex = 4294967295u;

}  // namespace

// Reads a command line, then lets its handler take the operand lines from the same reader, so each
// handler must leave the reader where the next command can be found. A handler that returns false
// ends the run; the verdict travels separately in runResult.
bool cWaveformExpressionEvaluator::executeTestFile(const std::string& path) {
  initStd();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errorMsg("Can't open file \"" + path + "\"");
    return false;
  }
  std::stringstream content;
  content << file.rdbuf();
  cExpressionScriptReader reader(content.str());
  bool runResult = true;
  for (;;) {
    reader.skipAll();
    if (reader.atEnd()) break;
    unsigned line = reader.lineFeeds();
    std::string command = reader.restOfLine();
    // Leading blanks are already skipped, so an indented # line counts as a comment too. This
    // holds where a command is expected; an operand line that starts with # goes to the handler.
    if (!command.empty() && command[0] == '#') continue;
    if (command == "clear_evaluator") {
      clearEvaluator();
      initStd();
    } else if (command == "end") {
      break;
    } else if (command == "open_file" || command == "open_file_float") {
      if (!runScriptOpenFile(reader, path, command == "open_file_float", runResult)) break;
    } else if (command == "define_algebraic_waveform") {
      runScriptDefineWaveform(reader, runResult);
    } else if (command == "update_algebraic_waveform_values") {
      if (!runScriptUpdateWaveformValues(reader, runResult)) break;
    } else if (command == "evaluate_expression") {
      runScriptEvaluateExpression(reader, runResult);
    } else {
      // Line feeds are counted from 0, so a command on the third line has count 2 and is reported
      // as #3. The run goes on with the next line, which is again read as a command.
      errorMsg("File parser error ... in line #" + std::to_string(line + 1));
      runResult = false;
    }
  }
  return runResult;
}

bool cWaveformExpressionEvaluator::runScriptOpenFile(cExpressionScriptReader& reader, const std::string& scriptPath,
                                                     bool convertToFloat, bool& runResult) {
  reader.skipAll();
  std::string name = reader.readName();
  if (name.empty()) return false;
  // Without a data file the name is still consumed and the script continues.
  if (m_dataFile == nullptr) return true;
  const size_t slash = scriptPath.find_last_of('/');
  // Names are relative to the script's directory: "b.dat" in script "tests/a.txt" becomes
  // "tests/b.dat". A script path without a slash leaves the name as it is.
  std::string full = slash == std::string::npos ? name : scriptPath.substr(0, slash) + "/" + name;
  cCurvePlotParser parser;
  parser.setLoggerCallBack(getLoggerCallBack());
  if (convertToFloat) {
    parser.flagConvertToFloat = true;
  } else {
    parser.setFlagParseSweepMatrices(true);
  }
  returnCode code = parser.parse(*m_dataFile, full, curvePlotParser::by_extension);
  if (code == rc_ok) return true;
  // A file that cannot be read ends the run and fails it: the checks
  // that follow it were never made.
  errorMsg("Failed to parse wave file " + full + ".");
  runResult = false;
  return false;
}

void cWaveformExpressionEvaluator::runScriptDefineWaveform(cExpressionScriptReader& reader, bool& runResult) {
  reader.skipAll();
  std::string expression = reader.restOfLine();
  cWaveformExpression tree;
  const script_expression_state state = evaluateScriptExpression(expression, "Failed to parse expression", tree);
  // An evaluation error is reported but fails no check.
  if (state == script_expression_state::unparsable || state == script_expression_state::malformed) runResult = false;
  if (state != script_expression_state::evaluated) return;
  if (m_dataFile == nullptr) return;
  // An expression that denotes an existing curve is stored as a numeric curve and checked against
  // values that follow in the script. Any other expression is defined as an algebraic curve, and
  // no values are read for it here.
  if (const cPostProcessCurveDescription* result = getResultCurvePtr(tree)) {
    defineAndCheckScriptNumericCurve(reader, expression, tree, *result, runResult);
    return;
  }
  unsigned index = 0;
  std::string name;
  if (m_temporarySection.defineOrUpdateAlgebraicCurve(*m_dataFile, expression, tree, index)) {
    // Registering the left-hand name lets later expressions of the script find the curve; a
    // definition without such a name is not registered.
    if (tree.getLhsVariableName(name)) insertLoadedCurve(name, cPostProcessCurveDescription(&m_temporarySection, index));
  } else {
    errorMsg("Failed to define algebraic curve from ... (" + expression + ")");
    runResult = false;
  }
}

// Parses, evaluates and checks, stopping at the first step that fails. Each failure is logged
// here, so callers just translate the state into their verdict. On success tree holds the
// evaluated result in place of the parsed text.
cWaveformExpressionEvaluator::script_expression_state cWaveformExpressionEvaluator::evaluateScriptExpression(
    const std::string& expression, const char* parseFailure, cWaveformExpression& tree) {
  cWaveformExpressionParser parser;
  parser.setLoggerCallBack(getLoggerCallBack());
  if (!parser.parseString(expression, tree)) {
    errorMsg(std::string(parseFailure) + " ... (" + expression + ")");
    return script_expression_state::unparsable;
  }
  int result = topLevelEvaluate(tree, true);
  if (result == op_failure || result == op_stop) {
    errorMsg("Expression evaluation error ... (" + expression + ")");
    return script_expression_state::failed;
  }
  if (checkForMalformedExpression(tree)) {
    errorMsg("malformed expression ... (" + expression + ")");
    return script_expression_state::malformed;
  }
  return script_expression_state::evaluated;
}

void cWaveformExpressionEvaluator::defineAndCheckScriptNumericCurve(cExpressionScriptReader& reader,
                                                                    const std::string& expression,
                                                                    const cWaveformExpression& tree,
                                                                    const cPostProcessCurveDescription& result,
                                                                    bool& runResult) {
  // The reference leads into one of the evaluator's curve tables; a copy stays valid whatever the
  // definition does to them.
  const cPostProcessCurveDescription source = result;
  unsigned index = kNoCurveIndex;
  const bool defined = defineOrUpdateNumericCurve(m_temporarySection, source, tree, index);
  if (!defined) {
    errorMsg("Failed to define numeric curve from ... (" + expression + ")");
    runResult = false;
  }
  cExpectedCurve expected;
  // Read even when the definition failed, so that the expected values are not taken for the next
  // command.
  expected.read(reader);
  if (!defined || index >= m_temporarySection.mVariables.size()) return;
  const cCurvePlotVariable& curve = m_temporarySection.mVariables[index];
  if (compareValues(curve, expected.reals, expected.complexValues, expected.text, kScriptTolerance,
                    kCheckedNumericCurveValues)) {
    infoMsg("Curve evaluation \"" + curve.name + "\" OK");
  } else {
    errorMsg("Curve comparison \"" + curve.name + "\" failed.");
    std::cout << curve.pNValToString(kCheckedNumericCurveValues) << std::endl;
  }
  insertLoadedCurve(curve.name, cPostProcessCurveDescription(&m_temporarySection, index));
}

bool cWaveformExpressionEvaluator::runScriptUpdateWaveformValues(cExpressionScriptReader& reader,
                                                                 bool& runResult) {
  reader.skipAll();
  std::string name = reader.readName();
  // Filled from the name's own line, as skipBlanks does not cross line ends. After the first
  // failure ok stops further reads, and the return below comes before any unset number is used.
  double numbers[4];
  bool ok = !name.empty();
  for (double& number : numbers) {
    reader.skipBlanks();
    ok = ok && reader.readDouble(number);
  }
  if (!ok) return false;
  // Read before the update, so a failed update still leaves the reader at the next command and the
  // run can go on.
  cExpectedCurve expected;
  expected.read(reader);
  // The fourth number acts as a flag: 0 is false, anything else true.
  if (!m_temporarySection.updateAlgebraicCurveValues(name, numbers[0], numbers[1], numbers[2], numbers[3] != 0,
                                                     0.0)) {
    errorMsg("Failed to update algebraic curve values for \"" + name + "\".");
    runResult = false;
    return true;
  }
  const unsigned index = m_temporarySection.findVariableIndex(name);
  if (index >= m_temporarySection.mVariables.size()) return true;
  const cCurvePlotVariable& curve = m_temporarySection.mVariables[index];
  // Compares the complete curve, unlike the check of a numeric curve, which stops after its first
  // values.
  if (compareValues(curve, expected.reals, expected.complexValues, expected.text, kScriptTolerance, kEveryValue)) {
    infoMsg("Curve evaluation \"" + name + "\" OK");
  } else {
    errorMsg("Curve comparison \"" + name + "\" failed.");
    std::cout << curve.pValToString() << std::endl;
  }
  return true;
}

void cWaveformExpressionEvaluator::runScriptEvaluateExpression(cExpressionScriptReader& reader, bool& runResult) {
  reader.skipAll();
  std::string expression = reader.restOfLine();
  reader.skipAll();
  double re = NAN, im = NAN, real = NAN;
  // Complex must be tried first: readDouble would accept the 1 of "1 + j * 2" and leave the rest
  // on the line. A failed attempt restores the position for the real and text forms.
  bool haveComplex = reader.readComplex(re, im);
  bool haveReal = !haveComplex && reader.readDouble(real);
  std::string expected;
  if (haveComplex) {
    expected = defaultText(re) + " + j * " + defaultText(im);
  } else if (haveReal) {
    expected = defaultText(real);
  } else {
    expected = reader.restOfLine();
  }
  if (!runEvaluateExpression(expression, expected, real, haveReal, re, im, haveComplex)) runResult = false;
}

}  // namespace ox3
