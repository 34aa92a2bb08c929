/*
 * Checks how stored curve values become what the viewer shows: complex numbers reduced to one real
 * number, digital bit strings written as hexadecimal, decimal, octal or binary text, and seconds
 * written as dates or plain numbers. Many expected values come from outside the code under test,
 * namely Python, bc and the system's date command, so an error shared by code and test is
 * unlikely. The static members are called on the class and the others through a local object, so
 * no test relies on state left by another.
 */
#include "waveform/values/cDerivedCurveFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/oxTestTimeZone.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

// Angles, magnitudes and dB of complex values, from Python's math module
// (atan2, sqrt, log10).
TEST(cDerivedCurveFunctionTest, ComplexValuesShownAsRealMatchReference) {
  // The dB column is 20 * log10(magnitude), so (1, 1) with magnitude 1.41421 gives 3.0103. The
  // zero value has no logarithm and must give the floor of -300 instead of minus infinity. Angles
  // are in degrees, and a negative real value such as (-1, 0) lies at +180, not -180.
  const struct {
    double re, im, magnitude, db, angle;
  } cases[] = {
      {1, 1, 1.4142135623730951, 3.010299956639812, 45.0},
      {-1, 1, 1.4142135623730951, 3.010299956639812, 135.0},
      {-1, -1, 1.4142135623730951, 3.010299956639812, -135.0},
      {-1, 0, 1.0, 0.0, 180.0},
      {0, 2, 2.0, 6.020599913279624, 90.0},
      {0, -2, 2.0, 6.020599913279624, -90.0},
      {0, 0, 0.0, -300.0, 0.0},
      {3, 4, 5.0, 13.979400086720377, 53.13010235415598},
      {0.3, -0.7, 0.7615773105863908, -2.3657200643706275, -66.80140948635182},
      {-2.5, 0.1, 2.5019992006393608, 7.965743332104297, 177.70938995736148},
  };
  cDerivedCurveFunction f;
  for (const auto& c : cases) {
    const double pair[2] = {c.re, c.im};
    EXPECT_NEAR(f.evalFunction(conversion_magnitude, pair), c.magnitude, 1e-14);
    EXPECT_NEAR(f.evalFunction(conversion_magnitude_db, pair), c.db, 1e-12);
    EXPECT_NEAR(f.evalFunction(conversion_angle, pair), c.angle, 1e-12);
    // The form with two separate numbers must agree with the pointer form, which reads the real
    // part and then the imaginary part from consecutive elements.
    EXPECT_EQ(f.evalFunction(conversion_imaginary, c.re, c.im), c.im);
    EXPECT_EQ(f.evalFunction(conversion_vector_element, pair), c.re);
    // Neither of these two conversions yields a single real number, so evalFunction answers 0.0
    // whatever the input.
    EXPECT_EQ(f.evalFunction(conversion_none, pair), 0.0);
    EXPECT_EQ(f.evalFunction(conversion_real_and_imaginary, pair), 0.0);
    double shown = 0;
    const double_complex stored{c.re, c.im};
    cDerivedCurveFunction::computeValue(conversion_angle, &shown, &stored);
    EXPECT_NEAR(shown, c.angle, 1e-12);
  }
  // An exact comparison is possible here because log10(10) is 1, so the result is 20 with no
  // rounding.
  EXPECT_EQ(f.evalFunction(conversion_magnitude_db, 10.0, 0.0), 20.0);
  // NaN must come through as NaN, so that a missing value is not drawn as a real angle.
  EXPECT_TRUE(std::isnan(f.evalFunction(conversion_angle, NAN, 1.0)));
}

// The single-precision angle takes the float quotient's float arc tangent:
// Python, with the quotient and the arc tangent rounded through struct 'f'.
TEST(cDerivedCurveFunctionTest, SinglePrecisionAngleRoundsQuotientAndArcTangent) {
  const float pair[2] = {0.3f, -0.7f};
  cDerivedCurveFunction f;
  // The double-precision row for the same numbers ends in ...0948635 and this one in ...0842250.
  // They differ by about 1e-6, far more than the tolerance of 1e-9, so a calculation done in
  // double would fail here.
  EXPECT_NEAR(f.evalFunction(conversion_angle, pair), -66.80140842250243, 1e-9);
}

TEST(cDerivedCurveFunctionTest, ComputeValueFamilies) {
  // Starts at a value that none of the calls below should produce, so a call that writes nothing
  // is noticed.
  double shown = 1;
  const double minusTwo = -2;
  cDerivedCurveFunction::computeValue(conversion_magnitude, &shown, &minusTwo);
  EXPECT_EQ(shown, 2.0);
  // A real source has no second part: conversion_imaginary passes the number on unchanged, and
  // conversion_angle gives 0 even for -2, whereas the complex value (-1, 0) above gives 180.
  cDerivedCurveFunction::computeValue(conversion_imaginary, &shown, &minusTwo);
  EXPECT_EQ(shown, -2.0);
  cDerivedCurveFunction::computeValue(conversion_angle, &shown, &minusTwo);
  EXPECT_EQ(shown, 0.0);

  const double_complex threeFour{3, 4};
  // The nines show whether both parts are written. A real result goes into re and must clear im,
  // so (3, 4) becomes (5, 0).
  double_complex out{9, 9};
  cDerivedCurveFunction::computeValue(conversion_magnitude, &out, &threeFour);
  EXPECT_EQ(out.re, 5.0);
  EXPECT_EQ(out.im, 0.0);
  // conversion_undefined copies both parts, while the paired conversion below writes (0, 0). Pairs
  // of magnitude and angle are produced by interpolatedValue and convertValueToString instead.
  cDerivedCurveFunction::computeValue(conversion_undefined, &out, &threeFour);
  EXPECT_EQ(out.re, 3.0);
  EXPECT_EQ(out.im, 4.0);
  cDerivedCurveFunction::computeValue(conversion_magnitude_and_angle, &out, &threeFour);
  EXPECT_EQ(out.re, 0.0);
  EXPECT_EQ(out.im, 0.0);

  float_complex realAsComplex{};
  const float ten = 10.0f;
  cDerivedCurveFunction::computeValue(conversion_magnitude_db, &realAsComplex, &ten);
  EXPECT_EQ(realAsComplex.re, 20.0f);

  cDerivedCurveFunction f;
  const float_complex stored[3] = {{3, 4}, {0, -1}, {-1, 0}};
  // The fourth element is a guard: with a count of 3 it must keep its 7.
  float shownVector[4] = {7, 7, 7, 7};
  f.computeVector(conversion_magnitude, 3, shownVector, stored);
  EXPECT_EQ(shownVector[0], 5.0f);
  EXPECT_EQ(shownVector[1], 1.0f);
  EXPECT_EQ(shownVector[2], 1.0f);
  EXPECT_EQ(shownVector[3], 7.0f);
  // A count of 0 writes nothing. The first element stays 5, the magnitude from the call before,
  // where the real part would have been 3.
  f.computeVector(conversion_real, 0, shownVector, stored);
  EXPECT_EQ(shownVector[0], 5.0f);
  EXPECT_EQ(f.getFunctionAsString(conversion_magnitude_db_and_angle), "DB_Angle");
  EXPECT_EQ(f.getFunctionAsString(conversion_real_and_imaginary), "");
}

TEST(cDerivedCurveFunctionTest, DigitalValuesInEveryFormat) {
  // Digits are grouped from the right and leading zeros are kept except in decimal: 00001111
  // splits into 00, 001 and 111 for octal, hence 017. A single bit gets no base suffix, and an
  // unknown format leaves the text alone. For a number, undefined bits count as 0, so 1x0z is read
  // as 1000, or 8; HLUd is read as 1010, or 10. Binary keeps the letters and shows the internal
  // code 8 as x.
  const struct {
    std::string value;
    digital_data_type format;
    std::string text;
  } cases[] = {
      {"00001111", digital_hexadecimal, "0f"},
      {"00001111", digital_hexadecimal_with_base, "0f hex"},
      {"00001111", digital_decimal, "15"},
      {"00001111", digital_decimal_with_base, "15 dec"},
      {"00001111", digital_octal, "017"},
      {"00001111", digital_octal_with_base, "017 oct"},
      {"00001111", digital_binary, "00001111"},
      {"00001111", digital_binary_with_base, "00001111 bin"},
      {"1010", digital_hexadecimal, "a"},
      {"1", digital_binary_with_base, "1"},
      {"", digital_hexadecimal, ""},
      {"0101", static_cast<digital_data_type>(11), "0101"},
      {"1x0z", digital_hexadecimal, "8"},
      {"1x0z", digital_binary, "1x0z"},
      {std::string("1\x08", 2), digital_binary, "1x"},
      {"HLUd", digital_decimal, "10"},
  };
  for (const auto& c : cases) {
    // The conversion overwrites its argument, so it works on a copy and the failure message can
    // still print the input.
    std::string value = c.value;
    cDerivedCurveFunction::convertDigitalVectorToString(value, c.format);
    EXPECT_EQ(value, c.text) << c.value << " format " << c.format;
  }
  EXPECT_EQ(cDerivedCurveFunction::simplifyDigitalValue(char(8)), char(11));
  // Five characters with x and z read as 0 give 10001, which is 0x11.
  EXPECT_EQ(cDerivedCurveFunction::convertDigitalValueToInteger("1x0z1"), 0x11u);
}

// Buses wider than 64 bits convert exactly; references from bc (obase 16,
// 10 and 8 of the same binary text).
TEST(cDerivedCurveFunctionTest, WideBusesConvertExactly) {
  const std::string random130 =
      "1010001000011000100001000011001000100001111111000011111001010110011111001100111110110010010011100111011111"
      "000000001011001110011111";
  // The lengths are chosen around the limits of machine integers. The 64 ones are the largest
  // value that fits in 64 bits, and the other rows need more. A 1 with 99 zeros is 2 to the power
  // 99: its 100 bits fill 25 hexadecimal digits, and in octal the leading 1 stands alone before 33
  // zeros.
  const struct {
    std::string bits;
    std::string hex, decimal, octal;
  } cases[] = {
      {"101011110000111100001111000011110000111100001111000011110000111100001111", "af0f0f0f0f0f0f0f0f",
       "3229265315491742682895", "536074170360741703607417"},
      {"1" + std::string(99, '0'), "8000000000000000000000000", "633825300114114700748351602688",
       "1000000000000000000000000000000000"},
      {random130, "2886210c887f0f959f33ec939df00b39f", "861848926767019856079988485998484960159",
       "12103041031041770371263714766223473700131637"},
      {std::string(64, '1'), "ffffffffffffffff", "18446744073709551615", "1777777777777777777777"},
  };
  for (const auto& c : cases) {
    std::string hex = c.bits, decimal = c.bits, octal = c.bits;
    cDerivedCurveFunction::convertDigitalVectorToString(hex, digital_hexadecimal);
    cDerivedCurveFunction::convertDigitalVectorToString(decimal, digital_decimal_with_base);
    cDerivedCurveFunction::convertDigitalVectorToString(octal, digital_octal);
    EXPECT_EQ(hex, c.hex);
    EXPECT_EQ(decimal, c.decimal + " dec");
    EXPECT_EQ(octal, c.octal);
  }
}

TEST(cDerivedCurveFunctionTest, UndefinedBitsKeepTheirLastLevel) {
  cDerivedCurveFunction f;
  std::string value = "x1";
  // An undefined bit takes a code that remembers the level before it: x after 1 becomes code 9.
  // The return value tells whether a character was replaced.
  EXPECT_TRUE(f.replaceDigitalX(value, "10"));
  EXPECT_EQ(value[0], char(9));
  value = "x1";
  // With no earlier value to look at, x becomes code 7, which is distinct from the code after a
  // known 1.
  EXPECT_TRUE(f.replaceDigitalX(value, ""));
  EXPECT_EQ(value[0], char(7));
  value = "01";
  // Only the new value matters: it holds no undefined bit, so nothing changes although the earlier
  // one is undefined throughout.
  EXPECT_FALSE(f.replaceDigitalX(value, "xx"));
  value = "Nz";
  EXPECT_TRUE(f.replaceDigitalX(value, "z1"));
  EXPECT_EQ(value, std::string("\x86z", 2));
  EXPECT_TRUE(f.checkDigitalvalueMeansUndef('z'));
  EXPECT_TRUE(f.checkDigitalvalueMeansUndef(12));
  EXPECT_FALSE(f.checkDigitalvalueMeansUndef('h'));

  unsigned high, impedance, low;
  // Code 12 is counted as low here, giving two lows, even though checkDigitalvalueMeansUndef
  // accepts it as undefined.
  f.analyzeDigitalValue(std::string("01\x0c", 3), high, impedance, low);
  EXPECT_EQ(high, 1u);
  EXPECT_EQ(low, 2u);
  EXPECT_EQ(impedance, 0u);

  unsigned rising, leftLow, leftHigh, falling;
  f.analyzeDigitalValue("111", "0z1", high, impedance, low, rising, leftLow, leftHigh, falling);
  EXPECT_EQ(rising, 3u);
  EXPECT_EQ(leftLow, 2u);
  EXPECT_EQ(falling, 0u);
  EXPECT_EQ(leftHigh, 0u);

  // H is reduced to 1, the question mark takes the character at its own position in the second
  // string, b, and z stays.
  std::string levels = "H?z";
  f.computeDigitalValueLevels(levels, "abc");
  EXPECT_EQ(levels, "1bz");

  // Three records of nine bytes, eight zero bytes followed by one value character. The x in the
  // last record is resolved by going back over the x in the second to the 1 in the first, hence
  // 1.0. With no records to search, x gives 0.0.
  const char records[] = {0, 0, 0, 0, 0, 0, 0, 0, '1', 0, 0, 0, 0, 0, 0, 0, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 'x'};
  EXPECT_EQ(f.convertDigitalValueToDouble('x', records, 9, 3), 1.0);
  EXPECT_EQ(f.convertDigitalValueToDouble('x', nullptr, 9, 0), 0.0);
  EXPECT_EQ(f.convertDigitalValueToDouble('T', nullptr, 9, 0), 0.5);

  bool undefined = false;
  const unsigned char raw[] = {'1', '0', 'z'};
  std::string text;
  EXPECT_TRUE(f.convertDigitalVectorToString(raw, 3, text, undefined, digital_binary));
  EXPECT_EQ(text, "10z");
  EXPECT_TRUE(undefined);
}

// What `date` prints for a time stamp, in the zone TZ names (UTC when empty).
std::string dateText(long long seconds, const std::string& format, const std::string& zone) {
  // The format is put in single quotes because it contains spaces, and @ makes date read the
  // number as seconds since 1970.
  const std::string command =
      (zone.empty() ? std::string("date -u") : "TZ='" + zone + "' date") + " -d @" + std::to_string(seconds) + " '+" +
      format + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  // If the command can't start, the text is empty and the comparison in the calling test fails, so
  // the problem is not hidden.
  if (pipe == nullptr) return std::string();
  char line[128] = {};
  const bool read = std::fgets(line, sizeof(line), pipe) != nullptr;
  ::pclose(pipe);
  std::string text = read ? line : "";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(cDerivedCurveFunctionTest, TimeStampsMatchTheSystemDateCommand) {
  const long long stamp = 1709647629;  // a Tuesday in March, afternoon
  // The suffix column holds the milliseconds, which are added after the text from date. The
  // compact forms leave out a fraction of zero but print .005. The seconds column is the time
  // after rounding: 0.9996 at three digits becomes 1.000, so date is asked for the next second.
  const struct {
    double value;
    double_data_conversion_type conversion;
    long long seconds;
    std::string dateFormat, suffix;
  } cases[] = {
      {stamp + 0.042, date_day_month_year, stamp, "%d/%m/%Y %H:%M:%S", ".042"},
      {stamp + 0.042, date_month_day_year, stamp, "%m/%d/%Y %H:%M:%S", ".042"},
      {stamp + 0.5, date_year_month_day, stamp, "%Y-%m-%d %H:%M:%S", ".500"},
      {stamp + 0.0, date_day_dot_month_year_compact, stamp, "%d.%m.%Y %H:%M:%S", ""},
      {stamp + 0.0, time_only, stamp, "%H:%M:%S", ".000"},
      {stamp + 0.005, time_only_compact, stamp, "%H:%M:%S", ".005"},
      // A fraction that rounds to a whole second carries into the seconds.
      {stamp + 0.9996, date_year_month_day, stamp + 1, "%Y-%m-%d %H:%M:%S", ".000"},
      {stamp + 0.9996, time_only_compact, stamp + 1, "%H:%M:%S", ""},
  };
  for (const auto& c : cases) {
    const std::string expected = dateText(c.seconds, c.dateFormat, "") + c.suffix;
    // The last four arguments are the number of digits, exponent notation, local time and the UTC
    // offset in seconds. Near 1.7e9 neighbouring doubles lie about 2.4e-7 apart, which is fine
    // enough for exact milliseconds.
    EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(c.conversion, c.value, 3, false, false, 0), expected)
        << c.conversion;
  }
  // The UTC offset moves the clock, not the milliseconds.
  EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(date_year_month_day, stamp + 0.25, 3, false, false,
                                                                3600),
            dateText(stamp + 3600, "%Y-%m-%d %H:%M:%S", "") + ".250");
}

TEST(cDerivedCurveFunctionTest, LocalTimeFollowsDaylightSaving) {
  // In this POSIX notation the sign is reversed, so CET-1 is one hour ahead of UTC. Summer time
  // runs from the last Sunday in March to the last Sunday in October at 3 o'clock.
  const std::string zone = "CET-1CEST,M3.5.0,M10.5.0/3";
  ox3::test::oxTestTimeZone fixed(zone);
  // The last second of winter time and the first of summer time, 2024.
  for (long long seconds : {1711846799LL, 1711846800LL, 1729990800LL, 1729987199LL}) {
    // The clock jumps from 01:59:59 to 03:00:00 between the first two stamps. The October stamps
    // are 02:00:00, just after the return to winter time, and 01:59:59 still in summer time.
    EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(date_day_month_year, double(seconds), 3, false, true,
                                                                  0),
              dateText(seconds, "%d/%m/%Y %H:%M:%S", zone) + ".000");
  }
}

TEST(cDerivedCurveFunctionTest, NumbersAndTheDateTest) {
  EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(time_stamp_milliseconds, 0.25, 1, false, false, 0),
            "250.0");
  EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(time_stamp_seconds, 0.25, 3, false, false, 0), "0.250");
  EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(no_time_conversion, 1234.5, 2, true, false, 0),
            "1.23e+03");
  // A calendar conversion that fails falls back to milliseconds.
  EXPECT_EQ(cDerivedCurveFunction::convertValueToString<double>(date_year_month_day, 1e300, 0, true, false, 0),
            "1e+303");

  const double midnight = 1704067200;  // 2024-01-01 00:00:00 UTC
  // The date may be left out only if the three stamps fall on the same day; one second after 86399
  // the next day begins and the answer changes.
  EXPECT_FALSE(cDerivedCurveFunction::checkIfDateIsRequired(date_year_month_day, midnight + 10, midnight + 3600,
                                                            midnight + 86399, false, 0));
  EXPECT_TRUE(cDerivedCurveFunction::checkIfDateIsRequired(date_year_month_day, midnight + 10, midnight + 3600,
                                                           midnight + 86400, false, 0));
  // Plain seconds carry no calendar day, so the answer is true even for three equal stamps.
  EXPECT_TRUE(cDerivedCurveFunction::checkIfDateIsRequired(time_stamp_seconds, midnight, midnight, midnight, false, 0));
  // An offset of one hour moves the last stamp onto the next day.
  EXPECT_TRUE(cDerivedCurveFunction::checkIfDateIsRequired(date_year_month_day, midnight + 10, midnight + 3600,
                                                           midnight + 86000, false, 3600.9));
  // A calendar conversion loses its date part and also its compactness; one that has no date comes
  // back unchanged.
  EXPECT_EQ(cDerivedCurveFunction::convertTimeConversionToTimeOnly(date_day_month_year_compact), time_only);
  EXPECT_EQ(cDerivedCurveFunction::convertTimeConversionToTimeOnly(time_stamp_milliseconds), time_stamp_milliseconds);
  EXPECT_EQ(cDerivedCurveFunction::convertTimeStampToString(date_year_month_day, nullptr, 0), "");
  tm newYear{};
  // tm_year counts from 1900, so 120 is 2020, and the month left at 0 is January.
  newYear.tm_year = 120;
  newYear.tm_mday = 1;
  // The compact form drops the seconds too when both they and the milliseconds are 0. Five
  // milliseconds bring both back, as the next check shows.
  EXPECT_EQ(cDerivedCurveFunction::convertTimeStampToString(date_day_dot_month_year_compact, &newYear, 0),
            "01.01.2020 00:00");
  EXPECT_EQ(cDerivedCurveFunction::convertTimeStampToString(date_day_dot_month_year_compact, &newYear, 5),
            "01.01.2020 00:00:00.005");
}

TEST(cDerivedCurveFunctionTest, ComplexValuesInterpolatedAndPrinted) {
  cDerivedCurveFunction f;
  const double_complex one{1, 0}, three{3, 0};
  double_complex v = f.interpolatedValue(conversion_real, 1.0, 0.0, 2.0, one, three);
  EXPECT_EQ(v.re, 2.0);
  EXPECT_EQ(v.im, 0.0);
  // Both ends lie at the same x, so there is no slope to divide by; the result must be the
  // midpoint of 1 and 3 even though 7 lies outside.
  v = f.interpolatedValue(conversion_real, 7.0, 2.0, 2.0, one, three);
  EXPECT_EQ(v.re, 2.0);
  // Magnitudes 5 and 13 interpolated after conversion; angles as numbers.
  const double_complex a{3, 4}, b{-5, 12};
  // The order of the steps shows in the result: 5 + 0.25 * (13 - 5) is 7, while interpolating the
  // parts first would give (1, 6) with a magnitude of about 6.08.
  v = f.interpolatedValue(conversion_magnitude_and_angle, 0.25, 0.0, 1.0, a, b);
  EXPECT_DOUBLE_EQ(v.re, 7.0);
  EXPECT_NEAR(v.im, 53.13010235415598 + 0.25 * (112.61986494804043 - 53.13010235415598), 1e-12);
  const float_complex fa{0.1f, 0.2f}, fb{0.4f, 0.8f};
  v = f.interpolatedValue(conversion_unchanged, 1.0, 0.0, 3.0, fa, fb);
  // Single-precision input is interpolated in double and then rounded to float once, so the
  // expected value repeats exactly those steps.
  EXPECT_EQ(v.re, double(float(double(0.1f) + (double(0.4f) - double(0.1f)) / 3.0)));
  EXPECT_EQ(f.convertInterpolatedValueToString(conversion_real_and_imaginary, 1.0, 0.0, 2.0, one, a, 3, false),
            "(2,2)");
  EXPECT_EQ(f.convertInterpolatedValueToString(conversion_none, 1.0, 0.0, 2.0, one, a, 3, false), "");

  // Without exponent notation the digit count means significant digits, so 53.13 becomes 53.1 and
  // 5 has no trailing zeros.
  EXPECT_EQ(f.convertValueToString(conversion_magnitude_and_angle, a, 3, false), "(5,53.1)");
  EXPECT_EQ(f.convertValueToString(conversion_real_and_imaginary, a, 3, false), "(3,4)");
  EXPECT_EQ(f.convertValueToString(conversion_none, a, 3, false), "");
  EXPECT_EQ(f.convertValueToString(conversion_magnitude_db, a, 4, false), "13.98");
  EXPECT_EQ(f.convertValueToString(conversion_magnitude_db_and_angle, fb, 3, true), "(-9.691e-01,6.343e+01)");
}

}  // namespace
