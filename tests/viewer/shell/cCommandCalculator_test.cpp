// The session calculator behind "add_algebraic_equation", under the
// decimal-comma locale a French or German user's environment gives the C
// library: constants keep their fraction, and a line that fails leaves the
// session as it found it.
#include "viewer/shell/cCommandCalculator.h"

#include <gtest/gtest.h>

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
  const cCommandCalculator::cOutcome failed = calculator.evaluate("calc", "b25 = 2,5*3");
  EXPECT_FALSE(failed.ok);
  const cCommandCalculator::cOutcome next = calculator.evaluate("calc", "z = b25*1");
  EXPECT_EQ(next.line, "z = 7");
  EXPECT_EQ(calculator.transcript("calc"), (std::vector<std::string>{"b25 = 7", "z = 7"}));
}

}  // namespace
