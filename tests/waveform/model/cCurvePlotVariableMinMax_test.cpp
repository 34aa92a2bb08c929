/*
 * Checks how a curve variable reduces its samples to a minimum and maximum, with the index at
 * which each lies. Curves of several layouts are filled with a few values, computeMinMaxValues
 * runs, and the getters read back what it stored in the variable. Derived curves own no samples,
 * so the section is passed in for them to find their source. Further forms write into vectors of
 * the caller instead, for generated axes and for cuts through a sweep matrix. Extremes must be
 * recomputed after values change and before the getters are used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

TEST(cCurvePlotVariableMinMaxTest, LayoutsAndGetters) {
  cCurvePlotDataType doubles("v", data_double, curvePlotDataType::volt);
  cCurvePlotDataType complexType("v", data_double_complex, curvePlotDataType::volt);
  cCurvePlotDataType pairs("v", parameterized_double, curvePlotDataType::volt);
  cCurvePlotDataType seconds("t", data_double, curvePlotDataType::second);
  cCurvePlotDataSection section("s", nullptr, 100);

  // addVariable returns an index, and the test looks the curve up by it each time, so nothing
  // depends on a reference surviving the later addVariable calls.
  const unsigned real = section.addVariable(&doubles, "a");
  section.mVariables[real].mayGrow = true;
  // NAN is passed over but keeps its place in the count: the maximum 7 is reported at index 3, not
  // 2.
  section.mVariables[real].pushBackValues({3, -1, NAN, 7});
  section.mVariables[real].computeMinMaxValues(section);
  EXPECT_EQ(section.mVariables[real].getMinYValue(), -1.0);
  EXPECT_EQ(section.mVariables[real].getMaxYValue(), 7.0);
  EXPECT_EQ(section.mVariables[real].getRealMaxYValueIndex(), 3u);
  // A real curve has no imaginary extremes. The value getter signals that with NaN and the index
  // getter with the largest 32-bit unsigned number, so an index must be checked before it is used.
  EXPECT_TRUE(std::isnan(section.mVariables[real].getImagMinYValue()));
  EXPECT_EQ(section.mVariables[real].getImagMinYValueIndex(), 4294967295u);

  const unsigned complex = section.addVariable(&complexType, "z");
  section.mVariables[complex].mayGrow = true;
  // Complex curves keep four extremes, a pair for each part. The plain getters span both parts:
  // the real parts 1 and -3 lie inside the imaginary range, so -8 and 4 win.
  section.mVariables[complex].pushBackValue(double_complex{1, -8});
  section.mVariables[complex].pushBackValue(double_complex{-3, 4});
  section.mVariables[complex].computeMinMaxValues(section);
  ASSERT_EQ(section.mVariables[complex].minMaxValues.size(), 4u);
  EXPECT_EQ(section.mVariables[complex].getMinYValue(), -8.0);
  EXPECT_EQ(section.mVariables[complex].getMaxYValue(), 4.0);

  const unsigned magnitude = section.addVariable(&doubles, "|z|");
  // The derived curve is given no values of its own. Its extremes come from converting each point
  // of the source, because the magnitude range does not follow from the ranges of the two parts.
  section.mVariables[magnitude].defineDerivation(conversion_magnitude, complex);
  section.mVariables[magnitude].computeMinMaxValues(section);
  EXPECT_NEAR(section.mVariables[magnitude].getRealMinYValue(), 5.0, 1e-15);               // |-3+4i|
  EXPECT_NEAR(section.mVariables[magnitude].getRealMaxYValue(), 8.06225774829855, 1e-13);  // |1-8i|

  const unsigned xy = section.addVariable(&pairs, "xy");
  section.mVariables[xy].mayGrow = true;
  // The flat list is read as x, y pairs: (0,5), (2,-5), (1,9). Indices count points rather than
  // numbers, so the largest x, 2, is at index 1.
  section.mVariables[xy].pushBackParameterizedValues({0, 5, 2, -5, 1, 9});
  // An x/y curve carries its own x axis, so the unit in the axis label comes from xType. The range
  // 0 to 2 needs no prefix, which leaves the factor at 1.
  section.mVariables[xy].xType = &seconds;
  section.mVariables[xy].computeMinMaxValues(section);
  EXPECT_EQ(section.mVariables[xy].getMinXAxisValue(), 0.0);
  EXPECT_EQ(section.mVariables[xy].getMaxXAxisValue(), 2.0);
  EXPECT_EQ(section.mVariables[xy].getMaxXAxisValueIndex(), 1u);
  EXPECT_EQ(section.mVariables[xy].getMaxYValue(), 9.0);
  std::string label;
  double factor = 0;
  section.mVariables[xy].getXAxisLabelAndScaleFactor(label, factor);
  EXPECT_EQ(label, "s");
  EXPECT_EQ(factor, 1.0);

  cCurvePlotDataType states("d", discrete, curvePlotDataType::no_unit);
  const unsigned levels = section.addVariable(&states, "d");
  section.mVariables[levels].mayGrow = true;
  // 255 marks a point without a level and must not take part. Counted as a number it would be the
  // maximum at index 0; skipped, the levels 4, 2 and 9 give 2 and 9, the latter at index 4.
  for (unsigned char v : {255, 4, 2, 255, 9}) section.mVariables[levels].pushBackValue(v);
  section.mVariables[levels].computeMinMaxValues(section);
  EXPECT_EQ(section.mVariables[levels].getMinYValue(), 2.0);
  EXPECT_EQ(section.mVariables[levels].getRealMaxYValueIndex(), 4u);
}

// A sparse level follows its position; 255 holds no level.
TEST(cCurvePlotVariableMinMaxTest, SparseLevelsAreReadAfterTheirPositions) {
  cCurvePlotDataType states("d", sparse_discrete, curvePlotDataType::no_unit);
  cCurvePlotDataSection section("s", nullptr, 100);
  const unsigned d = section.addVariable(&states, "d");
  cCurvePlotVariable& levels = section.mVariables[d];
  levels.mayGrow = true;
  // Positions and levels are chosen to differ, so that reading a position as a level would show:
  // the minimum would then be 0 instead of 3. The maximum 8 sits at position 9, but the index
  // reported is that of the pair, 3.
  const std::pair<unsigned long long, unsigned char> pairs[] = {{0, 6}, {1, 255}, {5, 3}, {9, 8}};
  for (const auto& [position, level] : pairs) levels.pushBackSparseValuePair<unsigned char>(position, level);
  levels.computeMinMaxValues(section);
  EXPECT_EQ(levels.getMinYValue(), 3.0);
  EXPECT_EQ(levels.getMaxYValue(), 8.0);
  EXPECT_EQ(levels.getRealMaxYValueIndex(), 3u);
}

TEST(cCurvePlotVariableMinMaxTest, GeneratedValuesAndCuts) {
  cCurvePlotDataType doubles("v", data_double, curvePlotDataType::volt);
  cCurvePlotProperties list;
  list.addProperty(property_x_start, 10.0);
  list.addProperty(property_x_step, -2.0);
  cCurvePlotVariable axis(nullptr, &doubles, "x");
  axis.properties = &list;
  // This axis stores no values; they are generated from the start and step properties as 10, 8, 6,
  // 4, 2. With a negative step the minimum is at the last index, 4, and the maximum at index 0.
  axis.localDbType = fileDbSupport::db_x_start_step;
  std::vector<double> values;
  std::vector<unsigned> indices;
  axis.computeMinMaxValues(values, indices, 0, 5);
  EXPECT_EQ(values, (std::vector<double>{2.0, 10.0}));
  EXPECT_EQ(indices, (std::vector<unsigned>{4, 0}));

  cCurvePlotDataType matrix("m", data_double_sweep_matrix, curvePlotDataType::volt);
  cCurvePlotVariable cut(nullptr, &matrix, "m");
  cut.mayGrow = true;
  cut.pushBackValues({0, 100, 1, NAN, 2, -100});
  // Start 1, step 2 and count 3 select the stored values 100, NAN and -100. Indices are relative
  // to the cut, so the minimum is at 2 although it is stored at 5.
  cut.computeMinMaxValuesSweepMatrix(1, 2, 3, values, indices, 0, 3);
  EXPECT_EQ(values[0], -100.0);
  EXPECT_EQ(indices[0], 2u);
  EXPECT_EQ(values[1], 100.0);
}

// A cut of a complex sweep-matrix curve, shown as magnitude; the section
// forms forward and do nothing for derived curves.
TEST(cCurvePlotVariableMinMaxTest, ConvertedCutsOfComplexCurves) {
  cCurvePlotDataType complexMatrix{"v", data_double_complex_sweep_matrix, curvePlotDataType::volt};
  cCurvePlotDataSection section{"s", nullptr, 100};
  cCurvePlotVariable curve(nullptr, &complexMatrix, "z");
  curve.mayGrow = true;
  // Cut: start 1, step 2, three points: (3,4), (0,1), (6,8).
  for (double_complex z : {double_complex{9, 9}, double_complex{3, 4}, double_complex{7, 7}, double_complex{0, 1},
                           double_complex{5, 5}, double_complex{6, 8}}) {
    curve.pushBackValue(z);
  }
  // The vector starts with three entries to show that the result replaces the old content and
  // leaves just minimum and maximum.
  std::vector<double> values{-1, -1, 42};
  std::vector<unsigned> indices;
  // The magnitudes along the cut are 5, 1 and 10, so the extremes lie at cut indices 1 and 2.
  curve.computeMinMaxValuesSweepMatrix(section, 1, 2, 3, values, indices, conversion_magnitude);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_DOUBLE_EQ(values[0], 1.0);
  EXPECT_DOUBLE_EQ(values[1], 10.0);
  EXPECT_EQ(indices, (std::vector<unsigned>{1, 2}));
  // The extra 0 and 2 limit the search to the first two points of the cut. Their real parts are 3
  // and 0; the third point with 6 is left out.
  curve.computeMinMaxValuesSweepMatrix(section, 1, 2, 3, values, indices, 0, 2, conversion_real);
  EXPECT_EQ(values, (std::vector<double>{0, 3}));

  cCurvePlotVariable derived = curve;
  // The copy still holds the six values, yet once it is marked as derived the section form leaves
  // the output vector as it was.
  derived.defineDerivation(conversion_magnitude, 0, 0);
  std::vector<double> untouched{7};
  derived.computeMinMaxValuesSweepMatrix(section, 1, 2, 3, untouched, indices, conversion_magnitude);
  EXPECT_EQ(untouched, (std::vector<double>{7}));
}

}  // namespace
