#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ox3::cMeasuredValuesComputationOnDemand;

const double kMeasuredNaN = std::numeric_limits<double>::quiet_NaN();

TEST(cMeasuredValuesComputationOnDemandTest, FreshAndClearedCacheAnswerEverythingWithFalse) {
  cMeasuredValuesComputationOnDemand cache;
  double v = 0;
  EXPECT_TRUE(std::isnan(cache.keyFirst()) && std::isnan(cache.keySecond()));
  EXPECT_FALSE(cache.getValue(0, 0, v));
  EXPECT_FALSE(cache.getValueVectorEntry(0, 0, v));
  EXPECT_FALSE(cache.setValue(0, 0, 1.0));
  EXPECT_FALSE(cache.setValues(0, {1.0}));

  cache.reInit(11, 3, 1.0, 2.0, {7, 8});
  ASSERT_TRUE(cache.setValues(1, {1, 2, 3, 4}));
  cache.clear();
  EXPECT_EQ(cache.rowCount(), 0u);
  EXPECT_FALSE(cache.getValue(7, 1, v));
  EXPECT_TRUE(std::isnan(cache.keyFirst()));
}

TEST(cMeasuredValuesComputationOnDemandTest, RowsReadByTypeAndByPosition) {
  cMeasuredValuesComputationOnDemand cache;
  cache.reInit(11, 3, 0.5, 1.5, {7, 8});
  double v = 0;
  EXPECT_FALSE(cache.getValue(7, 1, v)) << "a row not yet filled";
  ASSERT_TRUE(cache.setValues(1, {10, 20, 30, 40}));
  EXPECT_TRUE(cache.getValue(7, 1, v));
  EXPECT_EQ(v, 10);
  EXPECT_TRUE(cache.getValue(8, 1, v));
  EXPECT_EQ(v, 20);
  EXPECT_TRUE(cache.getValueVectorEntry(1, 2, v));
  EXPECT_EQ(v, 30);
  EXPECT_TRUE(cache.getValueVectorEntry(1, 3, v));
  EXPECT_EQ(v, 40);
  EXPECT_FALSE(cache.getValueVectorEntry(1, 4, v));
  // A type that is not cached reads position 0.
  EXPECT_TRUE(cache.getValue(3, 1, v));
  EXPECT_EQ(v, 10);
  EXPECT_FALSE(cache.getValue(11, 1, v));
  EXPECT_FALSE(cache.getValue(7, 3, v));
  EXPECT_FALSE(cache.setValues(3, {1}));

  // setValue cuts a longer row to the cached types.
  ASSERT_TRUE(cache.setValue(1, 8, 21));
  EXPECT_FALSE(cache.getValueVectorEntry(1, 2, v));
  EXPECT_TRUE(cache.getValue(8, 1, v));
  EXPECT_EQ(v, 21);
  // setValue on an empty row: the other cached type stays absent.
  ASSERT_TRUE(cache.setValue(2, 8, 5));
  EXPECT_FALSE(cache.getValue(7, 2, v));
  EXPECT_TRUE(cache.getValueVectorEntry(2, 0, v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_FALSE(cache.setValue(2, 11, 5));

  // A stored NaN is absent by type and present by position.
  ASSERT_TRUE(cache.setValues(0, {kMeasuredNaN, 1}));
  EXPECT_FALSE(cache.getValue(7, 0, v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(cache.getValueVectorEntry(0, 0, v));
}

TEST(cMeasuredValuesComputationOnDemandTest, ReInitKeepsValuesOnlyForTheSameShapeAndKeys) {
  struct cShape {
    unsigned types, rows;
    double first, second;
    std::vector<unsigned> cached;
    bool kept;
  };
  const std::vector<cShape> cases = {
      {11, 3, 1.0, 2.0, {7, 8}, true},           {11, 3, 1.5, 2.0, {7, 8}, false}, {11, 3, 1.0, 2.5, {7, 8}, false},
      {11, 4, 1.0, 2.0, {7, 8}, false},          {12, 3, 1.0, 2.0, {7, 8}, false}, {11, 3, 1.0, 2.0, {8, 7}, false},
      {11, 3, kMeasuredNaN, 2.0, {7, 8}, false}, {11, 3, 1.0, 2.0, {7}, false},
  };
  for (const cShape& c : cases) {
    cMeasuredValuesComputationOnDemand cache;
    cache.reInit(11, 3, 1.0, 2.0, {7, 8});
    ASSERT_TRUE(cache.setValues(2, {4, 5}));
    cache.reInit(c.types, c.rows, c.first, c.second, c.cached);
    double v = 0;
    EXPECT_EQ(cache.getValueVectorEntry(2, 0, v), c.kept) << c.types << " " << c.rows << " " << c.first;
  }
  // A NaN key drops the values at every call, also the same call again.
  cMeasuredValuesComputationOnDemand cache;
  cache.reInit(2, 1, kMeasuredNaN, 0.0, {1});
  ASSERT_TRUE(cache.setValue(0, 1, 3.0));
  cache.reInit(2, 1, kMeasuredNaN, 0.0, {1});
  double v = 0;
  EXPECT_FALSE(cache.getValue(1, 0, v));
}

TEST(cMeasuredValuesComputationOnDemandTest, TypesListedBeyondTheCountOrTwiceStayInBounds) {
  cMeasuredValuesComputationOnDemand cache;
  // Types 40 and 2^28 lie beyond the 13 types: they get no position (the
  // write would land far outside the position table), and the types after
  // them keep theirs.
  cache.reInit(13, 2, 0.0, 0.0, {3, 40, 4, 3, 1u << 28});
  ASSERT_TRUE(cache.setValues(0, {1, 2, 3, 4, 5}));
  double v = 0;
  EXPECT_TRUE(cache.getValue(4, 0, v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(cache.getValue(3, 0, v)) << "listed twice: the later position";
  EXPECT_EQ(v, 4);
  EXPECT_FALSE(cache.getValue(40, 0, v));
  // Without any cached type a row has no place for a single value.
  cache.reInit(5, 1, 0.0, 0.0, {});
  EXPECT_FALSE(cache.setValue(0, 2, 1.0));
  EXPECT_FALSE(cache.getValue(2, 0, v));
}

}  // namespace
