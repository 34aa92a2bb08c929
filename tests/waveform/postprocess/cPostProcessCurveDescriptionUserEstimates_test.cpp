// Sampling, intervals, integral, average, Fourier transform and frequency
// of whole curves built through the data model, against numpy (interp,
// trapz, fft) and the theory of a sine.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveNumbersTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace ox3 {
namespace estimatesCurveTest {

using test::closeValues;
using test::sameValues;

// Runs whole-curve calculations on small curves and compares the outcome with numbers worked out
// by hand or by numpy. For the latter a Python program is put together as text, and the numbers it
// prints become the expected vector, so the order of its prints has to match the layout of the
// curve values. Resampling and cutting write into a separate result curve, the transforms
// overwrite the curve they are given, and integral, average and frequency return numbers, with NaN
// for undefined. A result handle is reused within a test, so the checks after a refused call
// depend on what the previous call stored.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The spacing is uneven on purpose of the checks below: a method that assumed a constant step
// would miss numpy's values. Entry k of kY belongs to entry k of kX.
const std::vector<double> kX = {0, 0.5, 1.25, 2, 3};
const std::vector<double> kY = {1, -2, 0.5, 4, 3};

// numpy's interp of (xs, ys) at the points, NaN outside [xs[0], xs[-1]];
// the axis is given in increasing order.
std::vector<double> interpolated(const std::vector<double>& xs, const std::vector<double>& ys,
                                 const std::vector<double>& at) {
  // np.interp holds the end values outside the range, so the range test in the program is what
  // yields NaN there. repr prints enough digits for the doubles to survive the way through text.
  return test::pythonValues("import numpy as np\n"
                            "xs = np.array(" + test::pythonList(xs) + ")\nys = np.array(" + test::pythonList(ys) +
                            ")\n"
                            "for x in " + test::pythonList(at) + ":\n"
                            "    print(repr(float(np.interp(x, xs, ys)) if xs[0] <= x <= xs[-1] else float('nan')))\n");
}

// numpy's fftfreq(n, d), its negative half raised by 1 / d: the bins of a
// spectrum laid out from frequency 0 upwards.
std::vector<double> binFrequencies(size_t n, double d) {
  // For n = 4 and d = 1 fftfreq gives 0, 0.25, -0.5, -0.25, and the shift makes that 0, 0.25, 0.5,
  // 0.75. The step goes in as a list element because std::to_string would cut it to six decimals.
  return test::pythonValues("import numpy as np\nn = " + std::to_string(n) + "\nd = " + test::pythonList({d}) +
                            "[0]\nf = np.fft.fftfreq(n, d)\nf[f < 0] += 1 / d\nfor v in f: print(repr(float(v)))\n");
}

// The fixture is built anew for each test, so results kept by refused calls are those of the same
// test.
class cEstimatesCurveTest : public ::testing::Test {
 protected:
  // The result starts as a real curve without points; resampling may change its type.
  cPostProcessCurveDescription empty() { return curves.handle(curves.addXY("r", 30, {}, {})); }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cEstimatesCurveTest, ResamplingInterpolatesAsNumpy) {
  const unsigned source = curves.addXY("c", 30, kX, kY);
  cPostProcessCurveDescription result = empty();
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(source), 0, 0.25, 3));
  // (3 - 0) / 0.25 = 12 points: the end value is not sampled.
  std::vector<double> at;
  // Multiples of 0.25 are exact in binary, so the x values can be compared exactly while y gets a
  // tolerance.
  for (int k = 0; k < 12; ++k) at.push_back(0.25 * k);
  test::cCurveValues values = test::cCurveBuilder::valuesOf(*result.getCurvePtr());
  EXPECT_TRUE(sameValues(values.x, at));
  EXPECT_TRUE(closeValues(values.y, interpolated(kX, kY, at), 1e-15));
  EXPECT_EQ(result.getCurvePtr()->getDataType(), 30);

  // At given x values; outside the source's range NaN.
  const std::vector<double> given = {-1, 0.3, 2.9, 3, 3.5};
  // -1 and 3.5 lie outside the source and give NaN, while 3 is its last point and still has a
  // value. Given x values are used as they are, end included.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(source), given));
  values = test::cCurveBuilder::valuesOf(*result.getCurvePtr());
  EXPECT_TRUE(sameValues(values.x, given));
  EXPECT_TRUE(closeValues(values.y, interpolated(kX, kY, given), 1e-15));

  // A decreasing axis, and a complex curve into a complex result, part by
  // part.
  const unsigned down = curves.addXY("d", 30, {3, 2, 1.25, 0.5, 0}, {3, 4, 0.5, -2, 1});
  // These are the points of kX and kY stored backwards, so numpy's result on the increasing axis
  // serves as the expectation.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(down), {0.2, 1.7, 2.6}));
  EXPECT_TRUE(closeValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).y,
                          interpolated(kX, kY, {0.2, 1.7, 2.6}), 1e-15));
  const unsigned complex = curves.addXY("z", 32, {0, 1, 2}, {1, 0, 3, -2, 0, 4});
  // (2 - 0.5) / 0.5 = 3 points. At 0.5, halfway from 1 to 3-2i, the value is 2-1i; at 1.5, halfway
  // from 3-2i to 4i, it is 1.5+1i. The result began as a real curve and must have turned complex.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(complex), 0.5, 0.5, 2));
  values = test::cCurveBuilder::valuesOf(*result.getCurvePtr());
  EXPECT_TRUE(values.complex);
  EXPECT_TRUE(sameValues(values.x, {0.5, 1, 1.5}));
  EXPECT_TRUE(closeValues(values.y, {2, -1, 3, -2, 1.5, 1}, 1e-15));
}

TEST_F(cEstimatesCurveTest, ResamplingCountsPointsBeforeTheEnd) {
  const unsigned unit = curves.addXY("u", 30, {0, 1}, {0, 2});
  cPostProcessCurveDescription result = empty();
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(unit), 0, 0.25, 1));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).x, {0, 0.25, 0.5, 0.75}));
  // A negative step walks down: (0 - 1) / -0.25 = 4 points, starting at 1 and stopping before 0.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(unit), 1, -0.25, 0));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).x, {1, 0.75, 0.5, 0.25}));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).y, {2, 1.5, 1, 0.5}));
  // An infinite quotient gives no points.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(unit), 0, 0, 1));
  // The call above succeeds with 1 / 0 and still replaces the four earlier points by none.
  EXPECT_EQ(result.getCurvePtr()->size(), 0u);
  // Too many points, or fewer than none: nothing changes.
  ASSERT_TRUE(user.resampleCurve(curves.file, result, curves.handle(unit), 0, 0.5, 1));
  // 1 / 1e-7 asks for ten million points. The next call asks for (0 - 1) / 1 = -1 points, and the
  // one after passes one x value more than a million.
  EXPECT_FALSE(user.resampleCurve(curves.file, result, curves.handle(unit), 0, 1e-7, 1));
  EXPECT_FALSE(user.resampleCurve(curves.file, result, curves.handle(unit), 1, 1, 0));
  EXPECT_FALSE(user.resampleCurve(curves.file, result, curves.handle(unit), std::vector<double>(1000001, 0.5)));
  // The two points of the last successful resampling, at 0 and 0.5, are still there after three
  // refusals.
  EXPECT_EQ(result.getCurvePtr()->size(), 2u);
  EXPECT_FALSE(user.resampleCurve(curves.file, result, cPostProcessCurveDescription(), 0, 0.5, 1));

  // A cut of a sweep matrix of single precision: x from its sweep.
  curves.addSweep("a", 18, {0, 1, 2});
  curves.addSweep("b", 18, {5, 6});
  // Three values of a times two of b, with b running fastest, so the pairs 1 and 10, 3 and 30, 5
  // and 50 belong to a = 0, 1 and 2.
  const unsigned matrix = curves.addDense("m", 17, {1, 10, 3, 30, 5, 50});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  // Holds b at its second value and runs along a, which gives 10, 30, 50 over x = 0, 1, 2. Sampled
  // at 0.5, 1 and 1.5 that is 20, 30, 40.
  cut.initForSweepMatrix({1, 0}, {0, 1});
  ASSERT_TRUE(user.resampleCurve(curves.file, result, cut, 0.5, 0.5, 2));
  EXPECT_TRUE(closeValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).y, {20, 30, 40}, 1e-15));
}

TEST_F(cEstimatesCurveTest, IntervalIsHalfOpen) {
  const unsigned line = curves.addXY("l", 30, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9});
  cPostProcessCurveDescription result = empty();
  // The point at the lower bound is kept and the one at the upper bound, x = 3, is left out.
  ASSERT_TRUE(user.reduceWaveformToInterval(result, curves.handle(line), 1, 3));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).x, {1, 2}));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).y, {6, 7}));
  // Bounds need not fall on points. Nothing is interpolated at 0.5, so the cut starts at 1, and a
  // bound past the end keeps the last point.
  ASSERT_TRUE(user.reduceWaveformToInterval(result, curves.handle(line), 0.5, 10));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).x, {1, 2, 3, 4}));
  // An empty or reversed range changes nothing.
  EXPECT_FALSE(user.reduceWaveformToInterval(result, curves.handle(line), 2, 2));
  EXPECT_FALSE(user.reduceWaveformToInterval(result, curves.handle(line), 3, 1));
  // These are the four points of the cut up to 10, untouched by the two refused ranges.
  EXPECT_EQ(result.getCurvePtr()->size(), 4u);
  // A decreasing axis is cut in its own direction.
  const unsigned down = curves.addXY("d", 30, {4, 3, 2, 1, 0}, {9, 8, 7, 6, 5});
  // The bounds follow the direction of the axis, larger one first. The half-open rule follows it
  // too: 3 is kept and 1 is left out.
  ASSERT_TRUE(user.reduceWaveformToInterval(result, curves.handle(down), 3, 1));
  EXPECT_TRUE(sameValues(test::cCurveBuilder::valuesOf(*result.getCurvePtr()).x, {3, 2}));
  // Single precision is not cut: the result ends empty.
  const unsigned single = curves.addXY("f", 29, {0, 1, 2}, {1, 2, 3});
  // A refused element type clears the result, whereas a refused range above leaves it alone.
  EXPECT_FALSE(user.reduceWaveformToInterval(result, curves.handle(single), 0, 2));
  EXPECT_EQ(result.getCurvePtr()->size(), 0u);
}

TEST_F(cEstimatesCurveTest, IntegralAndAverageIncludeThePointAtTheUpperBound) {
  // y = x over 0, 1, 2 integrates to 2 both with open bounds and over
  // [0, 2]; y = 1 over 0 … 3 averages 1.
  const unsigned line = curves.addXY("l", 30, {0, 1, 2}, {0, 1, 2});
  // A NaN bound leaves that side open. Only the real part carries the integral; the imaginary part
  // is NaN.
  double_complex integral = user.integrateCurve(curves.handle(line), kNaN, kNaN);
  EXPECT_EQ(integral.re, 2);
  EXPECT_TRUE(std::isnan(integral.im));
  EXPECT_EQ(user.integrateCurve(curves.handle(line), 0, 2).re, 2);
  const unsigned one = curves.addXY("o", 30, {0, 1, 2, 3}, {1, 1, 1, 1});
  const double_complex mean = user.computeCurveAverage(curves.handle(one), kNaN, kNaN);
  EXPECT_EQ(mean.re, 1);
  EXPECT_TRUE(std::isnan(mean.im));

  // Against numpy's trapz over the points between the bounds.
  std::vector<double> x, y;
  // x grows with the square of k, so the trapezoids differ in width. Adding 2 keeps y positive and
  // the integrals well away from 0, where a relative tolerance would become too tight.
  for (int k = 0; k < 30; ++k) {
    x.push_back(0.1 * k * k);
    y.push_back(std::sin(0.3 * k) + 2);
  }
  const unsigned curve = curves.addXY("c", 30, x, y);
  struct cBounds {
    double x1, x2;
  };
  // Covers open bounds, bounds on points, bounds between points and one open side. For 1.0 and
  // 20.0 the points used run from x = 1.6 (k = 4) to 19.6 (k = 14); no partial trapezoid is added
  // at either end.
  const std::vector<cBounds> bounds = {{kNaN, kNaN}, {x[3], x[17]}, {1.0, 20.0}, {x[5], kNaN}, {kNaN, x[9]}};
  std::string program = "import numpy as np\nx = np.array(" + test::pythonList(x) + ")\ny = np.array(" +
                        test::pythonList(y) + ")\n";
  // The first point at or above x1 up to the point at x2, or the last below.
  for (const cBounds& b : bounds) {
    // The bool is printed as 1 or 0, which Python reads as a condition. np.argmax finds the first
    // true entry, the first point at or above the bound.
    program += "s = 0 if " + std::to_string(std::isnan(b.x1)) + " else int(np.argmax(x >= " +
               test::pythonList({b.x1}) + "[0]))\n";
    // Counts the points up to and including the bound. As the end of a slice that is one past the
    // last point, so a point lying on the bound is integrated.
    program += "e = len(x) if " + std::to_string(std::isnan(b.x2)) + " else int(np.sum(x <= " +
               test::pythonList({b.x2}) + "[0]))\n";
    program += "print(repr(float(np.trapz(y[s:e], x[s:e]))))\n";
  }
  const std::vector<double> expected = test::pythonValues(program);
  // One program computes all rows and prints one number for each, so the count has to match before
  // the results are indexed.
  ASSERT_EQ(expected.size(), bounds.size());
  for (size_t k = 0; k < bounds.size(); ++k) {
    EXPECT_NEAR(user.integrateCurve(curves.handle(curve), bounds[k].x1, bounds[k].x2).re, expected[k],
                1e-12 * std::fabs(expected[k]))
        << k;
  }
  // The average is the integral divided by the distance of the bounds. Row 1 of the table has the
  // same bounds, so its integral can be used again.
  const double_complex average = user.computeCurveAverage(curves.handle(curve), x[3], x[17]);
  EXPECT_NEAR(average.re, expected[1] / (x[17] - x[3]), 1e-14);

  // A decreasing axis integrates as its increasing reversal.
  const unsigned down = curves.addXY("d", 30, {3, 2, 1, 0}, {1, 1, 1, 1});
  EXPECT_EQ(user.integrateCurve(curves.handle(down), kNaN, kNaN).re, 3);
  // On a decreasing axis the bounds are still given smaller first, unlike for
  // reduceWaveformToInterval.
  EXPECT_EQ(user.integrateCurve(curves.handle(down), 1, 3).re, 2);
  EXPECT_EQ(user.computeCurveAverage(curves.handle(down), kNaN, kNaN).re, 1);
  // A non-monotone axis in its stored order, as np.trapz([1, 2, 3, 4], [0, 2, 1, 3]).
  const unsigned zigzag = curves.addXY("zz", 30, {0, 2, 1, 3}, {1, 2, 3, 4});
  // The steps add 3, -2.5 and 7: the stretch back from 2 to 1 counts negative, and the points are
  // not sorted first.
  EXPECT_EQ(user.integrateCurve(curves.handle(zigzag), kNaN, kNaN).re, 7.5);

  // One point, bounds beyond each other: 0; equal bounds average nothing;
  // other element types and missing curves are undefined.
  const unsigned point = curves.addXY("p", 30, {1}, {5});
  EXPECT_EQ(user.integrateCurve(curves.handle(point), kNaN, kNaN).re, 0);
  // Reversed bounds give 0 as an integral, not a negative area and not NaN.
  EXPECT_EQ(user.integrateCurve(curves.handle(line), 2, 0).re, 0);
  // Equal bounds have width 0, so there is nothing to divide by and both parts are NaN.
  EXPECT_TRUE(std::isnan(user.computeCurveAverage(curves.handle(line), 1, 1).re));
  EXPECT_TRUE(std::isnan(user.computeCurveAverage(curves.handle(line), 1, 1).im));
  const unsigned single = curves.addXY("f", 29, {0, 1}, {1, 1});
  const unsigned complex = curves.addXY("z", 32, {0, 1}, {1, 1, 1, 1});
  EXPECT_TRUE(std::isnan(user.integrateCurve(curves.handle(single), kNaN, kNaN).re));
  EXPECT_TRUE(std::isnan(user.computeCurveAverage(curves.handle(complex), kNaN, kNaN).re));
  EXPECT_TRUE(std::isnan(user.computeCurveAverage(cPostProcessCurveDescription(), kNaN, kNaN).re));
}

TEST_F(cEstimatesCurveTest, TransformInPlaceAsNumpysFft) {
  struct cCase {
    int kind;
    std::vector<double> y;
  };
  // The lengths are 8, 7 and 6, so the transform has to work for odd lengths and others that are
  // not powers of two. The last row is complex, with twelve numbers for six samples.
  for (const cCase& row : std::vector<cCase>{{30, {1, 0.5, -2, 3, 0.25, -1, 4, 2}},
                                             {30, {1, 0.5, -2, 3, 0.25, -1, 4}},
                                             {32, {1, 0, 0.5, -1, -2, 3, 3, 0.5, 0.25, -0.75, -1, 2}}}) {
    const bool complex = row.kind == 32;
    const size_t n = complex ? row.y.size() / 2 : row.y.size();
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(0.1 * double(k));
    const unsigned curve = curves.addXY("c", row.kind, x, row.y);
    cPostProcessCurveDescription handle = curves.handle(curve);
    // The step is passed separately and must match the spacing of x built above. It sets the
    // frequencies: for n = 8 the bins lie 1 / (8 * 0.1) = 1.25 apart.
    ASSERT_TRUE(user.computeFFT(curves.file, handle, 0.1)) << n;
    const std::vector<double> expected = test::pythonValues(
        "import numpy as np\nv = np.array(" + test::pythonList(row.y) + ")\n" +
        (complex ? "v = v.view(np.complex128)\n" : "") +
        "for w in np.fft.fft(v): print(repr(w.real), repr(w.imag))\n");
    // The values are read under the same index because the spectrum replaces the samples. A real
    // curve has become complex, with n bins and not only the first half.
    const test::cCurveValues values = curves.valuesOf(curve);
    EXPECT_TRUE(values.complex);
    EXPECT_TRUE(closeValues(values.y, expected, 1e-13)) << n;
    EXPECT_TRUE(closeValues(values.x, binFrequencies(n, 0.1), 1e-15)) << n;
    const cCurvePlotVariable& variable = curves.section->mVariables[curve];
    EXPECT_EQ(variable.getDataType(), 32);
    ASSERT_NE(variable.xType, nullptr);
    // The x axis gets a new unit as it now holds frequencies, while the y unit stays as it was.
    EXPECT_EQ(variable.xType->unit, curvePlotDataType::herz);
    EXPECT_EQ(variable.type->unit, curvePlotDataType::volt);
  }
  const unsigned impulse = curves.addXY("i", 30, {0, 1, 2, 3}, {1, 0, 0, 0});
  cPostProcessCurveDescription handle = curves.handle(impulse);
  ASSERT_TRUE(user.computeFFT(curves.file, handle, 1));
  // An impulse at the first sample has the value 1 in each bin, so the result can be compared
  // exactly. With four samples of step 1 the bins are 0.25 apart.
  EXPECT_TRUE(sameValues(curves.valuesOf(impulse).y, {1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_TRUE(sameValues(curves.valuesOf(impulse).x, {0, 0.25, 0.5, 0.75}));

  // No step, no points, no double values: false.
  EXPECT_FALSE(user.computeFFT(curves.file, handle, 0));
  EXPECT_FALSE(user.computeFFT(curves.file, handle, kNaN));
  // A refused step, zero or NaN, leaves the spectrum from the call above in place.
  EXPECT_EQ(curves.section->mVariables[impulse].size(), 4u);
  handle = empty();
  EXPECT_FALSE(user.computeFFT(curves.file, handle, 1));
  const unsigned single = curves.addXY("f", 29, {0, 1}, {1, 2});
  handle = curves.handle(single);
  EXPECT_FALSE(user.computeFFT(curves.file, handle, 1));
  // For a refused element type the curve itself is emptied. As the transform works in place, its
  // samples are gone after the call.
  EXPECT_EQ(curves.section->mVariables[single].size(), 0u);
}

// The way back: n bins df apart become numpy's ifft over the times
// i / (n * df), real bins as complex ones with imaginary parts 0.
TEST_F(cEstimatesCurveTest, InverseTransformInPlaceAsNumpysIfft) {
  struct cCase {
    int kind;
    std::vector<double> y;
  };
  const double df = 0.5;
  // Five complex bins and six real ones. With df = 0.5 the times are 1 / (5 * 0.5) = 0.4 apart in
  // the first row and 1/3 in the second.
  for (const cCase& row : std::vector<cCase>{{32, {4, 0, 1, -2, 0, 0.5, 1, 2, -3, 1}}, {30, {1, 0.5, -2, 3, 0.25, -1}}}) {
    const bool complex = row.kind == 32;
    const size_t n = complex ? row.y.size() / 2 : row.y.size();
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(df * double(k));
    const unsigned curve = curves.addXY("s", row.kind, x, row.y);
    cPostProcessCurveDescription handle = curves.handle(curve);
    ASSERT_TRUE(user.computeInverseFFT(curves.file, handle, df)) << n;
    // The program prints the real and imaginary part of each sample first and the n times after
    // them, 3 * n numbers in all. The slices below rely on that order.
    const std::vector<double> expected = test::pythonValues(
        "import numpy as np\nv = np.array(" + test::pythonList(row.y) + ")\n" +
        (complex ? "v = v.view(np.complex128)\n" : "") + "n = len(v)\n" +
        "for w in np.fft.ifft(v): print(repr(w.real), repr(w.imag))\n"
        "for t in np.arange(n) * (1.0 / (n * " + test::pythonList({df}) + "[0])): print(repr(float(t)))\n");
    // Has to stop the test on a mismatch, since the iterators below reach 2 * n into the vector.
    ASSERT_EQ(expected.size(), 3 * n);
    const test::cCurveValues values = curves.valuesOf(curve);
    EXPECT_TRUE(values.complex);
    // Parts near 0 compare on the scale of the largest value.
    const std::vector<double> samples(expected.begin(), expected.begin() + 2 * n);
    ASSERT_EQ(values.y.size(), samples.size());
    for (size_t k = 0; k < samples.size(); ++k) EXPECT_NEAR(values.y[k], samples[k], 1e-14 * 4) << k;
    EXPECT_TRUE(closeValues(values.x, std::vector<double>(expected.begin() + 2 * n, expected.end()), 1e-15)) << n;
    const cCurvePlotVariable& variable = curves.section->mVariables[curve];
    ASSERT_NE(variable.xType, nullptr);
    // The inverse transform turns the x axis into times, so its unit must be the second.
    EXPECT_EQ(variable.xType->unit, curvePlotDataType::second);
  }
  cPostProcessCurveDescription handle = curves.handle(curves.addXY("i", 30, {0, 1}, {1, 2}));
  EXPECT_FALSE(user.computeInverseFFT(curves.file, handle, 0));
  handle = empty();
  // A curve without points is refused even with a valid step.
  EXPECT_FALSE(user.computeInverseFFT(curves.file, handle, 1));
}

TEST_F(cEstimatesCurveTest, FrequencyOfASineIsItsFrequency) {
  std::vector<double> t, sine, cosine;
  // 501 samples over 5 seconds: the sine repeats once a second and has 100 samples per period, the
  // cosine repeats twice a second and has 50.
  for (int k = 0; k <= 500; ++k) {
    t.push_back(0.01 * k);
    sine.push_back(std::sin(2 * M_PI * t.back()));
    cosine.push_back(std::cos(4 * M_PI * t.back()));
  }
  EXPECT_NEAR(user.computeFrequencyForVector(t.data(), sine.data(), 501, 1, 0.0), 1, 1e-9);
  // Another level moves the crossings but not the distance from one rise to the next, so the
  // frequency must stay 1.
  EXPECT_NEAR(user.computeFrequencyForVector(t.data(), sine.data(), 501, 1, 0.5), 1, 1e-3);
  EXPECT_NEAR(user.computeFrequencyForVector(t.data(), cosine.data(), 501, 1, 0.0), 2, 1e-3);
  // Through a curve, the level's real part; from its mean as the estimate
  // takes it.
  const unsigned curve = curves.addXY("s", 30, t, sine);
  // The level is passed as a complex number because that is what computeCurveAverage returns. The
  // 7 in the imaginary part must have no effect.
  EXPECT_NEAR(user.computeFrequency(curves.handle(curve), {0.0, 7.0}), 1, 1e-9);
  EXPECT_NEAR(user.computeFrequency(curves.handle(curve), user.computeCurveAverage(curves.handle(curve), kNaN, kNaN)),
              1, 1e-6);

  const std::vector<double> x = {0, 1, 2, 3, 4};
  const std::vector<double> steps = {-1, 1, -1, 1, 1}, touches = {-1, 0, -1, 0, -1}, once = {-1, 1, 1, 1, 1};
  const std::vector<double> rising = {1, 2, 3};
  // The rises through 0 lie halfway between points, at 0.5 and 2.5. The period is 2 and the
  // frequency 0.5.
  EXPECT_EQ(user.computeFrequencyForVector(x.data(), steps.data(), 5, 1, 0.0), 0.5);
  // Reaching the level counts as crossing it even if the curve turns back: it is reached at 1 and
  // 3, again a period of 2.
  EXPECT_EQ(user.computeFrequencyForVector(x.data(), touches.data(), 5, 1, 0.0), 0.5);
  // One crossing gives no period. Values that never come from below the level, or a count of 0,
  // give no crossing at all, and each of these cases is NaN.
  EXPECT_TRUE(std::isnan(user.computeFrequencyForVector(x.data(), once.data(), 5, 1, 0.0)));
  EXPECT_TRUE(std::isnan(user.computeFrequencyForVector(x.data(), rising.data(), 3, 1, 0.0)));
  EXPECT_TRUE(std::isnan(user.computeFrequencyForVector(x.data(), rising.data(), 0, 1, 0.0)));
  // Stride 2 reads every second value.
  const std::vector<double> strided = {-1, 9, 1, 9, -1, 9, 1, 9, 1, 9};
  // The stride applies to the values only, and the count of 5 is the number of points read.
  // Skipping the 9s leaves the values of steps, hence the same 0.5.
  EXPECT_EQ(user.computeFrequencyForVector(x.data(), strided.data(), 5, 2, 0.0), 0.5);
  // Other element types have no frequency.
  const unsigned complex = curves.addXY("z", 32, {0, 1}, {1, 0, -1, 0});
  EXPECT_TRUE(std::isnan(user.computeFrequency(curves.handle(complex), {0.0, 0.0})));
}

}  // namespace estimatesCurveTest
}  // namespace ox3
