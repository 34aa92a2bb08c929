// Calculator text under a decimal-comma locale, as GTK's start leaves the
// C library when the user's environment is French or German: constants are
// written with a point in every locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/oxTestLocale.h"
#include "tests/waveform/expression/expressionTestSupport.h"

namespace ox3 {
namespace {

using namespace ox3::test;

TEST(decimalCommaExpressionsTest, ConstantsKeepTheirFraction) {
  // Python's own sums of the same constants.
  const std::vector<double> python = pythonNumbers("for v in (4*1.5, 2.25e-3*2, -0.5+0.125): print(repr(v))\n");
  ASSERT_EQ(python.size(), 3u);
  for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
    const oxTestDecimalComma comma(name);
    OX_TEST_UNDER_DECIMAL_COMMA(comma);
    const char* texts[] = {"4*1.5", "2.25e-3*2", "-0.5+0.125"};
    for (size_t k = 0; k < 3; ++k) {
      cWaveformExpressionEvaluator evaluator;
      evaluator.initStd();
      const cEvaluatedText result = evaluateText(evaluator, texts[k]);
      EXPECT_EQ(result.values, std::vector<double>{python[k]}) << name << ": " << texts[k];
    }
  }
}

// "2,5" stops the parse at the comma; the assignment read before it must
// not be handed on, or evaluating it would define b25 as 2.
TEST(decimalCommaExpressionsTest, ALineThatFailsGivesNothingToEvaluate) {
  const oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  cExpressionErrorCollector errors;
  cWaveformExpressionParser parser(&errors);
  cWaveformExpression tree;
  EXPECT_FALSE(parser.parseString("b25 = 2,5*waveform(\"a\",\"b\")", tree));
  EXPECT_EQ(errors.errors.front(), "Failed to entirely parse expression.");
  EXPECT_EQ(tree.getExpressionAsString(), "");
  cWaveformExpressionEvaluator evaluator;
  evaluator.initStd();
  evaluator.topLevelEvaluate(tree);
  cWaveformExpression next;
  ASSERT_TRUE(parser.parseString("z = b25*1", next));
  evaluator.topLevelEvaluate(next);
  EXPECT_NE(next.getExpressionAsString(), "z=2");
}

}  // namespace
}  // namespace ox3
