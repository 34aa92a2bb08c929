// The common x axis of curves: collected, compared and merged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {
namespace commonAxisTest {

// Checks how several curves come to one common x axis: whether their axes differ at all, and which
// values buildX writes for them. The tests lay out small curves in the builder, pass their indices
// to the helpers and compare the verdict or the doubles that come back. Equal axes pass without a
// merge, even when they are not monotone; differing ones have to be merged, which needs rising or
// falling values. The user object keeps errorText and unsupportedType from call to call within a
// test. The last test covers how undefined range bounds are filled in.
class cCommonAxisTest : public ::testing::Test {
 protected:
  // The axis buildX writes for the curves, read as plain doubles.
  bool axis(const std::vector<unsigned>& indices, std::vector<double>& x, bool requireMonotone = false,
            bool wholeRange = false) {
    std::vector<cPostProcessCurveDescription> list;
    for (unsigned i : indices) list.push_back(curves.handle(i));
    cCurvePlotVariable target;
    // The element size has to match the double pointers that read the values back below.
    target.elementSize = sizeof(double);
    // buildX takes wholeRange before requireMonotone, the reverse of this helper's own parameters.
    // Both are bool, so a swap would compile silently.
    const bool built = user.buildX(list, target, wholeRange, requireMonotone);
    // This runs after a refusal too, so x never keeps the axis of an earlier call.
    x.assign(target.values<double>(), target.values<double>() + target.size());
    return built;
  }
  bool newXRequired(const std::vector<unsigned>& indices, double tolerance) {
    // The list starts with a description that has no curve. It does not count as a differing axis:
    // {a} alone still gives false.
    std::vector<cPostProcessCurveDescription> list = {cPostProcessCurveDescription()};
    for (unsigned i : indices) list.push_back(curves.handle(i));
    return user.checkNewXRequired(list, tolerance);
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cCommonAxisTest, CurvesShareTheirXValuesOnlyWhenTheyWalkTheSameValues) {
  const unsigned a = curves.addXY("a", 30, {0, 1, 2}, {0, 0, 0});
  // Kind 32 takes two y numbers per point, so six numbers still make three points.
  const unsigned same = curves.addXY("b", 32, {0, 1, 2}, {0, 0, 0, 0, 0, 0});
  const unsigned near = curves.addXY("c", 30, {0, 1 + 1e-9, 2}, {0, 0, 0});
  const unsigned shorter = curves.addXY("d", 30, {0, 1}, {0, 0});
  const unsigned reversed = curves.addXY("e", 30, {2, 1, 0}, {0, 0, 0});
  const unsigned tenth = curves.addXY("f", 30, {0.1}, {0});
  const unsigned tenthFloat = curves.addXY("g", 29, {0.1}, {0});
  curves.addSweep("t", 18, {0, 1, 2});
  const unsigned over = curves.addDense("v", 18, {5, 6, 7});
  const unsigned alsoOver = curves.addDense("w", 20, {5, 0, 6, 0, 7, 0});
  EXPECT_FALSE(newXRequired({a}, 0));
  EXPECT_FALSE(newXRequired({a, same}, 0));
  // The middle values are 1e-9 apart: too far for a tolerance of 0, close enough for 1e-6.
  EXPECT_TRUE(newXRequired({a, near}, 0));
  EXPECT_FALSE(newXRequired({a, near}, 1e-6));
  EXPECT_TRUE(newXRequired({a, shorter}, 0));
  EXPECT_TRUE(newXRequired({a, reversed}, 0));  // the walks run in opposite directions
  // 0.1 in single precision widens to about 0.1000000015, which is not the double 0.1.
  EXPECT_TRUE(newXRequired({tenth, tenthFloat}, 0));
  EXPECT_FALSE(newXRequired({over, alsoOver}, 0));  // one sweep variable
  // One curve stores 0, 1, 2 itself, the other takes them from the sweep t; the values decide, not
  // where they are kept.
  EXPECT_FALSE(newXRequired({a, over}, 0));

  std::vector<double> x;
  // A falling axis is written in rising order.
  EXPECT_TRUE(axis({reversed}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
  EXPECT_TRUE(axis({over, alsoOver, a}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
  EXPECT_TRUE(axis({tenthFloat}, x));
  EXPECT_EQ(x, (std::vector<double>{double(0.1f)}));
  // No curves at all is a success with an empty axis, so an empty x alone does not mean failure.
  EXPECT_TRUE(axis({}, x));
  EXPECT_TRUE(x.empty());
}

TEST_F(cCommonAxisTest, AxesThatDifferAreRefusedWithTheirReason) {
  const unsigned bent = curves.addXY("a", 30, {0, 2, 1}, {0, 0, 0});
  const unsigned bentToo = curves.addXY("b", 30, {0, 2, 1}, {0, 0, 0});
  const unsigned bentOther = curves.addXY("c", 30, {0, 3, 1}, {0, 0, 0});
  const unsigned rising = curves.addXY("d", 30, {0, 1, 2}, {0, 0, 0});
  const unsigned risingOther = curves.addXY("e", 30, {0, 0.5, 2}, {0, 0, 0});
  std::vector<double> x;
  // Equal axes need no merge, so 0, 2, 1 is accepted and keeps its stored order.
  EXPECT_TRUE(axis({bent, bentToo}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 2, 1}));
  EXPECT_TRUE(user.errorText.empty());
  // Here 2 stands against 3, so the axes would have to be merged, and neither of them is monotone.
  EXPECT_FALSE(axis({bent, bentOther}, x));
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(user.errorText, "Can't post process curves with non-monotone x-axis data.");
  // The next refusal gives the same message, so text left over from this one would satisfy its
  // check.
  user.errorText.clear();
  // With requireMonotone a single bent curve is refused, though it needs no merge.
  EXPECT_FALSE(axis({bent}, x, true));
  EXPECT_EQ(user.errorText, "Can't post process curves with non-monotone x-axis data.");
  // One value counts as neither increasing nor decreasing.
  const unsigned tenth = curves.addXY("f", 30, {0.1}, {0});
  const unsigned tenthFloat = curves.addXY("g", 29, {0.1}, {0});
  user.errorText.clear();
  EXPECT_FALSE(axis({tenth, tenthFloat}, x));
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(user.errorText, "Can't post process curves with non-monotone x-axis data.");
  user.errorText.clear();
  EXPECT_TRUE(axis({rising, risingOther}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 0.5, 1, 2}));
  EXPECT_TRUE(user.errorText.empty());

  // Curves without an x axis of their own or of a sweep variable.
  const unsigned logic = curves.section->addVariable(
      curves.file.addType("bit", curvePlotProperties::data_type(61), curvePlotDataType::volt), "bit");
  user.errorText.clear();
  EXPECT_FALSE(user.unsupportedType);
  // This refusal is reported through unsupportedType while errorText stays empty, so a caller that
  // looks at the text alone would miss the reason.
  EXPECT_FALSE(axis({logic}, x));
  EXPECT_TRUE(user.unsupportedType);
  EXPECT_TRUE(user.errorText.empty());
  EXPECT_TRUE(newXRequired({rising, logic}, 0));
}

TEST_F(cCommonAxisTest, MonotoneAxesMergeIntoOneIncreasingAxis) {
  // Here inner is the merge within the range that both axes cover, whole the merge over
  // everything. For 0, 1, 2 and 0.5, 1.5, 2.5 the shared range runs from max(0, 0.5) = 0.5 to
  // min(2, 2.5) = 2, which drops 0 and 2.5. Ranges that do not meet give an empty inner axis, and
  // the call still succeeds.
  struct cCase {
    std::vector<double> a, b;
    int bKind;
    std::vector<double> inner, whole;
  };
  const double big = 1e300;
  for (const cCase& row : std::vector<cCase>{
           {{0, 1, 2}, {0, 0.5, 1, 1.5, 2, 3}, 30, {0, 0.5, 1, 1.5, 2}, {0, 0.5, 1, 1.5, 2, 3}},
           {{0, 1, 2}, {0.5, 1.5, 2.5}, 30, {0.5, 1, 1.5, 2}, {0, 0.5, 1, 1.5, 2, 2.5}},
           {{0, 1}, {2, 3}, 30, {}, {0, 1, 2, 3}},
           // walked backwards, it meets its values in increasing order
           {{0, 1, 2}, {2.5, 1.5, 0.5}, 30, {0.5, 1, 1.5, 2}, {0, 0.5, 1, 1.5, 2, 2.5}},
           // a repeat inside one axis stays, a shared value comes once
           {{0, 1, 1, 2}, {0, 2}, 30, {0, 1, 1, 2}, {0, 1, 1, 2}},
           // a float axis meets a double value at its single precision
           {{1, 2}, {1, 2}, 29, {1, 2}, {1, 2}},
           {{0.1, 1}, {0.1, 1}, 29, {0.1, 1}, {0.1, 1}},
           {{0.2, 1}, {0.1, 1}, 29, {0.2, 1}, {double(0.1f), 0.2, 1}},
           // values from 1e300 on are never taken
           {{0, 1, big}, {0, 2}, 30, {0, 1, 2}, {0, 1, 2}},
       }) {
    const unsigned a = curves.addXY("a", 30, row.a, std::vector<double>(row.a.size(), 0.0));
    const unsigned b = curves.addXY("b", row.bKind, row.b, std::vector<double>(row.b.size(), 0.0));
    std::vector<double> x;
    EXPECT_TRUE(axis({a, b}, x));
    EXPECT_EQ(x, row.inner) << test::pythonList(row.a) << test::pythonList(row.b);
    EXPECT_TRUE(axis({a, b}, x, false, true));
    EXPECT_EQ(x, row.whole) << test::pythonList(row.a) << test::pythonList(row.b);
  }
  EXPECT_TRUE(user.errorText.empty());

  // Two lists merge into one axis; a sweep variable the first list used is
  // not taken again.
  curves.addSweep("t", 18, {0, 1, 2, 3});
  const unsigned over = curves.addDense("v", 18, {5, 6, 7, 8});
  const unsigned alsoOver = curves.addDense("w", 18, {5, 6, 7, 8});
  const unsigned thirds = curves.addXY("c", 30, {0.5, 1.5, 2.5, 3.5}, {0, 0, 0, 0});
  cCurvePlotVariable target;
  target.elementSize = sizeof(double);
  // Whole range matters here: the ranges 0 to 3 and 0.5 to 3.5 overlap from 0.5 to 3, which would
  // lose both 0 and 3.5.
  ASSERT_TRUE(user.buildX({curves.handle(over)}, {curves.handle(alsoOver), curves.handle(thirds)}, target, true,
                          true));
  EXPECT_EQ(std::vector<double>(target.values<double>(), target.values<double>() + target.size()),
            (std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}));
}

// Sorted random axes against numpy: their union over the whole range, the
// part within every range otherwise.
TEST_F(cCommonAxisTest, MergedAxisIsTheUnionOfTheAxes) {
  // The fixed seed repeats the same axes on each run, and rounding makes shared values likely. b
  // is turned round to fall, hence b.min() and b.max() where a and c use their ends. repr prints
  // digits that read back as the same double, which allows exact comparison.
  const std::vector<double> numbers = test::pythonNumbers(
      "import numpy as np\n"
      "r = np.random.default_rng(7)\n"
      "a = np.unique(np.round(r.uniform(0, 10, 300), 2))\n"
      "b = np.unique(np.round(r.uniform(1, 12, 200), 2))[::-1]\n"
      "c = np.unique(np.round(r.uniform(2, 9, 100), 1))\n"
      "u = np.union1d(a, b)\n"
      "i = u[(u >= max(a[0], b.min())) & (u <= min(a[-1], b.max()))]\n"
      "w = np.union1d(u, c)\n"
      "j = w[(w >= max(a[0], b.min(), c[0])) & (w <= min(a[-1], b.max(), c[-1]))]\n"
      "for v in (a, b, c, u, i, w, j): print(len(v), *[repr(float(t)) for t in v])\n");
  std::vector<std::vector<double>> lists;
  // The numbers arrive as one flat run, each list led by its length: 2, 0.5, 0.7 gives n = 2 and
  // moves at from 0 to 3. The length is checked before the slice, so the iterators stay inside
  // numbers.
  for (size_t at = 0; at < numbers.size();) {
    const size_t n = size_t(numbers[at]);
    ASSERT_LE(at + 1 + n, numbers.size());
    lists.emplace_back(numbers.begin() + at + 1, numbers.begin() + at + 1 + n);
    at += 1 + n;
  }
  ASSERT_EQ(lists.size(), 7u);
  const unsigned a = curves.addXY("a", 30, lists[0], std::vector<double>(lists[0].size(), 0.0));
  const unsigned b = curves.addXY("b", 30, lists[1], std::vector<double>(lists[1].size(), 0.0));
  const unsigned c = curves.addXY("c", 30, lists[2], std::vector<double>(lists[2].size(), 0.0));
  std::vector<double> x;
  ASSERT_TRUE(axis({a, b}, x, true, true));
  EXPECT_EQ(x, lists[3]);
  // The falling curve now comes first; the order of the curves does not change the merged axis.
  ASSERT_TRUE(axis({b, a}, x));
  EXPECT_EQ(x, lists[4]);
  ASSERT_TRUE(axis({a, c, b}, x, true, true));
  EXPECT_EQ(x, lists[5]);
  ASSERT_TRUE(axis({c, b, a}, x));
  EXPECT_EQ(x, lists[6]);
}

TEST_F(cCommonAxisTest, UndefinedBoundsBecomeTheCurvesExtremes) {
  const unsigned c = curves.addXY("c", 30, {3, 1, 2, 7}, {0, 0, 0, 0});
  cCurvePlotVariable& curve = curves.section->mVariables[c];
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Both bounds are passed in and updated in place. NaN marks the one to fill; the axis 3, 1, 2, 7
  // has its minimum in the middle, so its first value would be wrong for low.
  double low = nan, high = 5;
  user.computeMinMaxXValues(curves.handle(c), curve, low, high);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 5);
  // Now low is the defined bound and stays at 2, although the curve reaches down to 1.
  low = 2;
  high = nan;
  user.computeMinMaxXValues(curves.handle(c), curve, low, high);
  EXPECT_EQ(low, 2);
  EXPECT_EQ(high, 7);
}

}  // namespace commonAxisTest
}  // namespace ox3
