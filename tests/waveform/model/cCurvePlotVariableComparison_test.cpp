/*
 * Checks a record of eight real and eight imaginary results in which NaN means unset. The copy
 * methods fill one half from another record or from the record itself, but some slots follow rules
 * of their own.
 */
#include "waveform/model/cCurvePlotVariableComparison.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ox3::cCurvePlotVariableComparison;

bool allNan(const double (&values)[8]) {
  for (double v : values) {
    if (!std::isnan(v)) return false;
  }
  return true;
}

TEST(cCurvePlotVariableComparisonTest, HalvesAndProtectedSlots) {
  cCurvePlotVariableComparison record;
  EXPECT_TRUE(allNan(record.realResults) && allNan(record.imagResults));
  record.copyRealToImag();
  EXPECT_TRUE(allNan(record.imagResults));

  cCurvePlotVariableComparison source;
  for (int k = 0; k < 8; ++k) source.realResults[k] = k + 0.5;
  cCurvePlotVariableComparison target;
  target.realResults[1] = 42;
  cCurvePlotVariableComparison partial;  // slot 0 and 1 unset
  target.realResults[0] = 7;
  // The unset slot 0 overwrites the 7, while slot 1 keeps its 42 because the source has nothing
  // there.
  target.copyToReal(partial);
  EXPECT_EQ(target.realResults[1], 42.0);
  EXPECT_TRUE(std::isnan(target.realResults[0]));

  cCurvePlotVariableComparison both;
  both.copyRealToImag(source);
  both.copyToReal(source);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(both.realResults[k], k + 0.5);
    EXPECT_EQ(both.imagResults[k], k + 0.5);
  }
  cCurvePlotVariableComparison imag;
  // Besides the imaginary half this also brings slot 4 of the real half, but not slot 0.
  imag.copyToImag(both);
  EXPECT_EQ(imag.realResults[4], 4.5);
  EXPECT_TRUE(std::isnan(imag.realResults[0]));
  EXPECT_EQ(imag.imagResults[7], 7.5);
}

}  // namespace
