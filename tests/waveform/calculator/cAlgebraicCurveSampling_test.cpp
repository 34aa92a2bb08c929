// Sampling algebraic curves of a data section, thinned within a positive
// tolerance.
#include "waveform/calculator/cAlgebraicCurve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {
namespace algebraicSamplingTest {

using test::sameValues;

class cAlgebraicSamplingTest : public ::testing::Test {
 protected:
  // The samples of a curve defined by text over [from, to].
  test::cCurveValues sample(const std::string& text, double from, double to, double step, bool logarithmic,
                            double tolerance, const std::vector<double>& required = {}) {
    cWaveformExpressionParser parser;
    cWaveformExpression expression;
    EXPECT_TRUE(parser.parseString(text, expression)) << text;
    unsigned index = 0;
    EXPECT_TRUE(curves.section->defineOrUpdateAlgebraicCurve(curves.file, text, "a" + std::to_string(++count),
                                                             expression, index));
    cPostProcessCurveDescription handle(curves.section, index);
    EXPECT_TRUE(curves.section->mVariables[index].updateAlgebraicCurveValues(handle, from, to, step, logarithmic,
                                                                             tolerance, required));
    return curves.valuesOf(index);
  }

  test::cCurveBuilder curves;
  unsigned count = 0;
};

TEST_F(cAlgebraicSamplingTest, APositiveToleranceThinsTheSamples) {
  test::cCurveValues values = sample("abs(x - 2)", 0, 4, 0.5, false, 0);
  EXPECT_EQ(values.x.size(), 9u);
  values = sample("abs(x - 2)", 0, 4, 0.5, false, 0.01);
  EXPECT_TRUE(sameValues(values.x, {0, 2, 4}));
  EXPECT_TRUE(sameValues(values.y, {2, 0, 2}));
  // The x values the grid had to contain stay.
  values = sample("abs(x - 2)", 0, 4, 0.5, false, 0.01, {1.25});
  EXPECT_TRUE(sameValues(values.x, {0, 1.25, 2, 4}));
  EXPECT_TRUE(sameValues(values.y, {2, 0.75, 0, 2}));
  // On a logarithmic grid the line is straight in log10 x.
  values = sample("log10(x)", 1, 10000, 10, true, 0.001);
  EXPECT_TRUE(sameValues(values.x, {1, 10000}));
  values = sample("log10(x)", 1, 10000, 10, true, 0);
  EXPECT_TRUE(sameValues(values.x, {1, 10, 100, 1000, 10000}));
}

}  // namespace algebraicSamplingTest
}  // namespace ox3
