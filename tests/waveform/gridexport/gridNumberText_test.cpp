#include "waveform/gridexport/gridNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Expected texts from Python: the shortest "%.*e" or "%.*g" at precision 5
// or above whose float() is the value again.
TEST(gridNumberText, ExactTextsKeepTheFormAndAddOnlyTheDigitsNeeded) {
  struct Case {
    double value;
    bool scientific;
    const char* text;
  };
  const Case cases[] = {
      {0.0, true, "0.00000e+00"},
      {1e-9, true, "1.00000e-09"},
      {0.0, false, "0"},
      {1e-9, false, "1e-09"},
      {1.0000123456789e-6, true, "1.0000123456789e-06"},
      {1.0000123456789e-6, false, "1.0000123456789e-06"},
      {0.1 + 0.2, true, "3.0000000000000004e-01"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {2.5e-5 + 1e-12, true, "2.5000001e-05"},
      {1.0 / 3.0, true, "3.333333333333333e-01"},
      {1.0 / 3.0, false, "0.3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(ox3::gridNumberText::exactRealText(c.value, 5, c.scientific), c.text) << c.text;
  EXPECT_EQ(ox3::gridNumberText::exactRealText(INFINITY, 5, true), ox3::gridNumberText::realText(INFINITY, 5, true));
  EXPECT_EQ(ox3::gridNumberText::exactRealText(NAN, 5, false), "nan");
}

}  // namespace
