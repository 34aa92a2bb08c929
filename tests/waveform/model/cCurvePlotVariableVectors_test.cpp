/*
 * Checks how a curve exposes its samples as raw pointers with a step and a count, and how a cut
 * through a sweep matrix is turned into such a start, step and count. The pointers refer to
 * storage owned by the section, so they hold only while those curves stay unchanged. Which pointer
 * is filled depends on the number format of the curve. Failure shows as a null pointer or zero
 * counts.
 */
#include <gtest/gtest.h>

#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

// The members from xd to monotony are the outputs of computeDataVectors, with one pointer per
// number format. They are shared by successive calls within a test, so a result left over from an
// earlier call would be noticed.
struct cVectors : ::testing::Test {
  cCurvePlotDataType doubles{"v", data_double, curvePlotDataType::volt};
  cCurvePlotDataType pairs{"v", parameterized_double, curvePlotDataType::volt};
  cCurvePlotDataSection section{"s", nullptr, 100};
  const double* xd = nullptr;
  const float* xf = nullptr;
  const double* yd = nullptr;
  const float* yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned step = 0, count = 0;
  value_monotony_type monotony = monotony_none;
  unsigned addDoubles(const std::string& name, const std::vector<double>& values) {
    const unsigned i = section.addVariable(&doubles, name);
    section.mVariables[i].mayGrow = true;
    section.mVariables[i].pushBackValues(values);
    return i;
  }
};

TEST_F(cVectors, DenseXYAndDerivedCurves) {
  section.addSweepVariable(&doubles, "time", 0);
  section.mSweepVariables[0].mayGrow = true;
  section.mSweepVariables[0].pushBackValues({0, 1, 2});
  section.mSweepVariables[0].computeMonotonyType();
  const unsigned dense = addDoubles("v(a)", {5, 6, 7, 8});
  // The count is the smaller of both lengths, 3 for four values on a sweep of three. The pointers
  // go straight to the stored arrays, without a copy.
  section.mVariables[dense].computeDataVectors(section, &xd, &xf, &yd, &yf, &ydc, &yfc, step, 0, count, monotony);
  EXPECT_EQ(count, 3u);  // the sweep has fewer values
  EXPECT_EQ(xd, section.mSweepVariables[0].doubleValues());
  EXPECT_EQ(yd[2], 7.0);
  EXPECT_EQ(monotony, monotony_strictly_increasing);

  const unsigned xy = section.addVariable(&pairs, "z");
  section.mVariables[xy].mayGrow = true;
  section.mVariables[xy].pushBackParameterizedValues({1, 10, 2, 20});
  section.mVariables[xy].computeMonotonyType();
  // The 5 stands where other calls pass 0 for the sweep; it has no effect because an x/y curve
  // brings its own x. The pairs come back separated, with 1, 2 in xd and 10, 20 in yd.
  section.mVariables[xy].computeDataVectors(section, &xd, &xf, &yd, &yf, &ydc, &yfc, step, 5, count, monotony);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(xd[1], 2.0);
  EXPECT_EQ(yd[1], 20.0);

  const unsigned derived = section.addVariable(&doubles, "mag");
  section.mVariables[derived].defineDerivation(conversion_magnitude, dense);
  section.mVariables[derived].computeDataVectors(section, &xd, &xf, &yd, &yf, &ydc, &yfc, step, 0, count, monotony);
  // A derived curve hands out the raw values of its source, so the caller still has to apply the
  // conversion.
  EXPECT_EQ(yd, section.mVariables[dense].doubleValues());
  double* writable = nullptr;
  float* wf = nullptr;
  double_complex* wdc = nullptr;
  float_complex* wfc = nullptr;
  // Writable access is refused for a derived curve, as its values belong to the source.
  section.mVariables[derived].computeDataVectorsNonConst(section, &xd, &xf, &writable, &wf, &wdc, &wfc, 0, count,
                                                         monotony);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(writable, nullptr);
  EXPECT_EQ(section.mVariables[derived].getNbOfValuesForDerivedVariable(section), 4u);
  // No curve has index 99. yd still points at the source from the earlier call, so the null check
  // proves that it is reset.
  section.mVariables[derived].defineDerivation(conversion_magnitude, 99);
  section.mVariables[derived].computeDataVectors(section, &xd, &xf, &yd, &yf, &ydc, &yfc, step, 0, count, monotony);
  EXPECT_EQ(yd, nullptr);
  EXPECT_EQ(count, 0u);
}

TEST_F(cVectors, SweepMatrixCuts) {
  // Sweep 0 (temp) has 2 values, sweep 1 (time) 3; time varies fastest.
  for (const char* name : {"temp", "time"}) section.addSweepVariable(&doubles, name, 0);
  section.mSweepVariables[0].setSize(2);
  section.mSweepVariables[1].setSize(3);
  // The tens digit is the temp index and the units digit the time index, so a value tells where it
  // was read.
  const unsigned curve = addDoubles("v", {0, 1, 2, 10, 11, 12});
  unsigned start, cutStep, cutCount;
  // The last sweep in the order list runs and the others are fixed. With temp at 1 the cut starts
  // at 1 * 3 = 3 and visits three neighbours.
  ASSERT_TRUE(section.mVariables[curve].computeSweepMatrixCoordinates(section, start, cutStep, cutCount, {0, 1}, {1, 0}));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(cutStep, 1u);
  EXPECT_EQ(cutCount, 3u);
  // The second list is indexed by sweep number, not by place in the order list: its entry 1 fixes
  // time at 2. Temp runs, so the step is the three times per temperature.
  ASSERT_TRUE(section.mVariables[curve].computeSweepMatrixCoordinates(section, start, cutStep, cutCount, {1, 0}, {0, 2}));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(cutStep, 3u);
  EXPECT_EQ(cutCount, 2u);
  // temp has no index 2; besides returning false, the call sets all three outputs to 0.
  EXPECT_FALSE(section.mVariables[curve].computeSweepMatrixCoordinates(section, start, cutStep, cutCount, {0, 1}, {2, 0}));
  EXPECT_EQ(start + cutStep + cutCount, 0u);
  // yd already points at the start of the cut, so point k is read at k * step.
  section.mVariables[curve].computeDataVectors(section, {1, 0}, {0, 2}, &xd, &xf, &yd, &yf, &ydc, &yfc, step, count,
                                               monotony);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(step, 3u);
  EXPECT_EQ(yd[0], 2.0);
  EXPECT_EQ(yd[step], 12.0);
  // A curve shorter than the matrix: the cut ends with the values.
  section.mVariables[curve].removePreviousValues(1);
  // Five values remain. The cut would read indices 2 and 5, and 5 is now past the end, which
  // leaves one point.
  ASSERT_TRUE(section.mVariables[curve].computeSweepMatrixCoordinates(section, start, cutStep, cutCount, {1, 0}, {0, 2}));
  EXPECT_EQ(cutCount, 1u);
}

}  // namespace
