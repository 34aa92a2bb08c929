/*
 * Checks the free functions that name, parse, split and classify conversions, and those that merge
 * the monotony of curve values. Many tables use plain integers in place of enumerator names, so
 * they also pin the numeric values and fail if an enumeration is renumbered.
 */
#include "waveform/values/derivedCurveFunction.h"

#include <gtest/gtest.h>

namespace {

using namespace ox3::derivedCurveFunction;

TEST(derivedCurveFunctionTest, ConversionNamesParseInThreeSpellingsOnly) {
  // Accepted are the listed title, its lower-case form, and that form with underscores. Capitals
  // must match the title exactly: "Magnitude In DB" fails because the title has a small "in".
  // Unknown or empty text falls back to conversion_real_and_imaginary and raises no error.
  const struct {
    const char* text;
    complex_data_conversion_type expected;
  } cases[] = {
      {"Magnitude in DB", conversion_magnitude_db}, {"magnitude in db", conversion_magnitude_db},
      {"magnitude_in_db", conversion_magnitude_db}, {"MAGNITUDE IN DB", conversion_real_and_imaginary},
      {"Magnitude In DB", conversion_real_and_imaginary}, {"", conversion_real_and_imaginary},
      {"Real Part", conversion_real},           {"real_part", conversion_real},
      {"Real part", conversion_real_and_imaginary}, {"angle", conversion_angle},
      {"magnitude_in_db_and_angle", conversion_magnitude_db_and_angle},
      {"Imaginary Part", conversion_imaginary}, {"magnitude and angle", conversion_magnitude_and_angle},
  };
  for (const auto& c : cases) EXPECT_EQ(conversion_type_to_int(c.text), c.expected) << c.text;
}

TEST(derivedCurveFunctionTest, OfferedListRoundTripsAndEndsAtEight) {
  // Asserted, not just expected, because the loop below relies on this count.
  ASSERT_EQ(get_nb_conversion_type_strings(), 8u);
  for (unsigned i = 0; i < 8; ++i) {
    complex_data_conversion_type conversion = conversion_undefined;
    const std::string name = conversion_type_to_string(i, conversion);
    EXPECT_EQ(conversion_type_to_int(name), conversion) << name;
  }
  complex_data_conversion_type conversion = conversion_real;
  // Index 8 is one past the end: the name is empty and the output argument is overwritten with
  // conversion_none, so the earlier conversion_real must not survive.
  EXPECT_EQ(conversion_type_to_string(8, conversion), "");
  EXPECT_EQ(conversion, conversion_none);
  EXPECT_TRUE(check_conversion_yields_double(conversion_angle));
  EXPECT_FALSE(check_conversion_yields_double(conversion_real_and_imaginary));
}

TEST(derivedCurveFunctionTest, SplitGivesTheTwoTraces) {
  // A paired conversion splits into its two halves, as 9 does into 5 and 7. Conversion 2 fills
  // both traces with itself, while 11 and 12 give 1 for both.
  const struct {
    int conversion, first, second;
  } cases[] = {{9, 5, 7}, {4, 1, 4}, {2, 2, 2}, {11, 1, 1}, {12, 1, 1}, {3, 3, 1}, {10, 6, 7}, {8, 3, 4}, {7, 1, 7}};
  for (const auto& c : cases) {
    complex_data_conversion_type first, second;
    split_conversion_type(static_cast<complex_data_conversion_type>(c.conversion), first, second);
    EXPECT_EQ(first, c.first) << c.conversion;
    EXPECT_EQ(second, c.second) << c.conversion;
  }
}

TEST(derivedCurveFunctionTest, MergedMonotonyAndItsTests) {
  // The values 0 and 1 give way to the other argument, so (0, 5) and (5, 1) both give 5. The merge
  // is not symmetric for 9: (9, 5) gives 9 but (5, 9) gives 5, because the first argument wins
  // there.
  const struct {
    int a, b, expected;
  } cases[] = {{5, 4, 4}, {4, 5, 4}, {3, 7, 6}, {4, 6, 2}, {0, 5, 5}, {5, 1, 5}, {9, 5, 9}, {1, 9, 9}, {5, 9, 5}, {2, 7, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(merge_monotony(static_cast<value_monotony_type>(c.a), static_cast<value_monotony_type>(c.b)), c.expected)
        << c.a << " " << c.b;
  }
  EXPECT_TRUE(check_monotony_none(monotony_unknown));
  // A constant curve has a known monotony but counts as neither increasing nor decreasing, whereas
  // monotony_both passes both tests.
  EXPECT_FALSE(check_monotony_none(monotony_constant));
  EXPECT_FALSE(check_monotony_increasing(monotony_constant));
  EXPECT_FALSE(check_monotony_decreasing(monotony_constant));
  EXPECT_TRUE(check_monotony_increasing(monotony_both));
  EXPECT_TRUE(check_monotony_decreasing(monotony_both));
}

TEST(derivedCurveFunctionTest, FormatNames) {
  // The trailing space belongs to the name. Numbers outside the range on either side give an empty
  // string.
  EXPECT_EQ(digital_data_type_to_string(digital_binary_port_values), "binary port values ");
  EXPECT_EQ(digital_data_type_to_string(11), "");
  EXPECT_EQ(digital_data_type_to_string(-1), "");
  EXPECT_EQ(conversion_type_to_string(time_stamp_milliseconds), "time stamp (ms precision)");
  EXPECT_EQ(conversion_type_to_string(date_year_month_day), "year-month-day");
  EXPECT_EQ(conversion_type_to_string(time_only), "");
}

}  // namespace
