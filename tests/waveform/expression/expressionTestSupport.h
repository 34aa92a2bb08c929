#ifndef OX_TESTS_WAVEFORM_EXPRESSION_EXPRESSIONTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_EXPRESSION_EXPRESSIONTESTSUPPORT_H

// Calculator text evaluated as a user writes it, and reference values from
// Python's math and cmath (the system's libm and Python's own complex
// functions), compared in units in the last place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3::test {

// Collects the error messages (level 3) of a logger.
class cExpressionErrorCollector : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    if (level == 3) errors.push_back(text);
  }
  std::vector<std::string> errors;
};

// The result of one evaluation: the kind evaluate returns, the node's values
// and its printed form.
struct cEvaluatedText {
  int kind = 0;
  std::vector<double> values;
  std::string printed;
};

inline cEvaluatedText evaluateText(cWaveformExpressionEvaluator& evaluator, const std::string& text) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  cEvaluatedText result;
  EXPECT_TRUE(parser.parseString(text, tree)) << text;
  result.kind = evaluator.topLevelEvaluate(tree);
  result.values = tree.doubleValues();
  result.printed = tree.getExpressionAsString();
  return result;
}

// Evaluates Python list expressions (after a prelude that may define
// helpers) and gives one value list per expression; with complexResult set
// for an expression its elements are read as complex numbers and given as
// real part, imaginary part. NaN and infinities come through.
inline std::vector<std::vector<double>> pythonValueLists(const std::string& prelude,
                                                         const std::vector<std::string>& expressions,
                                                         const std::vector<bool>& complexResult) {
  std::string program =
      "import math, cmath\n"
      "inf = float('inf')\n"
      "nan = float('nan')\n"
      "def enc(x):\n"
      "  if math.isnan(x): return '1 0'\n"
      "  if math.isinf(x): return '2 0' if x > 0 else '3 0'\n"
      "  return '0 ' + repr(float(x))\n"
      "def emit(values, cplx):\n"
      "  flat = []\n"
      "  for v in values:\n"
      "    if cplx:\n"
      "      c = complex(v)\n"
      "      flat += [c.real, c.imag]\n"
      "    else:\n"
      "      flat.append(float(v))\n"
      "  print(len(flat), ' '.join(enc(x) for x in flat))\n" +
      prelude + "\n";
  for (size_t i = 0; i < expressions.size(); ++i) {
    program += "emit(" + expressions[i] + ", " + (complexResult[i] ? "True" : "False") + ")\n";
  }
  const std::vector<double> numbers = pythonNumbers(program);
  std::vector<std::vector<double>> lists;
  size_t at = 0;
  while (at < numbers.size() && lists.size() < expressions.size()) {
    const size_t count = static_cast<size_t>(numbers[at++]);
    std::vector<double> values;
    for (size_t k = 0; k < count && at + 1 < numbers.size(); ++k, at += 2) {
      const double code = numbers[at], value = numbers[at + 1];
      values.push_back(code == 0   ? value
                       : code == 1 ? NAN
                       : code == 2 ? INFINITY
                                   : -INFINITY);
    }
    lists.push_back(std::move(values));
  }
  return lists;
}

// actual within ulps units in the last place of the larger of |expected| and
// scale (the magnitude of a complex value, so that a part near zero is held
// to the precision of the whole); NaN matches NaN, an infinity itself.
inline ::testing::AssertionResult closeInUlps(double actual, double expected, double scale, double ulps) {
  const bool same = std::isnan(expected)   ? std::isnan(actual)
                    : std::isinf(expected) ? actual == expected
                                           : std::isfinite(actual) && [&] {
                                               const double m = std::max(std::fabs(expected), scale);
                                               const double ulp = std::nextafter(m, INFINITY) - m;
                                               return std::fabs(actual - expected) <= ulps * ulp;
                                             }();
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << ulps << " ulps of " << expected;
}

// Compares values element by element; for complex values (real and
// imaginary parts in turn) the scale of both parts is the element's larger
// part.
inline ::testing::AssertionResult valuesCloseInUlps(const std::vector<double>& actual,
                                                    const std::vector<double>& expected, bool complex, double ulps) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
  }
  const size_t width = complex ? 2 : 1;
  for (size_t i = 0; i + width <= expected.size(); i += width) {
    double scale = 0;
    for (size_t k = i; k < i + width; ++k) {
      if (std::isfinite(expected[k])) scale = std::max(scale, std::fabs(expected[k]));
    }
    for (size_t k = i; k < i + width; ++k) {
      ::testing::AssertionResult one = closeInUlps(actual[k], expected[k], complex ? scale : 0.0, ulps);
      if (!one) return one << " (value " << k << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_EXPRESSION_EXPRESSIONTESTSUPPORT_H
