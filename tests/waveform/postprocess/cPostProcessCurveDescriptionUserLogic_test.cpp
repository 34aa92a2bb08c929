// One-bit logic curves of the data model (sparse records indexing a sweep
// variable of doubles or of scaled 64-bit integers) turned into real
// waveforms with edges.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/model/cCurvePlotProperties.h"

namespace ox3 {
namespace logicCurveTest {

using test::sameValues;

// The four output levels are pairwise different, so an expected y value shows which level a
// character was turned into.
constexpr double kLow = 0, kHigh = 1, kUndefined = 0.5, kHighImpedance = 0.3;

// Each test first adds a sweep named t, then builds a source with logic() and runs convert().
// Every convert() call writes into the same result curve, which x() and y() read back, so what an
// earlier call left there is visible to the next check.
class cLogicCurveTest : public ::testing::Test {
 protected:
  // A logic curve of vectorSize characters per record; record k holds
  // index[k] into the sweep variable and the text levels[k].
  unsigned logic(const std::vector<unsigned>& index, const std::vector<std::string>& levels, unsigned vectorSize = 1) {
    const unsigned i = curves.section->addVariable(
        curves.file.addType("l", curvePlotProperties::data_type(62), curvePlotDataType::volt, vectorSize), "l");
    cCurvePlotVariable& curve = curves.section->mVariables[i];
    curve.mayGrow = true;
    for (size_t k = 0; k < index.size(); ++k) {
      // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
      // function returning unsigned. levels needs an entry for each index, with vectorSize
      // characters.
      EXPECT_TRUE(curve.pushBackSparseValueVectorPair(static_cast<unsigned long long>(index[k]), levels[k].data(),
                                                      vectorSize));
    }
    return i;
  }
  bool convert(unsigned source, double transition, const cPostProcessCurveDescription& handle = {}) {
    cPostProcessCurveDescription target = curves.handle(result);
    // A handle with a section takes precedence and source is then ignored; the default handle
    // selects source.
    const cPostProcessCurveDescription from = handle.section != nullptr ? handle : curves.handle(source);
    return user.convertLogicToDouble(curves.file, target, from, kLow, kHigh, kUndefined, kHighImpedance, transition);
  }
  std::vector<double> x() { return curves.valuesOf(result).x; }
  std::vector<double> y() { return curves.valuesOf(result).y; }

  test::cCurveBuilder curves;
  // Must stay declared after curves: members are initialised in declaration order and this
  // initialiser calls curves.
  unsigned result = curves.addXY("r", 30, {}, {});
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cLogicCurveTest, EachChangeBecomesAnEdge) {
  curves.addSweep("t", 18, {0, 10e-9, 20e-9, 25e-9, 25.5e-9, 30e-9});
  ASSERT_TRUE(convert(logic({0, 1, 2}, {"0", "1", "1"}), 1e-9));
  // The old level is held until one transition before the change, 10e-9 - 1e-9. The repeated "1"
  // at 20e-9 makes no edge, but as the last record it still gives the end point.
  EXPECT_TRUE(sameValues(x(), {0, 10e-9 - 1e-9, 10e-9, 20e-9}));
  EXPECT_TRUE(sameValues(y(), {0, 0, 1, 1}));
  // Every level; an edge closer than the transition to the last change
  // starts at that change.
  ASSERT_TRUE(convert(logic({0, 1, 2, 3, 4, 5}, {"1", "z", "x", "L", "Z", "X"}), 1e-9));
  // 25.5e-9 - 1e-9 would lie before the change at 25e-9, so that edge starts at the existing point
  // there and adds only 25.5e-9. Hence ten points, not eleven.
  EXPECT_TRUE(sameValues(x(), {0, 10e-9 - 1e-9, 10e-9, 20e-9 - 1e-9, 20e-9, 25e-9 - 1e-9, 25e-9, 25.5e-9,
                               30e-9 - 1e-9, 30e-9}));
  EXPECT_TRUE(sameValues(y(), {1, 1, kHighImpedance, kHighImpedance, kUndefined, kUndefined, kLow, kHighImpedance,
                               kHighImpedance, kUndefined}));
  // Two characters of one level still make an edge.
  curves.section->mSweepVariables.clear();
  curves.addSweep("t", 18, {5, 7});
  ASSERT_TRUE(convert(logic({0, 1}, {"H", "L"}), 1));
  // The edge follows the change of character, not of value: 7 - 1 = 6 gets its point although y
  // stays the same.
  EXPECT_TRUE(sameValues(x(), {5, 6, 7}));
  EXPECT_TRUE(sameValues(y(), {kLow, kLow, kLow}));
}

TEST_F(cLogicCurveTest, IntegerTimesAreScaled) {
  const unsigned t = curves.section->addSweepVariable(
      curves.file.addType("t", curvePlotProperties::data_type(14), curvePlotDataType::second), "t", 0);
  cCurvePlotSweepVariable& sweep = curves.section->mSweepVariables[t];
  sweep.mayGrow = true;
  for (unsigned long long v : {0ull, 10ull, 30ull}) EXPECT_TRUE(sweep.pushBackValue(v));
  const unsigned source = logic({0, 1, 2}, {"0", "1", "0"});
  // Without a "Scale" property there is no time.
  EXPECT_FALSE(convert(source, 1e-9));
  cCurvePlotProperties properties;
  properties.addProperty(curvePlotProperties::property_scale, 1e-9);
  curves.section->mSweepVariables[t].properties = &properties;
  ASSERT_TRUE(convert(source, 1e-9));
  const double tick = 1e-9;
  // Stored ticks 0, 10 and 30 are multiplied by the scale before the transition, already in
  // seconds, is subtracted.
  EXPECT_TRUE(sameValues(x(), {0, tick * 10 - 1e-9, tick * 10, tick * 30 - 1e-9, tick * 30}));
  EXPECT_TRUE(sameValues(y(), {0, 0, 1, 1, 0}));
  // properties is a local that dies before the fixture's curves, so the pointer to it is cleared
  // first.
  curves.section->mSweepVariables[t].properties = nullptr;
}

TEST_F(cLogicCurveTest, OneBitOfABus) {
  curves.addSweep("t", 18, {0, 1, 2});
  const unsigned bus = logic({0, 1, 2}, {"01", "11", "10"}, 2);
  const unsigned bit = logic({}, {});
  // bit has no records of its own; it reads element 1 of each bus record, giving 1, 1, 0.
  curves.section->mVariables[bit].defineDerivation(derivedCurveFunction::complex_data_conversion_type(11), bus, 1);
  ASSERT_TRUE(convert(bit, 0.25));
  // The unchanged middle record at 1 leaves no point; the edge starts at 2 - 0.25 = 1.75.
  EXPECT_TRUE(sameValues(x(), {0, 1.75, 2}));
  EXPECT_TRUE(sameValues(y(), {1, 1, 0}));
  // An element beyond the bus's width reads nothing: failure, result empty.
  curves.section->mVariables[bit].defineDerivation(derivedCurveFunction::complex_data_conversion_type(11), bus, 2);
  EXPECT_FALSE(convert(bit, 0.25));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
}

TEST_F(cLogicCurveTest, RecordsPastTheSweepValuesFail) {
  curves.addSweep("t", 18, {0, 1, 2});
  const unsigned source = logic({0, 1, 3}, {"0", "1", "0"});
  // Fills the result first, so that the size of 0 below shows the failed call emptied it.
  ASSERT_TRUE(convert(logic({0}, {"1"}), 0.1));
  EXPECT_EQ(curves.section->mVariables[result].size(), 1u);
  EXPECT_FALSE(convert(source, 0.1));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
}

TEST_F(cLogicCurveTest, OnlyOneBitLogicIntoARealCurve) {
  curves.addSweep("t", 18, {0, 1});
  const unsigned wide = logic({0, 1}, {"01", "10"}, 2);
  // Leaves three points, at 0, 0.9 and 1, for the refused calls to preserve.
  ASSERT_TRUE(convert(logic({0, 1}, {"0", "1"}), 0.1));
  EXPECT_FALSE(convert(wide, 0.1));
  // A refused kind leaves the result as it was.
  EXPECT_EQ(curves.section->mVariables[result].size(), 3u);
  const unsigned real = curves.addXY("v", 30, {0, 1}, {0, 1});
  EXPECT_FALSE(convert(real, 0.1));
  // The section is valid but variable 999 does not exist; the handle overrides the source argument
  // 0.
  EXPECT_FALSE(convert(0, 0.1, cPostProcessCurveDescription(curves.section, 999)));
  const unsigned complexResult = curves.addXY("z", 32, {}, {});
  cPostProcessCurveDescription target = curves.handle(complexResult);
  EXPECT_FALSE(user.convertLogicToDouble(curves.file, target, curves.handle(wide), 0, 1, 0.5, 0.3, 0.1));
}

}  // namespace logicCurveTest
}  // namespace ox3
