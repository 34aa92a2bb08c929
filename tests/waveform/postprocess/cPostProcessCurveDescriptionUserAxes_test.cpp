// The common x axis of curves that share their x values, and the test
// that tells whether they do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {
namespace commonAxisTest {

class cCommonAxisTest : public ::testing::Test {
 protected:
  // The axis buildX writes for the curves, read as plain doubles.
  bool axis(const std::vector<unsigned>& indices, std::vector<double>& x, bool requireMonotone = false) {
    std::vector<cPostProcessCurveDescription> list;
    for (unsigned i : indices) list.push_back(curves.handle(i));
    cCurvePlotVariable target;
    target.elementSize = sizeof(double);
    const bool built = user.buildX(list, target, false, requireMonotone);
    x.assign(target.values<double>(), target.values<double>() + target.size());
    return built;
  }
  bool newXRequired(const std::vector<unsigned>& indices, double tolerance) {
    std::vector<cPostProcessCurveDescription> list = {cPostProcessCurveDescription()};
    for (unsigned i : indices) list.push_back(curves.handle(i));
    return user.checkNewXRequired(list, tolerance);
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cCommonAxisTest, CurvesShareTheirXValuesOnlyWhenTheyWalkTheSameValues) {
  const unsigned a = curves.addXY("a", 30, {0, 1, 2}, {0, 0, 0});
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
  EXPECT_TRUE(newXRequired({a, near}, 0));
  EXPECT_FALSE(newXRequired({a, near}, 1e-6));
  EXPECT_TRUE(newXRequired({a, shorter}, 0));
  EXPECT_TRUE(newXRequired({a, reversed}, 0));  // the walks run in opposite directions
  EXPECT_TRUE(newXRequired({tenth, tenthFloat}, 0));
  EXPECT_FALSE(newXRequired({over, alsoOver}, 0));  // one sweep variable
  EXPECT_FALSE(newXRequired({a, over}, 0));

  std::vector<double> x;
  EXPECT_TRUE(axis({reversed}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
  EXPECT_TRUE(axis({over, alsoOver, a}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
  EXPECT_TRUE(axis({tenthFloat}, x));
  EXPECT_EQ(x, (std::vector<double>{double(0.1f)}));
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
  EXPECT_TRUE(axis({bent, bentToo}, x));
  EXPECT_EQ(x, (std::vector<double>{0, 2, 1}));
  EXPECT_TRUE(user.errorText.empty());
  EXPECT_FALSE(axis({bent, bentOther}, x));
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(user.errorText, "Can't post process curves with non-monotone x-axis data.");
  user.errorText.clear();
  EXPECT_FALSE(axis({bent}, x, true));
  EXPECT_EQ(user.errorText, "Can't post process curves with non-monotone x-axis data.");
  EXPECT_FALSE(axis({rising, risingOther}, x));
  EXPECT_TRUE(x.empty());
  EXPECT_EQ(user.errorText, "The curve operation \"common x axis\" is not available.");

  // Curves without an x axis of their own or of a sweep variable.
  const unsigned logic = curves.section->addVariable(
      curves.file.addType("bit", curvePlotProperties::data_type(61), curvePlotDataType::volt), "bit");
  user.errorText.clear();
  EXPECT_FALSE(user.unsupportedType);
  EXPECT_FALSE(axis({logic}, x));
  EXPECT_TRUE(user.unsupportedType);
  EXPECT_TRUE(user.errorText.empty());
  EXPECT_TRUE(newXRequired({rising, logic}, 0));
}

}  // namespace commonAxisTest
}  // namespace ox3
