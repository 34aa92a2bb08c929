// The expression test-script runner of the calculator.
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {

using namespace baseExpression;

namespace {

// The script as text with a read position; line feeds before the position
// are counted from 0.
class cScriptReader {
 public:
  explicit cScriptReader(std::string text) : m_text(std::move(text)) {}

  bool atEnd() const { return m_pos >= m_text.size(); }
  unsigned lineFeeds() const { return m_lineFeeds; }
  void skipAll() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) advance();
  }
  void skipBlanks() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t')) advance();
  }
  std::string restOfLine() {
    size_t start = m_pos;
    while (!atEnd() && peek() != '\r' && peek() != '\n') advance();
    return m_text.substr(start, m_pos - start);
  }
  bool readDouble(double& value) {
    const char* begin = m_text.c_str() + m_pos;
    const char* p = begin;
    if (*p == '+' || *p == '-') ++p;
    if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return false;
    char* end = nullptr;
    value = std::strtod(begin, &end);
    if (end == begin) return false;
    m_pos += static_cast<size_t>(end - begin);
    return true;
  }
  // "(re, im)" or "re + j * im".
  bool readComplex(double& re, double& im) {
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
  char peek() const { return m_text[m_pos]; }
  void advance() {
    if (m_text[m_pos] == '\n') ++m_lineFeeds;
    ++m_pos;
  }
  std::string m_text;
  size_t m_pos = 0;
  unsigned m_lineFeeds = 0;
};

std::string defaultText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

bool cWaveformExpressionEvaluator::runEvaluateExpression(const std::string& expression,
                                                         const std::string& expectedText, double expectedReal,
                                                         bool haveReal, double expectedRe, double expectedIm,
                                                         bool haveComplex) {
  cWaveformExpressionParser parser;
  parser.setLoggerCallBack(getLoggerCallBack());
  cWaveformExpression tree;
  if (!parser.parseString(expression, tree)) {
    errorMsg("Expression parser error ... (" + expression + ")");
    return false;
  }
  int result = topLevelEvaluate(tree, true);
  if (result == op_failure || result == op_stop) {
    errorMsg("Expression evaluation error ... (" + expression + ")");
    return true;
  }
  if (checkForMalformedExpression(tree)) {
    errorMsg("malformed expression ... (" + expression + ")");
    return false;
  }
  std::string printed = tree.getExpressionAsString();
  bool passed = false;
  if (haveComplex) {
    double re = NAN, im = NAN;
    if (tree.getAsComplex(re, im)) {
      std::complex<double> e(expectedRe, expectedIm), r(re, im);
      double difference = std::abs(e - r);
      double mean = std::abs(e + r) / 2;
      if (mean != 0) difference /= mean;
      // Equal values pass even where the quotient is undefined (0/0).
      passed = (e == r) || difference <= 1e-5;
    }
  } else if (haveReal) {
    double v = NAN;
    if (tree.getAsDouble(v)) {
      double quotient = std::fabs(expectedReal - v) / (std::fabs(expectedReal + v) / 2);
      // NaN results never pass a numeric check.
      passed = (v == expectedReal) || quotient <= 1e-5;
    }
  } else {
    passed = printed == expectedText;
  }
  if (passed) {
    infoMsg("Evaluation " + expression + " => " + printed);
    return true;
  }
  errorMsg("Evaluation check error ... (" + expression + " => " + printed + " != " + expectedText + ")");
  return false;
}

bool cWaveformExpressionEvaluator::executeTestFile(const std::string& path) {
  initStd();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errorMsg("Can't open file \"" + path + "\"");
    return false;
  }
  std::stringstream content;
  content << file.rdbuf();
  cScriptReader reader(content.str());
  bool runResult = true;
  for (;;) {
    reader.skipAll();
    if (reader.atEnd()) break;
    unsigned line = reader.lineFeeds();
    std::string command = reader.restOfLine();
    if (!command.empty() && command[0] == '#') continue;
    if (command == "clear_evaluator") {
      clearEvaluator();
      initStd();
    } else if (command == "end") {
      break;
    } else if (command == "open_file" || command == "open_file_float") {
      reader.skipAll();
      std::string name = reader.readName();
      if (name.empty()) break;
      if (m_dataFile == nullptr) continue;
      std::string directory = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
      std::string full = directory.empty() ? name : directory + "/" + name;
      // Waveform files are read by the file access layer, which this
      // calculator does not reach; the read fails and ends the run.
      errorMsg("Failed to parse wave file " + full + ".");
      runResult = false;
      break;
    } else if (command == "define_algebraic_waveform") {
      reader.skipAll();
      std::string expression = reader.restOfLine();
      cWaveformExpressionParser parser;
      parser.setLoggerCallBack(getLoggerCallBack());
      cWaveformExpression tree;
      if (!parser.parseString(expression, tree)) {
        errorMsg("Failed to parse expression ... (" + expression + ")");
        runResult = false;
        continue;
      }
      int result = topLevelEvaluate(tree, true);
      if (result == op_failure || result == op_stop) {
        errorMsg("Expression evaluation error ... (" + expression + ")");
        continue;
      }
      if (checkForMalformedExpression(tree)) {
        errorMsg("malformed expression ... (" + expression + ")");
        runResult = false;
        continue;
      }
      if (m_dataFile == nullptr) continue;
      errorMsg("Failed to define algebraic curve from ... (" + expression + ")");
      runResult = false;
    } else if (command == "update_algebraic_waveform_values") {
      reader.skipAll();
      std::string name = reader.readName();
      double numbers[4];
      bool ok = !name.empty();
      for (double& number : numbers) {
        reader.skipBlanks();
        ok = ok && reader.readDouble(number);
      }
      if (!ok) break;
      reader.skipAll();
      reader.restOfLine();
      errorMsg("Failed to update algebraic curve values for \"" + name + "\".");
      runResult = false;
    } else if (command == "evaluate_expression") {
      reader.skipAll();
      std::string expression = reader.restOfLine();
      reader.skipAll();
      double re = NAN, im = NAN, real = NAN;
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
    } else {
      errorMsg("File parser error ... in line #" + std::to_string(line + 1));
      runResult = false;
    }
  }
  return runResult;
}

}  // namespace ox3
