/*
 * Checks the index walks, stored-value lookups, nearest-x searches and integrals that are called
 * on emptyPlotData. The lookups take the axis, a point count and an index that is both input and
 * output: it goes in as a starting hint and comes back as the place where the walk ended. The
 * tables therefore repeat the same x with different hints, because on steps and unsorted axes the
 * starting side decides the answer. Expected numbers are worked out by hand, except for one random
 * curve whose integrals are computed by a python program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "tests/waveform/values/valuesTestSupport.h"
#include "waveform/values/cCurvePlotData.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

using ox3::test::emptyPlotData;

// The index argument starts at hint and must equal index afterwards, also in the cases where found
// is false.
struct cIndexCase {
  double x;
  unsigned hint;
  bool found;
  unsigned index;
};

// The unsorted axis is a chain of segments 0 to 2, 2 to 1, 1 to 3 and 3 to 0.5, so one x can lie
// in several of them. From hint 2, the value 0.5 also lies in the neighbouring segment 3, yet
// segment 0 is expected: the lower side is preferred there. Hints 4 and 9 have no segment of their
// own and come back to the last one, 3. If no segment holds x, the index stays at the hint.
TEST(cCurvePlotDataClosestTest, AdjustSweepIndexOnUnsortedAndSteppedAxes) {
  const std::vector<double> unsorted{0, 2, 1, 3, 0.5};
  for (const cIndexCase& c : std::vector<cIndexCase>{{0.5, 3, true, 3}, {0.5, 4, true, 3}, {0.5, 2, true, 0},
                                                     {1.5, 0, true, 0}, {1.5, 2, true, 2}, {-1, 2, false, 2},
                                                     {4, 3, false, 3}, {1, 9, true, 3}}) {
    unsigned index = c.hint;
    EXPECT_EQ(emptyPlotData.adjustSweepIndex(c.x, unsorted.data(), 0.0, (const double*)nullptr, index, conversion_undefined,
                                      0, 1, 5, monotony_none),
              c.found)
        << c.x << " from " << c.hint;
    EXPECT_EQ(index, c.index) << c.x << " from " << c.hint;
  }

  // Samples 2 and 3 share x 2. Without values the walk stops at the first of them it meets: sample
  // 2 from hints 0 to 2, sample 3 from above. With values, 99 lies between no two samples, and the
  // last sample of the step, 3, is expected from every hint.
  const std::vector<double> stepped{0, 1, 2, 2, 3, 4};
  for (unsigned hint = 0; hint < 6; ++hint) {
    unsigned strict = hint, loose = hint;
    emptyPlotData.adjustSweepIndex(2.0, stepped.data(), 0.0, (const double*)nullptr, strict, conversion_undefined, 0, 1, 6,
                            monotony_strictly_increasing);
    emptyPlotData.adjustSweepIndex(2.0, stepped.data(), 99.0, stepped.data(), loose, conversion_undefined, 0, 1, 6,
                            monotony_increasing);
    EXPECT_EQ(strict, hint <= 2 ? 2u : 3u) << hint;
    EXPECT_EQ(loose, 3u) << hint;
  }
}

// Samples 2, 3 and 4 all sit at x 2, so x alone cannot choose between them and y does. The
// expected index is the later end of the pair that encloses y: 22 lies between 25 at sample 2 and
// 20 at sample 3, which gives 3. A y beyond the step (12), a NaN or a null value array gives the
// last sample, 4. Away from the step y has no influence, as 2.5 and 1.5 show.
TEST(cCurvePlotDataClosestTest, ValueChoosesTheSegmentOfADecreasingStep) {
  const std::vector<double> xs{4, 3, 2, 2, 2, 1, 0};
  const std::vector<double> ys{45, 30, 25, 20, 15, 10, 0};
  struct cStep {
    double x, y;
    const double* values;
    unsigned index;
  };
  for (const cStep& c : std::vector<cStep>{{2, 27, ys.data(), 2},
                                           {2, 22, ys.data(), 3},
                                           {2, 17, ys.data(), 4},
                                           {2, 12, ys.data(), 4},
                                           {2, NAN, ys.data(), 4},
                                           {2, 27, nullptr, 4},
                                           {2.5, 0, ys.data(), 1},
                                           {1.5, 0, ys.data(), 4}}) {
    unsigned index = 0;
    EXPECT_TRUE(emptyPlotData.adjustSweepIndex(c.x, xs.data(), c.y, c.values, index, conversion_undefined, 0, 1, 7,
                                        monotony_decreasing));
    EXPECT_EQ(index, c.index) << c.x << " " << c.y;
  }
  // A complex value lies between two others only when both parts do.
  const std::vector<double_complex> zs{{45, 0}, {30, 0}, {25, 1}, {20, 5}, {15, 0}, {10, 0}, {0, 0}};
  // The real part 22 lies between 25 and 20, and the imaginary part 3 between 1 and 5, so sample 3
  // is chosen.
  unsigned index = 0;
  emptyPlotData.adjustSweepIndex(2.0, xs.data(), double_complex{22, 3}, zs.data(), index, conversion_undefined, 0, 1, 7,
                          monotony_decreasing);
  EXPECT_EQ(index, 3u);
  // With the imaginary part 9 outside 1 to 5 the pair no longer matches, and the result is the
  // last sample of the step, as for an unmatched real value.
  index = 0;
  emptyPlotData.adjustSweepIndex(2.0, xs.data(), double_complex{22, 9}, zs.data(), index, conversion_undefined, 0, 1, 7,
                          monotony_decreasing);
  EXPECT_EQ(index, 4u);
}

TEST(cCurvePlotDataClosestTest, CorrespondingValueOnlyAtAStoredX) {
  const std::vector<double> xs{0, 1, 2, 2, 3, 4};
  const std::vector<double> ys{0, 10, 20, 25, 30, 40};
  struct cCase {
    double x;
    unsigned hint;
    value_monotony_type monotony;
    bool found;
    double value;
    unsigned index;
  };
  // On the ordered axis the index moves even when the lookup fails: 1.5 ends at sample 1, and 5 at
  // the last sample, 5. At the step the hint picks the value, 20 from below and 25 from sample 3
  // or above. With monotony_none the stored 2 is found from hint 2 but not from hint 0, so there
  // the caller has to supply the right index.
  for (const cCase& c : std::vector<cCase>{{2, 0, monotony_strictly_increasing, true, 20, 2},
                                           {2, 3, monotony_strictly_increasing, true, 25, 3},
                                           {2, 5, monotony_strictly_increasing, true, 25, 3},
                                           {1.5, 0, monotony_strictly_increasing, false, 0, 1},
                                           {5, 0, monotony_strictly_increasing, false, 0, 5},
                                           {2, 2, monotony_none, true, 20, 2},
                                           {2, 0, monotony_none, false, 0, 0},
                                           {2, 0, monotony_both, false, 0, 0}}) {
    unsigned index = c.hint;
    // The marker -1 occurs in no expected value, so it shows that a failed lookup leaves the
    // result alone.
    double result = -1;
    EXPECT_EQ(emptyPlotData.computeCorrespondingValue(c.x, xs.data(), ys.data(), index, result, conversion_undefined, 0, 1,
                                               6, c.monotony),
              c.found)
        << c.x << " from " << c.hint;
    EXPECT_EQ(result, c.found ? c.value : -1.0) << c.x << " from " << c.hint;
    EXPECT_EQ(index, c.index) << c.x << " from " << c.hint;
  }
  // A cut: point k's y is yValues[start + stride × k].
  const std::vector<float> cut{9, 100, 9, 101, 9, 102, 9, 103, 9, 104, 9, 105};
  // The x array is not strided, only the y values are. Point 2 is read from cut[1 + 2 × 2] =
  // cut[5], which is 102; a wrong start would return one of the nines.
  const std::vector<float> fx{0, 1, 2, 2.5f, 3, 4};
  unsigned index = 0;
  float value = 0;
  EXPECT_TRUE(emptyPlotData.computeCorrespondingValue(2.0f, fx.data(), cut.data(), index, value, conversion_undefined, 1, 2,
                                               6, monotony_strictly_increasing));
  EXPECT_EQ(value, 102.0f);
  // Decreasing axes mirror the walk.
  const std::vector<double> down{4, 3, 2, 1};
  index = 0;
  double found = 0;
  EXPECT_TRUE(emptyPlotData.computeCorrespondingValue(1.0, down.data(), ys.data(), index, found, conversion_undefined, 0, 1,
                                               4, monotony_strictly_decreasing));
  EXPECT_EQ(index, 3u);
  EXPECT_EQ(found, 25.0);
}

TEST(cCurvePlotDataClosestTest, ClosestStoredX) {
  struct cCase {
    std::vector<double> xs;
    value_monotony_type monotony;
    double x;
    bool found;
    double result;
    unsigned index;
  };
  const std::vector<double> up{0, 1, 2, 3, 4}, down{4, 3, 2, 1, 0}, unsorted{0, 3, 1, 2.5, -1};
  for (const cCase& c : std::vector<cCase>{{up, monotony_strictly_increasing, 0.6, true, 1, 0},
                                           {up, monotony_strictly_increasing, 0.5, true, 0, 0},
                                           {up, monotony_strictly_increasing, 3.5, true, 3, 3},
                                           {up, monotony_strictly_increasing, 9, true, 4, 4},
                                           {up, monotony_strictly_increasing, -1, true, 0, 0},
                                           {down, monotony_strictly_decreasing, 0.4, true, 0, 3},
                                           {unsorted, monotony_none, 2.75, true, 3, 1},
                                           {unsorted, monotony_none, -2, true, -1, 4},
                                           {up, monotony_both, 1, false, -7, 2}}) {
    // Both start values differ from what a successful lookup would leave for x 1, so the
    // monotony_both case proves that neither is written.
    unsigned index = 2;
    double result = -7;
    EXPECT_EQ(emptyPlotData.computeClosestXValue(c.x, c.xs.data(), index, result, 5, c.monotony), c.found) << c.x;
    EXPECT_EQ(result, c.result) << c.x;
    EXPECT_EQ(index, c.index) << c.x;
  }
  const std::vector<float> fx{0, 1, 2, 3, 4};
  unsigned index = 4;
  double result = 0;
  EXPECT_TRUE(emptyPlotData.computeClosestXValue(2.4, fx.data(), index, result, 5, monotony_increasing));
  EXPECT_EQ(result, 2.0);
  EXPECT_EQ(index, 2u);
}

// Only x values whose position appears in a record may be returned. Record k holds position 2k, so
// its x is xs[2k] = k. For 0.6 the axis has 0.5 nearby, but no record points to it, and 1 is
// expected. The index counts records, not positions.
TEST(cCurvePlotDataClosestTest, ClosestSparseX) {
  std::vector<double> xs;
  for (int i = 0; i <= 8; ++i) xs.push_back(i * 0.5);
  // Records of an 8-byte position and one value byte at positions 0, 2, … 8.
  std::vector<char> records;
  for (unsigned long long position = 0; position <= 8; position += 2) {
    char record[9] = {};
    std::memcpy(record, &position, 8);
    records.insert(records.end(), record, record + 9);
  }
  struct cCase {
    double x;
    double result;
    unsigned index;
  };
  for (const cCase& c : std::vector<cCase>{{0.6, 1, 0}, {2.5, 2, 2}, {5, 4, 4}, {-3, 0, 0}, {1.6, 2, 1}}) {
    unsigned index = 3;
    double result = -1;
    EXPECT_TRUE(emptyPlotData.computeClosestSparseXValue(c.x, xs.data(), index, result, 5, monotony_strictly_increasing,
                                                  records.data(), 9));
    EXPECT_EQ(result, c.result) << c.x;
    EXPECT_EQ(index, c.index) << c.x;
  }
  // Without an order, or without records, the search must refuse.
  unsigned index = 0;
  double result = -1;
  EXPECT_FALSE(emptyPlotData.computeClosestSparseXValue(1.0, xs.data(), index, result, 5, monotony_none, records.data(), 9));
  EXPECT_FALSE(emptyPlotData.computeClosestSparseXValue(1.0, xs.data(), index, result, 5, monotony_increasing, nullptr, 9));
  // Falling x values through the same positions.
  std::vector<double> falling(xs.rbegin(), xs.rend());
  // The records now select 4, 3, 2, 1 and 0. The value 1.4 lies between records 2 and 3, so the
  // index is 2 while the nearer x is 1.
  index = 0;
  EXPECT_TRUE(emptyPlotData.computeClosestSparseXValue(1.4, falling.data(), index, result, 5, monotony_strictly_decreasing,
                                                records.data(), 9));
  EXPECT_EQ(result, 1.0);
  EXPECT_EQ(index, 2u);
}

TEST(cCurvePlotDataClosestTest, IntegralsAgreeWithAnIndependentReference) {
  const std::vector<double> xs{0, 1, 2, 4}, ys{0, 2, -2, 2};
  // The trapezoids give 1 + 0 + 0. For the absolute area each sign change is split at its root,
  // giving 1 + 1 + 2 = 4.
  EXPECT_DOUBLE_EQ(emptyPlotData.computeRealIntegral(xs.data(), ys.data(), 4), 1.0);
  EXPECT_DOUBLE_EQ(emptyPlotData.computeRealAbsIntegral(xs.data(), ys.data(), 4), 4.0);
  // Walking the same curve backwards negates the signed integral, while the absolute one stays
  // positive.
  const std::vector<double> fallingX{4, 2, 1, 0}, fallingY{2, -2, 2, 0};
  EXPECT_DOUBLE_EQ(emptyPlotData.computeRealIntegral(fallingX.data(), fallingY.data(), 4), -1.0);
  EXPECT_DOUBLE_EQ(emptyPlotData.computeRealAbsIntegral(fallingX.data(), fallingY.data(), 4), 4.0);
  EXPECT_EQ(emptyPlotData.computeRealIntegral(xs.data(), ys.data(), 1), 0.0);
  EXPECT_EQ(emptyPlotData.computeRealAbsIntegral(xs.data(), ys.data(), 0), 0.0);
  // A gap makes the whole area NaN instead of being skipped.
  const std::vector<double> gap{0, NAN, 1, 1};
  EXPECT_TRUE(std::isnan(emptyPlotData.computeRealAbsIntegral(xs.data(), gap.data(), 4)));

  // A random curve of both signs: python integrates |y| by splitting each
  // segment at its root, and y by the trapezoid rule.
  std::mt19937 random(11);
  std::vector<double> rx, ry;
  double x = 0;
  for (int i = 0; i < 200; ++i) {
    x += double(random() % 1000) / 250;
    rx.push_back(x);
    // The cast to int comes before the subtraction, which would wrap around in the generator's
    // unsigned type.
    ry.push_back(double(int(random() % 2001) - 1000) / 100);
  }
  const std::vector<double> reference = ox3::test::pythonNumbers(
      "xs=" + ox3::test::pythonList(rx) + "\nys=" + ox3::test::pythonList(ry) +
      "\n"
      "s=sum((ys[i]+ys[i+1])*(xs[i+1]-xs[i])/2 for i in range(len(xs)-1))\n"
      "a=0.0\n"
      "for i in range(len(xs)-1):\n"
      "  y0,y1,w=ys[i],ys[i+1],xs[i+1]-xs[i]\n"
      "  if (y0<0)!=(y1<0) and y0!=0 and y1!=0:\n"
      "    r=w*y0/(y0-y1)\n"
      "    a+=abs(y0)*r/2+abs(y1)*(w-r)/2\n"
      "  else:\n"
      "    a+=abs(y0+y1)*w/2\n"
      "print(repr(s),repr(a))\n");
  // The elements are indexed below, so a python run without two numbers has to stop the test here.
  ASSERT_EQ(reference.size(), 2u);
  EXPECT_NEAR(emptyPlotData.computeRealIntegral(rx.data(), ry.data(), 200), reference[0], 1e-9);
  EXPECT_NEAR(emptyPlotData.computeRealAbsIntegral(rx.data(), ry.data(), 200), reference[1], 1e-9);
  // Rounding y to float costs accuracy, hence the wider tolerance.
  std::vector<float> fy(ry.begin(), ry.end());
  EXPECT_NEAR(emptyPlotData.computeRealIntegral(rx.data(), fy.data(), 200), reference[0], 1e-3);
}

}  // namespace
