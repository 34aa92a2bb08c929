#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "waveform/values/cCurvePlotData.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

// Sparse logic records of `width` characters whose positions index xs
// directly (record k at position k).
struct cLogicCurve {
  std::vector<double> xs;
  cCurvePlotData buffer;
  cLogicCurve(const std::vector<double>& x, const std::vector<std::string>& values) : xs(x) {
    buffer.elementSize = unsigned(8 + values.front().size());
    buffer.mayGrow = true;
    for (unsigned long long k = 0; k < values.size(); ++k) {
      buffer.pushBackSparseValueVectorPair(k, values[k].data(), unsigned(values[k].size()));
    }
  }
  unsigned size() const { return buffer.elementSize; }
};

struct cFound {
  bool answered = false;
  double distance = -1, x = -1, y = -1;
  unsigned index = 0;
  std::string text;
};

cFound search(const cLogicCurve& c, double xTarget, double yTarget, bool endPointsOnly = false, unsigned hint = 0) {
  cFound f;
  f.answered = false;
  f.index = hint;
  f.answered = c.buffer.findClosestXValueForGivenYLogic(c.xs.data(), c.buffer.data, c.size(), xTarget, yTarget,
                                                        f.index, f.distance, f.x, f.text, 100, endPointsOnly, false,
                                                        1e-100);
  return f;
}

cFound pick(const cLogicCurve& c, double xTarget, double yTarget, bool endPointsOnly = false) {
  cFound f;
  f.index = 0;
  f.answered = c.buffer.computeDistanceToSparseLogicValue(c.xs.data(), c.buffer.data, c.size(), xTarget, yTarget,
                                                          f.index, f.distance, f.x, f.y, f.text, 1.0, 100,
                                                          endPointsOnly, false, 1e-100);
  return f;
}

TEST(cCurvePlotDataLogicDistanceTest, LevelSearchOnASingleSignal) {
  const cLogicCurve c({0, 10, 20}, {"0", "1", "0"});
  cFound f = search(c, 12, 0.5);
  EXPECT_TRUE(f.answered);
  EXPECT_EQ(f.x, 10.0);
  EXPECT_EQ(f.distance, 2.0);
  EXPECT_EQ(f.text, "1");
  f = search(c, 16, 0.5);
  EXPECT_EQ(f.x, 20.0);
  EXPECT_EQ(f.text, "0");
  f = search(c, 12, 0.5, true);
  EXPECT_TRUE(f.answered);
  EXPECT_EQ(f.distance, 1e300);
  EXPECT_EQ(f.text, "0");
  // A window that misses the records.
  f = search(c, 500, 0.5);
  EXPECT_FALSE(f.answered);
  EXPECT_EQ(f.index, 2u);
}

TEST(cCurvePlotDataLogicDistanceTest, LevelSearchOnABus) {
  // Bit changes at x 10 (low to high), none at 20 (high to undefined), at
  // 30 (undefined to low: not counted) and at 40 (low to high impedance).
  const cLogicCurve c({0, 10, 20, 30, 40}, {"00", "01", "0x", "00", "0z"});
  EXPECT_EQ(search(c, 50, 1.5).distance, 1e300);
  cFound f = search(c, 24, 0);
  EXPECT_EQ(f.x, 10.0);
  f = search(c, 36, 0);
  EXPECT_EQ(f.x, 40.0);
  EXPECT_EQ(f.text, "0z");
}

TEST(cCurvePlotDataLogicDistanceTest, PickingASingleSignal) {
  const cLogicCurve c({0, 10, 20}, {"0", "1", "0"});
  cFound f = pick(c, 5, 1);
  EXPECT_EQ(f.distance, 1.0);
  EXPECT_EQ(f.x, 5.0);
  EXPECT_EQ(f.y, 0.0);
  EXPECT_EQ(f.text, "0");
  f = pick(c, 9.75, 0.5);
  EXPECT_EQ(f.distance, 0.25);
  EXPECT_EQ(f.x, 10.0);
  EXPECT_EQ(f.y, 0.5);
  EXPECT_EQ(f.text, "1");
  // The horizontal segment and the edge tie; the segment is tested first.
  f = pick(c, 9.5, 0.5);
  EXPECT_EQ(f.distance, 0.5);
  EXPECT_EQ(f.text, "0");
  // Only the record points with endPointsOnly.
  f = pick(c, 11, 1, true);
  EXPECT_EQ(f.x, 10.0);
  EXPECT_EQ(f.distance, 1.0);
  EXPECT_EQ(f.text, "1");
}

TEST(cCurvePlotDataLogicDistanceTest, PickingABus) {
  // "01" draws lines at 0 and 1; the change to "11" leaves the low level.
  const cLogicCurve c({0, 10, 20}, {"01", "11", "11"});
  cFound f = pick(c, 5, 0.2);
  EXPECT_NEAR(f.distance, 0.2, 1e-12);
  EXPECT_EQ(f.y, 0.0);
  EXPECT_EQ(f.text, "01");
  // The edge from 0.5 down to 0 at x 10.
  f = pick(c, 10.1, 0.25);
  EXPECT_NEAR(f.distance, 0.1, 1e-12);
  EXPECT_EQ(f.x, 10.0);
  EXPECT_EQ(f.text, "11");
}

TEST(cCurvePlotDataLogicDistanceTest, ValueInForceAtAnX) {
  const cLogicCurve c({0, 10, 20}, {"0", "1", "0"});
  struct cCase {
    double x;
    bool found;
    unsigned index;
    std::string text;
  };
  for (const cCase& k : std::vector<cCase>{{15, true, 1, "1"}, {10, true, 1, "1"}, {-1, false, 0, ""},
                                           {25, false, 2, ""}, {20, true, 2, "0"}}) {
    unsigned index = 1;
    std::string text;
    EXPECT_EQ(c.buffer.computeInterpolatedSparseLogicValue(k.x, c.xs.data(), c.buffer.data, c.size(), index, text),
              k.found)
        << k.x;
    EXPECT_EQ(index, k.index) << k.x;
    EXPECT_EQ(text, k.text) << k.x;
  }
  const std::vector<unsigned long long> positions{0, 10, 20};
  unsigned index = 0;
  std::string text;
  EXPECT_TRUE(c.buffer.computeInterpolatedSparseLogicValue(19ull, positions.data(), c.buffer.data, c.size(), index,
                                                           text));
  EXPECT_EQ(text, "1");
  EXPECT_FALSE(c.buffer.computeInterpolatedSparseLogicValue(1.0, c.xs.data(), nullptr, c.size(), index, text));
}

struct cEnumResult {
  bool answered = false;
  double distance = -1, x = -1, y = -1;
  unsigned index = 0;
};

cEnumResult enumPick(const std::vector<double>& xs, const std::vector<unsigned char>& values, double xTarget,
                     double yTarget, bool endPointsOnly, value_monotony_type monotony, double window = 100) {
  cCurvePlotData buffer;
  buffer.elementSize = 1;
  buffer.mayGrow = true;
  for (unsigned char v : values) buffer.pushBackValue(v);
  cEnumResult r;
  r.answered = buffer.computeDistanceToDenseEnumValue(xs.data(), values.data(), xTarget, yTarget, r.index,
                                                      r.distance, r.x, r.y, 1.0, window, endPointsOnly, false, 1e-100,
                                                      monotony);
  return r;
}

TEST(cCurvePlotDataLogicDistanceTest, DenseEnumerationsSkipMissingValues) {
  const std::vector<double> xs{0, 1, 2};
  const std::vector<unsigned char> values{2, 255, 3};
  // The segment from 1 to 2 and both edges around the missing value are not
  // drawn: from (0.5, 2.5) the first segment is nearest.
  cEnumResult r = enumPick(xs, values, 0.5, 2.5, false, monotony_strictly_increasing);
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.distance, 0.5);
  EXPECT_EQ(r.x, 0.5);
  EXPECT_EQ(r.y, 2.0);
  EXPECT_EQ(r.index, 0u);
  // The scan starts at the sample in force at the target, here the missing
  // one, so nothing is found.
  r = enumPick(xs, values, 1.5, 2.5, false, monotony_strictly_increasing);
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.distance, 1e300);
  // With endPointsOnly only (0, 2) and (2, 3) count; the winner names its index.
  r = enumPick(xs, values, 1.6, 2.9, true, monotony_strictly_increasing);
  EXPECT_EQ(r.x, 2.0);
  EXPECT_EQ(r.index, 2u);
  // The last sample without a value.
  EXPECT_FALSE(enumPick({0, 1}, {1, 255}, 5, 0, false, monotony_strictly_increasing).answered);
  // Unsorted x: from the sample nearest the target to the last.
  r = enumPick({5, 0, 9, 1}, {1, 4, 2, 3}, 8.8, 2, false, monotony_none, 0.1);
  EXPECT_TRUE(r.answered);
  EXPECT_EQ(r.index, 2u);
  EXPECT_EQ(r.distance, 0.0);
  EXPECT_FALSE(enumPick(xs, values, 1, 1, false, monotony_both).answered);
}

TEST(cCurvePlotDataLogicDistanceTest, SparseEnumerationsNeedAMonotoneAxis) {
  std::vector<float> xs{0, 1, 2, 3};
  cCurvePlotData buffer;
  buffer.elementSize = 9;
  buffer.mayGrow = true;
  buffer.pushBackSparseValuePair(0ull, (unsigned char)1);
  buffer.pushBackSparseValuePair(2ull, (unsigned char)4);
  unsigned index = 0;
  double distance, x, y;
  EXPECT_FALSE(buffer.computeDistanceToSparseEnumValue(xs.data(), buffer.data, 9, 1.0, 1.0, index, distance, x, y,
                                                       1.0, 10, false, false, 1e-100, monotony_none));
  ASSERT_TRUE(buffer.computeDistanceToSparseEnumValue(xs.data(), buffer.data, 9, 1.5, 3.0, index, distance, x, y,
                                                      1.0, 10, false, false, 1e-100, monotony_strictly_increasing));
  // Level 1 from x 0 to 2, then the edge up to 4 at x 2.
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(distance, 0.5);
  EXPECT_EQ(index, 1u);
}

}  // namespace
