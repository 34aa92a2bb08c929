// The session calculator behind "add_algebraic_equation", under the
// decimal-comma locale a French or German user's environment gives the C
// library: constants keep their fraction, and a line that fails leaves the
// session as it found it.
#include "viewer/shell/cCommandCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "tests/support/oxTestLocale.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;

class cLines : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    lines.push_back(std::to_string(level) + " " + text);
  }
  std::vector<std::string> lines;
};

TEST(cCommandCalculatorTest, DecimalConstantsScaleUnderADecimalCommaLocale) {
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  cCurvePlotDataFile data;
  cLines log;
  cCommandCalculator calculator(data, &log);
  const cCommandCalculator::cOutcome outcome = calculator.evaluate("calc", "m = 3*1.5");
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.line, "m = 4.5");
}

TEST(cCommandCalculatorTest, ALineThatFailsDefinesNothing) {
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  cCurvePlotDataFile data;
  cLines log;
  cCommandCalculator calculator(data, &log);
  ASSERT_TRUE(calculator.evaluate("calc", "b25 = 7").ok);
  // Stopped by the parser at the comma, by the parser at the end, by the
  // evaluator on a curve that is not there.
  for (const char* failing : {"b25 = 2,5*3", "b25 = 2,5*waveform(\"tran1\",\"v(out)\")", "b25 = 3*",
                              "b25 = max(waveform(\"none\",\"v(out)\"))*2", "b25 = sqrt(4, 5)"}) {
    const cCommandCalculator::cOutcome failed = calculator.evaluate("calc", failing);
    EXPECT_FALSE(failed.ok) << failing << " gave " << failed.line;
    EXPECT_EQ(calculator.evaluate("calc", "z = b25*1").line, "z = 7") << "after " << failing;
  }
  for (const std::string& line : calculator.transcript("calc")) EXPECT_TRUE(line == "b25 = 7" || line == "z = 7") << line;
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "3 Failed to entirely parse expression."), log.lines.end());
}

}  // namespace
