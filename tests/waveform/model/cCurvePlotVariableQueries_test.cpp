/*
 * Checks the questions a curve answers about its course: the value, gradient or nearest point at
 * an x, integrals, periods, sampling steps and derived values. The fixture owns one section;
 * sweep() gives it the x axis and curve(), logic() and bytes() add y values that are paired with
 * that axis by index. The axis therefore has to exist, with monotony and range computed, before a
 * search by x. Most searches take an index by reference, which serves as the starting point and
 * returns the place found. Expected numbers are worked out by hand or, for interpolation, by a
 * Python script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/values/valuesTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

// The types are declared ahead of the section because curves refer to them by pointer: members are
// destroyed in reverse order, so the types outlive the curves that use them.
struct cQueries : ::testing::Test {
  cCurvePlotDataType doubles{"v", data_double, curvePlotDataType::volt};
  cCurvePlotDataType floats{"f", data_float, curvePlotDataType::volt};
  cCurvePlotDataType pairs{"p", parameterized_double, curvePlotDataType::volt};
  cCurvePlotDataType complexes{"c", data_double_complex, curvePlotDataType::volt};
  cCurvePlotDataType bus{"b", sparse_logic_vector, curvePlotDataType::volt, 2};
  cCurvePlotDataType bit{"l", sparse_logic, curvePlotDataType::volt, 1};
  cCurvePlotDataType levels{"e", discrete, curvePlotDataType::volt, std::vector<std::string>{"off", "on", "hold"}};
  cCurvePlotDataSection section{"s", nullptr, 100};

  // Monotony and range are derived from the stored values, so both are computed after the push and
  // would have to be computed again if values were added.
  void sweep(const std::vector<double>& xs) {
    section.addSweepVariable(&doubles, "time", 0);
    cCurvePlotSweepVariable& axis = section.mSweepVariables.back();
    axis.mayGrow = true;
    axis.pushBackValues(xs);
    axis.computeMonotonyType();
    axis.computeMinMaxValues();
  }
  // Adds a curve and fills it according to its kind: complex curves take real and imaginary parts
  // in turn, x/y curves take x and y in turn. The result is a reference into the section, so
  // callers finish with it before they add the next curve.
  cCurvePlotVariable& curve(const cCurvePlotDataType& type, const std::vector<double>& values) {
    const unsigned i = section.addVariable(&type, "c" + std::to_string(section.mVariables.size()));
    cCurvePlotVariable& c = section.mVariables[i];
    c.mayGrow = true;
    if (type.kind == data_float) {
      for (double v : values) c.pushBackValue(float(v));
    } else if (type.kind == data_double_complex) {
      // The bound k + 1 keeps the read of the second part inside the vector; a leftover single
      // number is dropped.
      for (size_t k = 0; k + 1 < values.size(); k += 2) c.pushBackValue(double_complex{values[k], values[k + 1]});
    } else if (type.kind == parameterized_double) {
      c.pushBackParameterizedValues(values);
      // An x/y curve is searched along its own x, so it needs the monotony and range that sweep()
      // computes for the shared axis.
      c.computeMonotonyType();
      c.computeMinMaxValues();
    } else {
      c.pushBackValues(values);
    }
    return c;
  }
  // Each string is the state of the whole bus at one point, a character per signal, so its length
  // should match the width given to the type. Positions are numbered from 0 without gaps and so
  // line up with the sweep.
  cCurvePlotVariable& logic(const cCurvePlotDataType& type, const std::vector<std::string>& values) {
    const unsigned i = section.addVariable(&type, "l" + std::to_string(section.mVariables.size()));
    cCurvePlotVariable& c = section.mVariables[i];
    c.mayGrow = true;
    for (unsigned long long k = 0; k < values.size(); ++k) {
      c.pushBackSparseValueVectorPair(k, values[k].data(), unsigned(values[k].size()));
    }
    return c;
  }
  // Each byte selects a name from the list off, on, hold; 255 is used for a point without a level.
  cCurvePlotVariable& bytes(const std::vector<unsigned char>& values) {
    const unsigned i = section.addVariable(&levels, "e");
    cCurvePlotVariable& c = section.mVariables[i];
    c.mayGrow = true;
    for (unsigned char v : values) c.pushBackValue(v);
    return c;
  }
};

TEST_F(cQueries, ValuesAtAnXAgreeWithPython) {
  sweep({0, 0.5, 1.25, 2, 3.5});
  const cCurvePlotVariable& c = curve(doubles, {1, -2, 4, 8, 3});
  // The script interpolates linearly between neighbouring points, for example 1 + (-2 - 1) * 0.2 /
  // 0.5 = -0.2 at x = 0.2. It prints with repr, so no digits are lost on the way back as text.
  const std::vector<double> reference = ox3::test::pythonNumbers(
      "xs=[0,0.5,1.25,2,3.5]\nys=[1,-2,4,8,3]\n"
      "def at(x):\n"
      "  for i in range(len(xs)-1):\n"
      "    if xs[i]<=x<=xs[i+1]: return ys[i]+(ys[i+1]-ys[i])*(x-xs[i])/(xs[i+1]-xs[i])\n"
      "print(*[repr(at(x)) for x in (0.2,1.0,2.9,3.5)])\n");
  ASSERT_EQ(reference.size(), 4u);
  const double xs[] = {0.2, 1.0, 2.9, 3.5};
  for (unsigned k = 0; k < 4; ++k) {
    unsigned index = 10;  // above the count: starts at the last point
    // im starts at 1 so that the check for 0 proves it was written: a real curve has to clear the
    // imaginary part.
    double re = 0, im = 1;
    ASSERT_TRUE(c.findInterpolatedValue(section, xs[k], index, re, im, conversion_undefined, false, 1e-100));
    EXPECT_NEAR(re, reference[k], 1e-12) << xs[k];
    EXPECT_EQ(im, 0.0);
  }
  // Outside the x range only the extrapolating form answers.
  unsigned index = 0;
  double re = 0, im = 0;
  EXPECT_FALSE(c.findInterpolatedValue(section, -1, index, re, im, conversion_undefined, false, 1e-100));
  // The line through the first two points, (0,1) and (0.5,-2), has slope -6, which gives 1 + 6 = 7
  // at x = -1.
  EXPECT_TRUE(c.findExtrapolatedValue(section, -1, 0, 0, 1, 5, index, re, im, conversion_undefined, false, 1e-100,
                                      true));
  EXPECT_DOUBLE_EQ(re, 7.0);
  // The number before index is the point count. With 0 in place of 5 there is nothing to extend,
  // so the call fails although x = 1 lies inside the sweep.
  EXPECT_FALSE(c.findExtrapolatedValue(section, 1, 0, 0, 1, 0, index, re, im, conversion_undefined, false, 1e-100,
                                       true));
  // Exact lookups find stored x values only.
  index = 0;
  EXPECT_TRUE(c.findCorresponingValue(section, 1.25, index, re, im, conversion_undefined));
  EXPECT_EQ(re, 4.0);
  EXPECT_FALSE(c.findCorresponingValue(section, 1.3, index, re, im, conversion_undefined));
  // A derived curve answers through its source with its own conversion.
  cCurvePlotVariable& magnitude = curve(doubles, {});
  // The 0 names the source by its index in the section, here the first curve added. At x = 0.5
  // that curve holds -2, so the magnitude is 2.
  magnitude.defineDerivation(conversion_magnitude, 0);
  index = 0;
  ASSERT_TRUE(magnitude.findInterpolatedValue(section, 0.5, index, re, im, false, 1e-100));
  EXPECT_EQ(re, 2.0);
  double closest = 0;
  index = 0;
  // The search looks at stored x values and does not interpolate: 1.25 is 0.25 away from 1.5,
  // while 2 is 0.5 away.
  EXPECT_TRUE(magnitude.findClosestXValue(section, 0, 1.5, index, closest));
  EXPECT_EQ(closest, 1.25);
}

TEST_F(cQueries, LogicAndEnumeratedCurves) {
  sweep({0, 1, 2, 3});
  const cCurvePlotVariable& b = logic(bus, {"01", "11", "z1", "zz"});
  // Logic curves are steps, not ramps: the state at or before x holds until the next point. So 0.5
  // still shows "01" as level 0, 1.5 and 2.5 show "11" and "z1" as 1, and at 3 the undriven "zz"
  // is drawn halfway, at 0.5.
  for (const auto& [x, level] : std::vector<std::pair<double, double>>{{0.5, 0.0}, {1.5, 1.0}, {2.5, 1.0}, {3, 0.5}}) {
    unsigned index = 0;
    double re = -1, im = -1;
    ASSERT_TRUE(b.findInterpolatedValue(section, x, index, re, im, conversion_undefined, false, 1e-100)) << x;
    EXPECT_EQ(re, level) << x;
    EXPECT_EQ(im, 0.0);
  }
  const cCurvePlotVariable& e = bytes({1, 255, 2, 0});
  unsigned index = 0;
  double re = -1, im = -1;
  ASSERT_TRUE(e.findInterpolatedValue(section, 1.2, index, re, im, conversion_undefined, false, 1e-100));
  EXPECT_EQ(re, 0.0);  // 255 reads as 0
  double gradRe = -1, gradIm = -1;
  index = 0;
  // Near x = 1 the curve drops from 1 to 0. A y strictly between the two levels lies on the
  // vertical edge, so the gradient is infinite; a y equal to either level lies on a flat stretch
  // and gives 0.
  EXPECT_TRUE(e.computeExtrapolatedGradient(section, 1.2, 0.5, 0, 0, 0, 1, 4, index, gradRe, gradIm,
                                            conversion_undefined));
  EXPECT_EQ(gradRe, INFINITY);
  for (double y : {0.0, 1.0}) {
    EXPECT_TRUE(e.computeExtrapolatedGradient(section, 1.2, y, 0, 0, 0, 1, 4, index, gradRe, gradIm,
                                              conversion_undefined));
    EXPECT_EQ(gradRe, 0.0);
  }
  // Picking an enumerated curve names the value drawn at the nearest point.
  std::string text;
  double distance = 0, xr = 0, yr = 0;
  index = 0;
  // The level 2 holds from x = 2 up to 3, so the pick at (2.4, 2.2) lies straight above it. The
  // distance is the vertical gap 0.2, not the way to the stored point.
  ASSERT_TRUE(e.computeDistanceToValue(section, 2.4, 2.2, index, distance, xr, yr, text, conversion_undefined, 1.0,
                                       10, false, false, 1e-100));
  EXPECT_EQ(text, "hold");
  EXPECT_NEAR(distance, 0.2, 1e-12);
  // A single signal's level search reports the value it reaches.
  const cCurvePlotVariable& l = logic(bit, {"0", "1", "0", "1"});
  index = 0;
  // The edge nearest to 1.8 that passes 0.5 is the fall at x = 2, and the text gives the state
  // after it.
  ASSERT_TRUE(l.findClosestXValueForGivenY(section, 1.8, 0.5, index, distance, xr, conversion_undefined, 10, false,
                                           false, 1e-100, text));
  EXPECT_EQ(xr, 2.0);
  EXPECT_EQ(text, "0");
}

TEST_F(cQueries, SearchesOutsideTheWindowLeaveTheIndexAtTheNearEnd) {
  sweep({0, 1, 2, 3});
  const cCurvePlotVariable& c = curve(doubles, {0, 1, 0, 1});
  // The index starts in the middle, so that the move to either end is visible. The window reaches
  // 1 to each side of x, and -5 and 9 are both too far from the sweep 0 to 3.
  unsigned index = 2;
  double distance = 0, xr = 0, yr = 0;
  std::string text = "old";
  EXPECT_FALSE(c.computeDistanceToValue(section, -5, 0, index, distance, xr, yr, text, conversion_undefined, 1.0, 1,
                                        false, false, 1e-100));
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(c.findClosestXValueForGivenY(section, 9, 0, index, distance, xr, conversion_undefined, 1, false,
                                            false, 1e-100, text));
  EXPECT_EQ(index, 3u);

  // On a falling axis the near end swaps: x = -5 is closest to the lowest x, 0, which is stored
  // last, at index 3.
  cCurvePlotDataSection falling{"f", nullptr, 101};
  falling.addSweepVariable(&doubles, "x", 0);
  falling.mSweepVariables[0].mayGrow = true;
  falling.mSweepVariables[0].pushBackValues({3, 2, 1, 0});
  falling.mSweepVariables[0].computeMonotonyType();
  falling.mSweepVariables[0].computeMinMaxValues();
  const unsigned i = falling.addVariable(&doubles, "y");
  falling.mVariables[i].mayGrow = true;
  falling.mVariables[i].pushBackValues({0, 1, 0, 1});
  index = 1;
  EXPECT_FALSE(falling.mVariables[i].computeDistanceToValue(falling, -5, 0, index, distance, xr, yr, text,
                                                            conversion_undefined, 1.0, 1, false, false, 1e-100));
  EXPECT_EQ(index, 3u);
  // The result is the first index at or beyond the wanted x in the direction of the axis. In 3, 2,
  // 1, 0 that is index 2, where x has dropped to 1.
  EXPECT_EQ(falling.mVariables[i].findApproxXValueIndex(falling, 1.5), 2u);
  // Inside the window: the crossing of 0.5 nearest to 1.6.
  index = 0;
  // The curve crosses 0.5 at x = 0.5, 1.5 and 2.5; the crossing found lies between samples, so xr
  // is interpolated.
  ASSERT_TRUE(c.findClosestXValueForGivenY(section, 1.6, 0.5, index, distance, xr, conversion_undefined, 5, false,
                                           false, 1e-100, text));
  EXPECT_EQ(xr, 1.5);
}

TEST_F(cQueries, IndexSearches) {
  sweep({0, 1, 2, 3});
  const cCurvePlotVariable& c = curve(floats, {5, 7, 7, 9});
  EXPECT_EQ(c.findApproxXValueIndex(section, 1.5), 2u);
  EXPECT_EQ(c.findApproxXValueIndex(section, -1), 0u);
  // Both searches report the point count when there is no match, here 4 for an x beyond the end
  // and for the absent value 8. Callers must compare with the count before indexing.
  EXPECT_EQ(c.findApproxXValueIndex(section, 5), 4u);
  // For a value that occurs more than once the first index is returned.
  EXPECT_EQ(c.findDoubleValueIndex(section, 7), 1u);
  EXPECT_EQ(c.findDoubleValueIndex(section, 8), 4u);
}

TEST_F(cQueries, IntegralsOverTheSweepAndOwnX) {
  sweep({0, 1, 2, 4});
  const cCurvePlotVariable& c = curve(doubles, {0, 2, -2, 2});
  // The trapezoids between (0,0), (1,2), (2,-2) and (4,2) have areas 1, 0 and 0.
  EXPECT_DOUBLE_EQ(c.computeIntegral(section), 1.0);
  // For the absolute integral, segments that change sign are split at the zero crossing, which
  // gives 1 + 1 + 2 = 4. Trapezoids over the absolute end values would give 7.
  EXPECT_DOUBLE_EQ(c.computeAbsIntegral(section), 4.0);
  // x/y curves integrate over their own x, signed as well.
  const cCurvePlotVariable& xy = curve(pairs, {0, 0, 1, 2, 2, -2, 4, 2});
  EXPECT_DOUBLE_EQ(xy.computeIntegral(section), 1.0);
  EXPECT_DOUBLE_EQ(xy.computeAbsIntegral(section), 4.0);
  // A curve longer than its sweep integrates only the points both hold.
  const cCurvePlotVariable& longer = curve(doubles, {0, 2, -2, 2, 100, 100});
  EXPECT_DOUBLE_EQ(longer.computeIntegral(section), 1.0);
  // Integrals are defined here for real curves; a complex one yields 0.
  EXPECT_EQ(curve(complexes, {1, 1, 2, 2, 3, 3, 4, 4}).computeIntegral(section), 0.0);
}

TEST_F(cQueries, PeriodsAndSamplingSteps) {
  struct cCase {
    std::vector<double> values;
    bool periodic;
    unsigned period, repetitions;
  };
  // The second case breaks only in the last value: the candidate period 3 is still reported, but
  // with 0 repetitions. A single value is not enough to count as periodic. NAN is unequal to
  // itself, so the fourth value list has no repeat and the whole length 3 is returned as one
  // period.
  for (const cCase& k : std::vector<cCase>{{{0, 1, 2, 0, 1, 2}, true, 3, 2},
                                           {{0, 1, 2, 0, 1, 5}, false, 3, 0},
                                           {{1, 1, 1, 1}, true, 1, 4},
                                           {{4}, false, 1, 1},
                                           {{NAN, 1, NAN}, false, 3, 1}}) {
    // Starting both at 9, which no case expects, shows that they are written even when the answer
    // is false.
    unsigned period = 9, repetitions = 9;
    EXPECT_EQ(curve(doubles, k.values).checkIsPeriodic(period, repetitions), k.periodic);
    EXPECT_EQ(period, k.period);
    EXPECT_EQ(repetitions, k.repetitions);
  }
  unsigned period = 9, repetitions = 9;
  // The values do repeat, but float curves are answered with false, unlike in the block test
  // further down.
  EXPECT_FALSE(curve(floats, {0, 1, 0, 1}).checkIsPeriodic(period, repetitions));

  unsigned distinct = 0;
  // The values are cut into blocks of three, and each block has to be constant. Here they are 5
  // and 7, so two distinct levels are counted; equal neighbouring blocks count once.
  EXPECT_TRUE(curve(doubles, {5, 5, 5, 7, 7, 7}).checkIsConstantOverPeriod(3, distinct));
  EXPECT_EQ(distinct, 2u);
  EXPECT_FALSE(curve(doubles, {5, 5, 5, 7, 7, 8}).checkIsConstantOverPeriod(3, distinct));
  // With a period of 4 the first block is 5, 5, 5, 7 and therefore not constant.
  EXPECT_FALSE(curve(doubles, {5, 5, 5, 7, 7, 7}).checkIsConstantOverPeriod(4, distinct));
  EXPECT_TRUE(curve(floats, {5, 5, 5, 5}).checkIsConstantOverPeriod(2, distinct));
  EXPECT_EQ(distinct, 1u);

  double step = 0;
  cCurvePlotVariable& down = curve(doubles, {10, 8, 6});
  down.computeMonotonyType();
  // Despite its name the call hands back the spacing, not its reciprocal, and as a positive
  // number: 10, 8, 6 gives 2.
  EXPECT_TRUE(down.estimateSamplingFrequency(section, step));
  EXPECT_EQ(step, 2.0);
  EXPECT_FALSE(curve(doubles, {0, 0, 1}).estimateSamplingFrequency(section, step));
}

TEST_F(cQueries, DerivedValuesOfComplexSources) {
  const cCurvePlotVariable& z = curve(complexes, {-1, 0, 0, -2, 3, 4});
  struct cCase {
    complex_data_conversion_type conversion;
    unsigned i;
    double value;
  };
  // The angle is in radians and keeps its quadrant: -1 gives pi and -2i gives -pi/2. Decibels are
  // 20 times the decimal logarithm of the magnitude.
  for (const cCase& k : std::vector<cCase>{{conversion_angle, 0, M_PI},
                                           {conversion_angle, 1, -M_PI / 2},
                                           {conversion_magnitude, 2, 5},
                                           {conversion_magnitude_db, 2, 20 * std::log10(5.0)},
                                           {conversion_imaginary, 2, 4}}) {
    cCurvePlotVariable derived;
    // The source is handed to the compute call directly, so this derived curve needs no section.
    derived.defineDerivation(k.conversion, 0, 0);
    double value = -9, imag = -9;
    derived.computeDerivedCurveValue(k.i, z, value, imag);
    EXPECT_DOUBLE_EQ(value, k.value) << k.conversion;
  }
  cCurvePlotVariable derived;
  derived.defineDerivation(conversion_unchanged, 0, 0);
  double value = 0, imag = 0;
  // Interpolates between points 1 and 2, at x = 1 and 2, for x = 1.5. Both parts are averaged
  // separately: (0 + 3) / 2 = 1.5 and (-2 + 4) / 2 = 1.
  derived.computeDerivedInterpolatedCurveValue(1, 1.5, 1, 2, z, value, imag);
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_DOUBLE_EQ(imag, 1.0);
}

}  // namespace
