/*
 * Parses an assignment and a plain expression and checks which of them names a target curve and
 * that real arithmetic is not reported as complex.
 */
#include <gtest/gtest.h>

#include <string>

#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/curveExpressionFacts.h"

namespace {

using namespace ox3;

TEST(curveExpressionFactsTest, AssignmentsNameTheirCurve) {
  cWaveformExpressionParser parser;
  cWaveformExpression assignment, plain;
  // x has no value in this test; the answers come from the parsed expression alone.
  ASSERT_TRUE(parser.parseString("gain = 2 * x", assignment));
  ASSERT_TRUE(parser.parseString("2 * x", plain));
  std::string name;
  EXPECT_TRUE(curveExpressionFacts::assignedVariable(assignment, name));
  EXPECT_EQ(name, "gain");
  name = "kept";
  EXPECT_FALSE(curveExpressionFacts::assignedVariable(plain, name));
  EXPECT_FALSE(curveExpressionFacts::isComplex(plain));
}

}  // namespace
