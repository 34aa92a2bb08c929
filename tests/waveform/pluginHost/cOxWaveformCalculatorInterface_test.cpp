/*
 * Checks the expression text that the calculator writes for a curve reduction, and what the access
 * object does around running one. The first reduction creates a section named "Calculator", later
 * ones reuse it, and releasing it resets the stored identifier to 0. The remaining tests cover a
 * section built by the caller and the refusal of bad arguments.
 */
#include "waveform/pluginHost/cOxWaveformCalculatorInterface.h"

#include <gtest/gtest.h>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using cAccessCalculator = test::cAccessFixture;

// Gives n values from 0 in steps of slope: ramp(5, 3) is 0, 3, 6, 9, 12.
std::vector<double> ramp(unsigned n, double slope) {
  std::vector<double> values;
  for (unsigned i = 0; i < n; ++i) values.push_back(slope * i);
  return values;
}

TEST(cCalculatorExpression, WritesTheCurveAndTheToleranceInDefaultFormat) {
  cCurvePlotDataFile root;
  cCurvePlotDataSection& s = *root.addDataSection("tran", "/tmp/r.raw");
  s.addSweepVariable(root.addType("time", curvePlotProperties::data_double, curvePlotDataType::second), "time", 0);
  s.addSweepVariable(root.addType("temp", curvePlotProperties::data_double, curvePlotDataType::no_unit), "temp", 0);
  s.addVariable(root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt), "v");
  cOxWaveformCalculatorInterface calculator;
  // The curve has index 0 among the curves, but the expression numbers the sweeps first: with two
  // sweeps at 0 and 1 it appears as variable 2.
  const cPostProcessCurveDescription curve(&s, 0);
  const std::string id = std::to_string(s.mIdentifier);
  EXPECT_EQ(calculator.generateExpressionReduceWaveform(curve, 0.001).rfind("reduce_waveform(waveform(" + id + ", 2", 0), 0u);
  // The tolerance takes the default number format, so 0.001 stays as it is while 1e-5 is written
  // as "1e-05".
  EXPECT_NE(calculator.generateExpressionReduceWaveform(curve, 0.001).find("),0.001)"), std::string::npos);
  EXPECT_NE(calculator.generateExpressionReduceWaveform(curve, 1e-5).find("),1e-05)"), std::string::npos);
}

// Thinning itself belongs to the post-processing operators; what the
// access object does around it is checked here.
TEST_F(cAccessCalculator, FirstReductionMakesTheCalculatorSection) {
  cCurvePlotDataSection& s = readSection(ramp(20, 1), {ramp(20, 2)});
  int resultSection = 0, resultVariable = 0;
  // Variable 1 is the first curve, since 0 is the sweep.
  access.calcReduceCurve(id(s), 1, 0.01, &resultSection, &resultVariable);
  const int calculator = access.getCalculatorSectionId();
  cCurvePlotDataSection* made = access.getSectionFromId(calculator, false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Calculator");
  EXPECT_EQ(made->mAnalysisType, curvePlotDataSection::post_process);
  EXPECT_EQ(made->getDbType(), fileDbSupport::db_viewer);
  access.calcReduceCurve(id(s), 1, 0.01, &resultSection, &resultVariable);
  EXPECT_EQ(access.getCalculatorSectionId(), calculator);
  // The two sections are the one read and the calculator section; the second reduction added none.
  EXPECT_EQ(root.sectionCount, 2u);

  // Refused in turn: an unknown section, a missing output pointer, and variable 0, which is the
  // sweep and not a curve.
  EXPECT_EQ(access.calcReduceCurve(4711, 1, 0.01, &resultSection, &resultVariable), 1);
  EXPECT_EQ(access.calcReduceCurve(id(s), 1, 0.01, nullptr, &resultVariable), 1);
  EXPECT_EQ(access.calcReduceCurve(id(s), 0, 0.01, &resultSection, &resultVariable), 1);
  EXPECT_EQ(access.calcReleaseCalculator(), 0);
  EXPECT_EQ(access.getSectionFromId(calculator, false), nullptr);
  EXPECT_EQ(access.getCalculatorSectionId(), 0);
}

TEST_F(cAccessCalculator, ABuiltSectionServesAsCalculatorSection) {
  const int built = access.addSection();
  access.initCalculator(built);
  // Naming an existing section as the calculator section creates nothing, and the identifier of a
  // self-made calculator section stays 0.
  EXPECT_EQ(access.getCalculatorSectionId(), 0);
  EXPECT_EQ(root.sectionCount, 1u);
}

TEST_F(cAccessCalculator, ReducedDataRefuseMissingOutputsAndCurves) {
  cCurvePlotDataSection& s = readSection(ramp(5, 1), {ramp(5, 3)});
  ox_wp_data_type xType, yType;
  // The byte counts start at a value that no result here would give, so the check after the calls
  // shows that a refusal leaves xBytes alone.
  int xBytes = 7, yBytes = 7;
  const double *x = nullptr, *y = nullptr;
  EXPECT_EQ(access.calcGetReducedCurveData(id(s), 1, 0.01, &xType, &xBytes, &x, &yType, nullptr, &y), 1);
  EXPECT_EQ(access.calcGetReducedCurveData(4711, 1, 0.01, &xType, &xBytes, &x, &yType, &yBytes, &y), 1);
  EXPECT_EQ(access.calcGetReducedCurveData(id(s), 0, 0.01, &xType, &xBytes, &x, &yType, &yBytes, &y), 1);
  EXPECT_EQ(xBytes, 7);
  // Values the reduction loaded go again; values held before stay.
  EXPECT_EQ(s.mVariables[0].size(), 5u);
}

}  // namespace
